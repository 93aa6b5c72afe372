#pragma once

#include "combat/traps/Trap.h"

#include <array>
#include <vector>

namespace kestrune {

// Sits on a trap for as long as a state of that trap lasts, and removes itself when the state or the trap
// is gone.
class TrapEffect : public Component {
public:
    void SetParentTrap(Trap& trap) {
        _parentTrap = &trap;
        Owner().SetLocalPosition(trap.Position(), 0.0f);
    }

protected:
    Ref<Trap> _parentTrap;
};

// Sparks that crackle around a stunned trap, each in its own rhythm, keeping apart from one another.
class Effect_TrapStun : public TrapEffect {
public:
    void Describe(Fields& fields) override { fields.Add("_sprites", _sprites); }
    void Start() override;
    void Update() override;

    // The angle each spark last took, in radians.
    const std::vector<float>& LastAngles() const { return _lastAngle; }
    // A direction that keeps clear of the stored ones when a few draws allow it.
    float ChooseAngle();

private:
    Routine Coroutine_Spark(size_t index);

    static constexpr int SparkPictures = 8;

    std::vector<Ref<Sprite>> _sprites;
    std::vector<float> _lastAngle;
    // The pictures a spark flickers through, looked up once.
    std::array<const Picture*, SparkPictures> _pictures{};
};

// Two gears that turn over a trap while its reload is hurried.
class Effect_Boost : public TrapEffect {
public:
    void Describe(Fields& fields) override {
        fields.Add("_largeGear", _largeGear);
        fields.Add("_smallGear", _smallGear);
    }
    void Update() override;

private:
    Ref<Object> _largeGear;
    Ref<Object> _smallGear;
};

} // namespace kestrune
