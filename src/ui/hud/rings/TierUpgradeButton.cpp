/*
 * Dresses one button of the ring as an upgrade, a sale or a rally choice and decides whether it
 * can be chosen. Init picks the role and stores the price and whether the mastery and trap count
 * conditions hold. UpdateGold colours the button from those two values, so it has to follow Init.
 * A click is passed to the display with the index and the tier record.
 */
#include "ui/hud/rings/TierUpgradeButton.h"

#include "battle/GameManager.h"
#include "battle/waves/SpawnManager.h"
#include "combat/traps/Trap.h"
#include "core/GameConstants.h"
#include "core/data/DataManager.h"
#include "core/data/TrapData.h"
#include "core/profile/UserProfile.h"
#include "core/text/TextManager.h"
#include "engine/controls/Hoverable.h"
#include "engine/drawing/Sprite.h"
#include "engine/text/TextMesh.h"
#include "map/Field.h"
#include "ui/hud/GameUIManager.h"
#include "ui/hud/rings/TrapMenu.h"

#include <algorithm>

namespace kestrune {
namespace {

constexpr int RallyIndex = -2;
constexpr std::string_view SellFace = "BuildButton_sell";
constexpr std::string_view RallyFace = "BuildButton_MapEditor_Entrance";
constexpr float PriceSpacing = 0.01f;

// Mastery of 5 a tier opens the first two tiers, and 15 every final one.
constexpr int MasteryPerTier = 5;
constexpr int FinalMasteryTier = 3;
// In an endless run one more final-tier trap of a kind is allowed for every ten waves shown.
constexpr int WavesPerFinalTierTrap = 10;

constexpr Color Bright{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color Dark{0.15f, 0.15f, 0.15f, 1.0f};
constexpr Color Refused{1.0f, 0.0f, 0.0f, 1.0f};

} // namespace

int TierUpgradeButton::RequiredMastery(int tierIndex) {
    // Tiers 1, 2 and 3 ask for 5, 10 and 15, and a tier above 3 still asks for 15.
    return MasteryPerTier * std::min(tierIndex, FinalMasteryTier);
}

int TierUpgradeButton::FinalTierLimit() {
    const GameManager* const battle = GameManager::Instance.Get();
    const SpawnManager* const spawner = battle ? battle->GetSpawnManager() : nullptr;
    if (!spawner || !spawner->_isEndlessMode)
        return 1;
    // The division drops its remainder: a visible wave of 8 gives 9 / 10 + 1 = 1, and a visible
    // wave of 9 gives 10 / 10 + 1 = 2.
    return (spawner->VisibleWave() + 1) / WavesPerFinalTierTrap + 1;
}

void TierUpgradeButton::Describe(Fields& fields) {
    fields.Add("_onSprite", _onSprite);
    fields.Add("_offSprite", _offSprite);
    fields.Add("_priceText", _priceText);
    fields.Add("_priceTextShadow", _priceTextShadow);
    fields.AddHandler<&TierUpgradeButton::OnClick>("OnClick", *this);
    fields.AddHandler<&TierUpgradeButton::OnToggleHover>("OnToggleHover", *this);
}

void TierUpgradeButton::Init(TrapType type, int tierIndex, const TrapTierData* tierData, Trap* trap) {
    _trapType = type;
    _index = tierIndex;
    _tierData = tierData;
    // Without a tier record the price is 0, so having no gold does not darken a sale or a rally
    // choice.
    _price = tierData ? DataManager::GetTrapUpgradePrice(type, tierIndex) : 0;

    // The record is tested before the index, so the last branch takes every index without a record
    // except the rally's.
    if (tierData) {
        SetFace(tierData->Icon);
        SetPriceText(std::to_string(_price), PriceSpacing);
        _satisfyPassiveRequirement = UserProfile::MasteryLevel(type) >= RequiredMastery(tierIndex);
        // The count has to be below the limit: with a limit of 1, one counted trap already closes
        // the choice. Without a field, mastery alone decides.
        if (tierIndex >= GameConstants::TrapLastTier && Field::Instance)
            _satisfyPassiveRequirement =
                _satisfyPassiveRequirement && Field::Instance->GetFinalTierTrapCount(type) < FinalTierLimit();
        // The price is hidden when a condition fails, so a red price that can be seen means only
        // that gold is short.
        ShowPriceText(_satisfyPassiveRequirement);
    } else if (tierIndex == RallyIndex) {
        SetFace(RallyFace);
        ShowPriceText(false);
        _satisfyPassiveRequirement = true;
    } else {
        SetFace(SellFace);
        const int sellPrice = trap ? trap->SellPrice() : 0;
        SetPriceText(TextManager::Format("@UI_SellButtonText", sellPrice), 0.0f);
        ShowPriceText(true);
        _satisfyPassiveRequirement = true;
    }
}

void TierUpgradeButton::SetFace(std::string_view sprite) {
    for (const Ref<Sprite>& face : {_onSprite, _offSprite}) {
        if (face)
            face->SetPicture(sprite);
    }
}

void TierUpgradeButton::SetPriceText(const std::string& text, float spacing) {
    for (const Ref<TextMesh>& mesh : {_priceText, _priceTextShadow}) {
        if (mesh) {
            mesh->SetText(text);
            mesh->SetSpacing(spacing);
        }
    }
}

void TierUpgradeButton::ShowPriceText(bool isShown) {
    for (const Ref<TextMesh>& mesh : {_priceText, _priceTextShadow}) {
        if (mesh)
            mesh->Owner().SetActive(isShown);
    }
}

void TierUpgradeButton::UpdateGold(int gold) {
    // Gold equal to the price is enough.
    const bool isBright = _satisfyPassiveRequirement && gold >= _price;
    for (const Ref<Sprite>& face : {_onSprite, _offSprite}) {
        if (face)
            face->SetColor(isBright ? Bright : Dark);
    }
    // The shadow keeps its own colour.
    if (_priceText)
        _priceText->SetColor(isBright ? Bright : Refused);
}

void TierUpgradeButton::OnClick() {
    // A ring that is closing takes no more choices, or a tier would be paid twice.
    if (TrapMenu && TrapMenu->IsHiding())
        return;
    // Index 0 is what a button holds before its first Init, and such a button passes nothing on.
    if (GameUIManager && _index != 0 && _satisfyPassiveRequirement)
        GameUIManager->OnClickTierUpgradeButton(_index, _tierData);
}

void TierUpgradeButton::OnToggleHover(Hoverable& /*item*/) {}

} // namespace kestrune
