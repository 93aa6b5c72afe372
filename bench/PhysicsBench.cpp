/*
 * Times one step of a crowd among walls and traps, first on Box2D directly and then through the
 * engine's objects. Both benchmarks take their places and velocities from Field, whose fixed seed
 * gives them the same layout in every run. BarePhysics sets velocities and lets the solver move
 * the walkers; EnginePhysics writes positions itself after each frame and adds the searches that
 * units and traps make.
 */
#include "engine/Engine.h"
#include "engine/math/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "platform/files/Files.h"
#include "platform/files/TemporaryFolder.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <vector>

namespace kestrune {
namespace {

// The field that both benchmarks play on: a crowd that paces to and fro among walls and traps.
constexpr int WalkerCount = 500;
constexpr int WallCount = 30;
constexpr int TrapCount = 60;

// With 30 x 20 tiles the field measures 7.2 x 4.8 units, and a walker, 0.16 across, is narrower
// than a tile.
constexpr float Tile = 0.24f;
constexpr int Columns = 30;
constexpr int Rows = 20;
constexpr Vector2 WallSize{3.0f * Tile, Tile};
constexpr Vector2 TrapSize{Tile, Tile};

constexpr float WalkerRadius = 0.08f;
constexpr float WalkerDamping = 5.0f;
constexpr float WalkingSpeed = 0.4f;
constexpr int FramesEachWay = 200;

struct Field {
    // All draws come from one generator, so their order is part of the layout: another wall, or a
    // swap of two lines, moves everything drawn afterwards.
    Field() {
        RandomGenerator random(1);
        const auto somewhere = [&random] {
            const float x = random.Range(0.0f, Columns * Tile);
            return Vector2{x, random.Range(0.0f, Rows * Tile)};
        };
        std::ranges::generate(walls, somewhere);
        std::ranges::generate(traps, somewhere);
        std::ranges::generate(walkers, somewhere);
        for (Vector2& heading : headings)
            heading = (somewhere() - Vector2{Columns * Tile, Rows * Tile} * 0.5f).Normalized();
    }

    // Turns a walker round every 200 frames, shifted by its index: walker 0 turns at frame 200,
    // walker 150 already at frame 50. So only two or three of the 500 turn in any one frame,
    // rather than the whole crowd at once.
    Vector2 VelocityOf(size_t walker, size_t frame) const {
        return headings[walker] * ((frame + walker) / FramesEachWay % 2 == 0 ? WalkingSpeed : -WalkingSpeed);
    }

    std::array<Vector2, WallCount> walls;
    std::array<Vector2, TrapCount> traps;
    std::array<Vector2, WalkerCount> walkers;
    std::array<Vector2, WalkerCount> headings;
};

// Box2D copies the shape into the fixture, so callers may pass one that lives on their stack. The
// world owns the body that is returned.
b2Body& AddBareBody(b2World& world, b2BodyType type, Vector2 position, const b2FixtureDef& fixture) {
    b2BodyDef definition;
    definition.type = type;
    definition.position = {position.x, position.y};
    definition.fixedRotation = true;
    b2Body& body = *world.CreateBody(&definition);
    body.CreateFixture(&fixture);
    return body;
}

void AddBareBox(b2World& world, Vector2 position, Vector2 size, bool isSensor) {
    b2PolygonShape box;
    // SetAsBox takes half the width and height.
    box.SetAsBox(size.x * 0.5f, size.y * 0.5f);
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.isSensor = isSensor;
    AddBareBody(world, b2_staticBody, position, fixture);
}

b2Body& AddBareWalker(b2World& world, Vector2 position) {
    b2CircleShape circle;
    circle.m_radius = WalkerRadius;
    b2FixtureDef fixture;
    fixture.shape = &circle;
    fixture.density = 1.0f;
    // The members of a negative group never collide with each other.
    fixture.filter.groupIndex = -1;
    return AddBareBody(world, b2_dynamicBody, position, fixture);
}

// The floor that physics and battles are held against: one step, on Box2D alone.
void BarePhysics(benchmark::State& state) {
    // The solver's passes over contacts in each step. More passes take longer, so a change here
    // shifts the floor that other benchmarks are compared with.
    constexpr int VelocityIterations = 8;
    constexpr int PositionIterations = 3;

    const Field field;
    // No gravity, as the field is seen from above.
    b2World world({0.0f, 0.0f});
    for (const Vector2 place : field.walls)
        AddBareBox(world, place, WallSize, false);
    for (const Vector2 place : field.traps)
        AddBareBox(world, place, TrapSize, true);
    std::vector<b2Body*> walkers;
    for (const Vector2 place : field.walkers)
        walkers.push_back(&AddBareWalker(world, place));

    size_t frame = 0;
    for ([[maybe_unused]] auto iteration : state) {
        ++frame;
        for (size_t i = 0; i < walkers.size(); ++i) {
            // Velocities are set anew before every step, because a contact with a wall changes
            // them and the walker would not regain its pace by itself.
            const Vector2 velocity = field.VelocityOf(i, frame);
            walkers[i]->SetLinearVelocity({velocity.x, velocity.y});
        }
        world.Step(Physics::StepTime, VelocityIterations, PositionIterations);
    }
}
BENCHMARK(BarePhysics)->Unit(benchmark::kMillisecond);

// As in "Config/Layers".
constexpr int WallLayer = 14;
constexpr int UnitLayer = 15;

Object& AddObject(Vector2 position, int layer) {
    Object& object = World::Create("Thing");
    object.SetLocalPosition(position);
    object.SetLayer(layer);
    return object;
}

// Sets up the counterpart of AddBareWalker: the same circle, no pull of gravity and no rotation.
// The walls get a collider without a Body.
Object& AddWalker(Vector2 position) {
    Object& walker = AddObject(position, UnitLayer);
    walker.Add<CircleCollider>().SetRadius(WalkerRadius);
    Body& body = walker.Add<Body>();
    body.SetGravityScale(0.0f);
    body.SetDamping(WalkerDamping);
    body.SetFixedRotation(true);
    return walker;
}

// The same field used the way a battle does, with the engine's whole frame and one step in each: the walkers
// write their positions and look around, and every trap looks for walkers.
void EnginePhysics(benchmark::State& state) {
    constexpr float ElbowRoom = WalkerRadius * 0.6f;
    constexpr float SearchRadius = 0.3f;
    // A mask with only the units' bit set, so the searches pass over the walls.
    constexpr uint32_t Units = 1U << UnitLayer;

    const platform::TemporaryFolder data;
    Engine engine(
        {.assetFolders = {platform::Files::ExecutableDirectory() + "/../assets"}, .dataFolder = data.Path()});
    const Field field;
    for (const Vector2 place : field.walls)
        AddObject(place, WallLayer).Add<BoxCollider>().SetSize(WallSize);
    std::vector<Object*> walkers;
    for (const Vector2 place : field.walkers)
        walkers.push_back(&AddWalker(place));

    // Shared by all circle searches, since only the number found is kept.
    std::array<Collider*, 256> buffer{};
    size_t found = 0;
    size_t frame = 0;
    for ([[maybe_unused]] auto iteration : state) {
        engine.RunFrame(Physics::StepTime);
        ++frame;
        for (size_t i = 0; i < walkers.size(); ++i) {
            // Starts from where the frame left the walker, so whatever the physics step did to its
            // position is kept.
            const Vector2 next = walkers[i]->WorldPosition() + field.VelocityOf(i, frame) * Physics::StepTime;
            // The index staggers the searches: in each frame 250 walkers look close by, and 125 of
            // those look further as well. With the 60 traps that makes 435 searches an iteration.
            if ((frame + i) % 2 == 0)
                found += Physics::OverlapCircle(next, ElbowRoom, Units, buffer).size();
            if ((frame + i) % 4 == 0)
                found += Physics::OverlapCircle(next, SearchRadius, Units, buffer).size();
            walkers[i]->SetWorldPosition(next);
        }
        // Traps have no object here; each is just an area to search, reaching 0.12 to every side
        // of its place.
        for (const Vector2 trap : field.traps)
            found += Physics::OverlapArea(trap - TrapSize * 0.5f, trap + TrapSize * 0.5f, Units).size();
    }
    // Shows the average number found per iteration, which tells whether two runs had the same
    // crowding to deal with.
    state.counters["found"] = {static_cast<double>(found), benchmark::Counter::kAvgIterations};
}
BENCHMARK(EnginePhysics)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kestrune
