/*
 * Checks the life of objects and the order of their callbacks, along with transforms, depth, scene
 * loads, the clocks and signals. Most tests set one-time hooks that change the world from inside a
 * callback, run a frame, and compare the journal with the exact order expected. Within a frame,
 * updates come first, then the starts of new components, and last the destruction of objects that
 * were marked for it.
 */
#include "engine/scene/Probe.h"
#include "engine/scene/Signal.h"
#include "engine/scene/Time.h"

namespace kestrune {
namespace {

using testing::ElementsAre;

class WorldTest : public ProbeTest {
protected:
    // A scene of two probes, "A" and "B".
    void LoadPair() {
        engine.WriteAsset("Scene/Pair.json", R"({"children": [{"name": "A", "components": {"Probe": {}}},
                                                              {"name": "B", "components": {"Probe": {}}}]})");
        // This only asks for the scene. It is built in the next frame, so hooks set after this
        // call still catch its first callbacks.
        World::LoadScene("Pair");
    }
};

TEST_F(WorldTest, ANewObjectWakesAtOnceStartsInThatFrameAndUpdatesInTheNext) {
    MakeProbe("Maker");
    MakeProbe("Other");
    engine.RunFrames();
    Probe::hooks["Maker.Update"] = [](Probe&) { MakeProbe("New"); };
    EXPECT_EQ(RunFrame(), "Maker.Update New.Wake Other.Update New.Start");
    EXPECT_EQ(RunFrame(), "Maker.Update Other.Update New.Update");
}

TEST_F(WorldTest, AnInactiveObjectWakesAtItsFirstActivationOnly) {
    Object& parent =
        engine.Make(R"({"active": false, "children": [{"name": "A", "components": {"Probe": {}}}]})");
    // Neither the making nor a whole frame reaches the child while its parent is inactive.
    EXPECT_EQ(TakeJournal() + RunFrame(), "");
    parent.SetActive(true);
    EXPECT_EQ(TakeJournal(), "A.Wake");
    EXPECT_EQ(RunFrame(), "A.Start");
    parent.SetActive(false);
    parent.SetActive(true);
    // Coming back gives no second Wake, and the frame below no second Start.
    EXPECT_EQ(TakeJournal(), "A.Disable");
    EXPECT_EQ(RunFrame(), "A.Update");
}

TEST_F(WorldTest, ASceneWakesWholeAndThenStartsInCreationOrder) {
    LoadPair();
    Probe::hooks["A.Wake"] = [](Probe& probe) {
        EXPECT_EQ(probe.Owner().Parent(), nullptr);
        MakeProbe("Made");
    };
    // B exists before A wakes, so it starts ahead of Made, even though Made woke first.
    EXPECT_EQ(RunFrame(), "A.Wake Made.Wake B.Wake A.Start B.Start Made.Start");
    EXPECT_EQ(World::ObjectCount(), 3U);
    EXPECT_EQ(World::SceneName(), "Pair");
}

TEST_F(WorldTest, DestroyWaitsForTheFrameEndTakesTheChildrenAndMayBeAskedTwice) {
    Object& root = World::Create("Root");
    const Ref<Object> parent = &MakeProbe("Parent", &root).Owner();
    const Ref<Probe> child = &MakeProbe("Child", parent.Get());
    engine.RunFrames();
    Probe::hooks["Parent.Update"] = [&](Probe&) {
        parent->Destroy();
        parent->Destroy();
    };
    // Makes an object under a parent that is already being destroyed. It never wakes, as the
    // journal shows, and goes with the parent, so that only the root is left.
    Probe::hooks["Child.Destroy"] = [&](Probe&) { MakeProbe("Late", parent.Get()); };
    EXPECT_EQ(RunFrame(),
              "Parent.Update Child.Update Parent.Disable Child.Disable Parent.Destroy Child.Destroy");
    EXPECT_TRUE(root.Children().empty());
    EXPECT_EQ(World::ObjectCount(), 1U);

    // The freed slots are used again, and still do not revive the old references.
    MakeProbe("Heir");
    EXPECT_FALSE(parent);
    EXPECT_FALSE(child);
    // A reference to a destroyed object turns false, and using it throws instead of reaching
    // whatever has taken its slot.
    EXPECT_THROW(child->Owner(), std::logic_error);
}

TEST_F(WorldTest, ThoseThatStayKeepUpdatingInCreationOrder) {
    std::vector<Ref<Object>> probes;
    for (const char* name : {"A", "B", "C", "D", "E"})
        probes.emplace_back(&MakeProbe(name).Owner());
    engine.RunFrames();
    TakeJournal();
    // Takes one from the middle and one from the end, and later the first, to cover gaps at each
    // position.
    probes[1]->Destroy();
    probes[4]->Destroy();
    EXPECT_EQ(RunFrame(),
              "A.Update B.Update C.Update D.Update E.Update B.Disable B.Destroy E.Disable E.Destroy");
    MakeProbe("F");
    // F starts in this frame, so that it updates in the one that is checked.
    engine.RunFrames();
    TakeJournal();
    probes[0]->Destroy();
    // F comes last, although the places of B and E became free before it was made.
    EXPECT_EQ(RunFrame(), "A.Update C.Update D.Update F.Update A.Disable A.Destroy");
    EXPECT_EQ(RunFrame(), "C.Update D.Update F.Update");
    EXPECT_EQ(World::ObjectCount(), 3U);
}

TEST_F(WorldTest, AMoveReachesEveryDescendantWhetherOrNotTheyWereReadBetween) {
    Object& parent = World::Create("Parent");
    Object& child = World::Create("Child", &parent);
    child.SetLocalPosition({0.0f, 1.0f});
    Object& grandchild = World::Create("Grandchild", &child);
    grandchild.SetLocalPosition({0.0f, 1.0f});
    // Moved twice unread, then read from the bottom, from the middle, and after a new child came.
    parent.SetLocalPosition({1.0f, 0.0f});
    parent.SetLocalPosition({2.0f, 0.0f});
    // Both offsets of 1 add up to y = 2. An x of 1 would mean that the grandchild had stopped at
    // the first of the two moves.
    EXPECT_EQ(grandchild.WorldPosition(), (Vector2{2.0f, 2.0f}));
    parent.SetLocalPosition({3.0f, 0.0f});
    EXPECT_EQ(child.WorldPosition(), (Vector2{3.0f, 1.0f}));
    parent.SetLocalPosition({4.0f, 0.0f});
    parent.SetLocalPosition({5.0f, 0.0f});
    EXPECT_EQ(grandchild.WorldPosition(), (Vector2{5.0f, 2.0f}));
    Object& late = World::Create("Late", &grandchild);
    EXPECT_EQ(late.WorldPosition(), (Vector2{5.0f, 2.0f}));
    parent.SetLocalPosition({6.0f, 0.0f});
    parent.SetLocalPosition({7.0f, 0.0f});
    EXPECT_EQ(late.WorldPosition(), (Vector2{7.0f, 2.0f}));
    // The local place of zero is kept, so the object moves to where the child is and its y falls
    // from 2 to 1.
    late.SetParent(&child);
    parent.SetLocalPosition({8.0f, 0.0f});
    EXPECT_EQ(late.WorldPosition(), (Vector2{8.0f, 1.0f}));
}

// Counts the moves it hears of.
class MoveCounter : public Component {
public:
    void OnMoved() override { ++heard; }
    int heard = 0;
};

TEST_F(WorldTest, AChangeOfDepthAloneRefreshesTheDepthsBelowAndTellsNoWatcher) {
    Object& parent = World::Create("Parent");
    Object& child = World::Create("Child", &parent);
    child.SetLocalPosition({0.0f, 1.0f}, 0.25f);
    // Added after the child was placed, so the counters start with the parent's next move.
    const auto& parentCounter = parent.Add<MoveCounter>();
    const auto& childCounter = child.Add<MoveCounter>();
    parent.SetLocalPosition({1.0f, 0.0f}, 0.5f);
    EXPECT_EQ(child.WorldZ(), 0.75f);
    // A move that changes place and depth together is told once to the object and once to its
    // child.
    EXPECT_EQ(std::pair(parentCounter.heard, childCounter.heard), std::pair(1, 1));

    // Read in between or not, the child's depth follows.
    parent.SetLocalZ(2.0f);
    EXPECT_EQ(child.WorldZ(), 2.25f);
    parent.SetLocalZ(3.0f);
    // The place is the same as before and only the depth differs, so this counts as a change of
    // depth alone.
    parent.SetLocalPosition({1.0f, 0.0f}, 4.0f);
    EXPECT_EQ(child.WorldZ(), 4.25f);
    EXPECT_EQ(child.WorldPosition(), (Vector2{1.0f, 1.0f}));
    EXPECT_EQ(std::pair(parentCounter.heard, childCounter.heard), std::pair(1, 1));

    // Any change in the plane is told, down to the sign of a zero.
    parent.SetLocalPosition({1.0f, -0.0f}, 4.0f);
    // Comparing floats with == takes 0.0 and -0.0 for equal, so a check of that kind would miss
    // this move.
    EXPECT_EQ(std::pair(parentCounter.heard, childCounter.heard), std::pair(2, 2));
    parent.SetLocalRotation(90.0f);
    EXPECT_EQ(std::pair(parentCounter.heard, childCounter.heard), std::pair(3, 3));
}

TEST_F(WorldTest, AnExceptionEndsOnlyItsCallback) {
    MakeProbe("A");
    MakeProbe("B");
    Probe::hooks["A.Start"] = [](Probe&) { throw std::runtime_error("broken"); };
    // Something that is not a std::exception has no message to log, so only the prefix with the
    // object's name is expected.
    Probe::hooks["B.Start"] = [](Probe&) { throw 1; };
    EXPECT_EQ(RunFrame(), "A.Start B.Start");
    EXPECT_THAT(Log::TakeErrors(), ElementsAre("A: broken", testing::StartsWith("B: ")));

    // A still updates after its Start threw. A DataError, unlike the errors above, is not logged
    // and passed over but leaves the frame and reaches the caller.
    Probe::hooks["A.Update"] = [](Probe&) { Template::Load("Missing"); };
    EXPECT_THROW(engine.RunFrames(), DataError);
}

TEST_F(WorldTest, ASceneLoadLeavesOnlyKeptObjectsAndTheTimeScale) {
    LoadPair();
    engine.RunFrames();
    World::Find("B")->KeepAcrossScenes();
    Time::SetScale(2.0f);
    Probe::hooks["A.Update"] = [](Probe&) { World::LoadScene("Empty"); };
    Probe::hooks["A.Destroy"] = [](Probe&) { MakeProbe("Debris"); };
    // The load waits for the next frame, so B still updates in this one.
    EXPECT_EQ(RunFrame(), "A.Update B.Update");
    // Debris is made while the old scene is being taken down, so it wakes and is then destroyed
    // with the rest before the kept B updates.
    EXPECT_EQ(RunFrame(), "A.Disable A.Destroy Debris.Wake Debris.Disable Debris.Destroy B.Update");
    EXPECT_EQ(Time::Scale(), 2.0f);
}

TEST_F(WorldTest, PlacesFollowTheAncestors) {
    Object& parent = engine.Make(R"({"position": [1, 0, -1], "rotation": 90, "scale": [2, 2],
                                     "children": [{"name": "Child", "position": [1, 0, -2]}]})");
    Object& child = *parent.Find("Child");
    // The child's (1, 0) is scaled to (2, 0), turned by 90 degrees to (0, 2) and moved by the
    // parent's (1, 0) to (1, 2). The tolerance allows for rounding in the rotation.
    EXPECT_LT(Distance(child.WorldPosition(), {1.0f, 2.0f}), 1e-5f);
    parent.SetLocalPosition({5.0f, 0.0f});
    // Without a parent, local and world values are the same, so the checks below read what the
    // child had in the world. Its depth is -1 + -2 = -3, which the scale of 2 does not touch.
    child.SetParentInPlace(nullptr);
    EXPECT_LT(Distance(child.LocalPosition(), {5.0f, 2.0f}), 1e-5f);
    EXPECT_EQ(child.LocalZ(), -3.0f);
    EXPECT_EQ(child.LocalRotation(), 90.0f);
    EXPECT_EQ(child.LocalScale(), (Vector2{2.0f, 2.0f}));
    // An object cannot be its own parent, as its chain of ancestors would have no end.
    EXPECT_THROW(parent.SetParent(&parent), std::logic_error);
}

TEST_F(WorldTest, ALongFrameIsCappedOnAllButTheRealClock) {
    Time::SetScale(0.5f);
    // Three seconds are longer than a frame may count for. The real clock takes them in full, the
    // unscaled one takes the cap, and the scaled one half of the cap.
    engine->RunFrame(3.0f);
    EXPECT_EQ(Time::RealNow(), 3.0);
    EXPECT_EQ(Time::UnscaledDelta(), Time::MaxFrameTime);
    EXPECT_EQ(Time::Delta(), Time::MaxFrameTime * 0.5f);
    EXPECT_EQ(Time::Now(), Time::UnscaledNow() * 0.5);
}

TEST_F(WorldTest, ASignalCallsItsLivingSubscribersInOrder) {
    Signal<int> signal;
    std::vector<int> calls;
    Probe& gone = MakeProbe("Gone");
    Probe& staying = MakeProbe("Staying");
    signal.Subscribe(staying, [&](int value) { calls.push_back(value); });
    // Stands between the two others and would add a 0 if it were still called after its owner is
    // gone.
    signal.Subscribe(gone, [&](int) { calls.push_back(0); });
    signal.Subscribe(staying, [&](int value) { calls.push_back(-value); });
    gone.Owner().Destroy();
    engine.RunFrames();
    signal.Raise(7);
    // One component may subscribe more than once, and both of its calls keep their order around
    // the one that was dropped.
    EXPECT_THAT(calls, ElementsAre(7, -7));
}

} // namespace
} // namespace kestrune
