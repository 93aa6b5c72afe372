#include "ui/hud/alerts/GameTextMessage.h"

#include "engine/math/Math.h"
#include "engine/scene/Time.h"
#include "engine/text/TextMesh.h"

namespace kestrune {
namespace {

constexpr std::string_view RoutineName = "Coroutine_ShowMessage";
// The first part counts game time, so that a message stays while the battle is paused; the rest counts
// the player's time, so that it leaves at last.
constexpr float GameTimeShown = 2.0f;
constexpr float RealTimeShown = 2.0f;
constexpr float FadeTime = 0.5f;

} // namespace

void GameTextMessage::Describe(Fields& fields) {
    fields.Add("_textMeshes", _textMeshes);
}

void GameTextMessage::ShowMessage(std::string_view message, Color color) {
    Object& line = _textMeshes[0]->Owner();
    if (line.IsActiveSelf())
        StopRoutine(RoutineName);
    else
        Owner().SetActive(true);
    for (const Ref<TextMesh>& text : _textMeshes)
        text->SetText(message);
    _textMeshes[0]->SetColor(color);
    _textMeshes[1]->SetColor(Color::Black);
    StartRoutine(RoutineName, Coroutine_ShowMessage());
}

Routine GameTextMessage::Coroutine_ShowMessage() {
    co_await Wait(GameTimeShown);
    for (float time = 0.0f; time < RealTimeShown; time += Time::UnscaledDelta())
        co_await NextFrame();

    const Color color = _textMeshes[0]->GetColor();
    for (float time = 0.0f; time < FadeTime;) {
        time += Time::UnscaledDelta();
        const float alpha = 1.0f - Clamp01(time / FadeTime);
        _textMeshes[0]->SetColor(color.WithAlpha(alpha));
        _textMeshes[1]->SetColor(Color::Black.WithAlpha(alpha));
        co_await NextFrame();
    }
    Owner().SetActive(false);
}

} // namespace kestrune
