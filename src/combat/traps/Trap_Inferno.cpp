/*
 * Turns one animation event into a timed stream: OnSkillAction starts a named coroutine that
 * throws three flames a volley from slightly varied points across the muzzle. The tier sets the
 * number of volleys and the kind of flame, and Stun ends the stream by that same name.
 */
#include "combat/traps/Trap_Inferno.h"

#include "engine/math/Random.h"

namespace kestrune {
namespace {

constexpr float MuzzleY = -0.1f;
constexpr float FlameSpread = 30.0f;
constexpr float VolleyInterval = 0.05f;
constexpr int LongStreamTier = 3;
constexpr int LongStreamTicks = 22;
constexpr int SpreadingTier = 4;

} // namespace

void Trap_Inferno::Describe(Fields& fields) {
    Trap::Describe(fields);
    fields.Add("_tickCount", _tickCount);
}

void Trap_Inferno::Load() {
    PlayAnimation("Load");
}

void Trap_Inferno::OnSkillAction(Animator& /*animator*/, const AnimationClip& /*clip*/, int /*frame*/) {
    StartRoutine("Coroutine_Fire", Coroutine_Fire());
}

// The count is copied at the start, so a tier change does not alter a stream under way, but the
// flame kind is read anew for each volley. Ten volleys give 30 flames in about half a second, 22
// give 66 in about 1.1.
Routine Trap_Inferno::Coroutine_Fire() {
    const int volleys = _tickCount;
    for (int volley = 0; volley < volleys; ++volley) {
        const ProjectileType kind =
            _tier == SpreadingTier ? ProjectileType::FlameSpread : ProjectileType::Flame;
        // The flames hurt only through the burn they give, so the trap's damage is not handed on.
        const float left = Random::Range(-0.1f, 0.0f);
        CreateProjectileWithPool({left, MuzzleY}, kind, _damageSourceIndex, FlameSpread);
        const float middle = Random::Range(-0.05f, 0.05f);
        CreateProjectileWithPool({middle, MuzzleY}, kind, _damageSourceIndex, FlameSpread);
        const float right = Random::Range(0.0f, 0.1f);
        CreateProjectileWithPool({right, MuzzleY}, kind, _damageSourceIndex, FlameSpread);
        co_await Wait(VolleyInterval);
    }
}

void Trap_Inferno::OnTierChanged(int currentTier, int /*oldTier*/) {
    if (currentTier == LongStreamTier)
        _tickCount = LongStreamTicks;
}

void Trap_Inferno::Stun(float time) {
    Trap::Stun(time);
    StopRoutine("Coroutine_Fire");
}

} // namespace kestrune
