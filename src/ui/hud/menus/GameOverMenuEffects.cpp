/*
 * Plays the small animations of the result window: gems, buttons and runes popping in, a burst of
 * scale on an object, the panel's shake and its closing shrink. Each is a routine that advances a
 * timer once a frame and ends by writing the exact resting scale, so that a long or short last
 * frame leaves no remainder. The gem sequence drives the others most: it starts a gem routine at
 * fixed intervals, each gem ends in smoke, sound and a shake, and a flag reports when the row is
 * done. All but the closing shrink run on unscaled time, so a slowed or stopped battle does not
 * hold them back.
 */
#include "ui/hud/menus/GameOverMenu.h"

#include "battle/effects/EffectManager.h"
#include "core/GameConstants.h"
#include "core/data/CampaignData.h"
#include "core/text/TextManager.h"
#include "engine/animation/Animator.h"
#include "engine/drawing/Sprite.h"
#include "engine/math/Math.h"
#include "engine/scene/Time.h"
#include "engine/text/Format.h"
#include "engine/text/TextMesh.h"

#include <algorithm>

namespace kestrune {
namespace {

// Seconds from one gem's start to the next: 0.4 for exactly two gems, 0.19 for any other count.
// Both are longer than PopTime, so at ordinary frame rates a gem has landed before the next one
// starts.
constexpr float TwoGemInterval = 0.4f;
constexpr float GemInterval = 0.19f;
constexpr int PerfectGemCount = 3;

// A pop-in falls from eight times its size in a tenth of a second.
constexpr float PopScale = 8.0f;
constexpr float PopTime = 0.1f;
// The buttons are laid out for this scale.
constexpr float ButtonScale = 2.0f;

constexpr int SmokeSortingOrder = 231;
constexpr int FlashSortingOrder = 233;
constexpr int GemSmokeCount = 8;
constexpr float GemSmokeSpread = 0.02f;
constexpr float GemSmokeMinForce = 0.4f;
constexpr float GemSmokeMaxForce = 0.8f;
constexpr float GemSmokeScale = 0.3f;
constexpr int ButtonSmokeCount = 11;
constexpr float ButtonSmokeSpread = 0.24f;
constexpr float ButtonSmokeMinForce = 0.4f;
constexpr float ButtonSmokeMaxForce = 1.0f;
constexpr float ButtonSmokeScale = 0.6f;
constexpr std::string_view ButtonFlashSprite = "hud_nextwavebutton_flash";
constexpr Vector2 ButtonFlashScale{0.8f, 1.2f};
constexpr float ImpactShakeTime = 0.1f;
constexpr float ImpactShakeSize = 0.02f;

// Each further rune raises the pitch of its sound by this much: index 0 plays at 1.0, index 2 at
// 1.14.
constexpr float RunePitchStep = 0.07f;
constexpr float RuneOvershoot = 1.2f;
constexpr float RunePopTime = 0.1f;
constexpr float RuneCaptionTime = 1.0f;
constexpr float RuneCaptionRise = 0.2f;

constexpr float ExplosionTime = 0.2f;
// Scale a second of scaled time by which the panel shrinks away.
constexpr float HideSpeed = 15.0f;

} // namespace

// A null target is dropped here, because the routine uses its target without a check.
void GameOverMenu::ScaleExplosion(Object* target, float targetScale) {
    if (target)
        StartRoutine("Coroutine_ScaleExplosion", Coroutine_ScaleExplosion(target, targetScale));
}

Routine GameOverMenu::Coroutine_StartShowGemSequence(float delay) {
    co_await Coroutine_WaitFixedTime(delay);
    const float interval = _gemCount == 2 ? TwoGemInterval : GemInterval;
    RoutineHandle lastGem;
    for (int index = 0; index < _gemCount; ++index) {
        lastGem = StartRoutine(Coroutine_ShowGem(index));
        co_await Coroutine_WaitFixedTime(interval);
    }
    // The handle is set only when a gem was started, hence the test. With three gems the starts
    // lie at 0, 0.19 and 0.38 s after the delay, the loop ends near 0.57 s, and the extra interval
    // puts the row's finish near 0.76 s.
    if (_gemCount > 0) {
        co_await lastGem;
        co_await Coroutine_WaitFixedTime(interval);
    }
    // Only a full row gets the animation and the sound. It comes after the last gem's landing, so
    // it does not cut into a pop-in.
    if (_gemCount == PerfectGemCount) {
        for (const Ref<Animator>& animator : _gemAnimator) {
            if (animator)
                animator->Play();
        }
        GameConstants::PlaySFX("excellent");
    }
    // Set for every count, zero included; a run without gems reaches it right after the delay.
    _gemShowFinished = true;
}

Routine GameOverMenu::Coroutine_ShowGem(int index) {
    // The index must lie within _gemSprites; nothing checks it here, so the gem count may not
    // exceed the sprites the template supplies.
    Sprite& gem = *_gemSprites[static_cast<size_t>(index)];
    Object& gemObject = gem.Owner();
    gemObject.SetActive(true);
    gemObject.SetLocalScale(PopScale);
    gem.SetColor(Color::White.WithAlpha(0.0f));
    // The timer moves before the first draw, so the first visible frame is already below full
    // size. The end test follows the wait, which gives the last computed step a frame of its own.
    // Scale and alpha share one curve value: at 0.5 the gem is at 4.5 times its size and half
    // opaque.
    for (float t = 0.0f;;) {
        t += Time::UnscaledDelta();
        const float a = PopCurve(t / PopTime);
        gemObject.SetLocalScale(PopScale - (PopScale - 1.0f) * a);
        gem.SetAlpha(a);
        co_await NextFrame();
        if (t >= PopTime)
            break;
    }
    // The curve ends a hair short of 1; a gem at its exact size stays crisp.
    gemObject.SetLocalScale(1.0f);
    gem.SetAlpha(1.0f);
    EffectManager::SpawnUISmokeBurst(gemObject.WorldPosition(), {GemSmokeSpread, GemSmokeSpread},
                                     GemSmokeCount, GemSmokeMinForce, GemSmokeMaxForce, SmokeSortingOrder,
                                     GemSmokeScale);
    GameConstants::PlaySFX("UI_GemImpact");
    StartRoutine(Coroutine_Shake(ImpactShakeTime, ImpactShakeSize));
}

Routine GameOverMenu::Coroutine_ShowButton(Ref<Object> button) {
    if (!button)
        co_return;
    button->SetActive(true);
    button->SetLocalScale(PopScale);
    for (float t = 0.0f;;) {
        // Capped at PopTime, so the curve is never asked for a point past its end, and the scale
        // runs from 8 down to 2 rather than to 1 as a gem's does.
        t = std::min(t + Time::UnscaledDelta(), PopTime);
        button->SetLocalScale(PopScale - (PopScale - ButtonScale) * PopCurve(t / PopTime));
        co_await NextFrame();
        if (t >= PopTime)
            break;
    }
    button->SetLocalScale(ButtonScale);
    const Vector2 center = button->WorldPosition();
    EffectManager::SpawnUISmokeBurst(center, {ButtonSmokeSpread, ButtonSmokeSpread}, ButtonSmokeCount,
                                     ButtonSmokeMinForce, ButtonSmokeMaxForce, SmokeSortingOrder,
                                     ButtonSmokeScale);
    EffectManager::SpawnUIFlasher(center, ButtonFlashSprite, ButtonFlashScale, FlashSortingOrder);
    GameConstants::PlaySFX("boulder_smash");
    StartRoutine(Coroutine_Shake(ImpactShakeTime, ImpactShakeSize));
}

Routine GameOverMenu::Coroutine_ShowRuneSprite(const DifficultyData* data, int index) {
    GameConstants::PlaySFX("shaker", 1.0f + RunePitchStep * static_cast<float>(index));
    Sprite& rune = *_runeSprites[static_cast<size_t>(index)];
    Object& runeObject = rune.Owner();
    runeObject.SetActive(true);
    rune.SetPicture(data->Icon);
    runeObject.SetLocalScale(0.0f);
    // Two legs of 0.1 s each: from nothing up to 1.2, then back to 1. The timer starts at zero, so
    // the rune's first frame is drawn at scale 0.
    for (float t = 0.0f; t < RunePopTime; t += Time::UnscaledDelta()) {
        runeObject.SetLocalScale(RuneOvershoot * PopCurve(t / RunePopTime));
        co_await NextFrame();
    }
    for (float t = 0.0f; t < RunePopTime; t += Time::UnscaledDelta()) {
        runeObject.SetLocalScale(RuneOvershoot - (RuneOvershoot - 1.0f) * PopCurve(t / RunePopTime));
        co_await NextFrame();
    }
    runeObject.SetLocalScale(1.0f);
}

Routine GameOverMenu::Coroutine_ShowRuneText(const DifficultyData* data, int index) {
    TextMesh& caption = *_runeTexts[static_cast<size_t>(index)];
    Object& captionObject = caption.Owner();
    captionObject.SetActive(true);
    caption.SetText(Format("{0} x{1:F2}", TextManager::GetText(data->Name), data->EXPMultiplier));
    for (float t = 0.0f; t < RuneCaptionTime; t += Time::UnscaledDelta()) {
        // A share of the frame's length, added to wherever the caption stands, so it climbs about
        // 0.2 units over its second at any frame rate.
        const float rise = RuneCaptionRise * Time::UnscaledDelta();
        captionObject.SetLocalPosition(captionObject.LocalPosition() + Vector2{0.0f, rise});
        co_await NextFrame();
    }
    captionObject.SetActive(false);
}

Routine GameOverMenu::Coroutine_ScaleExplosion(Ref<Object> target, float scale) {
    target->SetActive(true);
    // Read before the jump to the new scale, since this is the size the target returns to. With an
    // initial 1 and a scale of 3, the target jumps to 3 and falls back to 1 within 0.2 s.
    const float initial = target->LocalScale().x;
    target->SetLocalScale(scale);
    for (float t = 0.0f; t < ExplosionTime; t += Time::UnscaledDelta()) {
        target->SetLocalScale(scale + (initial - scale) * PopCurve(t / ExplosionTime));
        co_await NextFrame();
    }
    target->SetLocalScale(initial);
}

Routine GameOverMenu::Coroutine_Shake(float duration, float size) {
    // Hands back the tween's own routine. The shared _shakes record is what lets a gem's shake
    // overlap a button's without the panel drifting.
    return Tweens::Shake(&_shakes, _windowTransform, duration, size);
}

Routine GameOverMenu::Coroutine_WaitFixedTime(float time) {
    // Waits whole frames: 0.19 s at 0.05 s a frame takes four. Zero or a negative time returns
    // without giving up a frame.
    while (time > 0.0f) {
        time -= Time::UnscaledDelta();
        co_await NextFrame();
    }
}

Routine GameOverMenu::Coroutine_Hide() {
    for (float scale = 1.0f;;) {
        // At speed 15 the panel is gone after about 0.067 s of scaled time. The floor at zero
        // keeps a long frame from turning the scale negative, which would show the panel mirrored.
        scale -= HideSpeed * Time::Delta();
        _windowTransform->SetLocalScale(std::max(scale, 0.0f));
        co_await NextFrame();
        if (scale <= 0.0f)
            break;
    }
    Owner().SetActive(false);
}

} // namespace kestrune
