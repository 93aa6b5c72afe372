#pragma once

#include "core/types/TrapTypes.h"
#include "engine/data/OrderedMap.h"

#include <string>

// The records of "Meta/TowerData" and "Meta/ConsumableData". Names and descriptions are text keys.
namespace kestrune {

class Fields;

// When a trap, a consumable or a rune becomes available.
struct TrapUnlockCondition {
    int Level = 0;
    // A stage that must have been cleared; empty for none.
    std::string Stage;

    bool IsUnlocked() const;
    void Describe(Fields& fields);
};

struct TrapTierData {
    // The tier from which this one is reached.
    int ParentTier = 0;
    std::string Icon;
    std::string Name;
    std::string Desc;
    int Price = 0;
    // Added to the trap's damage and taken off its cooldown on entering the tier.
    float DamageBonus = 0.0f;
    float CooldownBonus = 0.0f;
    std::string Perk;

    void Describe(Fields& fields);
};

struct TrapData {
    int Index = 0;
    std::string Name;
    std::string Desc;
    std::string Icon;
    std::string PreviewSprite;
    // The player chooses a direction, or a rally point, when building it.
    bool UseDirection = false;
    bool InstallOnWall = false;
    bool RequirePositionInput = false;
    // It stays selected after a build.
    bool BuildContinually = false;
    // Negative for a deck trap whose button opens the menu of its parts.
    int Price = 0;
    OrderedMap<int, TrapTierData> Tiers;
    // A trap with a parent is offered only from that parent's menu.
    TrapType ParentTrap = TrapType::Count;
    TrapUnlockCondition UnlockCondition;

    void Describe(Fields& fields);
};

enum class ConsumableActionType { Install, InstantOnDestructible, InstantOnTrap, InstantOnTile };

struct ConsumableTrapData {
    int Index = 0;
    std::string Name;
    std::string Desc;
    std::string Bonus;
    std::string Icon;
    std::string PreviewSprite;
    int Price = 0;
    // Seconds to recharge.
    float Cooldown = 0.0f;
    TrapUnlockCondition UnlockCondition;
    ConsumableActionType ActionType = ConsumableActionType::Install;

    void Describe(Fields& fields);
};

} // namespace kestrune
