/*
 * Runs the title scene, where enemies walk through a small trapped map until a button is pressed.
 * Start prepares the settings, data and profile, builds the map, sets the traps and then starts
 * the routine that sends out enemies; all of these steps share _field. Tileset, traps, tiers and
 * enemies are drawn at random, so the demonstration differs from one visit to the next. Update
 * waits for the press, ends the spawning and hands over to the next scene.
 */
#include "scenes/title/TitleManager.h"

#include "combat/traps/Trap.h"
#include "combat/units/DynamicObstacleManager.h"
#include "combat/units/Formula.h"
#include "core/data/DataManager.h"
#include "core/profile/UserProfile.h"
#include "core/services/AchievementManager.h"
#include "core/settings/OptionManager.h"
#include "core/text/TextManager.h"
#include "engine/drawing/Atlas.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/sound/Sound.h"
#include "map/tiles/Tile.h"
#include "ui/transitions/SceneTransition.h"

#include <array>

namespace kestrune {
namespace {

// The routine is started and stopped by this name, so both calls must use the same one.
constexpr std::string_view SpawnRoutine = "Coroutine_Spawn";
constexpr std::string_view NextScene = "Stage";
constexpr std::string_view DemonstrationLevel = "level_logostage";

// About six tiles in ten get a trap, and each of those may climb up to two tiers, one after the other.
constexpr int RowSkipPercent = 40;
constexpr int TierUpPercent = 30;
constexpr int TierUpDraws = 2;

// The level's four routes, and how often an enemy sets out on one of them.
constexpr int RouteCount = 4;
constexpr float SpawnInterval = 0.3f;

// Every kind listed here may be drawn, the rarer ones included; leaving a kind out keeps it off
// the title map altogether.
constexpr std::array SpawnableUnits{
    UnitType::Peasant,    UnitType::Adventurer, UnitType::Warrior,         UnitType::Knight,
    UnitType::Priest,     UnitType::Thief,      UnitType::Wizard,          UnitType::Dwarf,
    UnitType::Marksman,   UnitType::King,       UnitType::Warrior_Veteran, UnitType::Horseman,
    UnitType::HeavyArmor, UnitType::Druid,      UnitType::Journeyman,      UnitType::Brute,
};
// The heavy kinds would crowd the small map: they are drawn again, and stay only if drawn twice.
constexpr std::array RarerUnits{UnitType::Knight, UnitType::HeavyArmor, UnitType::Brute};

constexpr std::string_view ChineseTitle = "Title Chinese";
// The Chinese title is drawn in the Latin one's pixels, over the same crest.
constexpr float ChineseTitleScale = 1.0f;
constexpr Vector2 ChineseTitlePosition{-0.02f, 0.27f};

bool Chance(int percent) {
    // Counts on Range leaving out its upper bound: 40 percent is then met by 0 to 39, 0 percent
    // never holds and 100 always does.
    return Random::Range(0, 100) < percent;
}

} // namespace

void TitleManager::Describe(Fields& fields) {
    fields.Add("_cameraManager", _cameraManager);
    fields.Add("_effectManager", _effectManager);
    fields.Add("_field", _field);
    fields.Add("_lava", _lava);
    fields.Add("_titleSprite", _titleSprite);
}

void TitleManager::Start() {
    OptionManager::Init();
    DataManager::Init();
    UserProfile::Init();
    Formula::Init();
    AchievementManager::Init();
    // The demonstration would be a din of traps; the stage map gives the player's own setting back.
    if (!Sound::AreEffectsMuted())
        Sound::SetEffectsMuted(true);
    // The map comes before the traps, the enemies and the liquid, as each of them works on the
    // field that this call fills.
    BuildMap();
    InstallTraps();
    StartRoutine(SpawnRoutine, Coroutine_Spawn());
    ShowLiquid();
    const Picture* const chinese = Atlas::Find(ChineseTitle);
    // If the language is another one, or the sprite or the picture is lacking, the title stays as
    // the scene has it.
    if (TextManager::LanguageType() == LanguageType::Chinese && _titleSprite && chinese) {
        _titleSprite->SetPicture(chinese);
        _titleSprite->SetScale(ChineseTitleScale);
        _titleSprite->Owner().SetLocalPosition(ChineseTitlePosition);
    }
}

void TitleManager::Update() {
    if (_isFinished || !Input::IsButtonDown())
        return;
    // Set before the transition is asked for, so that further presses while it runs do not ask for
    // it again.
    _isFinished = true;
    // Otherwise enemies would go on setting out while the scene is being left.
    StopRoutine(SpawnRoutine);
    SceneTransition::Transition(NextScene);
}

// The units of the demonstration keep apart by the positions of the frame before.
void TitleManager::LateUpdate() {
    DynamicObstacleManager::ClearUnitPosition();
}

void TitleManager::BuildMap() {
    constexpr std::array Tilesets{"stone", "mines", "prison", "ash", "ice"};
    // From the map's bottom left limit to the part that the logo stands over.
    constexpr Vector2 ViewShift{-1.1013f, -1.9803f};
    // The level is fixed, as the trap table and the route numbers are made for it; only its look
    // changes.
    _field->InitWithTilemap(DemonstrationLevel, Random::Pick(Tilesets));
    // Needs the field's size, so it follows the loading of the map. The shift after it counts from
    // where this call leaves the camera.
    _cameraManager->SetScreenSize(_field->WorldSize(), 0.0f, 0.0f, 0.0f, 0.0f);
    _cameraManager->Move(ViewShift);
}

void TitleManager::InstallTraps() {
    _trapSpawnInfos = TrapTable();
    for (const TrapSpawnInfo& info : _trapSpawnInfos) {
        // Drawn once for each row of the table, so the number of traps varies from visit to visit.
        if (Chance(RowSkipPercent))
            continue;
        // Each candidate brings its own direction, so kind and facing are drawn as a pair.
        const auto& [type, direction] = Random::Pick(info.CandidateTraps);
        Trap* const trap = _field->InstallTrap(info.Row, info.Col, type, direction, true);
        // Without a trap there is no tier to raise, and the row is passed over.
        if (!trap)
            continue;
        for (int raises = DrawTierRaises(); raises > 0; --raises)
            trap->SetTier(trap->Tier() + 1);
    }
}

int TitleManager::DrawTierRaises() {
    int raises = 0;
    // Stops at the first draw that fails. At 30 percent and two draws, 70 in a hundred traps stay
    // as they are, 21 rise by one tier and 9 (0.3 * 0.3) by two.
    while (raises < TierUpDraws && Chance(TierUpPercent))
        ++raises;
    return raises;
}

// The liquid of the map's tileset under its holes, or none where the tileset has no liquid.
void TitleManager::ShowLiquid() {
    if (_lava && Tile::Tileset)
        _lava->ShowUnder(*_field);
}

Routine TitleManager::Coroutine_Spawn() {
    // Has no end of its own; Update stops it by name.
    while (true) {
        UnitType type = Random::Pick(SpawnableUnits);
        // The second draw is final, whatever it gives. If draws are even, a heavy kind comes up
        // first in 3 of 16 cases and again in 3 of 16, so about 3.5 percent of the enemies are
        // heavy instead of 19.
        if (std::ranges::find(RarerUnits, type) != RarerUnits.end())
            type = Random::Pick(SpawnableUnits);
        // Gives a route from 0 to 3.
        const int route = Random::Range(0, RouteCount);
        _field->SpawnUnit(type, route);
        // The first enemy sets out at once and the next ones follow 0.3 seconds apart, about ten
        // in three seconds. This wait is also the loop's only pause; without it the routine would
        // never give control back.
        co_await Wait(SpawnInterval);
    }
}

std::vector<TrapSpawnInfo> TitleManager::TrapTable() {
    using enum TrapType;
    constexpr Direction D = Direction::Down;
    constexpr Direction L = Direction::Left;
    constexpr Direction U = Direction::Up;
    constexpr Direction R = Direction::Right;
    // A line holds a row, a column and the candidates for that tile, each a kind with its
    // direction. The first line puts a Spring facing left or a Spike facing down at row 7, column
    // 9: with 40 percent skipped and an even draw, 30 percent each. The places belong to the
    // demonstration level, so another level needs another table. Every line needs at least one
    // candidate, because InstallTraps picks from the list without checking whether it is empty.
    return {
        {7, 9, {{Spring, L}, {Spike, D}}},
        {8, 4, {{Barricade, D}}},
        {7, 4, {{Barricade, D}}},
        {6, 4, {{Barricade, D}}},
        {5, 4, {{Barricade, D}}},
        {10, 5, {{Spring, U}, {Tar, D}, {Spike, D}, {Lightning, D}}},
        {11, 5, {{Spring, U}, {Tar, D}, {Spike, D}, {Lightning, D}}},
        {12, 5, {{Spring, L}, {Tar, D}, {Spike, D}, {Lightning, D}}},
        {10, 6, {{Spring, U}, {Tar, D}, {Spike, D}, {Lightning, D}}},
        {11, 6, {{Spring, U}, {Tar, D}, {Spike, D}, {Lightning, D}}},
        {12, 6, {{Spring, L}, {Tar, D}, {Spike, D}, {Lightning, D}}},
        {10, 1, {{Dart, D}, {Bolt, D}, {Wind, D}}},
        {9, 1, {{Spike, D}, {Spring, R}, {Grind, D}}},
        {8, 1, {{Spike, D}, {Spring, R}, {Grind, D}}},
        {7, 1, {{Spike, D}, {Tar, D}, {Spin, D}, {Grind, D}}},
        {6, 1, {{Spike, D}, {Spin, D}, {Tar, D}, {Grind, D}}},
        {5, 1, {{Spike, D}, {Spin, D}, {Tar, D}, {Grind, D}}},
        {8, 7, {{Harpoon, R}}},
        {5, 7, {{Push, U}}},
        {5, 8, {{Push, U}}},
        {7, 6, {{Harpoon, R}}},
        {6, 5, {{Bolt, R}, {Dart, R}}},
        {6, 6, {{Spring, U}, {Spike, D}}},
        {6, 7, {{Spring, U}, {Spike, D}}},
        {11, 2, {{Harpoon, R}, {Dart, R}}},
        {12, 2, {{Harpoon, R}, {Dart, R}, {Bolt, R}}},
        {13, 4, {{Inferno, U}, {Dart, R}, {Bolt, R}}},
        {13, 5, {{Barricade, D}, {Spike, D}, {Grind, D}}},
        {8, 14, {{Inferno, U}, {Bolt, U}}},
        {8, 15, {{Barricade, D}, {Lightning, D}}},
        {8, 16, {{Inferno, U}, {Push, U}}},
        {8, 17, {{Push, U}, {Dart, U}}},
        {10, 14, {{Spring, R}, {Spin, U}}},
        {11, 14, {{Barricade, D}, {Spin, U}}},
        {11, 15, {{Harpoon, D}, {Dart, D}}},
        {11, 16, {{Lightning, D}}},
        {11, 17, {{Harpoon, D}, {Dart, D}}},
        {12, 18, {{Tar, D}, {Barricade, D}, {Spike, D}}},
        {14, 14, {{Tar, D}, {Spring, D}, {Lightning, D}, {Grind, D}}},
        {15, 14, {{Bolt, D}, {Wind, D}, {Dart, D}}},
        {15, 15, {{Bolt, D}, {Wind, D}, {Dart, D}}},
        {14, 10, {{Tar, D}, {Spring, R}, {Lightning, D}, {Grind, D}, {Spike, D}}},
        {14, 9, {{Tar, D}, {Spring, L}, {Lightning, D}, {Grind, D}}},
        {14, 8, {{Tar, D}, {Spring, L}, {Lightning, D}, {Grind, D}}},
        {14, 7, {{Barricade, D}, {Lightning, D}}},
        {8, 15, {{Spring, U}, {Lightning, D}, {Grind, D}, {Spike, D}}},
        {7, 15, {{Spring, U}, {Lightning, D}, {Grind, D}, {Spike, D}}},
        {6, 15, {{Tar, D}, {Spring, U}, {Lightning, D}, {Grind, D}, {Spike, D}}},
        {5, 16, {{Tar, D}, {Spring, R}, {Lightning, D}, {Grind, D}, {Spike, D}}},
        {6, 16, {{Wind, L}}},
        {6, 12, {{Inferno, R}, {Bolt, R}}},
        {5, 18, {{Inferno, L}, {Bolt, L}, {Hex, L}}},
        {8, 9, {{Tar, D}, {Spring, U}, {Lightning, D}, {Grind, D}, {Spike, D}, {Blackhole, D}}},
        {7, 9, {{Tar, D}, {Spring, U}, {Lightning, D}, {Grind, D}, {Spike, D}, {Blackhole, D}}},
        {8, 5, {{Inferno, L}, {Bolt, L}, {Hex, L}}},
        {9, 12, {{Tar, D}, {Lightning, D}, {Grind, D}, {Spike, D}, {Blackhole, D}}},
    };
}

} // namespace kestrune
