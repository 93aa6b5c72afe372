#pragma once

#include "core/types/TrapTypes.h"
#include "engine/data/OrderedMap.h"

#include <string>
#include <string_view>
#include <vector>

// The records of what gems buy: trap mastery, consumable mastery and the account upgrades.
namespace kestrune {

class Fields;

// The keys of a mastery group's `Values`.
inline constexpr std::string_view GoldBonusPerLevelKey = "goldBonusPerLevel";
inline constexpr std::string_view CooldownBonusPerLevelKey = "cooldownBonusPerLevel";
inline constexpr std::string_view DamageBonusPerLevelKey = "damageBonusPerLevel";

struct BoughtWithGems {
    // What raising `level` by one costs.
    static int GetPrice(int level) { return level; }
};

template <class Owner>
struct MasteryGroup : BoughtWithGems {
    Owner Type = Owner::Count;
    std::string Icon;
    OrderedMap<std::string, float> Values;
    int MaxLevel = 50;

    void Describe(Fields& fields);
};

struct UpgradePerkData {
    int UnlockLevel = 0;
    std::string Name;
    std::string Desc;
    std::string Icon;
    OrderedMap<std::string, float> Values;

    void Describe(Fields& fields);
};

struct UpgradeGroupData : MasteryGroup<TrapType> {
    float PriceBase = 0.0f;
    float PriceMultiplier = 0.0f;
    std::vector<UpgradePerkData> UpgradeDatas;

    // The perks whose `UnlockLevel` is below `level`.
    std::vector<const UpgradePerkData*> GetUnlockedPerks(int level) const;
    void Describe(Fields& fields);
};

using ConsumableUpgradeGroupData = MasteryGroup<ConsumableTrapType>;

struct ScalableUpgradeData : BoughtWithGems {
    std::string Name;
    std::string Icon;
    std::string Desc;
    // The life or start gold that each level above 1 adds.
    int IntValue = 0;
    float FloatValue = 0.0f;

    void Describe(Fields& fields);
};

} // namespace kestrune
