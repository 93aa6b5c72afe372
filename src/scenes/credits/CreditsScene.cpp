#include "scenes/credits/CreditsScene.h"

#include "engine/drawing/Sprite.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/scene/Time.h"
#include "engine/text/TextMesh.h"
#include "ui/transitions/SceneTransition.h"

#include <array>

namespace kestrune {
namespace {

constexpr std::string_view TitleScene = "Title";
// The two hexadecimal digits of each channel of the maker's line: never so dark that it vanishes.
constexpr std::array ChannelValues{"33", "44", "55", "66", "77", "88", "99",
                                   "AA", "BB", "CC", "DD", "EE", "FF"};
constexpr std::string_view MakerName = "Tolvek";
constexpr float FadeInDelay = 0.3f;
// The credits go back to the title on their own after this long.
constexpr float StayTime = 100.0f;

} // namespace

void CreditsScene::Describe(Fields& fields) {
    fields.Add("_text", _text);
    fields.Add("_tolvekText", _tolvekText);
    fields.Add("_screen", _screen);
    fields.Add("_textStartingPosition", _textStartingPosition);
    fields.Add("_scrollingSpeed", _scrollingSpeed);
}

void CreditsScene::Start() {
    if (_text)
        _text->Owner().SetWorldPosition(_textStartingPosition);
    StartRoutine(Coroutine_FadeIn());
    _colorStrings.assign(ChannelValues.begin(), ChannelValues.end());
}

void CreditsScene::Update() {
    if (_tolvekText && !_colorStrings.empty()) {
        std::string line = "^C";
        for (int channel = 0; channel < 3; ++channel)
            line += Random::Pick(_colorStrings);
        line.append("FF").append(MakerName);
        _tolvekText->SetText(line);
    }
    if (_text) {
        Object& text = _text->Owner();
        const Vector2 position = text.WorldPosition();
        text.SetWorldPosition({position.x, position.y + _scrollingSpeed * Time::Delta()});
    }
    // A mouse button released, or a finger lifted, since the primary pointer is both. A transition on its
    // way ignores a second request.
    if (Input::IsButtonUp())
        SceneTransition::Transition(TitleScene);
}

Routine CreditsScene::Coroutine_FadeIn() {
    co_await Wait(FadeInDelay);
    for (float alpha = 1.0f; alpha > 0.0f;) {
        alpha -= Time::Delta();
        if (_screen)
            _screen->SetColor(Color::White.WithAlpha(alpha));
        co_await NextFrame();
    }
    co_await Wait(StayTime);
    SceneTransition::Transition(TitleScene);
}

} // namespace kestrune
