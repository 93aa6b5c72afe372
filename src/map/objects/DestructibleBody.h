#pragma once

#include "map/VisualObject.h"
#include "map/objects/DestructibleObject.h"

namespace kestrune {

// A hittable piece of a door: whatever hits a door hits one of these, which hands the hit to its door.
class DestructibleBody : public HittableObject {
public:
    // The bodies of the scene, counted from their waking to their destruction.
    static int Count() { return _count; }
    void Wake() override { ++_count; }
    void OnDestroy() override { --_count; }

    void Describe(Fields& fields) override {
        HittableObject::Describe(fields);
        fields.Add("_parentDestructible", _parentDestructible);
    }

    // Where it stands in the world; a body does not move on its own.
    Vector2 Position() const override { return Owner().WorldPosition(); }
    void SetPosition(Vector2 /*position*/) override {}

    // Never counts as a kill: a broken door is no enemy's death.
    bool Damage(float damage, AttackType type, DamageType damageType, int /*damageSourceIndex*/) override {
        if (DestructibleObject* const door = _parentDestructible.Get())
            door->Damage(damage, type, damageType);
        return false;
    }
    bool IsDead() const override {
        const DestructibleObject* const door = _parentDestructible.Get();
        return door && door->IsDead();
    }

    DestructibleObject* ParentDestructible() const { return _parentDestructible.Get(); }

private:
    static inline int _count = 0;

    Ref<DestructibleObject> _parentDestructible;
};

} // namespace kestrune
