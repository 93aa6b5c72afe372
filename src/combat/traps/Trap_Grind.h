#pragma once

#include "combat/traps/Trap.h"

namespace kestrune {

// Two blades that never stop turning and grind everyone on them once a cooldown. What they grind fills a
// jam gauge; a full gauge jams the machine for a fixed downtime, when the blades only jerk. It runs a state
// machine of its own in place of the reload-detect-fire cycle: no attack clip, no loading, no cycle sounds.
class Trap_Grind : public Trap {
public:
    enum class State { Idle, Grind, Jammed, Count };

    void Describe(Fields& fields) override;
    void Update() override;
    void OnInstallAction() override {}
    void OnTierChanged(int currentTier, int oldTier) override;

    // The share of the gauge that is full.
    float getJamPercentage() const { return _jamThreshold > 0.0f ? _jamAmount / _jamThreshold : 0.0f; }
    float JamAmount() const { return _jamAmount; }
    float JamThreshold() const { return _jamThreshold; }
    State CurrentState() const { return _state; }
    float SpinSpeed() const { return _spinSpeed; }
    bool IsEmitting() const { return _isEmitting; }

private:
    void setState(State newState);
    void Grind(const std::vector<Unit*>& targets);
    // Only the tier-B grinder has animated blades; the others turn still pictures.
    void playBladeRunningAnimation();
    void playBladeJammedAnimation();
    Routine Coroutine_EmitPoison();

    Ref<Sprite> _cover;
    Ref<Sprite> _bladeTop;
    Ref<Sprite> _bladeBottom;
    Ref<Animator> _bladeAnimator;
    Ref<Animator> _bladeLowAnimator;
    Ref<Object> _bladeTransform;
    Ref<Object> _bladeTransformLower;

    State _state = State::Idle;
    float _spinSpeed = 0.0f;
    float _jamAmount = 0.0f;
    float _jamThreshold = 20.0f;
    float _jamClearance = 1.5f;
    float _jamDowntime = 10.0f;
    float _jamTimer = 0.0f;
    float _spinAcceleration = 400.0f;
    float _spinIdleMaxSpeed = 500.0f;
    float _spinGrindDeceleration = 500.0f;
    float _spinJammedImpulseAmount = 200.0f;
    static constexpr float _spinJammedImpulseInterval = 1.0f;
    float _spinJammedImpulseTimer = 0.0f;
    bool _isGrinderTierB = false;
    int _killCount = 0;
    float _unjamMultiplier = 1.0f;
    bool _isEmitting = false;
};

} // namespace kestrune
