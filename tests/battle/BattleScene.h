#pragma once

#include "battle/GameManager.h"
#include "battle/waves/SpawnManager.h"
#include "combat/projectiles/Projectile.h"
#include "combat/traps/Trap.h"
#include "combat/units/Unit.h"
#include "core/data/CampaignData.h"
#include "core/data/DataManager.h"
#include "core/profile/UserProfile.h"
#include "engine/scene/Time.h"
#include "game/TestGame.h"
#include "map/Field.h"
#include "ui/hud/GameUIManager.h"
#include "ui/transitions/SceneChange.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kestrune {

// The battle scene over a stage of the test's own: its level, its waves and, unless the test wants the
// game's own, units that stand still on the entrance, so that only what the test does kills them.
class BattleScene : public ::testing::Test {
protected:
    static constexpr std::string_view Room = R"({
        "title": "Test Room",
        "startGold": 700,
        "route": [["A", "7"]],
        "field": ["111111111",
                  "A00000007",
                  "111111111"]
    })";

    // One wave whose only unit comes long after any test has ended.
    static constexpr std::string_view LateWave =
        R"({"waves": [{"spawn": [{"type": 0, "timeOffset": 1000}]}]})";

    BattleScene() : BattleScene(true) {}

    explicit BattleScene(bool hasStandingUnits) {
        // The stage map that a battle goes back to.
        game.WriteAsset("Scene/Stage.json", R"({"children": []})");
        if (hasStandingUnits)
            UseStandingUnits();
        DataManager::Init();
        UserProfile::Init();
    }

    void UseStandingUnits() {
        game.WriteAsset("Prefab/Units/Unit_Peasant.json",
                        R"({"extends": "Prefab/Units/TestUnit", "components": {"Unit": {"_moveSpeed": 0}}})");
        game.WriteAsset("Prefab/Units/Unit_Adventurer.json",
                        R"({"extends": "Prefab/Units/TestUnit", "components": {"Unit": {"_type": "Adventurer",
                            "_moveSpeed": 0}}})");
    }

    ~BattleScene() override {
        UserProfile::SelectedStageData = nullptr;
        Time::SetScale(1.0f);
    }

    // Plays the stage of that id from the game's tables.
    void OpenStage(std::string_view uniqueID) {
        UserProfile::SelectedStageData = DataManager::GetStageData(uniqueID);
        ASSERT_NE(UserProfile::SelectedStageData, nullptr);
        Open();
    }

    // Plays a stage of the test's own, which has no record in the tables.
    void OpenStage(std::string_view level, std::string_view waves) {
        game.WriteAsset("Level/level_test.json", level);
        game.WriteAsset("Wave/wave_test.json", waves);
        stage.UniqueID = "TestStage";
        stage.Level = "level_test";
        stage.Wave = "wave_test";
        UserProfile::SelectedStageData = &stage;
        Open();
    }

    // Plays a level of the test's own with the late wave, already started, so that only the test brings
    // units.
    void OpenStarted(std::string_view level) {
        OpenStage(level, LateWave);
        ASSERT_NE(manager, nullptr);
        manager->NextWave();
        Step();
    }

    // Loads the battle anew, as the doors would.
    void Open() {
        SceneChange::ClearSceneState();
        game.Open("GamePlay");
        manager = GameManager::Instance.Get();
        spawner = manager ? manager->GetSpawnManager() : nullptr;
        hud = GameUIManager::Instance.Get();
    }

    void Step(int frames = 1) { game.RunFrames(frames); }
    void StepFor(float seconds) { game.RunFor(seconds); }
    // Runs frames until the condition holds, for at most that many seconds of unscaled time.
    template <class Condition>
    bool StepUntil(Condition condition, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / TestGame::FrameTime) && !condition(); ++i)
            Step();
        return condition();
    }

    // A trap on that tile, raised as the trap menu raises it: one tier at a time to 2, then to a final tier.
    template <class T = Trap>
    T& BuildTrap(TrapType type, int row, int col, int tier = 0, Direction direction = Direction::Down) {
        T* const trap = dynamic_cast<T*>(Field::Instance->InstallTrap(row, col, type, direction, false));
        EXPECT_NE(trap, nullptr);
        Step();
        for (int step = 1; step <= std::min(tier, 2); ++step)
            trap->SetTier(step);
        if (tier > 2)
            trap->SetTier(tier);
        return *trap;
    }

    // A unit of that kind on that tile and the first route, past its first frame.
    Unit& SpawnAt(UnitType type, int row, int col, Vector2 offset = {}) {
        Unit* const unit = Field::Instance->SpawnUnit(type, Field::GetTilePosition(row, col) + offset, 0);
        EXPECT_NE(unit, nullptr);
        Step();
        return *unit;
    }

    // Takes every unit, trap and projectile off the map, so that the next case of a table starts afresh.
    void ClearMap() {
        Field& field = *Field::Instance;
        for (Unit* const unit : Units())
            unit->Owner().Destroy();
        for (int row = 0; row < field.Height(); ++row) {
            for (int col = 0; col < field.Width(); ++col) {
                if (field.GetTile(row, col)->_installedTrap)
                    field.RemoveTrap(row, col);
            }
        }
        for (Projectile* const projectile : World::FindAll<Projectile>())
            projectile->Owner().Destroy();
        Step();
    }

    static std::vector<Unit*> Units() { return World::FindAll<Unit>(); }
    static int UnitCount() { return static_cast<int>(Units().size()); }

    // The battle clock at each spawn within that many seconds, counted from now, and the units' kinds as
    // they came.
    struct Spawns {
        std::vector<float> times;
        std::vector<UnitType> kinds;
    };
    Spawns RecordSpawns(float seconds) {
        Spawns spawns;
        size_t seen = Units().size();
        const float start = manager->PlayingTime();
        for (int i = 0; i < static_cast<int>(seconds / TestGame::FrameTime); ++i) {
            Step();
            const std::vector<Unit*> units = Units();
            for (size_t u = seen; u < units.size(); ++u) {
                spawns.times.push_back(manager->PlayingTime() - start);
                spawns.kinds.push_back(units[u]->Type());
            }
            seen = std::max(seen, units.size());
        }
        return spawns;
    }

    // Plays on, killing every enemy as it comes and calling every wave early, until the result is shown.
    bool WinByKilling(float seconds = 300.0f) {
        return StepUntil(
            [&] {
                KillEnemies();
                if (spawner->WaveSkipEnabled() && !spawner->_shouldFastForwardToNextWave)
                    manager->NextWave();
                return hud->Result() != nullptr;
            },
            seconds);
    }

    // A unit walks into the portal.
    void EnterPortal(UnitType type = UnitType::Peasant, SideType side = SideType::Enemy) {
        ++manager->AliveEnemyUnitCount;
        manager->OnUnitDead(type, side, {}, UnitDeathReason::EnterPortal, -1, 1);
    }

    // The profile as the save file holds it.
    static void ReloadProfile() {
        UserProfile::Instance.reset();
        UserProfile::Init();
    }

    // Kills every enemy there is, as a trap would.
    static void KillEnemies() {
        for (Unit* const unit : Units()) {
            if (unit->Side() == SideType::Enemy)
                unit->Dead(UnitDeathReason::Damage);
        }
    }

    TestGame game;
    StageData stage;
    GameManager* manager = nullptr;
    SpawnManager* spawner = nullptr;
    GameUIManager* hud = nullptr;
};

} // namespace kestrune
