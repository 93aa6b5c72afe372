/*
 * Runs a scene change behind two sliding doors. Transition makes the doors from their template,
 * and DoTransition registers them with SceneChange and starts closing. The closing routine slams
 * the doors, lets them bounce, loads the target scene and calls Open. The opening routine then
 * fires the chains, slides the doors apart and destroys the object. All movement goes through
 * Coroutine_Slide, which works with the left door's positions and mirrors them for the right door.
 */
#include "ui/transitions/LoadingDoor.h"

#include "battle/effects/EffectManager.h"
#include "engine/drawing/Sprite.h"
#include "engine/math/Math.h"
#include "engine/math/Random.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/sound/Sound.h"
#include "engine/system/Screen.h"
#include "ui/transitions/SceneChange.h"

#include <cmath>

namespace kestrune {
namespace {

constexpr std::string_view TemplateName = "Prefab/UI/Loading Transition/LoadingTransition";
constexpr int ChainCount = 8;
// The first half of the chains strikes the left door, the rest the right one.
constexpr int FirstRightChain = 4;

constexpr float LoadedWait = 0.25f;
constexpr float ChainsWait = 0.2f;
constexpr float ChainGapMin = 0.04f;
constexpr float ChainGapMax = 0.05f;

// Where a left chain starts, off the screen's left edge, and where it aims, on the seam.
constexpr float ChainStartXMin = -3.5f;
constexpr float ChainStartXMax = -3.0f;
constexpr float ChainStartYMax = 1.6f;
constexpr float ChainTargetXMin = -0.02f;
constexpr float ChainTargetXMax = 0.05f;
constexpr float ChainTargetYMax = 1.2f;

constexpr float ChainVolume = 0.3f;
constexpr float CloseChainPitch = 1.6f;
constexpr float SlamVolume = 0.2f;
constexpr float PuffVolume = 0.15f;
constexpr float PuffPitchMin = 0.7f;
constexpr float PuffPitchMax = 1.0f;

// The sparks that the doors strike from the floor as they slide open.
constexpr float FirstSparkInterval = 0.01f;
constexpr float SparkIntervalMin = 0.01f;
constexpr float SparkIntervalMax = 0.02f;
constexpr float SparkSeamOffset = 0.05f;
// Half the base screen below the centre: the doors' bottom edge.
constexpr float SparkFloorY = -1.35f;
constexpr float SparkForce = 3.0f;

// Starts slowly and ends at full speed: half the time covers 1 - cos(45 degrees), about 0.29 of
// the way.
float EaseInQuarter(float fraction) {
    return 1.0f - std::cos(fraction * Pi / 2.0f);
}

// The reverse, fast at first and slowing to a stop: half the time covers about 0.71 of the way.
float EaseOutQuarter(float fraction) {
    return std::sin(fraction * Pi / 2.0f);
}

} // namespace

void LoadingDoor::Describe(Fields& fields) {
    fields.Add("_doorLeft", _doorLeft);
    fields.Add("_doorRight", _doorRight);
    fields.Add("_doorLeftClosedPosition", _doorLeftClosedPosition);
    fields.Add("_doorRightClosedPosition", _doorRightClosedPosition);
    fields.Add("_doorLeftOpenPosition", _doorLeftOpenPosition);
    fields.Add("_doorRightOpenPosition", _doorRightOpenPosition);
    fields.Add("_chainPrefab", _chainPrefab);
    fields.Add("_frictionSparkParticleSystem", _frictionSparkParticleSystem);
    fields.Add("_impactParticleSystem", _impactParticleSystem);
    fields.Add("_doorOpenDuration", _doorOpenDuration);
    fields.Add("_doorOpenWaitDelay", _doorOpenWaitDelay);
    fields.Add("_doorCloseDuration", _doorCloseDuration);
    fields.Add("_doorBounceDuration", _doorBounceDuration);
    fields.Add("_doorBounceDistance", _doorBounceDistance);
}

void LoadingDoor::Wake() {
    // Nothing here clears this reference; IsShowing turns false because the doors destroy
    // themselves at the end of Coroutine_Open.
    _showing = this;
    AdjustResolution();
}

void LoadingDoor::Transition(std::string_view sceneName) {
    // Tested before the template is instantiated, so a refused request leaves no idle doors
    // behind. DoTransition tests again because it can also be called directly.
    if (SceneChange::IsPending())
        return;
    Template::Load(TemplateName).Instantiate().Get<LoadingDoor>()->DoTransition(sceneName);
}

void LoadingDoor::DoTransition(std::string_view sceneName) {
    if (SceneChange::IsPending())
        return;
    SceneChange::Begin(*this);
    // Copied into a string of its own, since the caller's text need not live until Coroutine_Close
    // reads the name after the slam and the bounce.
    _targetSceneName = sceneName;
    Close();
}

void LoadingDoor::Close() {
    _doorLeft->Owner().SetLocalPosition(_doorLeftOpenPosition, 0.0f);
    _doorRight->Owner().SetLocalPosition(_doorRightOpenPosition, 0.0f);
    StartRoutine("Coroutine_Close", Coroutine_Close());
}

void LoadingDoor::Open() {
    _doorLeft->Owner().SetLocalPosition(_doorLeftClosedPosition, 0.0f);
    _doorRight->Owner().SetLocalPosition(_doorRightClosedPosition, 0.0f);
    StartRoutine("Coroutine_Open", Coroutine_Open());
}

void LoadingDoor::ClearGame() {
    SceneChange::ClearSceneState();
}

void LoadingDoor::AdjustResolution() {
    // Only a screen taller than the base one needs more: the doors are drawn wide enough for any wider one.
    const float width = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::BaseWidth);
    const float height = static_cast<float>(Screen::Height()) / static_cast<float>(Screen::BaseHeight);
    // Dividing by the smaller ratio makes one of a and b equal to 1. A screen twice as wide and
    // three times as tall as the base gives a = 1 and b = 1.5, so half a base height is missing
    // and the doors are scaled by 1.5.
    const float pixelsPerBase = std::min(width, height);
    const float a = width / pixelsPerBase;
    const float b = height / pixelsPerBase;
    if (b <= a)
        return;
    int extraHeight = static_cast<int>(std::ceil((b - a) * static_cast<float>(Screen::BaseHeight)));
    // Rounds an odd number up to the next even one, 45 to 46, so that the extra rows split equally
    // between top and bottom.
    extraHeight += extraHeight % 2;
    if (extraHeight > 0)
        Owner().SetLocalScale(Owner().LocalScale() * (1.0f + static_cast<float>(extraHeight) /
                                                                 static_cast<float>(Screen::BaseHeight)));
}

void LoadingDoor::PlaceDoors(Vector2 leftPosition) {
    _doorLeft->Owner().SetLocalPosition(leftPosition, 0.0f);
    // Both coordinates are negated, so the right door's own open and closed positions count only
    // for the placement in Close and Open. They must be the negatives of the left door's, or the
    // right door jumps when a slide begins.
    _doorRight->Owner().SetLocalPosition(-leftPosition, 0.0f);
}

Routine LoadingDoor::Coroutine_Slide(Vector2 from, Vector2 to, float duration, bool easesIn) {
    for (float time = 0.0f; time < duration;) {
        // Capped at the duration, so the fraction ends at 1 and a long frame cannot carry the
        // doors past their goal.
        time = std::min(time + Time::UnscaledDelta(), duration);
        const float fraction = time / duration;
        PlaceDoors(from + (to - from) * (easesIn ? EaseInQuarter(fraction) : EaseOutQuarter(fraction)));
        if (_isSparking)
            StrikeSparks();
        co_await NextFrame();
    }
    // Also places the doors when the duration is zero: the loop is then skipped, and with it the
    // division by the duration.
    PlaceDoors(to);
}

Routine LoadingDoor::Coroutine_Close() {
    Sound::Play("UI_Chain", ChainVolume, CloseChainPitch);
    auto slam = Coroutine_Slide(_doorLeftOpenPosition, _doorLeftClosedPosition, _doorCloseDuration, true);
    co_await std::move(slam);

    // The doors lie over the whole screen, so their sounds are heard in full wherever the map's camera is.
    Sound::Play("woodsmash1", SlamVolume, 1.0f);
    // Away from the seam for the left door, and mirrored for the right one. Easing out to this
    // point and in on the way back makes the doors slow down before they turn and speed up until
    // they meet again.
    const Vector2 rebound{_doorLeftClosedPosition.x - _doorBounceDistance, _doorLeftClosedPosition.y};
    auto out = Coroutine_Slide(_doorLeft->Owner().LocalPosition(), rebound, _doorBounceDuration, false);
    co_await std::move(out);
    auto back = Coroutine_Slide(rebound, _doorLeftClosedPosition, _doorBounceDuration, true);
    co_await std::move(back);

    Sound::Play("puff", PuffVolume, Random::Range(PuffPitchMin, PuffPitchMax));
    // The bounce is over and the doors are shut again, so the old scene is cleared and replaced
    // out of sight.
    ClearGame();
    SceneChange::Load(_targetSceneName);
    co_await Wait(LoadedWait);
    Open();
}

Routine LoadingDoor::Coroutine_Open() {
    co_await Wait(ChainsWait);
    for (int i = 0; i < ChainCount; ++i) {
        const bool isFlipped = i >= FirstRightChain;
        const Ref door = isFlipped ? _doorRight : _doorLeft;
        // Made a child of the door it strikes, so that the hook travels along when the doors slide
        // open.
        Object& chainObject = _chainPrefab->Instantiate(&door->Owner());
        chainObject.SetActive(false);
        const float startX = Random::Range(ChainStartXMin, ChainStartXMax);
        const float startY = Random::Range(-ChainStartYMax, ChainStartYMax);
        const float targetX = Random::Range(ChainTargetXMin, ChainTargetXMax);
        const float targetY = Random::Range(-ChainTargetYMax, ChainTargetYMax);
        // Mirrors a right chain through the origin: a start of (-3.2, 1.0) becomes (3.2, -1.0),
        // and a target of (0.03, -0.5) becomes (-0.03, 0.5).
        const float side = isFlipped ? -1.0f : 1.0f;
        chainObject.Get<LoadingChain>()->Launch(Vector2{startX, startY} * side,
                                                Vector2{targetX, targetY} * side, isFlipped);
        // Also runs after the last chain, so the eight gaps add at least 0.32 seconds before the
        // wait for the doors begins.
        co_await Wait(Random::Range(ChainGapMin, ChainGapMax));
    }
    co_await Wait(_doorOpenWaitDelay);

    Sound::Play("UI_Chain", ChainVolume, 1.0f);
    _sparkTimer = 0.0f;
    _sparkInterval = FirstSparkInterval;
    // Set only around this slide, which keeps the slam and the bounce free of sparks although they
    // use the same routine.
    _isSparking = true;
    auto open =
        Coroutine_Slide(_doorLeft->Owner().LocalPosition(), _doorLeftOpenPosition, _doorOpenDuration, true);
    co_await std::move(open);
    _isSparking = false;
    Owner().Destroy();
}

// Called once per frame of the opening slide and strikes at most one pair of bursts each time. At
// 60 frames a second a frame lasts about 0.017 seconds, so an interval of 0.01 is met by the next
// frame and one of 0.02 takes two.
void LoadingDoor::StrikeSparks() {
    _sparkTimer += Time::UnscaledDelta();
    if (_sparkTimer <= _sparkInterval)
        return;
    _sparkTimer = 0.0f;
    _sparkInterval = Random::Range(SparkIntervalMin, SparkIntervalMax);

    // Where the bottom of the seam lies, also on a screen for which the doors were enlarged.
    const float seamX = _doorLeft->Owner().LocalPosition().x;
    const Transform& place = Owner().WorldTransform();
    // The left door's x falls below zero as the doors part. At -0.4 the bursts lie at -0.45 and
    // 0.45, before the transition's own scale and position are applied.
    const Vector2 left = place.Apply({seamX - SparkSeamOffset, SparkFloorY});
    const Vector2 right = place.Apply({SparkSeamOffset - seamX, SparkFloorY});
    const float leftX = Random::Range(0.0f, 1.0f);
    const float leftY = Random::Range(0.0f, 1.0f);
    const int leftCount = Random::Range(1, 3);
    EffectManager::SpawnUIDoorSlideSpark(left, SparkForce, {leftX, leftY}, leftCount, true);
    // The x range is the negative of the left burst's, so the two bursts mirror each other across
    // the gap.
    const float rightX = Random::Range(-1.0f, 0.0f);
    const float rightY = Random::Range(0.0f, 1.0f);
    const int rightCount = Random::Range(1, 3);
    EffectManager::SpawnUIDoorSlideSpark(right, SparkForce, {rightX, rightY}, rightCount, true);
}

} // namespace kestrune
