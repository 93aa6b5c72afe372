#include "ui/windows/TapEffect.h"

#include "engine/controls/Controls.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/ParticleEmitter.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"

namespace kestrune {
namespace {

// Sparks of one burst: at least the first, fewer than the second.
constexpr int MinSparks = 10;
constexpr int MaxSparks = 15;

} // namespace

void TapEffect::Describe(Fields& fields) {
    fields.Add("_tapParticle", _tapParticle);
}

void TapEffect::Update() {
    // A finger is the pointer and its left button too.
    if (!_tapParticle || !Input::IsButtonUp())
        return;
    const Vector2 pointer = Input::PointerPosition();
    const Camera* const camera = Camera::Interface();
    if (!camera || !Controls::ObjectAt(pointer))
        return;
    const Vector2 point = camera->ScreenToWorld(pointer);
    _tapParticle->Owner().SetWorldPosition(point);
    _tapParticle->Emit(_random.Range(MinSparks, MaxSparks));
}

} // namespace kestrune
