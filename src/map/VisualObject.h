#pragma once

#include "core/types/CombatTypes.h"
#include "engine/drawing/Sprite.h"

namespace kestrune {

// The base of everything on the map. Its depth follows its place, so that what is lower on the screen is
// drawn in front.
class VisualObject : public Component {
public:
    void Describe(Fields& fields) override { fields.Add("_sprite", _sprite); }

    // In the parent's space.
    virtual Vector2 Position() const { return Owner().LocalPosition(); }
    virtual void SetPosition(Vector2 position) { Owner().SetLocalPosition(position, position.y + _zOffset); }

    float X() const { return Position().x; }
    float Y() const { return Position().y; }
    void SetX(float x) { SetPosition({x, Y()}); }
    void SetY(float y) { SetPosition({X(), y}); }

    Ref<Sprite> _sprite;

protected:
    // Counts from the next SetPosition on.
    float _zOffset = 0.0f;
};

// What units, projectiles and traps can hit.
class HittableObject : public VisualObject {
public:
    // Answers whether the object is dead after the hit.
    virtual bool Damage(float /*damage*/, AttackType, DamageType, int /*damageSourceIndex*/) { return false; }
    virtual bool IsDead() const { return false; }
};

class Gem : public VisualObject {};

} // namespace kestrune
