#pragma once

#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Physics.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

namespace kestrune {

// Notes what its object touches, as "begin Wall", "stay Wall" or "trigger Orc", and then reacts.
class Feeler : public Component {
public:
    void OnContactBegin(Collider& other) override { Note("begin ", other); }
    void OnContactStay(Collider& other) override { Note("stay ", other); }
    void OnTriggerBegin(Collider& other) override { Note("trigger ", other); }

    std::vector<std::string> Take() { return std::exchange(_notes, {}); }

    std::function<void(Collider& other)> react;

private:
    void Note(const char* what, Collider& other) {
        _notes.push_back(what + other.Owner().Name());
        if (react)
            react(other);
    }

    std::vector<std::string> _notes;
};

// An engine with the game's layer matrix, and the kinds of things that stand on a map. Each has a Feeler.
class TestField : public testing::Test {
protected:
    // As in "Config/Layers".
    enum Layer { Corpse = 0, Wall = 14, Unit = 15, Projectile = 16, Air = 18, Door = 23, Cart = 24 };

    static constexpr float UnitRadius = 0.08f;
    static constexpr float DartRadius = 0.01f;
    // How far from a surface the solver may leave a body.
    static constexpr float Skin = 0.012f;

    static Object& AddObject(std::string name, int layer, Vector2 position) {
        Object& object = World::Create(std::move(name));
        object.SetLayer(layer);
        object.SetLocalPosition(position);
        object.Add<Feeler>();
        return object;
    }

    static Object& AddBox(std::string name, int layer, Vector2 position, Vector2 size) {
        Object& box = AddObject(std::move(name), layer, position);
        box.Add<BoxCollider>().SetSize(size);
        return box;
    }

    // Its left face is at x = 1.
    static Object& AddWall(int layer = Wall) { return AddBox("Wall", layer, {1.12f, 0.0f}, {0.24f, 4.0f}); }

    static Object& AddUnit(std::string name, Vector2 position, int layer = Unit, float radius = UnitRadius) {
        Object& unit = AddObject(std::move(name), layer, position);
        unit.Add<CircleCollider>().SetRadius(radius);
        Body& body = unit.Add<Body>();
        body.SetGravityScale(0.0f);
        body.SetFixedRotation(true);
        return unit;
    }

    static Object& AddDart(Vector2 position, Vector2 velocity) {
        Object& dart = AddUnit("Dart", position, Projectile, DartRadius);
        dart.Get<Collider>()->SetTrigger(true);
        dart.Get<Body>()->SetVelocity(velocity);
        return dart;
    }

    static Object& AddCart(Vector2 position) {
        Object& cart = AddBox("Cart", Cart, position, {0.1f, 0.1f});
        cart.Get<Collider>()->SetTrigger(true);
        return cart;
    }

    static std::vector<std::string> Felt(Object& object) { return object.Get<Feeler>()->Take(); }
    static float X(const Object& object) { return object.WorldPosition().x; }

    // Frames of exactly one step each. A moving body is then shown where its last step began.
    void Step(int count = 1) {
        for (int i = 0; i < count; ++i)
            engine->RunFrame(Physics::StepTime);
    }

    // Writes the position after every frame, the way units walk.
    void Walk(Object& walker, Vector2 velocity, float seconds, float frameTime = TestEngine::FrameTime) {
        for (float time = 0.0f; time < seconds; time += frameTime) {
            walker.SetWorldPosition(walker.WorldPosition() + velocity * frameTime);
            engine->RunFrame(frameTime);
        }
    }

    TestEngine engine;
};

} // namespace kestrune
