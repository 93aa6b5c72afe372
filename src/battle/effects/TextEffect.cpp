/*
 * Init resets a pooled text and starts the coroutine that lifts it, fades it and hands it back to
 * the pool.
 */
#include "battle/effects/TextEffect.h"

#include "core/GameConstants.h"
#include "engine/math/Math.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace kestrune {

void TextEffect::Init(Vector2 position, std::string_view message, Color color) {
    // Ends a life that is still running, which would otherwise go on moving the text and despawn
    // it early.
    StopAllRoutines();
    Owner().SetLocalPosition(position);
    _text->SetText(message);
    _text->SetColor(color);
    StartRoutine(Coroutine_Life());
}

Routine TextEffect::Coroutine_Life() {
    constexpr float Rise = 0.12f;
    constexpr float RiseTime = 0.2f;
    constexpr float FadeTime = 0.5f;
    const Vector2 start = Owner().LocalPosition();
    for (float time = 0.0f; time < RiseTime;) {
        // The cap makes the last step land on the full rise of 0.12; halfway, at 0.1 seconds, it
        // is 0.06 before snapping.
        time = std::min(time + Time::UnscaledDelta(), RiseTime);
        Owner().SetLocalPosition({start.x, GameConstants::ToIntPosition(start.y + Rise * time / RiseTime)});
        co_await NextFrame();
    }
    for (float time = 0.0f; time <= FadeTime;) {
        time += Time::UnscaledDelta();
        _text->SetAlpha(1.0f - EaseOut(time / FadeTime));
        co_await NextFrame();
    }
    if (Pool* pool = Pool::Find("Game"))
        pool->Despawn(Owner());
}

} // namespace kestrune
