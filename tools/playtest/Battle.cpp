/*
 * Carries out the script commands that set up a profile, load a battle and act in it, and answers
 * the script's questions about its state. Each command takes its arguments from the Command in
 * order and throws a Failure when one is wrong or the game refuses. Commands on a battle need one
 * that is running, while the profile commands load what they need themselves and save the result.
 * They work on the game's own managers and profile, so what one command changes, the next one
 * finds. Each ends by letting the Player run frames, which also turns an error the game logs into
 * a Failure.
 */
#include "playtest/Battle.h"

#include "battle/GameInputManager.h"
#include "battle/GameManager.h"
#include "battle/tutorial/TutorialManager.h"
#include "battle/waves/SpawnManager.h"
#include "combat/traps/Trap.h"
#include "combat/units/Buff.h"
#include "combat/units/Unit.h"
#include "core/GameConstants.h"
#include "core/data/DataManager.h"
#include "core/profile/UserProfile.h"
#include "core/settings/OptionManager.h"
#include "engine/controls/Controls.h"
#include "engine/scene/World.h"
#include "engine/system/Screen.h"
#include "map/Field.h"
#include "ui/hud/GameUIManager.h"
#include "ui/transitions/SceneChange.h"

#include <fmt/core.h>

#include <algorithm>

namespace kestrune::playtest::Battle {
namespace {

// Compared with the UniqueID of the chosen stage, so a scripted stage, whose id begins with '@',
// never matches.
constexpr std::string_view TutorialStage = "FirstBlood";

GameManager& RequireBattle() {
    if (!GameManager::Instance)
        throw Failure("no battle is running");
    return *GameManager::Instance;
}

// An enumeration that ends in its own count would accept the count's name as a value. With three
// names the last has the value 2, which is refused like an unknown word.
template <class E>
E RequireEnum(std::string_view name, std::string_view what) {
    const std::optional<E> value = ParseEnum<E>(name);
    if (!value || (CountedEnumeration<E> && *value == static_cast<E>(EnumNames<E>.size() - 1)))
        throw Failure(fmt::format("unknown {} \"{}\"", what, name));
    return *value;
}

// A missing interface and a battle still undecided both give "none", so a script can ask at any
// time.
std::string Outcome() {
    const GameUIManager* const hud = GameUIManager::Instance.Get();
    const GameUIManager::GameOver* const result = hud ? hud->Result() : nullptr;
    if (!result)
        return "none";
    return result->isVictory ? "victory" : "defeat";
}

} // namespace

// The stage and every rune are checked before the selection or the profile is touched, so a
// misspelt word leaves both as they were.
void Open(Command& command, Player& player) {
    OptionManager::Init();
    DataManager::Init();
    UserProfile::Init();
    const std::string id = command.Word();
    // `@NAME` is a stage outside the tables, for scripts: Level/level_NAME with Wave/wave_NAME.
    static StageData scripted;
    const StageData* stage = nullptr;
    if (id.starts_with('@')) {
        // Emptied first, so that nothing from an earlier scripted stage stays. "@arena" then gets
        // the level "level_arena" and the wave "wave_arena", and keeps the '@' in its id.
        scripted = {};
        scripted.UniqueID = id;
        scripted.Level = "level_" + id.substr(1);
        scripted.Wave = "wave_" + id.substr(1);
        stage = &scripted;
    } else {
        stage = DataManager::GetStageData(id);
    }
    if (!stage)
        throw Failure(fmt::format("there is no stage \"{}\"", id));
    DifficultyState runes;
    while (!command.IsAtEnd())
        runes[RequireEnum<DifficultyType>(command.Word(), "rune")] = true;
    UserProfile::SelectedStageData = stage;
    // Replaces the whole state, so runes from an earlier battle do not carry over.
    UserProfile::StageProfile()->_difficultyState = runes;
    // As the stage map and its button do for a player who has not played yet: the first stage is offered,
    // and its button leads into the tutorial.
    if (stage->UniqueID == TutorialStage) {
        TutorialManager::ShowTutorial(TutorialType::PickFirstBlood);
        TutorialManager::HideTutorial(TutorialType::PickFirstBlood);
    }
    SceneChange::ClearSceneState();
    World::LoadScene("GamePlay");
    player.RunFrame();
}

// The optional words go by position: a tier can only follow a direction. `build 3 4 Barricade`
// faces Down with tier 0, and a fraction in any of the numbers is cut off.
void Build(Command& command, Player& player) {
    GameManager& battle = RequireBattle();
    const int row = static_cast<int>(command.Number());
    const int col = static_cast<int>(command.Number());
    const TrapType type = RequireEnum<TrapType>(command.Word(), "trap");
    const Direction direction =
        command.IsAtEnd() ? Direction::Down : RequireEnum<Direction>(command.Word(), "direction");
    const int tier = command.IsAtEnd() ? 0 : static_cast<int>(command.Number());
    // The tile is null outside the map, so it is tested before the battle is asked whether the
    // trap fits.
    const Tile* const tile = battle.GetField()->GetTile(row, col);
    if (!tile || !battle.DoesTrapFit(*tile, type))
        throw Failure("the tile takes no such trap");
    // A barricade costs nothing while free ones are left; any other trap has its table price. The
    // comparison with the gold is here to give a clear message, since the payment itself happens
    // in InstallTrap.
    const int price =
        battle.FreeBarricadeCount() > 0 && type == TrapType::Barricade ? 0 : DataManager::GetTrapPrice(type);
    if (price > battle.Gold())
        throw Failure(fmt::format("{} gold is not enough for {}", battle.Gold(), price));
    // As the build ring builds: it pays, counts and closes the load-out.
    Trap* const trap = battle.InstallTrap(row, col, type, direction);
    if (!trap)
        throw Failure("the battle refused the build");
    // The tier is applied to the trap once it stands. The price checked above depends on the kind
    // alone, so a higher tier asks for no more gold here.
    if (tier > 0)
        trap->SetTier(tier);
    player.RunFrame();
}

// Finds the tile's point on the screen, scrolls the map until that point is free, and then taps or
// holds it. The battle is required only as a check; the map and its input are found separately.
void TapTile(Command& command, Player& player) {
    RequireBattle();
    const int row = static_cast<int>(command.Number());
    const int col = static_cast<int>(command.Number());
    const std::vector<GameInputManager*> inputs = World::FindAll<GameInputManager>();
    const GameInputManager* const input = inputs.empty() ? nullptr : inputs.front();
    if (!input)
        throw Failure("the battle has no map input");
    if (!Field::Instance->GetTile(row, col))
        throw Failure("the map has no such tile");
    const Vector2 screen{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    // Worked out anew at each call, because every drag may move the camera and with it the tile's
    // place on the screen.
    const auto pointOf = [&] { return input->GamePositionToMousePosition(Field::GetTilePosition(row, col)); };
    // The far edges are outside: on a screen 1280 wide, x = 1279 counts and x = 1280 does not.
    const auto isOnScreen = [&](Vector2 at) {
        return at.x >= 0.0f && at.y >= 0.0f && at.x < screen.x && at.y < screen.y;
    };
    // A tile off the screen or under the interface is first dragged towards the middle, as a player scrolls
    // the map to it; the camera stops at the map's edges.
    constexpr int MaxDrags = 8;
    // As a share of the screen. A drag starts in the middle, so it ends between 15 and 85 percent
    // of the width and height and never leaves the screen.
    constexpr float Reach = 0.35f;
    // In seconds, which makes 30 frames: the camera gets time to come to rest before the tile is
    // measured again.
    constexpr float Settle = 0.5f;
    const Vector2 middle = screen * 0.5f;
    // Ends when the point is free, when a drag hardly moves the map, or after the last drag. On a
    // screen of 1280x720, a tile at (1500, 360) is 860 right of the middle; the drag goes left by
    // 448, the most allowed, and the next round does the rest.
    for (int drag = 0; drag < MaxDrags; ++drag) {
        const Vector2 at = pointOf();
        if (isOnScreen(at) && !Controls::ObjectAt(at))
            break;
        const Vector2 off = at - middle;
        player.Drag(middle, middle + Vector2{std::clamp(-off.x, -screen.x * Reach, screen.x * Reach),
                                             std::clamp(-off.y, -screen.y * Reach, screen.y * Reach)});
        player.Wait(Settle);
        // Less than a pixel of movement means that the map will not scroll further, so more drags
        // would change nothing.
        if ((pointOf() - at).Length() < 1.0f)
            break;
    }
    // The loop may also end without success, so the point is measured once more and the two checks
    // below decide.
    const Vector2 point = pointOf();
    if (!isOnScreen(point))
        throw Failure("the tile is off the screen");
    if (const Object* const taker = Controls::ObjectAt(point))
        throw Failure(fmt::format("{} would take the tap", taker->Path()));
    // A finger left on the tile is the tap-hold that uses the consumable there.
    if (!command.IsAtEnd())
        player.Hold(point, command.Number());
    else
        player.Tap(point);
}

// Puts the unit in through the field, without the spawner that runs the waves.
void Spawn(Command& command, Player& player) {
    GameManager& battle = RequireBattle();
    const int row = static_cast<int>(command.Number());
    const int col = static_cast<int>(command.Number());
    const UnitType type = RequireEnum<UnitType>(command.Word(), "unit");
    const Unit* const unit = battle.GetField()->SpawnUnit(type, Field::GetTilePosition(row, col), 0);
    if (!unit)
        throw Failure(fmt::format("there is no template for {}", EnumName(type)));
    // Counted as a summons is, so that its death leaves the count of the living right.
    if (unit->Side() == SideType::Enemy && type != UnitType::Critter)
        ++battle.AliveEnemyUnitCount;
    // Runs after the count is raised, so the game's logic in this frame already sees the unit
    // counted.
    player.RunFrame();
}

// A unit is on the tile when its position, divided by the tile size and cut to a whole number,
// gives that row and column. If tiles were 100 wide, x = 250 would be in column 2.
void AddBuff(Command& command, Player& player) {
    RequireBattle();
    const int row = static_cast<int>(command.Number());
    const int col = static_cast<int>(command.Number());
    const BuffType type = RequireEnum<BuffType>(command.Word(), "buff");
    const float seconds = command.Number();
    // The cold ones are tinted as the traps and consumables that give them tint them.
    Vector3 colorFix;
    // Frost gets half the tint of Ice; other kinds keep the vector's default.
    if (type == BuffType::Frost)
        colorFix = {0.0f, 0.15f, 0.3f};
    else if (type == BuffType::Ice)
        colorFix = {0.0f, 0.3f, 0.6f};
    int count = 0;
    for (Unit* const unit : World::FindAll<Unit>()) {
        const Vector2 position = unit->Position();
        const bool isOnTile = static_cast<int>(position.y / GameConstants::TileHeight) == row &&
                              static_cast<int>(position.x / GameConstants::TileWidth) == col;
        if (unit->IsDead() || !isOnTile)
            continue;
        unit->AddBuff(Buff(*unit, type, seconds, colorFix, 0));
        ++count;
    }
    // A buff that reached nobody is a failure, so that a script does not go on as if it had
    // worked.
    if (count == 0)
        throw Failure("no unit stands on that tile");
    player.RunFrame();
}

namespace {

// The profile as the title would load it, changed and saved at once, so that the next scene reads it.
UserProfile& RequireProfile() {
    OptionManager::Init();
    DataManager::Init();
    UserProfile::Init();
    // Valid only after the Init above, so the profile commands get their reference here and not
    // from Instance directly.
    return *UserProfile::Instance;
}

} // namespace

// The list is built and measured before the profile's deck is replaced, so an unknown trap or one
// too many changes nothing. Without words the deck becomes empty.
void Deck(Command& command, Player& player) {
    UserProfile& profile = RequireProfile();
    std::vector<TrapType> deck;
    while (!command.IsAtEnd())
        deck.push_back(RequireEnum<TrapType>(command.Word(), "trap"));
    if (std::ssize(deck) > profile.StageProfile()->DeckSize())
        throw Failure(fmt::format("the deck holds {} traps", profile.StageProfile()->DeckSize()));
    profile.StageProfile()->Deck() = std::move(deck);
    profile.Save();
    player.RunFrame();
}

void Mastery(Command& command, Player& player) {
    UserProfile& profile = RequireProfile();
    const TrapType type = RequireEnum<TrapType>(command.Word(), "trap");
    const int level = static_cast<int>(command.Number());
    // The number is already cut to a whole one, so 0.9 counts as 0 and is refused.
    if (level < 1)
        throw Failure("mastery starts at level 1");
    profile.UpgradeProfile()->SetUpgradeLevel(type, level);
    profile.Save();
    player.RunFrame();
}

void Level(Command& command, Player& player) {
    UserProfile& profile = RequireProfile();
    const int level = static_cast<int>(command.Number());
    if (level < 1)
        throw Failure("levels start at 1");
    // Replaces the experience instead of adding to it, so the command can also take a player down
    // to a lower level.
    profile.GameProfile()->SetEXP(DataManager::CalcLevelRequiredEXP(level));
    profile.Save();
    player.RunFrame();
}

void Consumable(Command& command, Player& player) {
    UserProfile& profile = RequireProfile();
    const ConsumableTrapType type = RequireEnum<ConsumableTrapType>(command.Word(), "consumable");
    if (type == ConsumableTrapType::Count)
        throw Failure("no such consumable");
    profile.StageProfile()->ConsumableDeck = type;
    // Without a level, the mastery of that consumable stays as it was.
    if (!command.IsAtEnd()) {
        const int level = static_cast<int>(command.Number());
        if (level < 1)
            throw Failure("mastery starts at level 1");
        profile.UpgradeProfile()->SetUpgradeLevel(type, level);
    }
    profile.Save();
    player.RunFrame();
}

// Also the last step of Arrive and Finish, which leave the saving and the frame to it. It asks for
// the profile again, so their changes hold only as long as a repeated Init keeps a loaded profile.
void Seen(Player& player) {
    UserProfile& profile = RequireProfile();
    UserGameProfile& game = *profile.GameProfile();
    // Count comes after the last step, so no step is left to show.
    game.TutorialProgress = static_cast<int>(TutorialType::Count);
    for (int i = 0; i < static_cast<int>(StandaloneTutorialType::Count); ++i)
        game.SetStandaloneTutorialState(static_cast<StandaloneTutorialType>(i));
    TutorialManager::RefreshTutorialCursor();
    profile.Save();
    player.RunFrame();
}

// Stage and level are both checked before the profile changes. The walk begins at the stage's
// prerequisite, so the stage itself stays uncleared: if C needs B and B needs A, arriving at C
// clears B and then A.
void Arrive(Command& command, Player& player) {
    UserProfile& profile = RequireProfile();
    const std::string id = command.Word();
    const StageData* const stage = DataManager::GetStageData(id);
    if (!stage)
        throw Failure(fmt::format("there is no stage \"{}\"", id));
    const int level = static_cast<int>(command.Number());
    if (level < 1)
        throw Failure("levels start at 1");
    UserGameProfile& game = *profile.GameProfile();
    // The stages that open this one, back to the first: a player standing here has won each of them once,
    // with two gems, as a win that lost a few lives gives, and has the stage's first-clear bonus as well.
    constexpr int ClearGems = 2;
    // A bound on the walk: stages that name each other as prerequisites would otherwise keep it
    // going forever.
    constexpr int StageCount = 64;
    const StageData* cleared = DataManager::GetStageData(stage->Prerequisite);
    for (int step = 0; cleared && step < StageCount; ++step) {
        const UserGameProfile::Gains gains =
            game.SetStageClearInfo(cleared->UniqueID, ClearGems, 1, 0, false);
        // Adds what the profile reports as gained, not ClearGems itself. With 2 gained and a bonus
        // of 5, the player has 7 more gems.
        game.Gem += gains.gem + cleared->GemBonus;
        cleared = cleared->Prerequisite.empty() ? nullptr : DataManager::GetStageData(cleared->Prerequisite);
    }
    if (!stage->SpecialRequirement.empty())
        game.SetCustomStageClearInfo(stage->SpecialRequirement, 1, 1, 1, false);
    // The experience in the gains is left aside, since the level asked for decides the total.
    game.SetEXP(DataManager::CalcLevelRequiredEXP(level));
    Seen(player);
}

// Adds gems and experience to what the profile already holds, where Arrive sets the experience
// outright. It goes through the whole table instead of following prerequisites, so side branches
// are won too.
void Finish(Player& player) {
    UserProfile& profile = RequireProfile();
    UserGameProfile& game = *profile.GameProfile();
    // Every stage of the campaign won once without a life lost, its gems and first-clear bonus unspent, and
    // the experience of those wins: the player who has just won the last stage.
    constexpr int FlawlessGems = 3;
    for (const StageData& stage : DataManager::GetStageDatas()) {
        // Unreleased stages and custom maps are no part of the campaign and give nothing.
        if (!stage.Released || stage.IsCustomMap())
            continue;
        const UserGameProfile::Gains gains =
            game.SetStageClearInfo(stage.UniqueID, FlawlessGems, stage.BaseEXP, 0, false);
        game.Gem += gains.gem + stage.GemBonus;
        game.SetEXP(game.EXP() + gains.exp);
        if (!stage.SpecialRequirement.empty())
            game.SetCustomStageClearInfo(stage.SpecialRequirement, 1, 1, 1, false);
    }
    Seen(player);
}

// Asks for the interface and not the battle, because the button belongs to it.
void Start(Player& player) {
    if (!GameUIManager::Instance)
        throw Failure("no battle is running");
    GameUIManager::Instance->OnClickStartButton();
    player.RunFrame();
}

// The first four keys can be answered without a battle. Any other key gives 0 when none is
// running, so an unknown key fails only during a battle.
Json Read(std::string_view key) {
    if (key == "gems") {
        const UserGameProfile* const profile = UserProfile::GameProfile();
        return Json(profile ? profile->Gem : 0);
    }
    if (key == "level") {
        const UserGameProfile* const profile = UserProfile::GameProfile();
        return Json(profile ? profile->Level() : 0);
    }
    if (key == "outcome")
        return Json(Outcome());
    if (key == "tutorial") {
        // The step being watched, `None` between steps.
        const bool isWatching = TutorialManager::IsWatchingTutorial;
        return Json(std::string(isWatching ? EnumName(TutorialManager::CurrentTutorialIndex) : "None"));
    }
    const GameManager* const battle = GameManager::Instance.Get();
    if (!battle)
        return Json(0);
    if (key == "gold")
        return Json(battle->Gold());
    if (key == "life")
        return Json(battle->Life());
    if (key == "exp")
        return Json(battle->EXP());
    if (key == "enemies")
        return Json(battle->AliveEnemyUnitCount);
    if (key == "wave") {
        const SpawnManager* const spawner = battle->GetSpawnManager();
        // Waves count from 0 inside and from 1 for the script: the first reads as 1, and 0 means
        // that there is no spawner.
        return Json(spawner ? spawner->VisibleWave() + 1 : 0);
    }
    throw Failure(fmt::format("unknown key \"{}\"", key));
}

} // namespace kestrune::playtest::Battle
