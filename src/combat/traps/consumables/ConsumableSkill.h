#pragma once

#include "core/types/TrapTypes.h"

namespace kestrune {

struct ConsumableTrapData;

// The recharge of the battle's consumable: ready at once, then ready again a recharge length after each use.
class ConsumableSkill {
public:
    explicit ConsumableSkill(ConsumableTrapType type);

    // Counts the remaining time down; on reaching 0 it tells the player.
    void Update(float deltaTime);
    void Use();

    ConsumableTrapType Type() const { return _type; }
    bool IsUsable() const { return _time <= 0.0f; }
    // 0.94 means ready; 1 when there is no recharge at all.
    float Progress() const;
    float RemainTime() const { return _time; }
    float RechargeTime() const { return _timer; }

private:
    ConsumableTrapType _type;
    const ConsumableTrapData* _data = nullptr;
    // The recharge's length, and what is left of it: 0 means ready.
    float _timer = 0.0f;
    float _time = 0.0f;
};

} // namespace kestrune
