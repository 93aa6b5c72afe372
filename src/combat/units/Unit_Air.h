#pragma once

#include "combat/units/Unit.h"

namespace kestrune {

// A flying kind. It hovers: its picture swells and shrinks a little in time with a slow sway, which stops
// where it is while the unit is thrown.
class Unit_Air : public Unit {
public:
    // The sway's largest extra scale.
    static constexpr float MaxFlyOffset = 0.2f;

    void Start() override;
    float Height() const override { return Unit::Height(); }
    // Written on every call, also when the height is unchanged and after death, so that the sway shows.
    void SetHeight(float value) override;

    float FlyOffset() const { return _flyOffset; }

private:
    Routine Coroutine_Fly();

    float _flyOffset = 0.0f;
};

} // namespace kestrune
