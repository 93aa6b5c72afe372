#pragma once

#include "core/types/TrapTypes.h"

namespace kestrune {

// The recharge of the battle's consumable: ready at once, then ready again a recharge length after each use.
class ConsumableSkill {
public:
    explicit ConsumableSkill(ConsumableTrapType type);

    // Counts the remaining time down; on reaching 0 it tells the player.
    void Update(float deltaTime);
    void Use();

    ConsumableTrapType Type() const { return _type; }
    bool IsUsable() const { return _remainTime <= 0.0f; }
    // 0.94 means ready; 1 when there is no recharge at all.
    float Progress() const;
    float RemainTime() const { return _remainTime; }
    float RechargeTime() const { return _rechargeTime; }

private:
    ConsumableTrapType _type;
    float _rechargeTime = 0.0f;
    float _remainTime = 0.0f;
};

} // namespace kestrune
