#pragma once

#include "combat/traps/Trap.h"

namespace kestrune {

// A fan in the wall that blows a freezing gust over the units in front of it: they walk and strike more
// slowly, at tier 3 they also take more damage, and at tier 4 they are frozen solid. Beside the cycle's own
// reload it keeps a clock of fixed length that the head-up display shows as its reload.
class Trap_Wind : public Trap {
public:
    void Describe(Fields& fields) override;
    void Update() override;
    void Load() override;
    void OnSkillAction(Animator& animator, const AnimationClip& clip, int frame) override;
    void OnTierChanged(int currentTier, int oldTier) override;
    void SetCooldownMultiplier(float multiplier, float duration) override;

    // The displayed reload: the part of it that has run, at most 1, and the seconds left of it.
    float CooldownProgressExternal() const;
    float CooldownExternal() const;

    float MoveSpeedMultiplier() const { return _moveSpeedMultiplier; }
    float AttackSpeedMultiplier() const { return _attackSpeedMultiplier; }
    float Duration() const { return _duration; }

private:
    Ref<Object> _fan;
    float _fanSpinSpeed = 360.0f;
    float _duration = 6.0f;
    float _moveSpeedMultiplier = 0.5f;
    float _attackSpeedMultiplier = 0.8f;
    float _cooldownExternal = 6.0f;
    float _cooldownTimerExternal = 0.0f;
    // Nothing clears it: the displayed clock always runs.
    bool _isOnCooldown = true;
};

} // namespace kestrune
