#include "ui/Tweens.h"

#include "engine/drawing/Sprite.h"
#include "engine/math/Math.h"
#include "engine/math/Random.h"
#include "engine/scene/Time.h"
#include "engine/text/TextMesh.h"

namespace kestrune::Tweens {
namespace {

// Runs `apply` with the eased value each frame for `duration` seconds, then once with the target.
template <class Target, class Apply>
Routine Ease(Ref<Target> target, float from, float to, float duration, Apply apply) {
    if (!target)
        co_return;
    for (float t = 0.0f; t < duration; t += Time::UnscaledDelta()) {
        apply(*target, Lerp(from, to, EaseOut(t / duration)));
        co_await NextFrame();
        if (!target)
            co_return;
    }
    apply(*target, to);
}

void SetScale(Object& object, float scale) {
    object.SetLocalScale(scale);
}

void SetScaleY(Object& object, float scale) {
    object.SetLocalScale({object.LocalScale().x, scale});
}

void SetSpriteAlpha(Sprite& sprite, float alpha) {
    sprite.SetAlpha(alpha);
}

void SetTextAlpha(TextMesh& text, float alpha) {
    text.SetAlpha(alpha);
}

} // namespace

Routine ScaleTo(Ref<Object> target, float scale, float duration) {
    const float from = target ? target->LocalScale().x : scale;
    return Ease(target, from, scale, duration, &SetScale);
}

Routine ScaleYTo(Ref<Object> target, float scale, float duration) {
    const float from = target ? target->LocalScale().y : scale;
    return Ease(target, from, scale, duration, &SetScaleY);
}

Routine FadeTo(Ref<Sprite> sprite, float alpha, float duration) {
    const float from = sprite ? sprite->Alpha() : alpha;
    return Ease(sprite, from, alpha, duration, &SetSpriteAlpha);
}

Routine FadeTo(Ref<TextMesh> text, float alpha, float duration) {
    const float from = text ? text->Alpha() : alpha;
    return Ease(text, from, alpha, duration, &SetTextAlpha);
}

void Shakes::Settle(Object& target) {
    if (running > 0)
        target.SetLocalPosition(origin);
    running = 0;
}

Routine Shake(Shakes* shakes, Ref<Object> target, float duration, float size) {
    if (shakes->running++ == 0)
        shakes->origin = target->LocalPosition();
    const double start = Time::RealNow();
    while (Time::RealNow() - start < static_cast<double>(duration)) {
        const float dx = Random::Range(-size, size);
        const float dy = Random::Range(-size, size);
        target->SetLocalPosition(shakes->origin + Vector2{dx, dy});
        co_await NextFrame();
    }
    if (--shakes->running == 0)
        target->SetLocalPosition(shakes->origin);
}

} // namespace kestrune::Tweens
