/*
 * Takes the logo from its fade-in to the next scene, either on a timer or after a tap. Left alone,
 * the fade-in routine starts the fade-out when it is done. A tap stops the fade-in, throws the
 * letters apart and starts the same fade-out itself. _screen is a cover over the picture, so alpha
 * 0 shows the logo and alpha 1 hides it.
 */
#include "scenes/splash/SplashScene.h"

#include "core/settings/OptionManager.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"
#include "engine/system/Screen.h"
#include "ui/transitions/SceneTransition.h"

#include <utility>

namespace kestrune {
namespace {

constexpr std::string_view FadeInRoutine = "Coroutine_FadeIn";
constexpr std::string_view FadeOutRoutine = "Coroutine_FadeOut";

constexpr float FadeInDelay = 0.5f;
constexpr float FadeInTime = 1.0f;
constexpr float ShowTime = 1.0f;
constexpr float FadeOutDelay = 0.6f;
constexpr float FadeOutTime = 0.7f;

constexpr int ColorizeOdds = 10;
constexpr float DimColorSum = 2.0f;

constexpr Vector2 BurstGravity{0.0f, -10.0f};
constexpr float BurstUnitsPerPixel = 0.0025f;
constexpr float MinBurstForce = 150.0f;
constexpr float MaxBurstForce = 250.0f;
constexpr float MaxBurstTorque = 0.2f;

Color RandomBrightColor() {
    Color color;
    for (float* channel : {&color.r, &color.g, &color.b})
        *channel = Random::Range(0.0f, 1.0f);
    // A dim colour such as 0.2, 0.3, 0.4, with a sum of 0.9, gains between 0.1 and 0.5 on each
    // channel, drawn separately.
    if (color.r + color.g + color.b < DimColorSum) {
        for (float* channel : {&color.r, &color.g, &color.b})
            *channel += Random::Range(0.1f, 0.5f);
    }
    return color;
}

} // namespace

void SplashScene::Describe(Fields& fields) {
    fields.Add("_letterFragments", _letterFragments);
    fields.Add("_screen", _screen);
    fields.Add("_introSound", _introSound);
    fields.Add("_clickSound", _clickSound);
}

void SplashScene::Start() {
    OptionManager::Init();
    StartRoutine(FadeInRoutine, Coroutine_FadeIn());
    if (!OptionManager::IsMuteSFX())
        _introSound->Play();
    // Without gravity the letters do not fall out of the logo; Burst turns it on.
    Physics::SetGravity({});
    _isColorized = Random::Range(1, ColorizeOdds + 1) == ColorizeOdds;
}

void SplashScene::Update() {
    if (_isColorized)
        Colorize();
    // The first tap counts and later ones are ignored, so the letters are pushed once.
    if (_isClicked || !Input::IsButtonUp())
        return;
    _isClicked = true;
    // A fade-in left running would go on writing the cover's alpha and later start a fade-out of
    // its own.
    StopRoutine(FadeInRoutine);
    if (!OptionManager::IsMuteSFX())
        _clickSound->Play();
    Burst();
    StartRoutine(FadeOutRoutine, Coroutine_FadeOut());
}

void SplashScene::Colorize() {
    const Color color = RandomBrightColor();
    for (const Ref<Body>& fragment : _letterFragments)
        fragment->Owner().Get<Sprite>()->SetColor(color);
}

void SplashScene::Burst() {
    Physics::SetGravity(BurstGravity);
    const Vector2 screenSize{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    // Measures the tap from the middle of the screen and scales it to world units. On an 800 x 600
    // screen a tap at (600, 300) is 200 pixels off centre and gives (0.5, 0).
    const Vector2 origin = (Input::PointerPosition() - screenSize * 0.5f) * BurstUnitsPerPixel;
    for (const Ref<Body>& fragment : _letterFragments) {
        // Points from the tap to the letter, so each one flies away from the finger.
        const Vector2 direction = (fragment->Position() - origin).Normalized();
        fragment->AddForce(direction * Random::Range(MinBurstForce, MaxBurstForce));
        fragment->AddTorque(Random::Range(-MaxBurstTorque, MaxBurstTorque));
    }
}

Routine SplashScene::Coroutine_FadeIn() {
    co_await Wait(FadeInDelay);
    // Named first: g++ 12 miscompiles some temporaries inside a co_await expression.
    auto fadeIn = Coroutine_FadeCover(1.0f, 0.0f, FadeInTime);
    co_await std::move(fadeIn);
    co_await Wait(ShowTime);
    StartRoutine(FadeOutRoutine, Coroutine_FadeOut());
}

Routine SplashScene::Coroutine_FadeOut() {
    co_await Wait(FadeOutDelay);
    auto fadeOut = Coroutine_FadeCover(0.0f, 1.0f, FadeOutTime);
    co_await std::move(fadeOut);
    SceneTransition::Transition("Title");
}

// Runs on unscaled time, so a changed time scale does not alter the fade. Time moves on before the
// alpha is set, so the first pass already leaves `from`; a duration of zero sets nothing.
Routine SplashScene::Coroutine_FadeCover(float from, float to, float duration) {
    for (float time = 0.0f; time < duration;) {
        time += Time::UnscaledDelta();
        _screen->SetAlpha(Lerp(from, to, EaseOut(time / duration)));
        co_await NextFrame();
    }
}

} // namespace kestrune
