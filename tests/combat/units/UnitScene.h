#pragma once

#include "combat/units/DynamicObstacleManager.h"
#include "combat/units/Unit.h"
#include "core/data/DataManager.h"
#include "game/TestGame.h"
#include "map/Field.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace kestrune {

// A map and the units on it, run frame by frame as a battle runs them.
class UnitScene : public testing::Test {
protected:
    UnitScene() {
        DataManager::Init();
        DynamicObstacleManager::Clear();
    }

    // Rows from the top down; the route runs from A to 7, through the checkpoint region 1 when one is given.
    void Build(FieldData::Rows rows, FieldData::Rows region = {}) {
        FieldData level;
        level.Field = std::move(rows);
        level.Routes = {{"A", "7"}};
        if (!region.empty()) {
            level.Routes = {{"A", "1", "7"}};
            level.Checkpoints[1] = std::move(region);
        }
        RouteInfo::Clear();
        field = Template::Load("Prefab/Terrain/Field").Instantiate().Get<Field>();
        field->Init(std::move(level));
        game.RunFrames();
    }

    // A test unit with the template fields given, at a point that is also its guard point. It has its first
    // frame in the next step.
    Unit& Spawn(Vector2 at, std::string_view fields = "", std::string_view prefab = "TestUnit",
                std::string_view layer = "Unit") {
        const std::string json = R"({"extends": "Prefab/Units/)" + std::string(prefab) + R"(", "layer": ")" +
                                 std::string(layer) + R"(", "components": {"Unit": {)" + std::string(fields) +
                                 "}}}";
        Unit& unit = *game.Make(json).Get<Unit>();
        unit.SetPosition(at);
        unit.SpawnedPosition = at;
        unit._route = 0;
        return unit;
    }

    Unit& SpawnPlayerUnit(Vector2 at, std::string_view fields = "") {
        return Spawn(at, std::string(R"("_side": "Player")") + (fields.empty() ? "" : ", ") +
                             std::string(fields));
    }

    // Runs frames, turning the position tables over after each as the battle does.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            game.RunFrames();
            DynamicObstacleManager::ClearUnitPosition();
        }
    }

    void StepFor(float seconds) { Step(static_cast<int>(seconds / TestGame::FrameTime + 0.5f)); }

    static Vector2 At(int row, int col) { return Field::GetTilePosition(row, col); }

    TestGame game;
    Field* field = nullptr;
};

} // namespace kestrune
