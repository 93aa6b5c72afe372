/*
 * Computes what a trap and its tiers cost in gold from the listed price, the player's mastery and
 * the traps on the map. One mastery value feeds both the multiplier and the flat bonus: its size
 * decides which of them takes effect, while the other answers a neutral 1 or 0. A build price is
 * the discounted price minus the bonus plus a surcharge that is taken from the undiscounted price.
 */
#include "core/data/DataManager.h"

#include "battle/GameManager.h"
#include "core/GameConstants.h"
#include "core/profile/UserProfile.h"
#include "engine/math/Math.h"
#include "map/Field.h"

namespace kestrune {
namespace {

constexpr int TrapsWithoutSurcharge = 4;
constexpr int SurchargePercentPerTrap = 10;
constexpr int MaxSurchargePercent = 50;
constexpr int FinalTierSurcharge = 100;

// What each mastery level above 1 takes off a trap's price: a share of it when below 1, else that much gold.
// A part shares the group of its parent.
float GoldBonusPerLevel(TrapType type) {
    const TrapData* trap = DataManager::GetTrapData(type);
    const TrapType owner = trap && trap->ParentTrap != TrapType::Count ? trap->ParentTrap : type;
    const UpgradeGroupData* group = DataManager::GetUpgradeGroupData(owner);
    const float* bonus = group ? group->Values.Find(GoldBonusPerLevelKey) : nullptr;
    // 0 counts as a share below 1, so a trap without this value gets multiplier 1 and bonus 0, the
    // full price.
    return bonus ? *bonus : 0.0f;
}

// Without a profile every trap is at its first level.
float LevelsAboveFirst(TrapType type) {
    UserUpgradeProfile* profile = UserProfile::UpgradeProfile();
    return profile ? static_cast<float>(profile->GetUpgradeLevel(type) - 1) : 0.0f;
}

int Discounted(TrapType type, int price) {
    // The cast drops fractions: 49.5 becomes 49.
    return static_cast<int>(DataManager::GetTrapPriceMultiplier(type) * static_cast<float>(price));
}

} // namespace

float DataManager::GetTrapPriceMultiplier(TrapType type) {
    const float bonus = GoldBonusPerLevel(type);
    // A share of 0.01 at mastery level 11 gives 1 - 0.01 * 10 = 0.9.
    return bonus < 1.0f ? 1.0f - bonus * LevelsAboveFirst(type) : 1.0f;
}

int DataManager::GetTrapPriceBonus(TrapType type) {
    const float bonus = GoldBonusPerLevel(type);
    // Adding 0.5 before the cast rounds to the nearest: 1.5 gold at level 4 is 4.5, which becomes
    // 5.
    return bonus < 1.0f ? 0 : static_cast<int>(bonus * LevelsAboveFirst(type) + 0.5f);
}

int DataManager::GetTrapPricePenalty(TrapType type, int originalPrice, int offset) {
    if (!Field::Instance)
        return 0;
    // With four on the map the next is still without surcharge; with six the surplus is 2, hence
    // 20 percent; from nine on it stays at 50.
    const int surplus = Field::Instance->GetTrapCount(type) + offset - TrapsWithoutSurcharge;
    const int percent = Clamp(surplus * SurchargePercentPerTrap, 0, MaxSurchargePercent);
    return RoundHalfToEven(static_cast<float>(percent * originalPrice) * 0.01f);
}

int DataManager::CalcTrapPrice(TrapType type, int countOffset) {
    const TrapData* trap = GetTrapData(type);
    if (!trap || !GameManager::Instance)
        return 0;
    // Price 100, 5 gold off per level and mastery level 3 give 90; six on the map add 20 percent
    // of 100, so the result is 110.
    const int price = Discounted(type, trap->Price) - GetTrapPriceBonus(type);
    // Barricades never carry the surcharge, however many stand.
    if (type == TrapType::Barricade)
        return GameManager::Instance->FreeBarricadeCount() >= 1 ? 0 : price;
    return price + GetTrapPricePenalty(type, trap->Price, countOffset);
}

int DataManager::GetTrapPrice(TrapType type) {
    return CalcTrapPrice(type, 0);
}

int DataManager::GetTrapPreviousPrice(TrapType type) {
    return CalcTrapPrice(type, -1);
}

int DataManager::GetTrapUpgradePrice(TrapType type, int tier) {
    const TrapData* trap = GetTrapData(type);
    if (tier < 0 || !trap)
        return 0;
    // The surcharge is added after the discount: two counted final-tier traps add the full 200.
    const bool isFinal = tier >= GameConstants::TrapLastTier && Field::Instance;
    return Discounted(type, trap->Tiers.At(tier).Price) +
           (isFinal ? FinalTierSurcharge * Field::Instance->GetFinalTierTrapCount(type) : 0);
}

} // namespace kestrune
