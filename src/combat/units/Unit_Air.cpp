/*
 * A coroutine begun in Start keeps the sway's offset moving, and SetHeight turns that offset and
 * the height into the picture's scale and depth.
 */
#include "combat/units/Unit_Air.h"

#include "engine/drawing/Sprite.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <cmath>

namespace kestrune {
namespace {

// Radians a second of the sway's phase.
constexpr float SwayRate = 4.0f;

} // namespace

void Unit_Air::Start() {
    Unit::Start();
    StartRoutine(Coroutine_Fly());
}

void Unit_Air::SetHeight(float value) {
    _height = value;
    _zOffset = -value;
    if (_sprite) {
        const float base = std::max(_baseHeight, 0.0f);
        // With base and height both 0 the scale sways between 1.0 and 1.2; the clamp stops it at 2
        // however high the unit is thrown.
        _sprite->SetScale(std::clamp(_flyOffset + value + 1.0f - base, 0.0f, 2.0f));
    }
    Owner().SetLocalZ(Y() + _zOffset);
}

Routine Unit_Air::Coroutine_Fly() {
    float elapsed = 0.0f;
    while (true) {
        if (_state != UnitState::Knockback) {
            elapsed += Time::Delta();
            _flyOffset = (std::sin(SwayRate * elapsed) + 1.0f) * (MaxFlyOffset * 0.5f);
        }
        co_await NextFrame();
    }
}

} // namespace kestrune
