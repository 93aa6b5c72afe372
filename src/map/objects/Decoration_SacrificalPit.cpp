/*
 * Pulses the glow's opacity on a repeating timer and writes positions straight to the owner.
 */
#include "map/objects/Decoration_SacrificalPit.h"

#include "engine/scene/Time.h"

#include <cmath>
#include <numbers>

namespace kestrune {
namespace {

// The glow pulses between this and full.
constexpr float LeastAlpha = 0.25f;

} // namespace

void Decoration_SacrificalPit::Describe(Fields& fields) {
    Decoration::Describe(fields);
    fields.Add("_glowSprite", _glowSprite);
}

void Decoration_SacrificalPit::Update() {
    // Wrapping keeps the sine's angle below pi; beyond it the sine turns negative and alpha would
    // fall under LeastAlpha. Alpha is 0.25 at 0 s and 1 at 1.25 s.
    _glowTimer = std::fmod(_glowTimer + Time::Delta(), _glowTime);
    const float pulse = std::sin(_glowTimer / _glowTime * std::numbers::pi_v<float>);
    if (Sprite* const glow = _glowSprite.Get())
        glow->SetColor(Color::White.WithAlpha(pulse * (1.0f - LeastAlpha) + LeastAlpha));
}

void Decoration_SacrificalPit::SetPosition(Vector2 position) {
    Owner().SetLocalPosition(position);
}

} // namespace kestrune
