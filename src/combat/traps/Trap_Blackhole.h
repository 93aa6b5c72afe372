#pragma once

#include "combat/traps/Trap.h"

namespace kestrune {

// A pit of darkness that pulls everyone in its range toward its centre for a few seconds, under a
// flickering light. At tier 3 the pull ends by slamming the heap across the centre.
class Trap_Blackhole : public Trap {
public:
    void Describe(Fields& fields) override;
    void Start() override;
    void OnSkillAction(Animator& animator, const AnimationClip& clip, int frame) override;
    void OnTierChanged(int currentTier, int oldTier) override;
    void Stun(float time) override;

    float PullForcePerSecond() const { return _pullForcePerSecond; }
    float PullDuration() const { return _pullDuration; }

private:
    void ShowLight(bool isShown);
    void SetLightScale(float scale);
    Routine Coroutine_Pull();
    Routine Coroutine_Flash();
    Routine Coroutine_ExplosiveFlash();

    Ref<Sprite> _lightSprite;
    float _pullForcePerSecond = 200.0f;
    float _pullDuration = 2.0f;
    float _blackholeSizeScale = 1.0f;
};

} // namespace kestrune
