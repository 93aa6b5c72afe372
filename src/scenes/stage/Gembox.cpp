/*
 * Shows the number of gems, flashes a white sprite with a burst of particles at intervals, and
 * slides its object between a resting place and a raised one. RefreshGemCount reads the profile
 * and decides whether the timer in Update runs. The flash and the slide are routines started under
 * fixed names, and the slide's two flags keep calls from overlapping.
 */
#include "scenes/stage/Gembox.h"

#include "core/profile/UserProfile.h"
#include "engine/drawing/ParticleEmitter.h"
#include "engine/drawing/Sprite.h"
#include "engine/math/Math.h"
#include "engine/math/Random.h"
#include "engine/scene/Time.h"
#include "engine/text/TextMesh.h"

#include <string>

namespace kestrune {
namespace {

constexpr std::string_view FlashRoutine = "Coroutine_Flash";
constexpr std::string_view MoveRoutine = "Coroutine_Move";
constexpr float FlashInTime = 0.1f;
constexpr float FlashOutTime = 0.3f;
constexpr int GlitterMin = 10;
constexpr int GlitterMax = 15;
constexpr float ShowRise = 0.21f;
constexpr float MoveTime = 0.3f;

} // namespace

void Gembox::Describe(Fields& fields) {
    fields.Add("_gemCountText", _gemCountText);
    fields.Add("_whiteSprite", _whiteSprite);
    fields.Add("_upgradeButtonParticleSystem", _upgradeButtonParticleSystem);
    fields.Add("_upgradeButtonFlashInterval", _upgradeButtonFlashInterval);
}

void Gembox::Start() {
    // Both slides are measured from this position, so it has to be taken before the first
    // ShowGembox moves the object.
    _startPosition = Owner().LocalPosition();
}

void Gembox::Update() {
    if (!_shouldFlashUpgradeButton)
        return;
    _upgradeButtonFlashTimer += Time::UnscaledDelta();
    if (_upgradeButtonFlashTimer <= _upgradeButtonFlashInterval)
        return;
    // The timer restarts from zero and drops the overshoot, so after a long frame there is one
    // flash and not several in a row.
    _upgradeButtonFlashTimer = 0.0f;
    Flash();
    if (_upgradeButtonParticleSystem)
        _upgradeButtonParticleSystem->Emit(Random::Range(GlitterMin, GlitterMax));
}

void Gembox::RefreshGemCount() {
    const UserGameProfile* const profile = UserProfile::GameProfile();
    const int gems = profile ? profile->Gem : 0;
    UpdateGemCount(gems);
    // UpdateGemCount changes the text alone; the flashing follows this flag, which is set here.
    _shouldFlashUpgradeButton = gems > 0;
}

void Gembox::UpdateGemCount(int count) {
    if (_gemCountText)
        _gemCountText->SetText(std::to_string(count));
}

void Gembox::Flash() {
    // A flash still running is stopped first, or two routines would write different alphas to the
    // same sprite.
    StopRoutine(FlashRoutine);
    StartRoutine(FlashRoutine, Coroutine_Flash());
}

void Gembox::ShowGembox() {
    if (_isShown || _isMoving)
        return;
    StartRoutine(MoveRoutine, Coroutine_Move(_startPosition + Vector2{0.0f, ShowRise}, true));
}

void Gembox::HideGembox() {
    if (!_isShown || _isMoving)
        return;
    StartRoutine(MoveRoutine, Coroutine_Move(_startPosition, false));
}

Routine Gembox::Coroutine_Flash() {
    if (!_whiteSprite)
        co_return;
    for (float t = 0.0f; t < FlashInTime; t += Time::Delta()) {
        _whiteSprite->SetColor(Color::White.WithAlpha(PopCurve(t / FlashInTime)));
        co_await NextFrame();
    }
    for (float t = 0.0f; t < FlashOutTime; t += Time::Delta()) {
        _whiteSprite->SetColor(Color::White.WithAlpha(PopCurve(1.0f - t / FlashOutTime)));
        co_await NextFrame();
    }
    // The loop ends without drawing its end point, so the sprite is cleared here.
    _whiteSprite->SetColor(Color::White.WithAlpha(0.0f));
}

Routine Gembox::Coroutine_Move(Vector2 target, bool isShown) {
    _isMoving = true;
    const Vector2 start = Owner().LocalPosition();
    for (float t = 0.0f; t < MoveTime;) {
        // Time is added before the position is set, so the last pass clamps to exactly 1, the end
        // of the curve.
        t += Time::Delta();
        Owner().SetLocalPosition(Lerp(start, target, EaseOut(Clamp01(t / MoveTime))));
        co_await NextFrame();
    }
    _isShown = isShown;
    _isMoving = false;
}

} // namespace kestrune
