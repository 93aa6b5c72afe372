#pragma once

#include "combat/traps/Trap.h"
#include "combat/units/Unit.h"

#include <array>

namespace kestrune {

// A bolt from a trap or a unit to another unit. It holds both ends still for a moment, flickers between them
// while following them, and when it ends the target takes the damage. It ends once: after its life, or at
// once when one of its units dies.
class Lightning : public VisualObject {
public:
    void Describe(Fields& fields) override;
    void Update() override;

    void Init(Trap& trap1, Unit& unit2, float damage);
    void Init(Unit& unit1, Unit& unit2, float damage);

    // Follows both ends: the bolt lies between them, as long as they are apart.
    void UpdatePosition();
    // Deals the damage to the target, if it is still there, and removes the bolt. Later calls do nothing.
    void End();

    bool HasEnded() const { return _hasEnded; }
    float Length() const { return _scale; }
    float DamageValue() const { return _damage; }
    Unit* Target() const { return _unit2.Get(); }

private:
    void Begin();
    Routine Coroutine_Flicker();
    Routine Coroutine_Life();

    Ref<Sprite> _bigSprite;
    Ref<Sprite> _mediumSprite;
    Ref<Sprite> _smallSprite;
    Ref<Sprite> _lightSprite;
    // The layers' pictures: five of the big bolt, three of each other.
    std::array<const Picture*, 5> _bigPictures{};
    std::array<const Picture*, 3> _mediumPictures{};
    std::array<const Picture*, 3> _smallPictures{};
    Ref<Trap> _trap1;
    Ref<Unit> _unit1;
    Ref<Unit> _unit2;
    float _scale = 1.0f;
    float _damage = 0.0f;
    bool _hasEnded = false;
};

} // namespace kestrune
