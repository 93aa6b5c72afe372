#include "battle/BattleScene.h"
#include "combat/projectiles/Projectile_Boulder.h"
#include "combat/units/UnitScene.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "map/PrefabManager.h"
#include "map/objects/Beam.h"
#include "map/objects/Decoration_Boulder.h"
#include "map/objects/Decoration_SacrificalPit.h"
#include "map/objects/Decoration_Torch.h"

namespace kestrune {
namespace {

// The straight way from the entrance is blocked by a boulder, so the enemies go round by the upper
// corridor until it is rolled away. A torch hangs on the wall between the two.
constexpr std::string_view BoulderHall = R"({
    "title": "Boulder Hall",
    "route": [["A", "7"]],
    "field": ["1111111111",
              "1000000001",
              "1011111101",
              "A000000007",
              "1111111111"],
    "decorations": [{"type": "Boulder", "row": 1, "col": 5, "rotation": 90},
                    {"type": "Torch", "row": 2, "col": 4, "rotation": 0}]
})";

class Decorations : public BattleScene {
protected:
    void SetUp() override {
        OpenStage(BoulderHall, R"({"waves": [{"spawn": [{"type": 0, "timeOffset": 1000}]}]})");
        ASSERT_NE(manager, nullptr);
        field = manager->GetField();
    }

    template <class T>
    T* DecorationAt(int row, int col) const {
        return dynamic_cast<T*>(field->GetTile(row, col)->_installedDecoration.Get());
    }

    // Which way along the row the enemies are steered from that cell: -1 left, 1 right.
    int FlowAlongRow(int row, int col) const {
        const Vector2 at = Field::GetTilePosition(row, col);
        const float x = field->GetFlowDirection(0, 0, false, at.x, at.y).x;
        return x < 0.0f ? -1 : x > 0.0f ? 1 : 0;
    }

    Field* field = nullptr;
};

TEST_F(Decorations, ABoulderBlocksItsCellUntilTappedThenRollsOverAnEnemyAndOpensTheWay) {
    Decoration_Boulder* const boulder = DecorationAt<Decoration_Boulder>(1, 5);
    ASSERT_NE(boulder, nullptr);
    EXPECT_EQ(boulder->FireDirection(), Direction::Left);
    // The rut turns with it, the stone over it keeps its light from the top left.
    EXPECT_FLOAT_EQ(boulder->Owner().WorldRotation(), 90.0f);
    EXPECT_NEAR(boulder->Owner().Find("Stone")->WorldRotation(), 0.0f, 1e-4f);
    EXPECT_FALSE(field->GetTile(1, 5)->IsPassable(false));
    // Nothing is built beneath it.
    EXPECT_FALSE(manager->DoesTrapFit(*field->GetTile(1, 5), TrapType::Spike));
    // Round by the upper corridor: back to the left, then up.
    EXPECT_EQ(FlowAlongRow(1, 3), -1);
    const Unit* const peasant = field->SpawnUnit(UnitType::Peasant, Field::GetTilePosition(1, 3), 0);
    Step();

    EXPECT_FALSE(manager->IsBoulderUsed());
    EXPECT_TRUE(boulder->OnClick());
    EXPECT_TRUE(manager->IsBoulderUsed());
    EXPECT_TRUE(field->GetTile(1, 5)->IsPassable(false));
    EXPECT_EQ(field->GetTile(1, 5)->_installedDecoration.Get(), nullptr);
    EXPECT_TRUE(manager->DoesTrapFit(*field->GetTile(1, 5), TrapType::Spike));
    // The straight way is open at once.
    EXPECT_EQ(FlowAlongRow(1, 3), 1);

    const std::vector<Projectile_Boulder*> rolling = World::FindAll<Projectile_Boulder>();
    ASSERT_EQ(rolling.size(), 1U);
    EXPECT_EQ(rolling[0]->FlightDirection(), (Vector2{-1.0f, 0.0f}));
    const float hp = peasant->HP();
    ASSERT_TRUE(StepUntil([&] { return peasant->HP() < hp; }, 2.0f));
    EXPECT_EQ(hp - peasant->HP(), rolling[0]->Damage());
    Step();
    EXPECT_TRUE(World::FindAll<Decoration_Boulder>().empty());
}

TEST_F(Decorations, ABoulderRollsTheWayItsTurnNames) {
    struct Case {
        int rotation;
        Direction direction;
    };
    const Template* const prefab = PrefabManager::GetDecorationPrefab(DecorationType::Boulder);
    ASSERT_NE(prefab, nullptr);
    for (const Case& c : {Case{0, Direction::Down}, Case{90, Direction::Left}, Case{180, Direction::Up},
                          Case{270, Direction::Right}, Case{45, Direction::Down}}) {
        SCOPED_TRACE(c.rotation);
        auto* const boulder = prefab->Instantiate().Get<Decoration_Boulder>();
        boulder->SetPosition(Field::GetTilePosition(3, 5));
        boulder->Init(3, 5, c.rotation);
        EXPECT_FALSE(field->GetTile(3, 5)->IsPassable(false));
        const size_t before = World::FindAll<Projectile_Boulder>().size();
        boulder->OnClick();
        const std::vector<Projectile_Boulder*> rolling = World::FindAll<Projectile_Boulder>();
        ASSERT_EQ(rolling.size(), before + 1);
        EXPECT_EQ(rolling.back()->FlightDirection(), GameConstants::DirectionVector(c.direction));
        EXPECT_TRUE(field->GetTile(3, 5)->IsPassable(false));
        Step();
    }
    // One set on a wall leaves the wall closed when it rolls.
    auto* const misplaced = prefab->Instantiate().Get<Decoration_Boulder>();
    misplaced->Init(4, 4, 0);
    misplaced->OnClick();
    EXPECT_FALSE(field->GetTile(4, 4)->IsPassable(false));
}

TEST_F(Decorations, ATorchFlickersAndTakesNoTap) {
    Decoration_Torch* const torch = DecorationAt<Decoration_Torch>(2, 4);
    ASSERT_NE(torch, nullptr);
    EXPECT_FALSE(torch->OnClick());
    const Sprite& light = *torch->Owner().Find("Light")->Get<Sprite>();
    for (int i = 0; i < 10; ++i) {
        StepFor(0.1f);
        EXPECT_GE(light.Alpha(), 0.8f);
        EXPECT_LE(light.Alpha(), 1.0f);
        EXPECT_GE(light.Scale().x, 0.85f);
        EXPECT_LE(light.Scale().x, 1.05f);
        EXPECT_EQ(light.Scale().x, light.Scale().y);
    }
    EXPECT_NE(light.Alpha(), 1.0f);
}

// Three pits, each waiting for one enemy to fall in: gold, the hidden stage, and the beam.
constexpr std::string_view PitHall = R"({
    "title": "Pit Hall",
    "startGold": 100,
    "route": [["A", "7"]],
    "field": ["111111111111",
              "100000000001",
              "100000000001",
              "A00000000007",
              "100000000001",
              "100000000001",
              "111111111111"],
    "sacrificialPits": [
        {"left": 2, "bottom": 4, "right": 3, "top": 5, "effectID": 2, "sacrificeCount": 1, "isRepeatable": true},
        {"left": 5, "bottom": 4, "right": 6, "top": 5, "effectID": 1, "sacrificeCount": 1},
        {"left": 8, "bottom": 1, "right": 9, "top": 2, "effectID": 0, "sacrificeCount": 1}
    ]
})";

class Pits : public BattleScene {
protected:
    void SetUp() override {
        OpenStage(PitHall, R"({"waves": [{"spawn": [{"type": 0, "timeOffset": 1000}]}]})");
        ASSERT_NE(manager, nullptr);
    }

    // A peasant dropped onto the pit's lower left cell, where it sinks.
    bool Sacrifice(int row, int col) {
        const Unit* const peasant =
            manager->GetField()->SpawnUnit(UnitType::Peasant, Field::GetTilePosition(row, col), 0);
        return StepUntil([&] { return peasant->IsDead(); }, 5.0f);
    }

    // Also while it is switched off.
    Decoration_SacrificalPit* IndicatorAt(Vector2 center) const {
        for (Object* const child : manager->GetField()->Owner().Find("Decorations")->Children()) {
            auto* const indicator = child->Get<Decoration_SacrificalPit>();
            if (indicator && Distance(indicator->Position(), center) < 1e-5f)
                return indicator;
        }
        return nullptr;
    }
};

TEST_F(Pits, EachFullPitFiresItsOwnEffect) {
    const int gold = manager->Gold();
    ASSERT_TRUE(Sacrifice(4, 2));
    EXPECT_EQ(manager->Gold() - gold, 500 + DataManager::GetEnemyData(UnitType::Peasant)->Gold);

    ASSERT_TRUE(Sacrifice(4, 5));
    EXPECT_NE(UserProfile::GameProfile()->GetCustomStageClearInfo("Unlock_Slot"), nullptr);

    // The beam's pit waits, glowing, for the player's tap.
    GameManager::SacrificialPitInfo& beamPit = *manager->GetSacrificialPitInfo(2);
    Decoration_SacrificalPit* const indicator = IndicatorAt(beamPit.Center());
    ASSERT_NE(indicator, nullptr);
    EXPECT_FALSE(indicator->Owner().IsActive());
    ASSERT_TRUE(Sacrifice(1, 8));
    EXPECT_TRUE(indicator->Owner().IsActive());
    EXPECT_TRUE(World::FindAll<Beam>().empty());
    Tile& pitTile = *manager->GetField()->GetTile(1, 8);
    hud->OnClickTerrain(pitTile.Position(), &pitTile);
    EXPECT_EQ(World::FindAll<Beam>().size(), 1U);
    EXPECT_FALSE(indicator->Owner().IsActive());
    StepFor(1.5f);
    EXPECT_TRUE(World::FindAll<Beam>().empty());
}

TEST_F(Pits, TheIndicatorPulsesOnceEveryTwoAndAHalfSecondsAndKeepsItsDepth) {
    Decoration_SacrificalPit* const indicator = IndicatorAt(manager->GetSacrificialPitInfo(2)->Center());
    ASSERT_NE(indicator, nullptr);
    EXPECT_FALSE(indicator->OnClick());
    indicator->Owner().SetActive(true);
    const Sprite& glow = *indicator->Owner().Find("Glow")->Get<Sprite>();
    float least = 1.0f;
    float most = 0.0f;
    for (int i = 0; i < 150; ++i) {
        Step();
        least = std::min(least, glow.Alpha());
        most = std::max(most, glow.Alpha());
    }
    EXPECT_NEAR(least, 0.25f, 0.02f);
    EXPECT_NEAR(most, 1.0f, 0.02f);

    const float depth = indicator->Owner().LocalZ();
    indicator->SetPosition({1.0f, 2.0f});
    EXPECT_EQ(indicator->Owner().LocalZ(), depth);
    EXPECT_EQ(indicator->Position(), (Vector2{1.0f, 2.0f}));
}

// The beam on a map of its own, among units that can take its blow.
class Beams : public UnitScene {
protected:
    Beams() {
        Build({"111111111111", "100000000001", "100000000001", "A00000000007", "100000000001", "100000000001",
               "111111111111"});
    }

    Unit& Sturdy(int row, int col, bool isPlayers = false) {
        const std::string fields = R"("_maxHP": 500, "_moveSpeed": 0)";
        return isPlayers ? SpawnPlayerUnit(At(row, col), fields) : Spawn(At(row, col), fields);
    }
};

TEST_F(Beams, StrikeEveryUnitOnTheirLineWhateverItsSideOnlyIfStillThereAndOnce) {
    Unit& enemy = Sturdy(3, 6);
    Unit& friendly = Sturdy(3, 4, true);
    Unit& aside = Sturdy(5, 6);
    Ref<Unit> gone = &Sturdy(3, 8);
    Step();

    Beam& beam = *Template::Load("Prefab/Object/Object_Beam").Instantiate().Get<Beam>();
    // From the left, along the middle row.
    beam.Init(At(3, 1), At(3, 6));
    EXPECT_EQ(beam.Width(), 2.0f);
    ASSERT_TRUE([&] {
        for (int i = 0; i < 60 && beam.Width() < 16.0f; ++i)
            Step();
        return beam.Width() == 16.0f;
    }());
    // Between the sweep along the line and the blow: one leaves, one arrives.
    Step(9);
    gone->Owner().Destroy();
    Unit& late = Sturdy(3, 9);
    StepFor(0.2f);

    EXPECT_EQ(enemy.HP(), 400.0f);
    // The player's own take half, as from every blow that is not a unit's or a consumable's.
    EXPECT_EQ(friendly.HP(), 450.0f);
    EXPECT_EQ(aside.HP(), 500.0f);
    EXPECT_EQ(late.HP(), 500.0f);
    EXPECT_FALSE(gone);

    // It narrows away.
    StepFor(0.4f);
    EXPECT_TRUE(World::FindAll<Beam>().empty());
}

} // namespace
} // namespace kestrune
