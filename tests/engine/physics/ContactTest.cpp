/*
 * Checks what objects are told about contacts between solids and about triggers. Feeler components
 * write down the events, and Felt hands the notes over and empties them, so a check sees only what
 * came since the previous one. Solids report a begin and then a stay for each further step;
 * triggers report a single meeting, also with things that a fast mover passes within one step.
 * Several tests set react on a Feeler to destroy, move or respawn objects in the middle of this
 * reporting.
 */
#include "engine/physics/TestField.h"
#include "engine/scene/Pool.h"
#include "platform/base/Log.h"

#include <stdexcept>

namespace kestrune {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Contacts = TestField;
using Triggers = TestField;

// Components that answer one kind of contact alone, and one that answers none.
class StayAnswerer : public Component {
public:
    void OnContactStay(Collider& /*other*/) override {}
};
class TriggerAnswerer : public Component {
public:
    void OnTriggerBegin(Collider& /*other*/) override {}
};
class Deaf : public Component {};

// Contacts are only told to objects with a component that answers them, so a kind that answers any one of
// them must be known to.
TEST(ContactListeners, AreTheKindsThatAnswerAnyContact) {
    EXPECT_TRUE(ComponentKind::Of<Feeler>().hearsContacts);
    EXPECT_TRUE(ComponentKind::Of<StayAnswerer>().hearsContacts);
    EXPECT_TRUE(ComponentKind::Of<TriggerAnswerer>().hearsContacts);
    EXPECT_FALSE(ComponentKind::Of<Deaf>().hearsContacts);
    EXPECT_FALSE(ComponentKind::Of<CircleCollider>().hearsContacts);
}

TEST_F(Contacts, BeginOnceAndStayEachStepOnBothObjects) {
    Object& wall = AddWall();
    Object& unit = AddUnit("Orc", {0.95f, 0.0f});
    engine->RunFrame(0.001f);
    EXPECT_THAT(Felt(unit), IsEmpty());
    engine->RunFrame(3.0f * Physics::StepTime);
    EXPECT_THAT(Felt(unit), ElementsAre("begin Wall", "stay Wall", "stay Wall"));
    EXPECT_THAT(Felt(wall), ElementsAre("begin Orc", "stay Orc", "stay Orc"));

    // A new size must not end the contact: the next step reports stay, not a second begin.
    unit.Get<CircleCollider>()->SetRadius(0.2f);
    Step();
    EXPECT_THAT(Felt(unit), ElementsAre("stay Wall"));

    unit.SetWorldPosition({});
    Step();
    unit.SetWorldPosition({0.95f, 0.0f});
    Step();
    EXPECT_THAT(Felt(unit), ElementsAre("begin Wall"));
}

TEST_F(Contacts, BeginAnewWhenASolidBecomesATriggerAndBack) {
    Collider& wall = *AddWall().Get<Collider>();
    Object& unit = AddUnit("Orc", {1.05f, 0.0f});
    // The second step as a trigger adds nothing, since triggers have no stay; each change of kind
    // starts a new meeting.
    for (const bool isTrigger : {false, true, true, false}) {
        wall.SetTrigger(isTrigger);
        Step();
    }
    EXPECT_THAT(Felt(unit), ElementsAre("begin Wall", "trigger Wall", "begin Wall"));
}

TEST_F(Contacts, EndWithWhateverAHandlerDoesToTheOther) {
    const std::vector<std::function<void(Collider&)>> reactions{
        [](Collider& other) { other.Owner().Destroy(); },
        [](Collider& other) { other.Owner().SetActive(false); },
        [](Collider& other) { other.SetEnabled(false); },
        [](Collider& other) { other.Owner().SetLayer(Corpse); },
        [](Collider& other) {
            other.Owner().SetWorldPosition({-5.0f, 0.0f});
        },
    };
    Object& wall = AddWall();
    for (size_t i = 0; i < reactions.size(); ++i) {
        wall.Get<Feeler>()->react = reactions[i];
        AddUnit("Orc", {0.95f, 0.0f});
        AddUnit("Elf", {0.95f, 0.1f});
        // Runs at least four steps in one frame, so a reaction has to count from the next step on;
        // if it waited for the frame's end, a stay would be noted.
        engine->RunFrame(4.5f * Physics::StepTime);
        Step(2);
        EXPECT_THAT(Felt(wall), ElementsAre("begin Orc", "begin Elf")) << i;
    }
    EXPECT_EQ(Physics::OverlapPoint({-5.0f, 0.0f}).size(), 2U);
}

TEST_F(Contacts, GoOnAfterAHandlerThatMakesThingsAndThrows) {
    Object& wall = AddWall();
    Object& unit = AddUnit("Orc", {0.95f, 0.0f});
    wall.Get<Feeler>()->react = [](Collider&) {
        for (int i = 0; i < 50; ++i)
            AddUnit("Spawn", {-1.0f, 0.0f});
        EXPECT_EQ(Physics::OverlapPoint({-1.0f, 0.0f}).size(), 50U);
        throw std::runtime_error("broken");
    };
    Step();
    // The exception ends only the wall's handler: the unit still hears of the contact, and the
    // error is logged once.
    EXPECT_THAT(Felt(unit), ElementsAre("begin Wall"));
    EXPECT_EQ(Log::TakeErrors().size(), 1U);
}

TEST_F(Triggers, MeetAllOnTheirWayOnceAndInOrderAtAnySpeed) {
    // Made in another order than they lie along the way, so the order heard must come from the
    // flight. At speed 90 a step covers 1.8 and passes all of them at once.
    AddBox("Fence", Wall, {0.9f, 0.0f}, {0.002f, 1.0f});
    AddUnit("Far", {1.2f, 0.05f}, Air);
    AddUnit("Beside", {0.5f, 0.1f});
    AddUnit("Corpse", {0.5f, 0.0f}, Corpse);
    AddCart({0.7f, 0.0f});
    Object& near = AddUnit("Near", {0.3f, -0.05f});
    for (const float speed : {1.0f, 7.0f, 18.0f, 35.0f, 90.0f}) {
        Object& dart = AddDart({}, {speed, 0.0f});
        engine.RunFor(2.0f);
        EXPECT_THAT(Felt(dart), ElementsAre("trigger Near", "trigger Cart", "trigger Fence", "trigger Far"))
            << speed;
        EXPECT_THAT(Felt(near), ElementsAre("trigger Dart"));
        EXPECT_EQ(dart.Get<Body>()->Velocity().x, speed);
    }
    EXPECT_EQ(X(near), 0.3f);
}

TEST_F(Triggers, ThatAreSpentMeetNothingMore) {
    AddUnit("Second", {0.6f, 0.0f});
    AddUnit("First", {0.3f, 0.0f});
    // 50 * 0.02 = 1, so the first step alone crosses both units; Second must be left out although
    // it was already on the way.
    Object& dart = AddDart({}, {50.0f, 0.0f});
    std::vector<std::string> hits;
    dart.Get<Feeler>()->react = [&](Collider& other) {
        hits.push_back(other.Owner().Name());
        dart.Destroy();
    };
    Step(2);
    EXPECT_THAT(hits, ElementsAre("First"));
}

TEST_F(Triggers, DoNotHitACartBeforeTheWallInFrontOfIt) {
    AddBox("Fence", Wall, {0.2f, 0.0f}, {0.02f, 1.0f});
    AddCart({0.4f, 0.0f});
    // One step takes the dart from 0 to 0.4, into the cart and past the fence, which ends at 0.21.
    Object& dart = AddDart({}, {20.0f, 0.0f});
    Step();
    EXPECT_THAT(Felt(dart), ElementsAre("trigger Fence", "trigger Cart"));
}

TEST_F(Triggers, MeetAThrownUnitWhereItWasAtTheTime) {
    constexpr float SmallRadius = 0.03f;
    const auto addThrown = [](std::string name, Vector2 position, Vector2 velocity) {
        AddUnit(std::move(name), position, Unit, SmallRadius).Get<Body>()->SetVelocity(velocity);
    };
    addThrown("HeadOn", {0.05f, 0.0f}, {-5.0f, 0.0f});
    addThrown("Across", {0.2f, -0.05f}, {0.0f, 5.0f});
    // When the dart passes x = 0.1, after 0.005 seconds, this unit is still at y = -0.075; it
    // reaches the path only at the end of the step. Across, in contrast, is at y = 0 just when the
    // dart reaches 0.2.
    addThrown("TooLate", {0.1f, -0.1f}, {0.0f, 5.0f});
    Object& dart = AddDart({}, {20.0f, 0.0f});
    Step(3);
    EXPECT_THAT(Felt(dart), ElementsAre("trigger HeadOn", "trigger Across"));
}

TEST_F(Triggers, DrivenByPositionSkipNobody) {
    AddUnit("Far", {0.7f, 0.0f});
    AddUnit("Flier", {0.5f, 0.0f}, Air);
    AddUnit("Near", {0.2f, 0.0f});
    for (const bool hasBody : {false, true}) {
        for (const float speed : {1.0f, 25.0f, 100.0f}) {
            Object& cart = AddCart({});
            if (hasBody)
                cart.Add<Body>().SetKind(BodyKind::Kinematic);
            // Its first frame is too short for a step.
            engine->RunFrame(0.0f);
            // At 100 the cart moves 2 units in a step's time and passes both units between two
            // positions.
            Walk(cart, {speed, 0.0f}, 1.0f);
            EXPECT_THAT(Felt(cart), ElementsAre("trigger Near", "trigger Far")) << speed << " " << hasBody;
            cart.SetActive(false);
        }
    }
}

TEST_F(Triggers, AtRestNoticeWhoComesAndWhoChangesLayer) {
    Object& cart = AddCart({});
    Object& unit = AddUnit("Orc", {-0.3f, 0.0f});
    Walk(unit, {0.3f, 0.0f}, 1.0f);
    Step(50);
    EXPECT_THAT(Felt(cart), ElementsAre("trigger Orc"));
    unit.SetLayer(Air);
    Step();
    EXPECT_THAT(Felt(cart), IsEmpty());
    unit.SetLayer(Unit);
    Step();
    EXPECT_THAT(Felt(cart), ElementsAre("trigger Orc"));
}

class PooledTriggers : public TestField {
protected:
    Object& Fire(Vector2 position, Vector2 velocity) {
        Object& dart = *pool.Spawn(source);
        // An object from the pool may still have its Feeler from an earlier life.
        if (!dart.Get<Feeler>())
            dart.Add<Feeler>();
        dart.SetWorldPosition(position);
        dart.Get<Body>()->SetVelocity(velocity);
        return dart;
    }

    Pool& pool = World::Create("Pool").Add<Pool>();
    const Template& source = engine.Define(R"({"layer": "Projectile", "components": {
        "Body": {"gravityScale": 0}, "CircleCollider": {"radius": 0.01, "trigger": true}}})");
};

TEST_F(PooledTriggers, BeginEachLifeAfreshAndMeetNothingAlongTheJump) {
    AddUnit("Between", {1.0f, 0.0f});
    AddUnit("Target", {2.0f, 0.0f});
    Object& dart = Fire({2.0f, 0.0f}, {});
    Step(2);
    EXPECT_THAT(Felt(dart), ElementsAre("trigger Target"));

    pool.Despawn(dart);
    // The same object at the same place starts a new life, so it must meet Target again although
    // it lay there before.
    ASSERT_EQ(&Fire({2.0f, 0.0f}, {0.1f, 0.0f}), &dart);
    engine.RunFrames(3);
    EXPECT_THAT(Felt(dart), ElementsAre("trigger Target"));

    dart.Get<Body>()->AddForce({100.0f, 0.0f});
    pool.Despawn(dart);
    // The waiting force belongs to the old life, and Between lies on the line of the jump from 2
    // to 0; neither may show.
    Fire({}, {});
    engine.RunFrames(3);
    EXPECT_THAT(Felt(dart), IsEmpty());
    EXPECT_EQ(dart.WorldPosition(), Vector2{});
}

TEST_F(PooledTriggers, FiredAgainByTheirOwnHandlerLeaveTheOldFlightBehind) {
    AddUnit("First", {0.3f, 0.0f});
    AddUnit("Second", {0.6f, 0.0f});
    AddUnit("Between", {1.0f, 1.0f});
    Object& dart = Fire({}, {50.0f, 0.0f});
    dart.Get<Feeler>()->react = [&](Collider&) {
        pool.Despawn(dart);
        // The old step would have ended at (1, 0), so Between lies halfway along the jump to the
        // new start.
        Fire({1.0f, 2.0f}, {0.0f, 1.0f});
    };
    engine->RunFrame(3.5f * Physics::StepTime);
    EXPECT_THAT(Felt(dart), ElementsAre("trigger First"));
    EXPECT_EQ(X(dart), 1.0f);
    // The first step hits; the next two bring the new flight to 2.02 and 2.04, and the half step
    // left over shows it midway.
    EXPECT_NEAR(dart.WorldPosition().y, 2.03f, 1e-4f);
}

} // namespace
} // namespace kestrune
