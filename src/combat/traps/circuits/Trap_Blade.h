#pragma once

#include "combat/traps/circuits/Trap_Circuit.h"

namespace kestrune {

// A blade that swings out of the wall across the floor in front of it whenever a signal reaches it. Each
// swing blunts it a little; it sharpens again while it rests.
class Trap_Blade : public Trap_Circuit {
public:
    void Describe(Fields& fields) override;
    void Update() override;
    // Passes the signal on like any circuit, and swings.
    bool CircuitAction(CircuitSignalList signal) override;
    // Swings at once, reloaded or not; nothing while a swing is under way or while it is stunned.
    void OnClickAction(Vector2 position) override;
    void OnSkillAction(Animator& animator, const AnimationClip& clip, int frame) override;

    // Taken off the damage of each hit.
    float DamagePenalty() const { return _damagePenalty; }

private:
    float _damagePenalty = 0.0f;
    float _damageRegainTimer = 0.0f;
    // A resting blade sharpens again by one step each interval.
    static constexpr float _damageRegainInterval = 1.0f;
};

} // namespace kestrune
