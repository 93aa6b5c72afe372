/*
 * Eases scales and alphas, slides boards and jolts objects, each as a coroutine that takes one
 * step a frame. The scale and fade helpers read the starting value at the call and hand it to Ease
 * with a small setter, so one loop serves objects, sprites and texts. The board motions chain two
 * Slides, the second awaited after the first has ended. Shakes that share one Shakes struct count
 * themselves in and out of it, which lets them overlap around a single rest position.
 */
#include "ui/Tweens.h"

#include "engine/drawing/Sprite.h"
#include "engine/math/Math.h"
#include "engine/math/Random.h"
#include "engine/scene/Time.h"
#include "engine/text/TextMesh.h"

#include <algorithm>
#include <utility>

namespace kestrune::Tweens {
namespace {

constexpr float BoardOvershoot = 0.1f;
constexpr float DropTime = 0.38f;
constexpr float SettleTime = 0.08f;
constexpr float DipTime = 0.08f;
constexpr float LiftTime = 0.25f;

// Runs `apply` with the eased value each frame for `duration` seconds, then once with the target.
template <class Target, class Apply>
Routine Ease(Ref<Target> target, float from, float to, float duration, Apply apply) {
    if (!target)
        co_return;
    // A duration of zero skips the loop, so nothing is divided by it and the target value is set
    // at once.
    for (float t = 0.0f; t < duration; t += Time::UnscaledDelta()) {
        apply(*target, Lerp(from, to, EaseOut(t / duration)));
        co_await NextFrame();
        // The object can go while the routine waits for the frame, so the reference is tested
        // again before its next use.
        if (!target)
            co_return;
    }
    apply(*target, to);
}

// The first step already moves, by one frame's time, and the last lands on `to`.
Routine Slide(Ref<Object> board, Vector2 from, Vector2 to, float duration) {
    for (float t = 0.0f;;) {
        t += Time::Delta();
        // Capping t at the duration keeps the ratio at 1 or below, so a long frame cannot carry
        // the board past `to`.
        board->SetLocalPosition(Lerp(from, to, EaseOut(std::min(t, duration) / duration)));
        if (t >= duration)
            break;
        co_await NextFrame();
    }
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
    // Without a target the value does not matter, since Ease then ends before using it.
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

Routine DropBoard(Ref<Object> board, float distance) {
    if (!board)
        co_return;
    const Vector2 start = board->LocalPosition();
    // With a distance of 2, a board at y 5 falls to 2.9 and settles at 3.
    const Vector2 low = start - Vector2{0.0f, distance + BoardOvershoot};
    auto drop = Slide(board, start, low, DropTime);
    co_await std::move(drop);
    auto settle = Slide(board, low, start - Vector2{0.0f, distance}, SettleTime);
    co_await std::move(settle);
}

Routine LiftBoard(Ref<Object> board, float distance) {
    if (!board)
        co_return;
    const Vector2 start = board->LocalPosition();
    // With a distance of 2, a board at y 3 dips to 2.9 and rises to 5, which undoes a drop of the
    // same distance.
    const Vector2 low = start - Vector2{0.0f, BoardOvershoot};
    auto dip = Slide(board, start, low, DipTime);
    co_await std::move(dip);
    auto lift = Slide(board, low, start + Vector2{0.0f, distance}, LiftTime);
    co_await std::move(lift);
}

void Shakes::Settle(Object& target) {
    // The origin means something only while a shake is counted; without this test an object that
    // never shook would jump to it.
    if (running > 0)
        target.SetLocalPosition(origin);
    running = 0;
}

Routine Shake(Shakes* shakes, Ref<Object> target, float duration, float size) {
    // Only the first shake reads the position; a later one would take a jolted position for the
    // rest place.
    if (shakes->running++ == 0)
        shakes->origin = target->LocalPosition();
    const double start = Time::RealNow();
    while (Time::RealNow() - start < static_cast<double>(duration)) {
        const float dx = Random::Range(-size, size);
        const float dy = Random::Range(-size, size);
        target->SetLocalPosition(shakes->origin + Vector2{dx, dy});
        co_await NextFrame();
    }
    // Of two overlapping shakes, the one that ends first takes the count from 2 to 1 and leaves
    // the object to the other.
    if (--shakes->running == 0)
        target->SetLocalPosition(shakes->origin);
}

} // namespace kestrune::Tweens
