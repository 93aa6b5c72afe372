/*
 * Fills one grid cell for a trap, a consumable or an account upgrade and keeps its level, price
 * and highlight current. The three Init overloads follow the same path: look up the kind's data,
 * place the cell and make its button, set that button up, settle the lock, then show the stored
 * level. The order matters, because the button must exist before it is set up or hidden, and the
 * highlight set at the end depends on the lock. Later level changes come in through UpdateLevel,
 * which works out the price again and ends in UpdateHighlight.
 */
#include "ui/windows/mastery/UpgradeItem.h"

#include "core/GameConstants.h"
#include "core/data/DataManager.h"
#include "core/data/TrapData.h"
#include "core/data/UpgradeData.h"
#include "core/profile/UserProfile.h"
#include "engine/data/Enum.h"
#include "engine/drawing/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/text/TextMesh.h"
#include "ui/hud/bar/BuildButton.h"
#include "ui/windows/mastery/UpgradeWindow.h"

#include <fmt/core.h>

#include <cmath>
#include <string>

namespace kestrune {
namespace {

// The button is drawn at half size in its template, so that twice its size fits the cell.
constexpr float ButtonScale = 2.0f;
// The button lies just in front of the cell's own pieces.
constexpr float ButtonDepth = -0.01f;
constexpr float CellDepth = -0.01f;

// The pulse: its speed, and the alpha it swings about and by.
constexpr float PulseRate = 0.7f;
constexpr float PulseFrequency = 6.0f;
constexpr float PulseSwing = 0.4f;
constexpr float PulseFloor = 0.5f;

// Without a profile the count is 0, so a cell with a price above 0 is not highlighted.
int Gems() {
    const UserGameProfile* const profile = UserProfile::GameProfile();
    return profile ? profile->Gem : 0;
}

// The cell's button stands for its kind, reports to the window and is found by the kind's name.
template <class Kind>
void SetUpButton(AvailableTrapButton* button, UpgradeWindow& window, Kind type) {
    if (!button)
        return;
    button->SetType(type);
    button->SetUpgradeWindow(&window);
    button->SetLevel(0);
    button->Owner().SetName(fmt::format("Cell_{}", EnumName(type)));
}

} // namespace

void UpgradeItem::Describe(Fields& fields) {
    fields.Add("_levelText", _levelText);
    fields.Add("_levelPlate", _levelPlate);
    fields.Add("_highlightSprite", _highlightSprite);
    fields.Add("_lockCover", _lockCover);
    fields.Add("_trapButtonOffset", _trapButtonOffset);
    fields.Add("_itemMarginTop", _itemMarginTop);
    fields.Add("_itemMarginBetweenRows", _itemMarginBetweenRows);
}

void UpgradeItem::Update() {
    _timer += PulseRate * Time::Delta();
    // The sine runs at 0.7 * 6 = 4.2 radians a second, so one pulse takes about 1.5 seconds.
    // Adding 1 keeps the swing from going below zero, which makes PulseFloor the lowest alpha.
    if (_highlightSprite)
        _highlightSprite->SetColor(
            Color::White.WithAlpha((std::sin(PulseFrequency * _timer) + 1.0f) * PulseSwing + PulseFloor));
}

void UpgradeItem::Place(UpgradeWindow& window, int row, int column) {
    _upgradeWindow = &window;
    // Rows grow downwards, hence the minus signs. With the default margins, row 1 and column 2
    // give x = 2 * 0.39 + 0.02 = 0.80 and y = -0.54 - 0.26 = -0.80.
    Owner().SetLocalPosition({static_cast<float>(column) * ColumnStep + ColumnMargin,
                              -static_cast<float>(row) * _itemMarginBetweenRows - _itemMarginTop},
                             CellDepth);
    // Without a button template the cell keeps its place but has no button; the later steps check
    // for that.
    const Template* const prefab = window.TrapButtonPrefab();
    if (!prefab)
        return;
    Object& button = prefab->Instantiate(&Owner());
    button.SetLocalScale(ButtonScale);
    button.SetLocalPosition(_trapButtonOffset, ButtonDepth);
    _trapButton = button.Get<AvailableTrapButton>();
}

void UpgradeItem::Lock(const TrapUnlockCondition& condition) {
    // Only a release build locks anything; in other builds each kind is open, whatever its
    // condition says. The result is not stored in a field: IsLocked reads it back from the cover's
    // active flag.
    const bool isLocked = GameConstants::IsReleaseVersion && !condition.IsUnlocked();
    if (_lockCover)
        _lockCover->SetActive(isLocked);
    if (_trapButton)
        _trapButton->Owner().SetActive(!isLocked);
    if (_levelPlate)
        _levelPlate->SetActive(!isLocked);
}

void UpgradeItem::Init(UpgradeWindow& window, TrapType type, int row, int column) {
    _type = type;
    _data = DataManager::GetUpgradeGroupData(type);
    Place(window, row, column);
    SetUpButton(_trapButton.Get(), window, type);
    // A kind without trap data skips the lock step, and its cover stays as the template has it.
    if (const TrapData* const trap = DataManager::GetTrapData(type))
        Lock(trap->UnlockCondition);
    Owner().SetName(fmt::format("Mastery_{}", EnumName(type)));
    // Comes last because it ends in UpdateHighlight, which asks IsLocked. The upgrade profile is
    // used unchecked, so it must exist before a cell is made.
    UpdateLevel(UserProfile::UpgradeProfile()->GetRealUpgradeLevel(type));
}

void UpgradeItem::Init(UpgradeWindow& window, ConsumableTrapType type, int row, int column) {
    _consumableType = type;
    _consumableData = DataManager::GetConsumableUpgradeGroupData(type);
    Place(window, row, column);
    SetUpButton(_trapButton.Get(), window, type);
    if (const ConsumableTrapData* const consumable = DataManager::GetConsumableTrapData(type))
        Lock(consumable->UnlockCondition);
    Owner().SetName(fmt::format("Mastery_{}", EnumName(type)));
    UpdateLevel(UserProfile::UpgradeProfile()->GetRealUpgradeLevel(type));
}

void UpgradeItem::Init(UpgradeWindow& window, ScalableUpgradeType type, int row, int column) {
    _scalableType = type;
    _scalableData = DataManager::GetScalableUpgradeData(type);
    Place(window, row, column);
    SetUpButton(_trapButton.Get(), window, type);
    // Account upgrades are never locked.
    if (_lockCover)
        _lockCover->SetActive(false);
    Owner().SetName(fmt::format("Mastery_{}", EnumName(type)));
    UpdateLevel(UserProfile::UpgradeProfile()->GetRealUpgradeLevel(type));
}

void UpgradeItem::UpdateLevel(int level) {
    if (_levelText)
        _levelText->SetText(std::to_string(level));
    // An Init sets only the pointer for its own kind, so at most one branch applies. The price is
    // that of the step from `level` to the next, and a level equal to MaxLevel already counts as
    // reached.
    if (_data) {
        _price = _data->GetPrice(level);
        _isMaxLevelReached = level >= _data->MaxLevel;
    } else if (_consumableData) {
        _price = _consumableData->GetPrice(level);
        _isMaxLevelReached = level >= _consumableData->MaxLevel;
    } else if (_scalableData) {
        // Account upgrades have no highest level; the mark follows the price of the next step.
        _price = _scalableData->GetPrice(level);
    }
    UpdateHighlight();
}

void UpgradeItem::UpdateHighlight() {
    // The gem count is read at the moment of the call, so a later change in gems shows on this
    // cell only after another call. Having exactly the price is enough: 3 gems light a cell whose
    // next step costs 3.
    if (_highlightSprite)
        _highlightSprite->Owner().SetActive(!IsLocked() && Gems() >= _price && !_isMaxLevelReached);
}

bool UpgradeItem::IsLocked() const {
    // A cell without a cover counts as unlocked.
    return _lockCover && _lockCover->IsActiveSelf();
}

bool UpgradeItem::IsHighlighted() const {
    return _highlightSprite && _highlightSprite->Owner().IsActiveSelf();
}

const std::string& UpgradeItem::LevelText() const {
    // The function returns a reference, so the empty answer needs a string that outlives the call.
    static const std::string None;
    return _levelText ? _levelText->Text() : None;
}

} // namespace kestrune
