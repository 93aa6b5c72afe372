#pragma once

#include "combat/traps/Trap.h"

namespace kestrune {

// A pillar with a blade, hidden in the floor. The attack clip's event frame makes it pop up and throw back
// whoever stands on it; it then spins for a while, pushing what it touches and, above a certain speed,
// cutting it, and sinks back. Tier 3 spins up faster and its cuts bleed; tier 4 sprays darts as it turns.
class Trap_Spin : public Trap {
public:
    void Describe(Fields& fields) override;
    void Update() override;
    bool IsSkillUsable() override { return _isLoaded && !_isOperating; }
    void OnInstallAction() override;
    void OnTierChanged(int currentTier, int oldTier) override;
    void Stun(float time) override;

    bool IsOperating() const { return _isOperating; }
    bool IsSpinning() const { return _isSpinning; }
    float SpinSpeed() const { return _spinSpeed; }

private:
    void OnOpenAction(Animator& animator, const AnimationClip& clip, int frame);
    // Four darts in a cross, the first along the diagonal turned by `angle` radians.
    void FireDartsWithAngle(float angle);
    void CheckContacts();
    // The pillar's rotation in degrees, from 0 up to a full turn.
    float PillarRotation() const;
    void SetPillarScale(float scale);
    Routine Coroutine_Popup();

    Ref<Object> _pillar;
    Ref<Object> _blade;
    Ref<Object> _pillarTransform;

    float _spinDuration = 3.0f;
    bool _isDamaging = false;
    bool _isSpinning = false;
    bool _isOperating = false;
    float _spinDamagingSpeed = 500.0f;
    float _spinMaxSpeed = 1200.0f;
    float _spinAcceleration = 2600.0f;
    float _spinSpeed = 0.0f;
    float _targetSearchCooldown = 0.1f;
    float _targetSearchCooldownTimer = 0.0f;
    float _dartFireCooldown = 0.14f;
    float _dartFireCooldownTimer = 0.0f;
    float _waitTimer = 0.0f;
};

} // namespace kestrune
