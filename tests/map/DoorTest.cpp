#include "battle/BattleScene.h"
#include "combat/units/UnitScene.h"
#include "core/profile/UserProfile.h"
#include "core/services/AchievementManager.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "engine/sound/Sound.h"
#include "map/objects/DestructibleBody.h"
#include "map/objects/DestructibleObject.h"
#include "map/objects/Gate.h"
#include "map/tiles/Tile.h"
#include "ui/hud/alerts/NotificationManager.h"
#include "ui/hud/alerts/ObjectHPBar.h"

#include <algorithm>
#include <string>

namespace kestrune {
namespace {

// A narrow door in the corridor of the route, and a wide one across the two rows below. The map stands
// alone, as the title's demonstration does: there is no battle and nothing that shows alerts.
class Doors : public UnitScene {
protected:
    Doors() {
        // The repair's achievement reads the player's profile.
        UserProfile::Init();
        Build({"1111111111", "A000<00007", "1111111111", "1000<00001", "1000<00001", "1111111111"});
    }

    // The wide door is built first, as the rows are read from the bottom up.
    static DestructibleObject& Door(size_t index) { return *World::FindAll<DestructibleObject>().at(index); }

    static std::vector<DestructibleBody*> BodiesOf(const DestructibleObject& door) {
        std::vector<DestructibleBody*> bodies;
        for (DestructibleBody* const body : World::FindAll<DestructibleBody>()) {
            if (body->ParentDestructible() == &door)
                bodies.push_back(body);
        }
        return bodies;
    }

    static std::vector<Sprite*> RemainsAt(Vector2 position) {
        std::vector<Sprite*> found;
        for (Sprite* const sprite : World::FindAll<Sprite>()) {
            const Picture* const picture = sprite->GetPicture();
            if (picture && picture->name.ends_with("_remains") &&
                Distance(sprite->Owner().WorldPosition(), position) < 1e-5f)
                found.push_back(sprite);
        }
        return found;
    }

    static int DoorHitSounds() {
        return Sound::PlayCount("doorhit_1") + Sound::PlayCount("doorhit_2") + Sound::PlayCount("doorhit_3");
    }

    static std::string ClipOf(const DestructibleObject& door) {
        const AnimationClip* const clip = door.Owner().Get<Animator>()->CurrentClip();
        return clip ? clip->name : "";
    }
};

TEST_F(Doors, StandWhereTheLevelPutsThemWithTheirBarsLevelBelowThem) {
    ASSERT_EQ(World::FindAll<DestructibleObject>().size(), 2U);
    struct Case {
        size_t index;
        Vector2 position;
        float barDrop;
        size_t bodies;
    };
    const float halfTile = GameConstants::TileWidth * 0.5f;
    for (const Case& c :
         {Case{0, At(1, 4) + Vector2{0.0f, halfTile}, 0.29f, 2}, Case{1, At(4, 4), 0.17f, 1}}) {
        SCOPED_TRACE(c.index);
        const DestructibleObject& door = Door(c.index);
        EXPECT_NEAR(Distance(door.Owner().WorldPosition(), c.position), 0.0f, 1e-5f);
        EXPECT_FLOAT_EQ(door.Owner().WorldRotation(), 90.0f);
        EXPECT_EQ(door.HP(), door.MaxHP());
        EXPECT_EQ(BodiesOf(door).size(), c.bodies);
        // The doors run along a column, and the bar under them still reads from left to right.
        const Object& bar = door.HPBar()->Owner();
        EXPECT_NEAR(bar.WorldRotation(), 0.0f, 1e-4f);
        EXPECT_NEAR(Distance(bar.WorldPosition(), c.position - Vector2{0.0f, c.barDrop}), 0.0f, 1e-5f);
    }
}

// Neither the alerts nor the battle are there to be told, as in the title's demonstration.
TEST_F(Doors, EveryBodyTakesFromTheSameHitPointsUntilTheLastHitBreaksTheDoorOnce) {
    ASSERT_FALSE(NotificationManager::Instance);
    for (Ref<DestructibleObject> door : std::vector<Ref<DestructibleObject>>{&Door(0), &Door(1)}) {
        SCOPED_TRACE(door->MaxHP());
        const std::vector<DestructibleBody*> bodies = BodiesOf(*door);
        const int hits = static_cast<int>(door->MaxHP());
        for (int i = 0; i < hits - 1; ++i)
            EXPECT_FALSE(bodies[static_cast<size_t>(i) % bodies.size()]->Damage(1.0f, AttackType::Physical,
                                                                                DamageType::Once, -1));
        EXPECT_EQ(door->HP(), 1.0f);
        EXPECT_FLOAT_EQ(door->HPBar()->Value(), 1.0f / door->MaxHP() * 0.81f + 0.1f);
        EXPECT_FALSE(door->IsDead());
        EXPECT_FALSE(bodies.back()->IsDead());

        // A broken door is no kill, and a second hit in the same frame finds it broken.
        EXPECT_FALSE(bodies.back()->Damage(1.0f, AttackType::Physical, DamageType::Once, -1));
        EXPECT_TRUE(door->IsDead());
        for (const DestructibleBody* const body : bodies)
            EXPECT_TRUE(body->IsDead());
        bodies.front()->Damage(1.0f, AttackType::Physical, DamageType::Once, -1);
        EXPECT_EQ(door->HP(), 0.0f);

        // It goes a frame later, so that what follows it lets go first, and leaves its posts and splinters
        // where it stood, which stop nobody.
        const Vector2 stood = door->Owner().WorldPosition();
        Step(2);
        EXPECT_FALSE(door);
        const std::vector<Sprite*> remains = RemainsAt(stood);
        ASSERT_EQ(remains.size(), 1U);
        EXPECT_FLOAT_EQ(remains[0]->Owner().WorldRotation(), 90.0f);
        EXPECT_EQ(remains[0]->Owner().Get<Collider>(), nullptr);
    }
}

TEST_F(Doors, AProtectedDoorBlinksShakesAndSoundsButLosesNothing) {
    DestructibleObject& door = Door(1);
    const Sprite& sprite = *door.Owner().Get<Sprite>();
    door.Protect(0.25f);
    EXPECT_TRUE(door.IsProtected());
    EXPECT_FLOAT_EQ(sprite.GetColor().r, 0.7f);

    const int sounds = DoorHitSounds();
    door.Damage(5.0f, AttackType::Physical, DamageType::Once);
    Step();
    EXPECT_EQ(door.HP(), door.MaxHP());
    EXPECT_EQ(DoorHitSounds(), sounds + 1);
    EXPECT_EQ(ClipOf(door), "Damaged");

    StepFor(0.13f);
    EXPECT_FLOAT_EQ(sprite.GetColor().r, 0.5f);
    EXPECT_TRUE(door.IsProtected());
    StepFor(0.17f);
    EXPECT_FALSE(door.IsProtected());
    EXPECT_EQ(sprite.GetColor(), Color::White);
    door.Damage(5.0f, AttackType::Physical, DamageType::Once);
    EXPECT_EQ(door.HP(), door.MaxHP() - 5.0f);
}

TEST_F(Doors, ARepairFillsTheDoorAndProtectsItIfAskedButMendsNoBrokenDoor) {
    DestructibleObject& door = Door(1);
    door.SetHP(1.5f);
    door.Repair(false);
    EXPECT_EQ(door.HP(), door.MaxHP());
    EXPECT_FLOAT_EQ(door.HPBar()->Value(), 0.91f);
    EXPECT_FALSE(door.IsProtected());
    // Never above the full hit points.
    door.SetHP(door.MaxHP() + 10.0f);
    EXPECT_EQ(door.HP(), door.MaxHP());

    door.Repair(true);
    EXPECT_TRUE(door.IsProtected());
    StepFor(1.55f);
    EXPECT_FALSE(door.IsProtected());

    door.SetHP(-3.0f);
    ASSERT_TRUE(door.IsDead());
    door.Repair(true);
    EXPECT_TRUE(door.IsDead());
    EXPECT_EQ(door.HP(), -3.0f);
}

TEST_F(Doors, AUnitIsToldTheNearestPartOfADoor) {
    const DestructibleObject& wide = Door(0);
    const Unit& below = Spawn(At(0, 3) + Vector2{0.0f, 0.1f});
    const Unit& above = Spawn(At(3, 3));
    const float halfTile = GameConstants::TileWidth * 0.5f;
    // The wide door's two leaves lie half a tile either side of its middle.
    EXPECT_NEAR(Distance(wide.GetNearestHitPoint(below), At(1, 4)), 0.0f, 1e-5f);
    EXPECT_NEAR(Distance(wide.GetNearestHitPoint(above), At(1, 4) + Vector2{0.0f, 2.0f * halfTile}), 0.0f,
                1e-5f);
}

// Gates of all three sizes on three different rows: a wide one over the top, one of two on the left and
// one of one on the right.
class Gates : public UnitScene {
protected:
    Gates() { Build({"1AAA1111", "B0000007", "B000000C", "11111111"}); }

    static bool IsVariant(const Sprite& sprite, const TilesetData::Variants& variants) {
        const Picture* const picture = sprite.GetPicture();
        return picture && std::ranges::find(variants, picture->name) != variants.end();
    }
};

TEST_F(Gates, TakeTheirLookFromTheTilesetByTheirSizeKeepTheOpeningsDepthAndFlicker) {
    const std::vector<Gate*> gates = World::FindAll<Gate>();
    ASSERT_EQ(gates.size(), 3U);
    std::vector<float> gateDepths;
    std::vector<float> openingDepths;
    for (const int size : {1, 2, 3}) {
        SCOPED_TRACE(size);
        // The field tells the size of the gate that stands on each entrance tile.
        const auto gate = std::ranges::find_if(gates, [&](const Gate* each) {
            const Tile& tile = *each->Owner().Parent()->Get<Tile>();
            return field->IsGateTile(tile.Row(), tile.Col()).size == size;
        });
        ASSERT_NE(gate, gates.end());
        const Object& owner = (*gate)->Owner();
        EXPECT_TRUE(IsVariant(*owner.Find("Frame")->Get<Sprite>(), Tile::Tileset->GateTiles.At(size)));
        EXPECT_TRUE(IsVariant(*owner.Find("Entrance")->Get<Sprite>(), Tile::Tileset->EntranceTiles.At(size)));
        gateDepths.push_back(owner.WorldZ());
        openingDepths.push_back(owner.Find("Entrance")->WorldZ());
    }
    // The gates lie at the depths of their rows, their openings all at the one the template gives.
    EXPECT_NE(gateDepths[0], gateDepths[2]);
    for (const float depth : openingDepths)
        EXPECT_NEAR(depth, openingDepths.front(), 1e-5f);

    const Sprite& light = *gates.front()->Owner().Find("Light")->Get<Sprite>();
    float least = 1.0f;
    float most = 0.0f;
    for (int i = 0; i < 30; ++i) {
        Step();
        least = std::min(least, light.Alpha());
        most = std::max(most, light.Alpha());
    }
    EXPECT_GE(least, 0.9f);
    EXPECT_LE(most, 1.0f);
    EXPECT_LT(least, most);
}

// The game's own peasants, walking their route into a door that stands in their way.
class DoorBattle : public BattleScene {
protected:
    DoorBattle() : BattleScene(false) {}
};

TEST_F(DoorBattle, EnemiesBatterADoorDownUnderOneAlertAndWalkOnThroughIt) {
    OpenStage(R"({
        "title": "Door Test",
        "route": [["A", "7"]],
        "field": ["1111111111111",
                  "A000000<00007",
                  "A000000<00007",
                  "1111111111111"]
    })",
              R"({"waves": [{"spawn": [{"type": "Peasant", "count": 4, "interval": 0.3}]}]})");
    ASSERT_NE(manager, nullptr);
    Ref<DestructibleObject> door = World::FindAll<DestructibleObject>().at(0);
    hud->OnClickStartButton();
    const Vector2 doorPosition = door->Position();

    EXPECT_FALSE(manager->IsDoorHit());
    ASSERT_TRUE(StepUntil([&] { return door->HP() < door->MaxHP(); }, 20.0f));
    // The battle remembers it for the stage's achievements.
    EXPECT_TRUE(manager->IsDoorHit());
    // However many hits, the alert is one and stays on.
    ASSERT_TRUE(StepUntil([&] { return door->HP() <= door->MaxHP() - 3.0f; }, 20.0f));
    EXPECT_EQ(NotificationManager::Instance->Notifications().size(), 1U);
    for (const Unit* const unit : Units())
        EXPECT_LT(unit->X(), doorPosition.x);

    ASSERT_TRUE(StepUntil([&] { return !door; }, 60.0f));
    const auto passed = [&] {
        return std::ranges::any_of(Units(),
                                   [&](const Unit* unit) { return unit->X() > doorPosition.x + 0.2f; });
    };
    EXPECT_TRUE(StepUntil(passed, 10.0f));
}

// The achievement for a door saved at its last gasp is judged on the hit points before the repair.
TEST_F(DoorBattle, ARepairIsReportedWithTheHitPointsTheDoorHadBeforeIt) {
    OpenStage(R"({
        "title": "Door Test",
        "route": [["A", "7"]],
        "field": ["1111111111", "A000<00007", "1111111111"]
    })",
              R"({"waves": [{"spawn": [{"type": 0, "timeOffset": 1000}]}]})");
    ASSERT_NE(manager, nullptr);
    DestructibleObject& door = *World::FindAll<DestructibleObject>().at(0);
    const auto resourceful = [] {
        return UserProfile::GameProfile()->GetAchievementUnlockInfo(AchievementType::Resourceful) != nullptr;
    };
    door.SetHP(2.0f);
    door.Repair(false);
    EXPECT_FALSE(resourceful());
    door.SetHP(1.5f);
    door.Repair(true);
    EXPECT_TRUE(resourceful());
    EXPECT_EQ(door.HP(), door.MaxHP());
    EXPECT_TRUE(door.IsProtected());
}

} // namespace
} // namespace kestrune
