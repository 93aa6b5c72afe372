// Trap building, consumables, the restore of the last layout and the sacrificial pits.
#include "battle/GameManager.h"

#include "battle/effects/EffectManager.h"
#include "battle/tutorial/TutorialManager.h"
#include "battle/waves/SpawnManager.h"
#include "combat/traps/Trap.h"
#include "combat/traps/Trap_Spawner.h"
#include "combat/traps/consumables/ConsumableTrap.h"
#include "combat/units/Unit.h"
#include "core/data/DataManager.h"
#include "core/data/TrapData.h"
#include "core/profile/UserProfile.h"
#include "core/services/AchievementManager.h"
#include "core/text/TextManager.h"
#include "core/utility/Utility.h"
#include "engine/input/Input.h"
#include "map/Field.h"
#include "map/objects/Beam.h"
#include "ui/hud/GameUIManager.h"
#include "ui/hud/rings/BuildRules.h"
#include "ui/hud/rings/TrapMenu.h"
#include "ui/windows/loadout/LoadOutWidget.h"

#include <algorithm>
#include <fmt/core.h>

namespace kestrune {
namespace {

const Color SpentGoldColor{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
const Color White{1.0f, 1.0f, 1.0f, 1.0f};
const Color Red{1.0f, 0.0f, 0.0f, 1.0f};

// What the pits do when they are full.
constexpr int BeamEffect = 0;
constexpr int HiddenStageEffect = 1;
constexpr int GoldEffect = 2;
constexpr int PitGold = 500;
constexpr std::string_view HiddenStageRecord = "Unlock_Slot";

// Every beam starts from the same cell, whatever the map.
constexpr int BeamOriginRow = 11;
constexpr int BeamOriginCol = 21;

// Tiers 1 and 2 follow each other; the tiers above 2 are alternatives that each follow tier 2.
constexpr int LastSequentialTier = 2;

bool FiresItself(int effectID) {
    return effectID == HiddenStageEffect || effectID == GoldEffect;
}

} // namespace

GameManager::SacrificialPitInfo::SacrificialPitInfo(const SacrificialPitData& data, int index)
    : _index(index), _data(data) {
    if (Field* const field = Field::Instance.Get()) {
        _center = field->GetCenterOfRect(data.Left, data.Top, data.Right, data.Bottom);
        _readyIndicator = field->CreateSacrificalPitIndicator(data);
    }
    SetCount(MaxCount());
}

int GameManager::SacrificialPitInfo::MaxCount() const {
    // A pit that needs no sacrifice would fill again from its own refill, for ever.
    return std::max(1, _data.SacrificeCount);
}

void GameManager::SacrificialPitInfo::SetCount(int value) {
    _counter = value;
    if (!FiresItself(_data.EffectID)) {
        // The player fires such a pit by tapping it once it is full.
        if (_readyIndicator)
            _readyIndicator->SetActive(_counter <= 0);
        return;
    }
    if (_readyIndicator)
        _readyIndicator->SetActive(false);
    if (_counter <= 0 && GameManager::Instance)
        GameManager::Instance->ActivateSacrificalPit(_index);
}

bool GameManager::SacrificialPitInfo::Sacrifice(UnitType /*unit*/) {
    if (!_isAvailable || _counter <= 0)
        return false;
    SetCount(_counter - 1);
    return _counter <= 0;
}

void GameManager::SacrificialPitInfo::Use() {
    if (_counter > 0)
        return;
    SetCount(MaxCount());
    if (!_data.IsRepeatable)
        _isAvailable = false;
}

bool GameManager::DoesTrapFit(const Tile& tile, TrapType type) const {
    const TrapData* const data = DataManager::GetTrapData(type);
    if (!data || !tile.IsBuildEnabled())
        return false;
    if (data->InstallOnWall) {
        // A wall closed on all four sides has no face for a trap to look out of.
        constexpr int ClosedOnAllSides = 15;
        return tile.IsWallTrapInstallable() &&
               (!data->UseDirection ||
                _field->GetWallSimpleState(tile.Row(), tile.Col()) != ClosedOnAllSides);
    }
    if (tile.Type() != TileType::Floor)
        return false;
    return type != TrapType::Barricade || BuildRules::IsBarricadeAllowed(tile);
}

Trap* GameManager::InstallTrap(int row, int col, TrapType type, Direction direction) {
    const TrapData* const data = DataManager::GetTrapData(type);
    if (!data || !_field)
        return nullptr;
    const bool isFree = type == TrapType::Barricade && _freeBarricadeCount > 0;
    const int price = isFree ? 0 : DataManager::GetTrapPrice(type);
    if (_gold < price)
        return nullptr;

    // A refused build takes nothing: no gold, no free barricade, and the load-out stays open.
    Trap* const trap = _field->InstallTrap(row, col, type, direction, false);
    if (!trap)
        return nullptr;
    CloseLoadOut();
    if (isFree)
        SetFreeBarricadeCount(_freeBarricadeCount - 1);

    if (type == TrapType::Spike)
        TutorialManager::HideTutorial(TutorialType::BuildTrap2_1);
    else if (type == TrapType::Dart)
        TutorialManager::HideTutorial(TutorialType::BuildTrap1_1);
    if (type == TrapType::Barricade) {
        _isBarricadeBuilt = true;
        if (isFree)
            trap->SetSellPriceToZero();
    }
    if (price > 0)
        EffectManager::SpawnTextEffect(trap->Position(), fmt::format("-${}", price), SpentGoldColor);

    // The display picks the same kind again in the next frame. A free barricade goes on only while free ones
    // remain, so that the next tap does not silently cost gold.
    const bool wantsMore = data->BuildContinually || Input::IsShiftHeld();
    if (wantsMore && (price > 0 || _freeBarricadeCount >= 1))
        _reservedBuildTrapType = type;

    SetGold(_gold - price);
    HideRestoreButton();
    ++_builtTrapCount;
    return trap;
}

ConsumableTrap* GameManager::InstallConsumableTrap(int row, int col, ConsumableTrapType type) {
    ConsumableTrap* const consumable =
        Field::Instance ? Field::Instance->InstallConsumableTrap(row, col, type) : nullptr;
    // A tile that has taken another consumable meanwhile refuses this one, and the player keeps it.
    if (!consumable)
        return nullptr;
    CloseLoadOut();
    if (_consumableSkill)
        _consumableSkill->Use();
    ++_consumableUseCount;
    return consumable;
}

bool GameManager::UseConsumableSkill(int row, int col, ConsumableTrapType type) {
    Tile* const tile = _field ? _field->GetTile(row, col) : nullptr;
    if (!ConsumableTrap::ProcessInstantEffect(type, tile, false))
        return false;
    CloseLoadOut();
    if (_consumableSkill)
        _consumableSkill->Use();
    ++_consumableUseCount;
    return true;
}

void GameManager::SetConsumableSkill(ConsumableTrapType type) {
    if (type == ConsumableTrapType::Count)
        _consumableSkill.reset();
    else
        _consumableSkill = std::make_unique<ConsumableSkill>(type);
}

bool GameManager::IsRestoreAvailable() const {
    const UserStageProfile* const profile = UserProfile::StageProfile();
    return !_isGameStarted && profile && profile->TrapInstallInfos.has_value() && _field &&
           _field->InstalledTrapCount() == 0 && !_playerHasOpenedLoadoutMenu;
}

void GameManager::RestoreLastSetup() {
    if (!IsRestoreAvailable())
        return;
    // A copy: the builds below must not see the list change under them.
    const std::vector<TrapInstallInfo> layout = *UserProfile::StageProfile()->TrapInstallInfos;
    for (const TrapInstallInfo& info : layout)
        RestoreTrap(info);
    CloseLoadOut();
    HideRestoreButton();
}

void GameManager::RestoreTrap(const TrapInstallInfo& info) {
    // The map may have changed since, or the record may come from another stage.
    const Tile* const tile = _field->GetTile(info.Row, info.Col);
    if (!tile || !DoesTrapFit(*tile, info.Type))
        return;
    Trap* const trap = InstallTrap(info.Row, info.Col, info.Type, info.Direction);
    if (!trap)
        return;
    RestoreTiers(*trap, info.Tier);
    if (auto* const spawner = dynamic_cast<Trap_Spawner*>(trap)) {
        if (Tile* const rally = _field->GetTile(info.RallyPointRow, info.RallyPointCol)) {
            spawner->_rallyPointTile = rally;
            rally->_occupyTrap = spawner;
        }
    }
}

void GameManager::RestoreTiers(Trap& trap, int tier) {
    TrapMenu* const menu = _uiManager ? _uiManager->_trapMenu.Get() : nullptr;
    // The trap reads its own record only when it starts, in the next frame.
    const TrapData* const data = DataManager::GetTrapData(trap.Type());
    if (tier < 1 || !menu || !data)
        return;
    std::vector<int> steps;
    for (int step = 1; step <= std::min(tier, LastSequentialTier); ++step)
        steps.push_back(step);
    if (tier > LastSequentialTier)
        steps.push_back(tier);
    for (const int step : steps) {
        const TrapTierData* const tierData = data->Tiers.Find(step);
        if (!tierData)
            break;
        // The upgrade is the trap ring's, which pays it as the player's tap would.
        menu->SetTrap(&trap);
        _uiManager->OnClickTierUpgradeButton(step, tierData);
        // Each tier needs the one before it: once one is refused, none after it can follow.
        if (trap.Tier() != step)
            break;
    }
    menu->SetTrap(nullptr);
}

GameManager::SacrificialPitInfo* GameManager::GetSacrificialPitInfo(int index) {
    return index >= 0 && index < std::ssize(_sacrificialPitInfos)
               ? &_sacrificialPitInfos[static_cast<size_t>(index)]
               : nullptr;
}

void GameManager::ActivateSacrificalPit(int index) {
    SacrificialPitInfo* const pit = GetSacrificialPitInfo(index);
    if (!pit || !pit->IsReady())
        return;
    pit->Use();
    switch (pit->EffectID()) {
    case GoldEffect:
        SetGold(_gold + PitGold);
        EffectManager::SpawnTextEffect(pit->Center(), fmt::format("${}", PitGold), White);
        break;
    case HiddenStageEffect:
        // Written with the profile's next save.
        UserProfile::GameProfile()->SetCustomStageClearInfo(HiddenStageRecord, 1, 1, 1, false);
        AchievementManager::SetAchievement(AchievementType::UnlockHiddenStage);
        if (_uiManager)
            _uiManager->ShowMessage(TextManager::GetLocalizedText("@UI_UnlockedCasino"), Red,
                                    GameUIManager::MessageType::Warning);
        break;
    case BeamEffect: {
        const Unit* const boss = _spawnManager ? _spawnManager->CurrentBoss() : nullptr;
        Beam(boss ? boss->Position() : pit->Center());
        break;
    }
    default:
        break;
    }
}

void GameManager::Beam(Vector2 targetPosition) {
    if (auto* const beam = Utility::Instantiate<kestrune::Beam>(_beamPrefab, nullptr))
        beam->Init(Field::GetTilePosition(BeamOriginRow, BeamOriginCol), targetPosition);
}

void GameManager::SetPlayerHasOpenedLoadoutMenu(bool opened) {
    _playerHasOpenedLoadoutMenu = opened;
    if (opened)
        HideRestoreButton();
}

void GameManager::CloseLoadOut() {
    if (!_isLoadOutEnabled)
        return;
    if (_uiManager) {
        if (_uiManager->_loadOutWidget)
            _uiManager->_loadOutWidget->Hide();
        if (!_isGameStarted && _uiManager->_startButton)
            _uiManager->_startButton->SetActive(true);
    }
    _isLoadOutEnabled = false;
}

void GameManager::HideRestoreButton() {
    if (_uiManager && _uiManager->_restorePreviousSetupButton)
        _uiManager->_restorePreviousSetupButton->SetActive(false);
}

} // namespace kestrune
