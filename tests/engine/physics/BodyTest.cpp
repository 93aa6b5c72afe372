/*
 * Checks how a Body moves: how frames of any length become fixed steps of 0.02 seconds, how
 * forces, impulses, damping and sleep act, and how solids stop it. The tests build objects through
 * the TestField fixture, advance the game by frames or steps, and compare positions with values
 * worked out by hand. AddWall puts up a wall whose near face lies at x = 1, so a stopped unit
 * rests with its centre at 1 - UnitRadius. Last comes a long run of random and broken numbers,
 * after which a push out of a wall must still work.
 */
#include "engine/math/Random.h"
#include "engine/physics/TestField.h"
#include "engine/scene/Time.h"

#include <array>
#include <limits>

namespace kestrune {
namespace {

using Bodies = TestField;

TEST_F(Bodies, StepWithScaledTimeAtAnyDisplayRate) {
    // steps is the number of fixed steps expected in a second of frames. Half of the gravity of
    // -10 adds -0.1 to the velocity in each step of 0.02 seconds, so 50 steps give -5, and 150 at
    // triple scale -15.
    struct Case {
        int framesASecond;
        float scale;
        float steps;
    };
    for (const Case c :
         {Case{60, 1.0f, 50}, {144, 1.0f, 50}, {12, 1.0f, 50}, {60, 3.0f, 150}, {60, 0.0f, 0}}) {
        Time::SetScale(c.scale);
        Body& body = *engine.Make(R"({"components": {"Body": {"gravityScale": 0.5}}})").Get<Body>();
        Physics::SetGravity({0.0f, -10.0f});
        // A little more than a second, so that rounding cannot cost the last step.
        engine->RunFrame(0.0001f);
        for (int i = 0; i < c.framesASecond; ++i)
            engine->RunFrame(1.0f / static_cast<float>(c.framesASecond));
        EXPECT_NEAR(body.Velocity().y, -0.1f * c.steps, 0.001f) << c.framesASecond << " at scale " << c.scale;
    }
}

TEST_F(Bodies, GlideEvenlyBetweenStepsAndKeepTheirDepth) {
    Object& dart = AddDart({}, {1.44f, 0.0f});
    dart.SetLocalZ(-3.0f);
    Step();
    for (int i = 0; i < 20; ++i) {
        const float before = X(dart);
        // Turning it must not disturb its flight.
        dart.SetLocalRotation(static_cast<float>(i));
        engine->RunFrame(1.0f / 144.0f);
        // 1.44 a second over 144 frames is 0.01 a frame. A step comes only about every third
        // frame, so without blending between steps the dart would stand still and then jump by
        // 0.0288.
        EXPECT_NEAR(X(dart) - before, 0.01f, 1e-4f);
    }
    EXPECT_EQ(dart.LocalZ(), -3.0f);
}

TEST_F(Bodies, AddUpForcesUntilTheNextStepAndTakeImpulsesAtOnce) {
    Body& body = *engine.Make(R"({"components": {"Body": {"mass": 2, "gravityScale": 0}}})").Get<Body>();
    body.AddForce({100.0f, 0.0f});
    engine->RunFrame(0.005f);
    body.AddForce({200.0f, 0.0f});
    // Nothing has moved yet, as 0.005 seconds is too short for a step; then 100 and 200 act
    // together for one step: 300 / 2 * 0.02 = 3. The two further steps add nothing.
    EXPECT_EQ(body.Velocity(), Vector2{});
    Step(3);
    EXPECT_FLOAT_EQ(body.Velocity().x, 3.0f);

    body.AddImpulse({0.0f, 4.0f});
    EXPECT_EQ(body.Velocity().y, 2.0f);

    body.AddTorque(1.0f);
    Step(3);
    EXPECT_GT(body.Owner().LocalRotation(), 0.0f);
}

TEST_F(Bodies, AreDampedUntilTheySleepAndWakeWhenWritten) {
    Object& unit = AddUnit("Orc", {});
    Body& body = *unit.Get<Body>();
    body.SetDamping(5.0f);
    body.AddImpulse({2.2f, 0.0f});
    Step();
    // The step divides by 1 + 5 * 0.02: 2.2 / 1.1 = 2. Repeated until the body rests, the
    // distances add up to 2.2 / 5 = 0.44.
    EXPECT_FLOAT_EQ(body.Velocity().x, 2.0f);
    engine.RunFor(2.0f);
    EXPECT_TRUE(body.IsSleeping());
    EXPECT_EQ(body.Velocity(), Vector2{});
    EXPECT_NEAR(X(unit), 2.2f / 5.0f, 0.002f);

    unit.SetWorldPosition({3.0f, 0.0f});
    EXPECT_FALSE(body.IsSleeping());
    Step();
    EXPECT_FALSE(body.IsSleeping());
    EXPECT_EQ(X(unit), 3.0f);
}

TEST_F(Bodies, StopDeadWhenPutToSleep) {
    Object& stone = engine.Make(R"({"components": {"Body": {}}})");
    stone.Get<Body>()->SetVelocity({3.0f, 0.0f});
    engine.RunFrames(4);
    stone.Get<Body>()->AddForce({50.0f, 0.0f});
    // Drops the velocity, the waiting force and the rest of the glide between steps; if one of
    // them stayed, the stone would leave the place read next.
    stone.Get<Body>()->Sleep();
    const Vector2 place = stone.WorldPosition();
    engine.RunFrames(10);
    EXPECT_EQ(stone.WorldPosition(), place);
}

TEST_F(Bodies, KeepBothTheirWalkAndTheirVelocity) {
    for (const float frameTime : {1.0f / 30.0f, 1.0f / 60.0f, 1.0f / 240.0f}) {
        Object& unit = AddUnit("Orc", {});
        unit.Get<Body>()->SetVelocity({0.0f, 1.0f});
        // The walk writes positions while the body carries its own velocity; neither may swallow
        // the other, whether a frame is longer than a step or a step spans several frames.
        Walk(unit, {1.0f, 0.0f}, 1.0f, frameTime);
        EXPECT_NEAR(X(unit), 1.0f, 0.04f) << frameTime;
        EXPECT_NEAR(unit.WorldPosition().y, 1.0f, 0.04f) << frameTime;
    }
}

TEST_F(Bodies, ThatWalkIntoAWallSlideAlongIt) {
    AddWall();
    for (const float frameTime : {1.0f / 20.0f, 1.0f / 60.0f, 1.0f / 240.0f}) {
        Object& unit = AddUnit("Orc", {0.8f, -1.0f});
        // Without the wall this would end at x = 2.4. The upward part of the walk must survive: -1
        // + 0.5 * 2 = 0.
        Walk(unit, {0.8f, 0.5f}, 2.0f, frameTime);
        EXPECT_NEAR(X(unit), 1.0f - UnitRadius, 0.03f) << frameTime;
        EXPECT_NEAR(unit.WorldPosition().y, 0.0f, 0.03f) << frameTime;
    }
}

TEST_F(Bodies, ThatAreThrownStopAtAThinWall) {
    // At 30 a second the unit covers 0.6 in a step, far more than the wall's 0.02, so a test only
    // at the end of each step would let it through.
    AddBox("Wall", Wall, {1.01f, 0.0f}, {0.02f, 4.0f});
    Object& unit = AddUnit("Orc", {});
    unit.Get<Body>()->AddImpulse({30.0f, 0.0f});
    Step(10);
    EXPECT_NEAR(X(unit), 1.0f - UnitRadius, Skin);
    EXPECT_EQ(Felt(unit).at(0), "begin Wall");
}

// Steps in which everything moves slowly skip impact timing; one fast body among them must bring it back.
TEST_F(Bodies, ThatAreThrownStopAtAThinWallAmongASlowCrowd) {
    AddBox("Wall", Wall, {1.01f, 0.0f}, {0.02f, 4.0f});
    for (int i = 0; i < 20; ++i)
        AddUnit("Walker", {-2.0f, -1.0f + 0.2f * static_cast<float>(i)})
            .Get<Body>()
            ->SetVelocity({0.5f, 0.0f});
    // Lets some steps pass with the slow crowd alone, at 0.01 each, before the throw.
    Step(5);
    Object& unit = AddUnit("Orc", {});
    unit.Get<Body>()->AddImpulse({30.0f, 0.0f});
    Step(10);
    EXPECT_NEAR(X(unit), 1.0f - UnitRadius, Skin);
}

TEST_F(Bodies, AreStoppedByTheLayersThatTheMatrixNames) {
    struct Case {
        int walker;
        int obstacle;
        bool isStopped;
    };
    for (const Case c : {Case{Unit, Wall, true},
                         {Unit, Door, true},
                         {Unit, Unit, false},
                         {Unit, Air, false},
                         {Air, Wall, true},
                         {Air, Door, false},
                         {Corpse, Wall, false},
                         {Unit, Corpse, false}}) {
        SCOPED_TRACE(testing::Message() << c.walker << " against " << c.obstacle);
        Object& obstacle = AddWall(c.obstacle);
        obstacle.Add<Body>().SetKind(BodyKind::Kinematic);
        Object& walker = AddUnit("Orc", {0.8f, 0.0f}, c.walker);
        Walk(walker, {1.0f, 0.0f}, 1.0f);
        // Unhindered, the walker would reach 1.8. Layers that pass each other must not report a
        // contact either.
        EXPECT_EQ(X(walker) < 1.0f, c.isStopped);
        EXPECT_EQ(!Felt(walker).empty(), c.isStopped);
        obstacle.Destroy();
        walker.Destroy();
        Step();
    }
}

TEST_F(Bodies, AreWokenAndPushedOutByWhateverPutsThemInAWall) {
    using Change = void (*)(Object & unit, Object & wall);
    // The first change keeps unit and wall apart so that the unit can fall asleep; the second
    // brings the overlap back without a call to the Body, which must wake all the same.
    const std::array<std::pair<Change, Change>, 5> beforeAndAfter{{
        {[](Object& unit, Object&) { unit.SetWorldPosition({}); },
         [](Object& unit, Object&) {
             unit.SetWorldPosition({0.99f, 0.0f});
         }},
        {[](Object&, Object& wall) { wall.SetActive(false); },
         [](Object&, Object& wall) { wall.SetActive(true); }},
        {[](Object& unit, Object&) { unit.SetLayer(Corpse); },
         [](Object& unit, Object&) { unit.SetLayer(Unit); }},
        {[](Object&, Object& wall) { wall.Get<Collider>()->SetTrigger(true); },
         [](Object&, Object& wall) { wall.Get<Collider>()->SetTrigger(false); }},
        {[](Object&, Object& wall) {
             wall.Get<Collider>()->SetOffset({1.0f, 0.0f});
         },
         [](Object&, Object& wall) { wall.Get<Collider>()->SetOffset({}); }},
    }};
    for (size_t i = 0; i < beforeAndAfter.size(); ++i) {
        SCOPED_TRACE(i);
        Object& wall = AddWall();
        Object& unit = AddUnit("Orc", {0.99f, 0.0f});
        beforeAndAfter[i].first(unit, wall);
        Step(30);
        ASSERT_TRUE(unit.Get<Body>()->IsSleeping());
        beforeAndAfter[i].second(unit, wall);
        Step(30);
        EXPECT_NEAR(X(unit), 1.0f - UnitRadius, Skin);
        EXPECT_TRUE(unit.Get<Body>()->IsSleeping());
        wall.Destroy();
        unit.Destroy();
        Step();
    }
}

// Box2D aborts on much of this, and the grid turns coordinates into indices.
TEST_F(Bodies, SurviveAnyNumberAndRecover) {
    constexpr float Infinity = std::numeric_limits<float>::infinity();
    constexpr std::array Values{0.0f,  0.0f,     0.1f,      -0.1f,
                                1.0f,  1e-30f,   9e5f,      -9e5f,
                                1e30f, Infinity, -Infinity, std::numeric_limits<float>::quiet_NaN()};
    const std::array things{&AddWall(), &AddUnit("Orc", {}), &AddUnit("Door", {}, Door), &AddDart({}, {}),
                            &AddCart({})};
    for (int i = 0; i < 3000; ++i) {
        Object& thing = *Random::Pick(things);
        const float a = Random::Pick(Values);
        const Vector2 v{a, Random::Pick(Values)};
        const std::array<std::function<void()>, 5> placings{
            [&] { thing.SetLocalPosition(v); }, [&] { thing.SetLocalScale(v); },
            [&] { thing.SetLocalRotation(a); }, [&] { thing.Get<Collider>()->SetOffset(v); },
            [&] {
                thing.Get<Collider>()->SetSurface({v.x, v.y});
            }};
        Random::Pick(placings)();
        if (Body* body = thing.Get<Body>()) {
            body->SetFixedRotation(i % 2 == 0);
            (body->*Random::Pick(std::array{&Body::SetVelocity, &Body::AddForce, &Body::AddImpulse}))(v);
            (body->*Random::Pick(std::array{&Body::SetMass, &Body::SetDamping, &Body::AddTorque,
                                            &Body::SetGravityScale, &Body::SetAngularVelocity}))(a);
        }
        engine.RunFrames();
    }

    for (Object* thing : things)
        thing->SetActive(thing->Name() == "Orc");
    Object& unit = *things[1];
    // Restores only what decides where the unit stands; mass, damping and surface keep their last
    // random values, so their setters must have left those usable. Sleep also clears the velocity
    // and force left over.
    unit.Get<Body>()->SetGravityScale(0.0f);
    unit.Get<Body>()->Sleep();
    unit.Get<Collider>()->SetOffset({});
    unit.SetLocalScale(1.0f);
    unit.SetLocalRotation(0.0f);
    unit.SetLocalPosition({0.99f, 0.0f});
    AddWall();
    Step(20);
    EXPECT_NEAR(X(unit), 1.0f - UnitRadius, Skin);
}

} // namespace
} // namespace kestrune
