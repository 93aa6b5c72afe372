// What a tap on the map or a build button leads to: builds, rally points, the rings, selling and upgrading.
#include "ui/hud/GameUIManager.h"

#include "battle/CameraManager.h"
#include "battle/GameManager.h"
#include "battle/effects/EffectManager.h"
#include "battle/tutorial/TutorialManager.h"
#include "combat/traps/Trap.h"
#include "combat/traps/consumables/ConsumableSkill.h"
#include "core/GameConstants.h"
#include "core/data/DataManager.h"
#include "core/data/TrapData.h"
#include "core/profile/UserProfile.h"
#include "core/services/AchievementManager.h"
#include "core/text/TextManager.h"
#include "engine/physics/Physics.h"
#include "engine/text/Format.h"
#include "map/Field.h"
#include "map/tiles/Tile.h"
#include "ui/hud/bar/BuildButton.h"
#include "ui/hud/bar/TopPanel.h"
#include "ui/hud/rings/BuildMenu.h"
#include "ui/hud/rings/BuildRules.h"
#include "ui/hud/rings/RangeHighlight.h"
#include "ui/hud/rings/RingPlacement.h"
#include "ui/hud/rings/SubBuildMenu.h"
#include "ui/hud/rings/TierUpgradeButton.h"
#include "ui/hud/rings/TrapMenu.h"
#include "ui/hud/rings/TrapPreview.h"
#include "ui/windows/loadout/LoadOutMenu.h"

#include <array>

namespace kestrune {
namespace {

constexpr Color Red{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color GoldYellow{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};

// Both values share the index parameter of OnClickTierUpgradeButton with real tiers, so they must
// stay outside the range of tier numbers.
constexpr int SellIndex = -1;
constexpr int RallyIndex = -2;
constexpr int RallyRangeSize = 3;
// A rally point is refused this close to a wall or to lava.
constexpr float RallyClearance = 0.03f;
// The sub ring stands over the deck button of its group; these are the bar's places.
constexpr float DeckButtonSpacing = 0.28f;
constexpr float FirstDeckButtonX = -1.12f;
// Tiers above this are final, and a kind may have only so many of them.
constexpr int LastPlainTier = 2;

// The map's effect ids of sacrificial pits that have a text of their own.
constexpr int HiddenStagePit = 1;
constexpr int GoldPit = 2;

// False before the start as well as after a victory or a defeat.
bool IsBattleRunning(const GameManager& battle) {
    return battle.IsGameStarted() && !battle.IsVictory() && !battle.IsGameOver();
}

} // namespace

// A chosen kind alone is not enough: the preview or one of the build rings must also be visible.
// Clearing _selectedTrap while _selectedTrapType keeps its value therefore ends this state, which
// is how a tap gets past the build branch of OnClickTerrain to the rally branch.
bool GameUIManager::IsBuilding() const {
    return _selectedTrap &&
           ((_trapPreview && _trapPreview->IsVisible()) || (_buildMenu && _buildMenu->IsVisible()) ||
            (_subBuildMenu && _subBuildMenu->IsVisible()));
}

bool GameUIManager::IsInstallingConsumableTrap() const {
    return _selectedConsumableTrap && _trapPreview && _trapPreview->IsVisible();
}

// No flag records that a rally point is awaited. The visible highlight is the state itself, so
// hiding it ends the wait.
bool GameUIManager::IsWatingForPositionInput() const {
    return _rangeHighlight && _rangeHighlight->IsVisible();
}

// Count stands for no kind. Both fields have to go together here, because a kind left in
// _selectedTrapType makes TakeRallyPoint build a trap. Nothing on screen is closed; callers hide
// the preview and rings themselves.
void GameUIManager::HideSelection() {
    _selectedTrap = nullptr;
    _selectedTrapType = TrapType::Count;
}

bool GameUIManager::Fits(TrapType type, const TrapData& data, const Tile& tile) const {
    if (!tile.IsBuildEnabled())
        return false;
    // Wall traps and floor traps exclude each other: a wall trap never reaches the floor test
    // below. One with a direction also needs an open side to face, so a wall state of 15, walls on
    // all four sides, refuses it. With no field that test is skipped.
    if (data.InstallOnWall) {
        const Field* const field = Field::Instance.Get();
        constexpr int AllSidesWalled = 15;
        return tile.IsWallTrapInstallable() &&
               (!data.UseDirection || !field ||
                field->GetWallSimpleState(tile.Row(), tile.Col()) != AllSidesWalled);
    }
    return tile.Type() == TileType::Floor &&
           (type != TrapType::Barricade || BuildRules::IsBarricadeAllowed(tile));
}

// The first mode that applies takes the tap: building, consumable, rally point, open trap menu,
// then the tile's explanation. True is returned only when a build or rally tap was handled. A tap
// without a tile skips the first two modes but can still set a rally point, which needs just the
// position.
bool GameUIManager::OnClickTerrain(Vector2 position, Tile* tile) {
    if (IsBuilding() && tile) {
        // A tile that does not fit leaves the selection as it was, so the player can tap another
        // one.
        if (!Fits(_selectedTrapType, *_selectedTrap, *tile))
            return false;
        BuildSelectedTrap(*tile);
        return true;
    }
    if (IsInstallingConsumableTrap() && tile)
        return false;

    if (IsWatingForPositionInput()) {
        TakeRallyPoint(position);
        return true;
    }
    if (_trapMenu && _trapMenu->IsVisible()) {
        // The tap that closes the menu does nothing else; the tile under it is not explained.
        _trapMenu->Hide(true);
        return false;
    }
    if (tile)
        ExplainTile(*tile);
    return false;
}

// Needs a non-null _selectedTrap, which IsBuilding has checked for the caller. Whether the tile
// fits has been settled there too.
void GameUIManager::BuildSelectedTrap(Tile& tile) {
    // The continuous selection builds where the player taps, as the ring would have.
    GameManager* const battle = GameManager::Instance.Get();
    const TrapType type = _selectedTrapType;
    const TrapData& data = *_selectedTrap;
    if (!battle)
        return;
    // Gold is tested on each tap, since one selection can place several traps and earlier ones may
    // have used up what the button click found.
    if (battle->Gold() < DataManager::GetTrapPrice(type)) {
        ShowMessage(TextManager::GetLocalizedText("@UI_NotEnoughGold"), Red, MessageType::Warning);
        return;
    }
    if (data.UseDirection) {
        if (_buildMenu)
            _buildMenu->Show(&tile, type);
    } else if (data.RequirePositionInput) {
        // Nothing is built yet. The highlight keeps the tile and _selectedTrapType keeps the kind
        // until TakeRallyPoint installs the trap.
        if (_rangeHighlight)
            _rangeHighlight->Show(&tile, RangeHighlightType::Spawner, RallyRangeSize);
        // With this cleared IsBuilding turns false, so the next tap is read as a rally point and
        // not as another build.
        _selectedTrap = nullptr;
    } else {
        // The selection is kept, so the next fitting tile gets a trap of the same kind. Kinds
        // without a direction are passed Down.
        battle->InstallTrap(tile.Row(), tile.Col(), type, Direction::Down);
    }
}

// Serves both a trap still to be built and one already standing. A tap outside the range cancels:
// the highlight closes, the kind is dropped and nothing is installed.
void GameUIManager::TakeRallyPoint(Vector2 position) {
    if (_rangeHighlight->CheckPositionInRange(position)) {
        std::array<Collider*, 1> buffer{};
        // One slot in the buffer is enough, as only the presence of a wall or lava matters.
        // Returning here keeps the highlight and the kind, so the player can try another point
        // within the range.
        if (!Physics::OverlapCircle(position, RallyClearance,
                                    GameConstants::LavaLayer | GameConstants::WallLayer, buffer)
                 .empty())
            return;
        // A kind still chosen means the trap has yet to be built, on the tile the highlight was
        // opened for. With Count, the highlight's current target takes the order.
        if (_selectedTrapType != TrapType::Count) {
            const Tile* const center = _rangeHighlight->TargetTile();
            GameManager* const battle = GameManager::Instance.Get();
            Trap* const built = battle && center ? battle->InstallTrap(center->Row(), center->Col(),
                                                                       _selectedTrapType, Direction::Down)
                                                 : nullptr;
            // The new trap becomes the target before the target is read below, so it receives this
            // same tap as its rally point. If the install gave null, no order is sent.
            _rangeHighlight->SetTargetTrap(built);
            _selectedTrapType = TrapType::Count;
            if (_trapPreview)
                _trapPreview->Hide();
        }
        if (Trap* const target = _rangeHighlight->TargetTrap())
            target->OnClickAction(position);
    }
    _rangeHighlight->Hide();
    _selectedTrapType = TrapType::Count;
}

void GameUIManager::ExplainTile(const Tile& tile) {
    GameManager* const battle = GameManager::Instance.Get();
    // A tile marked as both entrance and exit is treated as an entrance, in the highlighting and
    // in the panel text.
    const bool isEntrance = tile._isStartingPoint;
    const bool isExit = tile._isFinishPoint || tile.Type() == TileType::Portal;
    if (isEntrance || isExit) {
        GameConstants::PlaySFX("shaker");
        if (isEntrance)
            HighlightWaveBarWithStartingPoint(tile);
        else
            HighlightWaveBarWithFinishingPoint(tile);
        if (battle)
            battle->SpawnHighlightPathWisp(tile);
    }
    // An index of -1 means the tile has no pit. The pit is activated before the panel is filled
    // and even when there is no panel, so the counts below are read after this tap has taken
    // effect.
    if (tile._sacrificialPitIndex != -1 && battle)
        battle->ActivateSacrificalPit(tile._sacrificialPitIndex);

    if (!_topPanel)
        return;
    if (isEntrance) {
        _topPanel->SetInfo("@UI_Entrance", "", 0, 0);
    } else if (isExit) {
        _topPanel->SetInfo("@UI_Portal", "", 0, 0);
    } else if (const GameManager::SacrificialPitInfo* const pit =
                   battle ? battle->GetSacrificialPitInfo(tile._sacrificialPitIndex) : nullptr) {
        // The panel counts down: a maximum of 10 with a count of 3 shows 7 of 10.
        const int counted = pit->MaxCount() - pit->Count();
        if (pit->EffectID() == GoldPit)
            _topPanel->SetInfo("@UI_SacrificialPit", "@UI_SacrificialPit2Desc", counted, pit->MaxCount());
        else if (pit->EffectID() == HiddenStagePit)
            _topPanel->SetInfo("@UI_SacrificialPit", "@UI_SacrificialPit1Desc",
                               pit->IsAvailable() ? counted : 0, pit->IsAvailable() ? pit->MaxCount() : 0);
        else
            _topPanel->SetInfo("@UI_SacrificialPit", "@UI_SacrificialPitDesc", counted, pit->MaxCount());
    }
}

void GameUIManager::OnRightClickTerrain(Vector2 /*position*/, Tile* tile) {
    if (!tile || !_trapMenu)
        return;
    // An installed trap takes precedence over the barricade it may stand on; the barricade's menu
    // opens only when nothing is installed on the tile.
    if (Trap* const trap = tile->_installedTrap.Get()) {
        // A slot has no menu. The click works it directly, with a default position, and does
        // nothing outside a running battle.
        if (trap->Type() == TrapType::Slot) {
            const GameManager* const battle = GameManager::Instance.Get();
            if (battle && IsBattleRunning(*battle))
                trap->OnClickAction({});
            return;
        }
        _trapMenu->Show(trap, _gold);
    } else if (Trap* const barricade = tile->_trapInstallableBarricade.Get()) {
        _trapMenu->Show(barricade, _gold);
    } else {
        return;
    }
    if (_topPanel)
        _topPanel->SetInfo(tile->_installedTrap.Get());
}

// Applies only while a tutorial is being watched and allows building; every kind except the
// allowed one is then turned down.
bool GameUIManager::IsTrapClickRefused(TrapType type) const {
    return TutorialManager::IsWatchingTutorial && TutorialManager::AllowBuild &&
           type != TutorialManager::AllowedTrapType;
}

void GameUIManager::OpenSubBuildMenus(TrapType type) {
    if (!_subBuildMenu)
        return;
    // The ring is placed by the button's position in the deck: index 0 gives -1.12, and index 4
    // gives 4 * 0.28 - 1.12 = 0.
    for (size_t i = 0; i < _availableButtons.size(); ++i) {
        if (_availableButtons[i] && _availableButtons[i]->Type() == type)
            _subBuildMenu->Show(type, static_cast<float>(i) * DeckButtonSpacing + FirstDeckButtonX, _gold);
    }
}

// Returning true tells the caller that the click is used up. Both click handlers ask this first,
// so editing the deck never depends on gold or tutorial limits.
bool GameUIManager::EditsDeck(TrapType type) {
    // While the load-out is open, a click on a slot takes its trap out of the deck.
    if (!_loadOutMenu || !_loadOutMenu->IsWindowVisible())
        return false;
    RemoveTrapFromDeck(type);
    return true;
}

// Null means the click is finished, either refused or spent on opening a sub ring, and the caller
// must leave the selection alone. Only a kind that can be paid for now comes back as data.
const TrapData* GameUIManager::TakeTrapClick(TrapType type) {
    if (IsTrapClickRefused(type))
        return nullptr;
    const TrapData* const data = DataManager::GetTrapData(type);
    if (!data)
        return nullptr;
    // An entry that only groups other kinds opens their row.
    if (data->Price < 0) {
        // This comes before the gold test, so a group can be opened with no gold at all.
        OpenSubBuildMenus(type);
        return nullptr;
    }
    if (_gold < DataManager::GetTrapPrice(type)) {
        ShowMessage(TextManager::GetLocalizedText("@UI_NotEnoughGold"), Red, MessageType::Warning);
        return nullptr;
    }
    return data;
}

// With a tile, the click is a single build on that tile, and no selection for further plain builds
// remains afterwards.
void GameUIManager::OnClickBuildButton(TrapType type, Tile* tile) {
    if (EditsDeck(type))
        return;
    // Only the sub ring's buttons come without a tile: they start the continuous selection of their kind.
    if (!tile) {
        OnClickBuildButton(type);
        return;
    }
    // A ring that is closing takes no more choices.
    if (_buildMenu && _buildMenu->IsHiding())
        return;
    const TrapData* const data = TakeTrapClick(type);
    if (!data)
        return;
    _selectedTrap = data;
    _selectedTrapType = type;
    if (data->UseDirection) {
        // The ring is given the tile and kind directly, so the selection can be dropped right
        // after. The player still has to pick a direction there.
        if (_buildMenu)
            _buildMenu->Show(tile, type);
        HideSelection();
        if (_trapPreview)
            _trapPreview->Hide();
        if (_rangeHighlight)
            _rangeHighlight->Hide();
    } else if (data->RequirePositionInput) {
        if (_rangeHighlight)
            _rangeHighlight->Show(tile, RangeHighlightType::Spawner, RallyRangeSize);
        // As in BuildSelectedTrap, only the kind is kept, and the trap is installed once the rally
        // point is tapped.
        _selectedTrap = nullptr;
        if (_buildMenu)
            _buildMenu->Hide(true);
    } else {
        if (GameManager* const battle = GameManager::Instance.Get())
            battle->InstallTrap(tile->Row(), tile->Col(), type, Direction::Down);
        HideSelection();
        if (_trapPreview)
            _trapPreview->Hide();
        if (_buildMenu)
            _buildMenu->Hide(true);
        if (_rangeHighlight)
            _rangeHighlight->Hide();
    }
    if (_subBuildMenu)
        _subBuildMenu->Hide();
}

void GameUIManager::OnClickBuildButton(TrapType type) {
    if (EditsDeck(type))
        return;
    const TrapData* const data = TakeTrapClick(type);
    if (!data)
        return;
    _selectedTrap = data;
    _selectedTrapType = type;
    // The visible preview is what makes IsBuilding true once the sub ring closes, so taps on the
    // map now reach BuildSelectedTrap.
    if (_trapPreview)
        _trapPreview->Show(data->PreviewSprite, data->InstallOnWall, data->UseDirection);
    if (_subBuildMenu)
        _subBuildMenu->Hide();
    // Closing a ring that is not open would only play its sound.
    if (_buildMenu && _buildMenu->IsVisible())
        _buildMenu->Hide(true);
    // A highlight left open would read a tap without a tile as a rally point for the kind just
    // chosen, and build it on the old tile.
    if (_rangeHighlight)
        _rangeHighlight->Hide();
}

void GameUIManager::OnInstallingConsumableButton(Tile* tile) {
    if (_loadOutMenu && _loadOutMenu->IsWindowVisible())
        return;
    if (TutorialManager::IsWatchingTutorial && !TutorialManager::AllowConsumable)
        return;
    GameManager* const battle = GameManager::Instance.Get();
    const ConsumableSkill* const skill = battle ? battle->GetConsumableSkill() : nullptr;
    if (!skill)
        return;
    if (!skill->IsUsable()) {
        ShowMessage(TextManager::GetLocalizedText("@UI_NotReady"), Red, MessageType::Warning);
        return;
    }
    const UserStageProfile* const stageProfile = UserProfile::StageProfile();
    const ConsumableTrapType type = stageProfile ? stageProfile->ConsumableDeck : ConsumableTrapType::Count;
    const ConsumableTrapData* const data = DataManager::GetConsumableTrapData(type);
    if (!data || !tile)
        return;
    _selectedConsumableTrap = data;
    // Clears only the trap selection, so a consumable and a trap are never chosen together.
    HideSelection();
    _selectedConsumableTrapType = type;

    // Each action may turn this false. Installing needs a free floor or rail tile, while the two
    // instant actions on destructibles and traps leave the verdict to the battle.
    bool isUsed = true;
    switch (data->ActionType) {
    case ConsumableActionType::Install:
        isUsed = tile->IsConsumableInstallEnabled() &&
                 (tile->Type() == TileType::Floor || tile->Type() == TileType::Rail);
        if (isUsed)
            battle->InstallConsumableTrap(tile->Row(), tile->Col(), type);
        break;
    case ConsumableActionType::InstantOnDestructible:
    case ConsumableActionType::InstantOnTrap:
        isUsed = battle->UseConsumableSkill(tile->Row(), tile->Col(), type);
        break;
    case ConsumableActionType::InstantOnTile:
        break;
    }
    if (isUsed) {
        if (CameraManager* const cameras = RingPlacement::Cameras())
            cameras->WhiteFlash();
        // The time is recorded only after a successful use. The field is static, so all traps
        // share it.
        Trap::LastActivateTime = battle->PlayingTime();
    }
    // The choice lasts just for this call, whether or not the use succeeded.
    _selectedConsumableTrap = nullptr;
    _selectedConsumableTrapType = ConsumableTrapType::Count;
}

void GameUIManager::OnClickTierUpgradeButton(int index, const TrapTierData* tierData) {
    Trap* const trap = _trapMenu ? _trapMenu->Trap() : nullptr;
    GameManager* const battle = GameManager::Instance.Get();
    if (!trap || !battle)
        return;
    // Tested first, because a rally choice must neither upgrade nor sell. The menu closes even if
    // ShowRangeHighlight opens nothing.
    if (index == RallyIndex) {
        ShowRangeHighlight(trap->ParentTile());
        _trapMenu->Hide(true);
        return;
    }
    // An index of 2 with tier data upgrades to tier 2, while SellIndex goes on to the sale even if
    // data comes with it.
    if (tierData && index != SellIndex) {
        UpgradeTrap(*trap, index);
        return;
    }
    SellTrap(*trap);
}

// Relies on OnClickTierUpgradeButton having checked the battle and the menu, both of which are
// used here without a test.
void GameUIManager::UpgradeTrap(Trap& trap, int tier) {
    GameManager& battle = *GameManager::Instance;
    const TrapType type = trap.Type();
    const int level = UserProfile::MasteryLevel(type);
    const int price = DataManager::GetTrapUpgradePrice(type, tier);
    // When gold and mastery are both short, the message names the gold.
    const bool isGoldShort = battle.Gold() < price;
    if (isGoldShort || level < TierUpgradeButton::RequiredMastery(tier)) {
        ShowMessage(TextManager::GetLocalizedText(isGoldShort ? "@UI_NotEnoughGold" : "@UI_NotEnoughMastery"),
                    Red, MessageType::Warning);
        return;
    }
    // Like a build, an upgrade ends the set-up of the deck: recomputing the start afterwards would hand the
    // price back while the trap kept its tier and sold for it.
    battle.CloseLoadOut();
    battle.SetGold(battle.Gold() - price);
    EffectManager::SpawnTextEffect(trap.Position(), Format("-${0}", price), GoldYellow);
    EffectManager::SpawnTrapConstructionSmoke(trap.Position());
    GameConstants::PlaySFX("repair");
    // The tier is set before the count and the achievement below, which both read it back from the
    // trap.
    trap.SetTier(tier);
    _trapMenu->Hide(true);
    // Reaching tier 3 adds one to the field's count for this kind; reaching tier 2 adds nothing.
    if (trap.Tier() > LastPlainTier) {
        if (Field* const field = Field::Instance.Get())
            field->AddFinalTierTrapCount(type, 1);
    }
    AchievementManager::OnUpgradeTrap(type, trap.Tier());
    if (_restorePreviousSetupButton)
        _restorePreviousSetupButton->SetActive(false);
}

void GameUIManager::SellTrap(Trap& trap) {
    GameManager& battle = *GameManager::Instance;
    // Price, position and the barricade test are all read before the field removes the trap, so
    // nothing below has to touch it again.
    const int price = trap.SellPrice();
    const Vector2 position = trap.Position();
    // A barricade that cost nothing goes back to the free stock instead of being lost, but only
    // before the battle starts and only if the map did not come with it.
    const bool returnsFreeBarricade = trap.Type() == TrapType::Barricade && trap.SpentGold() == 0 &&
                                      !trap.IsPrebuilt && !battle.IsGameStarted();
    const Tile* const tile = trap.ParentTile();
    if (Field* const field = Field::Instance.Get(); field && tile)
        field->RemoveTrap(tile->Row(), tile->Col());
    if (returnsFreeBarricade)
        battle.SetFreeBarricadeCount(battle.FreeBarricadeCount() + 1);
    battle.SetGold(battle.Gold() + price);
    if (price > 0)
        GameConstants::PlaySFX("cashregister");
    EffectManager::SpawnTextEffect(position, Format("${0}", price), GoldYellow);
    _trapMenu->Hide(true);
}

// Returns true only if the highlight was opened. The trap must have a manual skill that is usable
// now and takes a position.
bool GameUIManager::ShowRangeHighlight(Tile* tile) {
    Trap* const trap = tile ? tile->_installedTrap.Get() : nullptr;
    if (!trap || !_rangeHighlight || !trap->IsManualSkillUsable() || !trap->RequirePositionInput())
        return false;
    _rangeHighlight->Show(tile, RangeHighlightType::Spawner, RallyRangeSize);
    return true;
}

// Each call closes one layer, the first that matches, and returns true if there was one. The order
// matters, because a ring can be open both with and without a selection.
bool GameUIManager::OnClickCancel() {
    if (IsBuilding()) {
        HideSelection();
        if (_buildMenu && _buildMenu->IsVisible())
            _buildMenu->Hide(true);
        if (_subBuildMenu)
            _subBuildMenu->Hide();
        if (_trapPreview)
            _trapPreview->Hide();
        return true;
    }
    if (IsInstallingConsumableTrap()) {
        _selectedConsumableTrap = nullptr;
        _selectedConsumableTrapType = ConsumableTrapType::Count;
        // The preview needs no null test here, since IsInstallingConsumableTrap has already found
        // it visible.
        _trapPreview->Hide();
        return true;
    }
    // Reached when the ring stands open without a selected trap, as after choosing a directed kind
    // for a tile.
    if (_buildMenu && _buildMenu->IsVisible()) {
        HideSelection();
        _buildMenu->Hide(true);
        return true;
    }
    if (IsWatingForPositionInput()) {
        // Drops the kind waiting for its rally point, so the unbuilt trap is given up and a later
        // rally order cannot install it.
        HideSelection();
        _rangeHighlight->Hide();
        if (_trapPreview)
            _trapPreview->Hide();
        return true;
    }
    if (_trapMenu && _trapMenu->IsVisible()) {
        _trapMenu->Hide(true);
        return true;
    }
    if (_subBuildMenu && _subBuildMenu->IsVisible()) {
        _subBuildMenu->Hide();
        return true;
    }
    // False tells the caller that nothing was open to cancel.
    return false;
}

} // namespace kestrune
