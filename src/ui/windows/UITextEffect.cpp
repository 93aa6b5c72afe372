/*
 * Plays a text once: Init activates the object, places it and starts a routine that lifts it,
 * fades it and switches it off again. The plain Init returns to the position stored in Wake, while
 * the other takes a position, text and colour. The object is kept, so Init can be called again for
 * the next showing.
 */
#include "ui/windows/UITextEffect.h"

#include "core/GameConstants.h"
#include "engine/math/Math.h"
#include "engine/scene/Time.h"
#include "engine/text/TextMesh.h"

#include <algorithm>

namespace kestrune {
namespace {

constexpr std::string_view LifeRoutine = "Coroutine_Life";
constexpr float RiseTime = 0.4f;
constexpr float RiseHeight = 0.12f;
// The fade counts down in steps; only the last few are not opaque.
constexpr int FadeSteps = 50;
constexpr float FadeStepAlpha = 0.2f;
constexpr float FadeStepTime = 0.008f;

} // namespace

void UITextEffect::Describe(Fields& fields) {
    fields.Add("_text", _text);
}

void UITextEffect::Wake() {
    _startPosition = Owner().LocalPosition();
}

void UITextEffect::Init() {
    Owner().SetActive(true);
    // Ends a run still in progress, which would otherwise move the text too and switch it off
    // early.
    StopAllRoutines();
    Owner().SetLocalPosition(_startPosition);
    StartRoutine(LifeRoutine, Coroutine_Life());
}

void UITextEffect::Init(Vector2 position, std::string_view message, Color color) {
    Owner().SetActive(true);
    StopAllRoutines();
    Owner().SetLocalPosition(position);
    if (_text) {
        _text->SetText(message);
        _text->SetColor(color);
    }
    StartRoutine(LifeRoutine, Coroutine_Life());
}

Routine UITextEffect::Coroutine_Life() {
    // The rise is measured from here, so Init must set the position before it starts the routine.
    const float startY = Owner().LocalPosition().y;
    for (float t = 0.0f; t < RiseTime;) {
        // The clamp makes the last step land on the full rise, however long the frame.
        t = Clamp(t + Time::Delta(), 0.0f, RiseTime);
        Owner().SetLocalPosition(
            {Owner().LocalPosition().x, GameConstants::ToIntPosition(startY + RiseHeight * t / RiseTime)});
        co_await NextFrame();
    }
    for (int i = FadeSteps; i >= 1; --i) {
        // Steps 50 to 5 are opaque; 4, 3, 2 and 1 give 0.8, 0.6, 0.4 and 0.2.
        if (_text)
            _text->SetColor(Color::White.WithAlpha(std::min(1.0f, FadeStepAlpha * static_cast<float>(i))));
        co_await Wait(FadeStepTime);
    }
    Owner().SetActive(false);
}

} // namespace kestrune
