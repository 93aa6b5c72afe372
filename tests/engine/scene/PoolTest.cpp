/*
 * Checks how a pool hands out, takes back and limits its items, and what it refuses. Each test
 * starts with a pool "Game" that allows two living "Spark" items, whose probes show in the journal
 * which callbacks ran.
 */
#include "engine/scene/Pool.h"

#include "engine/scene/Probe.h"

namespace kestrune {
namespace {

Routine Linger() {
    co_await Wait(100.0f);
}

class PoolTest : public ProbeTest {
protected:
    PoolTest() {
        engine.WriteAsset("Spark.json", R"({"rotation": 30, "components": {"Probe": {}}})");
        engine.Make(
            R"({"components": {"Pool": {"name": "Game", "items": [{"template": "Spark", "cap": 2}]}}})");
        pool = Pool::Find("Game");
    }

    Ref<Pool> pool;
};

TEST_F(PoolTest, AReturnedItemComesBackReset) {
    Object* const item = pool->Spawn("Spark");
    const RoutineHandle routine = item->Get<Probe>()->StartRoutine(Linger());
    item->SetLocalRotation(90.0f);
    item->SetParent(&World::Create("Carrier"));
    pool->Despawn(*item);
    // Giving an item back twice must count once: the journal below has a single Disable, and the
    // two later spawns return different objects.
    pool->Despawn(*item);

    EXPECT_EQ(pool->Spawn("Spark"), item);
    EXPECT_EQ(TakeJournal(), "Spark.Wake Spark.Spawn Spark.Disable Spark.Spawn");
    EXPECT_EQ(item->LocalRotation(), 30.0f);
    EXPECT_EQ(item->Parent(), &pool->Owner());
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_NE(pool->Spawn("Spark"), item);
}

TEST_F(PoolTest, ACapCountsLivingItemsAndOtherTemplatesHaveNone) {
    Object* const first = pool->Spawn("Spark");
    pool->Spawn(Template::Load("Spark"));
    EXPECT_EQ(pool->Spawn("Spark"), nullptr);
    // Destroy takes effect at the end of a frame, so the place under the cap is free only once a
    // frame has run.
    first->Destroy();
    engine.RunFrames();
    EXPECT_NE(pool->Spawn("Spark"), nullptr);

    const Template& other = engine.Define("{}");
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(pool->Spawn(other), nullptr);
}

TEST_F(PoolTest, RefusesStrangersAndGoesWithItsScene) {
    EXPECT_EQ(pool->Spawn("Smoke"), nullptr);
    pool->Despawn(World::Create("Stranger"));
    // One error is for the unknown template, the other for an object that did not come from this
    // pool.
    EXPECT_EQ(Log::TakeErrors().size(), 2U);

    pool->Spawn("Spark");
    World::LoadScene("Empty");
    engine.RunFrames();
    EXPECT_EQ(Pool::Find("Game"), nullptr);
}

} // namespace
} // namespace kestrune
