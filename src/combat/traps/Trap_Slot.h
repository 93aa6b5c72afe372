#pragma once

#include "combat/traps/Trap.h"

namespace kestrune {

class Sprite;

// The fortune machine: the one trap fired by hand. A tap pulls its lever, the reels turn for a number of
// loops, and a weighted draw decides: lightning on everything in range, gold, experience, nothing, or, more
// likely the luckier it has been, an explosion that ends the machine.
class Trap_Slot : public Trap {
public:
    enum class ResultType { Explosion, Death, Lightning, BigCoin, SmallCoin, Experience, Nothing, Count };

    void Describe(Fields& fields) override;
    // Counts the reels' loops on every event frame, before the cycle's own handler.
    void OnInstallAction() override;
    void OnSkillAction(Animator& animator, const AnimationClip& clip, int frame) override;
    // Reloaded, its lamps run again.
    void OnSkillComplete(Animator& animator, const AnimationClip& clip) override;
    // Pulls the lever, when the machine is loaded.
    void OnClickAction(Vector2 position) override;

    // Sets the result that a draw from 0 to 999 gives with the current odds, and raises the odds where the
    // result says so.
    void DrawResult(int draw);
    // Pays the result out, then reloads.
    void ResolveResult();
    // Lightning on the first units in range.
    void ShotLightnings();

    ResultType Result() const { return _result; }
    float ExplosionOdd() const { return _explosionOdd; }
    float LoopCount() const { return _loopCount; }

private:
    void OnLoopAction(Animator& animator, const AnimationClip& clip, int frame);
    // The symbol drops into the machine's window.
    Routine Coroutine_ShowResult();
    Routine Coroutine_Reload();
    void PayExperience();

    ResultType _result = ResultType::Explosion;
    Ref<Sprite> _resultSprite;
    float _loopMax = 30.0f;
    float _resultWaitTime = 3.0f;
    float _explosionOdd = 5.0f;
    // Paid by the experience result.
    static constexpr int _expBonus = 500;
    float _loopCount = 0.0f;
};

} // namespace kestrune
