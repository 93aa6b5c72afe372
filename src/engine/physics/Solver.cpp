#include "engine/physics/Solver.h"

#include "engine/math/Math.h"
#include "engine/physics/Body.h"
#include "engine/physics/ContactQueue.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Prefetch.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <limits>
#include <vector>

namespace kestrune {
namespace {

constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;
// Slower impacts do not rebound.
constexpr float MinBounceSpeed = 0.1f;
constexpr float MinHalfSize = 0.001f;
constexpr float MinInertiaPerMass = 1e-5f;
// Shapes pass through world space on their way here; differences this small are rounding.
constexpr float ShapeTolerance = 1e-4f;
// A step in which nothing moves further than this share of the thinnest moving shape cannot carry a body
// through another, and is solved without impact timing, whose cost grows with the square of a crowd.
constexpr float SafeTravelShare = 0.5f;

static_assert(Solver::ContactDistance >= 2.0f * b2_polygonRadius);

b2Vec2 ToBox2D(Vector2 v) {
    return {v.x, v.y};
}

Vector2 FromBox2D(b2Vec2 v) {
    return {v.x, v.y};
}

b2BodyType ToBox2D(BodyKind kind) {
    if (kind == BodyKind::Static)
        return b2_staticBody;
    return kind == BodyKind::Dynamic ? b2_dynamicBody : b2_kinematicBody;
}

Collider& ColliderOf(b2Fixture* fixture) {
    return *reinterpret_cast<Collider*>(fixture->GetUserData().pointer); // NOLINT(performance-no-int-to-ptr)
}

// A copy is rebuilt when its collider changes layer, so the fixture always holds the present one.
static_assert(Layers::Count <= std::numeric_limits<uint16_t>::max());

int LayerOf(const b2Fixture& fixture) {
    return fixture.GetFilterData().categoryBits;
}

// What a fixture is made from; the shape is in its body's space.
struct Part {
    Collider* collider;
    uint64_t serial;
    int layer;
    Surface surface;
    Shape shape;
};

Part PartOf(Collider& collider, const Shape& shape) {
    return {&collider, collider.Serial(), collider.Owner().Layer(), collider.GetSurface(), shape};
}

bool IsNear(Vector2 a, Vector2 b) {
    return (a - b).SquaredLength() < ShapeTolerance * ShapeTolerance;
}

bool IsAlike(const Part& a, const Part& b) {
    return a.serial == b.serial && a.layer == b.layer && a.surface == b.surface &&
           IsNear(a.shape.center, b.shape.center) && IsNear(a.shape.halfSize, b.shape.halfSize) &&
           std::abs(a.shape.radius - b.shape.radius) < ShapeTolerance &&
           (a.shape.IsRound() || IsNear(a.shape.axis, b.shape.axis));
}

Shape ToBodySpace(Shape shape, const b2Transform& body) {
    shape.center = FromBox2D(b2MulT(body, ToBox2D(shape.center)));
    shape.axis = FromBox2D(b2MulT(body.q, ToBox2D(shape.axis)));
    return shape;
}

// About the origin of the shape's space.
float InertiaPerMass(const Shape& shape) {
    return shape.radius * shape.radius / 2.0f + shape.halfSize.SquaredLength() / 3.0f +
           shape.center.SquaredLength();
}

// How far a shape reaches inwards from its outline: a body passes through it by moving further.
float ThicknessOf(const Shape& shape) {
    return (shape.IsRound() ? shape.radius : std::min(shape.halfSize.x, shape.halfSize.y)) + b2_polygonRadius;
}

// How far from the body's origin a shape reaches.
float ReachOf(const Shape& shape) {
    return shape.center.Length() + shape.radius + shape.halfSize.Length();
}

float UsableOrZero(float value) {
    return IsUsable(value) ? std::max(value, 0.0f) : 0.0f;
}

void AddFixture(b2Body& body, const Part& part) {
    const Shape& shape = part.shape;
    b2CircleShape circle;
    b2PolygonShape box;
    b2FixtureDef fixture;
    if (shape.IsRound()) {
        circle.m_p = ToBox2D(shape.center);
        circle.m_radius = std::max(shape.radius, MinHalfSize);
        fixture.shape = &circle;
    } else {
        box.SetAsBox(std::max(shape.halfSize.x, MinHalfSize), std::max(shape.halfSize.y, MinHalfSize),
                     ToBox2D(shape.center), std::atan2(shape.axis.y, shape.axis.x));
        fixture.shape = &box;
    }
    fixture.friction = UsableOrZero(part.surface.friction);
    fixture.restitution = UsableOrZero(part.surface.bounce);
    fixture.restitutionThreshold = MinBounceSpeed;
    fixture.userData.pointer = reinterpret_cast<uintptr_t>(part.collider);
    // Only our own filter reads it: the layer, kept beside the shape so that the broad phase's many questions
    // about a crowd need not visit each collider.
    fixture.filter.categoryBits = static_cast<uint16_t>(part.layer);
    body.CreateFixture(&fixture);
}

// The library's copy of a body or of an obstacle.
struct Copy {
    uint64_t serial = 0;
    b2Body* body = nullptr;
    std::vector<Part> parts;
    bool isIncluded = false;
};

} // namespace

struct Solver::State final : b2ContactFilter, b2ContactListener {
    State(const LayerMatrix& layerMatrix, ContactQueue& queue) : matrix(layerMatrix), contacts(queue) {
        world.SetContactFilter(this);
        world.SetContactListener(this);
        // Bodies decide that themselves, since they outlive their copies.
        world.SetAllowSleeping(false);
    }

    // The library's own filter has only 16 layers. It asks once when two shapes come close, which is also the
    // moment to wake a sleeper that a wall was built on.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        if (!matrix.Touch(LayerOf(*a), LayerOf(*b)))
            return false;
        a->GetBody()->SetAwake(true);
        b->GetBody()->SetAwake(true);
        return true;
    }

    // Catches the impacts that are over again by the end of the step.
    void BeginContact(b2Contact* contact) override { Report(*contact); }

    void Report(b2Contact& contact) {
        contacts.Add(ColliderOf(contact.GetFixtureA()), ColliderOf(contact.GetFixtureB()), 1.0f);
    }

    // The copy with that serial, in that place and made of `parts`.
    b2Body& Include(uint64_t serial, b2BodyType type, b2Vec2 position, float angle) {
        Copy& copy = CopyOf(serial);
        copy.isIncluded = true;
        if (!copy.body || copy.body->GetType() != type || !std::ranges::equal(copy.parts, parts, IsAlike))
            Rebuild(copy, type, position, angle);
        else if (copy.body->GetPosition() != position || copy.body->GetAngle() != angle)
            copy.body->SetTransform(position, angle);
        return *copy.body;
    }

    void Rebuild(Copy& copy, b2BodyType type, b2Vec2 position, float angle) {
        if (copy.body)
            world.DestroyBody(copy.body);
        b2BodyDef definition;
        definition.type = type;
        definition.position = position;
        definition.angle = angle;
        copy.body = world.CreateBody(&definition);
        copy.parts = parts;
        for (const Part& part : parts)
            AddFixture(*copy.body, part);
    }

    // Serials only grow, so a new copy almost always goes at the end. The obstacles and then the bodies are
    // included in the order of their serials, so the copy sought is most often the one after the last.
    Copy& CopyOf(uint64_t serial) {
        if (next < copies.size() && copies[next].serial == serial)
            return copies[next++];
        auto place = std::ranges::lower_bound(copies, serial, {}, &Copy::serial);
        if (place == copies.end() || place->serial != serial)
            place = copies.insert(place, Copy{.serial = serial});
        next = static_cast<size_t>(place - copies.begin()) + 1;
        return *place;
    }

    // In the order of the serials, as the library's lists depend on the order of destruction.
    void DropUnusedCopies() {
        size_t kept = 0;
        for (size_t i = 0; i < copies.size(); ++i) {
            if (!std::exchange(copies[i].isIncluded, false))
                world.DestroyBody(copies[i].body);
            else if (kept++ != i)
                copies[kept - 1] = std::move(copies[i]);
        }
        copies.resize(kept);
        next = 0;
    }

    const LayerMatrix& matrix;
    ContactQueue& contacts;
    b2World world{{0.0f, 0.0f}};
    // By serial.
    std::vector<Copy> copies;
    // Where the search for the next copy begins.
    size_t next = 0;
    std::vector<std::pair<Body*, b2Body*>> bodies;
    std::vector<Part> parts;
    // The gravity of the last step, which the next one almost always keeps.
    Vector2 gravity;
    // Over the coming step: for the dynamic bodies and for the driven ones, the thinnest shape and how far
    // the furthest moves beyond its share of its own thickness; the thinnest static shape counts with the
    // driven ones, since both stand firm against a dynamic body.
    float dynamicExcess = -std::numeric_limits<float>::infinity();
    float drivenExcess = -std::numeric_limits<float>::infinity();
    float thinnestDynamic = std::numeric_limits<float>::infinity();
    float thinnestFirm = std::numeric_limits<float>::infinity();
};

Solver::Solver(const LayerMatrix& matrix, ContactQueue& contacts)
    : _state(std::make_unique<State>(matrix, contacts)) {}

Solver::~Solver() = default;

void Solver::Include(Body& body) {
    if (!IsUsable(body._pose.position) || !IsUsable(body._pose.rotation))
        return;
    const b2Vec2 position = ToBox2D(body._pose.position);
    const float angle = body._pose.rotation * DegreesToRadians;
    const b2Transform transform(position, b2Rot(angle));

    _state->parts.clear();
    // The colliders share the mass evenly; a body without any turns like a ring of radius 1.
    float inertiaPerMass = body._colliders.empty() ? 1.0f : MinInertiaPerMass;
    for (Collider* collider : body._colliders) {
        const Shape shape = ToBodySpace(collider->WorldShape(), transform);
        if (!IsUsable(shape))
            continue;
        inertiaPerMass += InertiaPerMass(shape) / static_cast<float>(body._colliders.size());
        if (!collider->IsTrigger() && _state->matrix.TouchedBy(collider->Owner().Layer()) != 0)
            _state->parts.push_back(PartOf(*collider, shape));
    }

    b2Body& copy = _state->Include(body._serial, ToBox2D(body._bodyKind), position, angle);
    const b2MassData mass{
        body._mass, {0.0f, 0.0f}, body._isRotationFixed ? 0.0f : body._mass * inertiaPerMass};
    copy.SetMassData(&mass);
    copy.SetLinearDamping(body._damping);
    copy.SetAngularDamping(body._angularDamping);
    copy.SetGravityScale(body._gravityScale);
    copy.SetAwake(body._isAwake);
    copy.SetLinearVelocity(ToBox2D(body._velocity));
    copy.SetAngularVelocity(body._angularVelocity * DegreesToRadians);
    copy.ApplyForceToCenter(ToBox2D(body._force), false);
    copy.ApplyTorque(body._torque, false);
    _state->bodies.emplace_back(&body, &copy);
    NoteMotion(body, copy);
}

void Solver::NoteMotion(const Body& body, const b2Body& copy) {
    State& state = *_state;
    if (copy.GetType() == b2_staticBody || state.parts.empty())
        return;
    float reach = 0.0f;
    float thickness = std::numeric_limits<float>::infinity();
    for (const Part& part : state.parts) {
        reach = std::max(reach, ReachOf(part.shape));
        thickness = std::min(thickness, ThicknessOf(part.shape));
    }
    // The speed at either end of the step as its force and gravity drive it, and the turn of its outer parts.
    const float step = Physics::StepTime;
    const float mass = copy.GetMass();
    const Vector2 push = (mass > 0.0f ? body._force / mass : Vector2{}) + state.gravity * body._gravityScale;
    const float speed = std::max(body._velocity.Length(), (body._velocity + push * step).Length()) +
                        std::abs(copy.GetAngularVelocity()) * reach;
    const float travel = IsUsable(speed) ? speed * step : std::numeric_limits<float>::infinity();
    // A dynamic body is timed against what stands still or is driven, a driven one against every dynamic one.
    // To pass through another, a body must move further than both are thick.
    const float excess = IsUsable(travel) ? travel - SafeTravelShare * thickness : travel;
    if (copy.GetType() == b2_dynamicBody) {
        state.dynamicExcess = std::max(state.dynamicExcess, excess);
        state.thinnestDynamic = std::min(state.thinnestDynamic, thickness);
    } else {
        state.drivenExcess = std::max(state.drivenExcess, excess);
        state.thinnestFirm = std::min(state.thinnestFirm, thickness);
    }
}

void Solver::IncludeObstacle(Collider& collider) {
    Shape shape = collider.WorldShape();
    if (!IsUsable(shape))
        return;
    const Vector2 position = std::exchange(shape.center, {});
    _state->parts.assign(1, PartOf(collider, shape));
    _state->Include(collider.Serial(), b2_staticBody, ToBox2D(position), 0.0f);
    _state->thinnestFirm = std::min(_state->thinnestFirm, ThicknessOf(shape));
}

void Solver::Step(float seconds, Vector2 gravity) {
    State& state = *_state;
    state.DropUnusedCopies();
    state.world.SetGravity(ToBox2D(gravity));
    // Told a changed gravity only now, the bodies are timed to be safe.
    const bool gravityChanged = gravity != state.gravity;
    state.gravity = gravity;
    const bool mayPassThrough = !(state.dynamicExcess <= SafeTravelShare * state.thinnestFirm) ||
                                !(state.drivenExcess <= SafeTravelShare * state.thinnestDynamic);
    state.world.SetContinuousPhysics(gravityChanged || mayPassThrough);
    state.dynamicExcess = -std::numeric_limits<float>::infinity();
    state.drivenExcess = -std::numeric_limits<float>::infinity();
    state.thinnestDynamic = std::numeric_limits<float>::infinity();
    state.thinnestFirm = std::numeric_limits<float>::infinity();
    state.world.Step(seconds, VelocityIterations, PositionIterations);

    for (b2Contact* contact = state.world.GetContactList(); contact; contact = contact->GetNext()) {
        if (contact->IsTouching())
            state.Report(*contact);
    }
    for (size_t i = 0; i < state.bodies.size(); ++i) {
        if (i + PrefetchDistance < state.bodies.size()) {
            PrefetchLines(state.bodies[i + PrefetchDistance].first, 2);
            PrefetchLines(state.bodies[i + PrefetchDistance].second, 1);
        }
        const auto& [body, copy] = state.bodies[i];
        if (!copy->IsAwake())
            continue;
        if (!body->_isAwake)
            body->WakeUp();
        body->_pose.position = FromBox2D(copy->GetPosition());
        body->_velocity = FromBox2D(copy->GetLinearVelocity());
        body->_angularVelocity = copy->GetAngularVelocity() * RadiansToDegrees;
        // From the velocity, since the library wraps its angles and an unturned body must keep its degrees.
        body->_pose.rotation += body->_angularVelocity * seconds;
    }
    state.bodies.clear();
}

} // namespace kestrune
