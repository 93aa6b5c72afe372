/*
 * Carries one scene change through as a coroutine: fade to black, clear the old scene's static
 * state, load the next scene, hold the black, fade back in and destroy the object.
 * SceneChange::Begin has to come first, since it marks the change as pending and keeps the object
 * alive past the load.
 */
#include "ui/transitions/SceneTransition.h"

#include "engine/math/Math.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "ui/transitions/SceneChange.h"

namespace kestrune {
namespace {

constexpr float FadeTime = 0.25f;
constexpr float BlackTime = 0.5f;

} // namespace

void SceneTransition::Transition(std::string_view sceneName) {
    if (SceneChange::IsPending())
        return;
    const Ref transition = Template::Load("Prefab/SceneTransition").Instantiate().Get<SceneTransition>();
    transition->DoTransition(sceneName);
}

void SceneTransition::DoTransition(std::string_view sceneName) {
    if (SceneChange::IsPending())
        return;
    SceneChange::Begin(*this);
    StartRoutine(Coroutine_Transition(std::string(sceneName)));
}

void SceneTransition::Describe(Fields& fields) {
    fields.Add("_fadeSprite", _fadeSprite);
}

// Takes the name by value, because it is read only after the first fade, when a view from the
// caller may no longer hold.
Routine SceneTransition::Coroutine_Transition(std::string sceneName) {
    co_await Coroutine_Fade(0.0f, 1.0f);
    SceneChange::ClearSceneState();
    SceneChange::Load(sceneName);
    co_await Wait(BlackTime);
    co_await Coroutine_Fade(1.0f, 0.0f);
    Owner().Destroy();
}

Routine SceneTransition::Coroutine_Fade(float from, float to) {
    for (float time = 0.0f; time < FadeTime;) {
        // Time advances before the colour is set, so the last pass is clamped to 1 and paints
        // exactly `to`.
        time += Time::UnscaledDelta();
        _fadeSprite->SetColor(Color::Black.WithAlpha(Lerp(from, to, Clamp01(time / FadeTime))));
        co_await NextFrame();
    }
}

} // namespace kestrune
