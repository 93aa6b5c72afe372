/*
 * Animates the effects that sit on a trap while it is stunned or its reload is hurried. Start
 * gives every spark sprite an endless routine of its own, which shows it at a new angle, flickers
 * through pictures and hides it for a rest. The routines share _lastAngle, through which
 * ChooseAngle keeps a new spark away from the others. Both Updates poll the trap and destroy the
 * effect's object, so the parent trap has to be set before the first Update.
 */
#include "battle/effects/objects/TrapEffect.h"

#include "engine/drawing/Atlas.h"
#include "engine/drawing/Sprite.h"
#include "engine/math/Math.h"
#include "engine/math/Random.h"
#include "engine/scene/Time.h"
#include "engine/text/Format.h"

#include <cmath>

namespace kestrune {
namespace {

constexpr float TwoPi = 2.0f * Pi;
// Sparks keep this far apart around the trap, as far as the draws allow.
constexpr float SparkSpacing = Pi / 3.0f;
constexpr int AngleRedraws = 15;
constexpr float FirstDelayMax = 0.6f;
constexpr float SparkDistanceMin = 0.05f;
constexpr float SparkDistanceMax = 0.07f;
constexpr float SparkScaleMin = 0.75f;
constexpr float SparkScaleMax = 1.1f;
constexpr int SparkFramesMin = 5;
constexpr int SparkFramesMax = 8;
constexpr float SparkFrameTime = 0.06f;
constexpr float RestMin = 0.5f;
constexpr float RestMax = 0.8f;
// Degrees a second; the small gear turns the other way.
constexpr float GearSpeed = 200.0f;

Vector2 SparkScale() {
    const float x = Random::Range(SparkScaleMin, SparkScaleMax);
    const float y = Random::Range(SparkScaleMin, SparkScaleMax);
    return {x, y};
}

} // namespace

void Effect_TrapStun::Start() {
    for (size_t i = 0; i < _pictures.size(); ++i)
        _pictures[i] = Atlas::Require(Format("trap_stun_spark_{0:D2}", i));
    // Sized before any routine starts, since each writes its own slot and ChooseAngle reads them
    // all. A spark not yet shown counts as lying at angle 0.
    _lastAngle.assign(_sprites.size(), 0.0f);
    for (size_t i = 0; i < _sprites.size(); ++i) {
        if (Sprite* const sprite = _sprites[i].Get())
            sprite->SetEnabled(false);
        StartRoutine(Coroutine_Spark(i));
    }
}

void Effect_TrapStun::Update() {
    const Trap* const trap = _parentTrap.Get();
    if (!trap || !trap->IsStun())
        Owner().Destroy();
}

// Tests up to 15 draws and returns a 16th untested. The limit is needed because each stored angle
// blocks a third of the circle, so three evenly spread ones leave practically no room. The spark's
// own last angle is among them, which moves it to a new place.
float Effect_TrapStun::ChooseAngle() {
    float angle = Random::Range(0.0f, TwoPi);
    for (int draw = 0; draw < AngleRedraws; ++draw) {
        bool isClose = false;
        for (const float stored : _lastAngle) {
            // The difference folded into [-pi, pi], so that angles on either side of 0 count as close too.
            if (std::abs(std::remainder(stored - angle, TwoPi)) < SparkSpacing) {
                isClose = true;
                break;
            }
        }
        if (!isClose)
            return angle;
        angle = Random::Range(0.0f, TwoPi);
    }
    return angle;
}

Routine Effect_TrapStun::Coroutine_Spark(size_t index) {
    co_await Wait(Random::Range(0.0f, FirstDelayMax));
    for (;;) {
        // Looked up anew each round, as the sprite may have gone during the rest; an empty slot
        // ends the routine.
        Sprite* const sprite = _sprites[index].Get();
        if (!sprite)
            co_return;
        sprite->SetEnabled(true);
        const float angle = ChooseAngle();
        // Stored before the next wait, so a spark that wakes meanwhile already keeps clear of it.
        _lastAngle[index] = angle;
        Object& spark = sprite->Owner();
        const float distance = Random::Range(SparkDistanceMin, SparkDistanceMax);
        spark.SetLocalPosition(Vector2{std::cos(angle), std::sin(angle)} * distance);
        spark.SetLocalRotation(Random::Range(0.0f, 360.0f));
        spark.SetLocalScale(SparkScale());
        const int frames = Random::Range(SparkFramesMin, SparkFramesMax);
        for (int frame = 0; frame < frames; ++frame) {
            sprite->SetPicture(_pictures[static_cast<size_t>(Random::Range(0, SparkPictures))]);
            spark.SetLocalScale(SparkScale());
            co_await Wait(SparkFrameTime);
        }
        sprite->SetEnabled(false);
        co_await Wait(Random::Range(RestMin, RestMax));
    }
}

void Effect_Boost::Update() {
    const Trap* const trap = _parentTrap.Get();
    // An exact comparison: the gears go when the multiplier is precisely 1, and a value such as
    // 0.99 keeps them turning.
    const bool isOver = !trap || trap->CooldownMultiplier() == 1.0f;
    // The gears turn also in the update that removes them.
    const float turn = GearSpeed * Time::Delta();
    if (Object* const gear = _largeGear.Get())
        gear->SetLocalRotation(gear->LocalRotation() + turn);
    if (Object* const gear = _smallGear.Get())
        gear->SetLocalRotation(gear->LocalRotation() - turn);
    if (isOver)
        Owner().Destroy();
}

} // namespace kestrune
