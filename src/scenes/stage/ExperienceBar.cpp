/*
 * Shows experience as a bar whose contents slide sideways, with three motions kept on separate
 * objects. The whole bar rises once after Wake, the parent of the contents moves with the fill
 * ratio, and the layers flow on each Update. FillTo animates from the current ratio and returns
 * the routine's handle. Each step of a fill goes through SetValue, which keeps _currentFillRatio
 * equal to what is shown.
 */
#include "scenes/stage/ExperienceBar.h"

#include "engine/math/Math.h"
#include "engine/scene/Time.h"
#include "engine/text/Format.h"
#include "engine/text/TextMesh.h"

namespace kestrune {
namespace {

constexpr std::string_view FillRoutine = "Coroutine_Fill";
// The bar rises this far into its place when the scene starts, in this long.
constexpr float ShowRise = 0.2f;
constexpr float ShowTime = 1.0f;

} // namespace

void ExperienceBar::Describe(Fields& fields) {
    fields.Add("_transform", _transform);
    fields.Add("_maskRight", _maskRight);
    fields.Add("_barContentsParentTransform", _barContentsParentTransform);
    fields.Add("_barContentsBaseTransform", _layers[0]);
    fields.Add("_barContentsFlowTransform", _layers[1]);
    fields.Add("_barContentsParticle1Transform", _layers[2]);
    fields.Add("_barContentsParticle2Transform", _layers[3]);
    fields.Add("_expTexts", _expTexts);
    fields.Add("_barLength", _barLength);
}

void ExperienceBar::Wake() {
    StartRoutine(Coroutine_Show());
    SetValue(0.0f);
}

void ExperienceBar::Update() {
    // Each layer jumps back by half the bar's length once it has flowed that far, so the liquid never ends.
    const float halfLength = _barLength * 0.5f;
    for (size_t i = 0; i < _layers.size(); ++i) {
        if (!_layers[i])
            continue;
        Object& layer = *_layers[i];
        Vector2 position = layer.LocalPosition();
        position.x += LayerSpeeds[i] * Time::Delta();
        // Subtracting keeps the overshoot, so the flow does not stutter: with a half length of
        // 1.0, a layer at 1.03 goes on from 0.03.
        if (position.x > halfLength)
            position.x -= halfLength;
        layer.SetLocalPosition(position);
    }
}

RoutineHandle ExperienceBar::FillTo(float targetRatio) {
    _fillTarget = targetRatio;
    return StartRoutine(FillRoutine, Coroutine_Fill());
}

// Jumps to the ratio at once and leaves the text alone, which SetEXPText writes.
void ExperienceBar::SetValue(float ratio) {
    _currentFillRatio = ratio;
    if (_barContentsParentTransform)
        _barContentsParentTransform->SetLocalPosition({ContentsX(ratio), ContentsY}, ContentsZ);
}

void ExperienceBar::SetEXPText(int currentValue) {
    const std::string text = Format("{0} / {1}", currentValue, _levelUpEXP);
    for (const Ref<TextMesh>& mesh : _expTexts) {
        if (mesh)
            mesh->SetText(text);
    }
}

// Changes just the alpha, so the hidden text is still kept up to date by a fill.
void ExperienceBar::OnToggleHover(bool show) {
    for (const Ref<TextMesh>& mesh : _expTexts) {
        if (mesh)
            mesh->SetAlpha(show ? 1.0f : 0.0f);
    }
}

Routine ExperienceBar::Coroutine_Show() {
    Object& bar = _transform ? *_transform : Owner();
    const Vector2 start = bar.LocalPosition();
    const Vector2 target = start + Vector2{0.0f, ShowRise};
    for (float t = 0.0f; t < ShowTime;) {
        t += Time::Delta();
        // The last step can pass the end, say from 0.99 to 1.01, and the clamp holds it at the
        // target.
        bar.SetLocalPosition(Lerp(start, target, EaseOut(Clamp01(t / ShowTime))));
        co_await NextFrame();
    }
}

Routine ExperienceBar::Coroutine_Fill() {
    const float startRatio = _currentFillRatio;
    const float target = _fillTarget;
    // The bar only ever fills upwards. Leaving on an equal target also avoids a division by a zero
    // duration below.
    if (target <= startRatio)
        co_return;
    // The time grows with the distance, so the speed is constant: from 0.25 to 0.75 takes half of
    // FullFillTime.
    const float duration = (target - startRatio) * FullFillTime;
    for (float t = 0.0f;;) {
        // Capping t makes the last step reach the target itself.
        t = std::min(t + Time::Delta(), duration);
        const float ratio = startRatio + (target - startRatio) * t / duration;
        SetValue(ratio);
        SetEXPText(static_cast<int>(ratio * static_cast<float>(_levelUpEXP)));
        co_await NextFrame();
        // Tested after the wait, so the finished bar gets its frame before the routine ends.
        if (t >= duration)
            break;
    }
}

} // namespace kestrune
