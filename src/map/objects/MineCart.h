#pragma once

#include "engine/sound/Sound.h"
#include "map/PrefabManager.h"
#include "map/VisualObject.h"

#include <vector>

namespace kestrune {

class Tile;
class Unit;

// A cart that rolls along a rail from cell centre to cell centre, turning through the bends, and runs over
// every ground unit it meets once: a knock-back, damage and, from a gold cart, a coin for the player. A bomb
// cart blows up at its first hit; the others break after a number of hits, or when shot apart. A broken
// cart, like one that has reached the end of its rail, is gone a frame later.
class MineCart : public VisualObject {
public:
    void Describe(Fields& fields) override;
    void Update() override;
    void OnTriggerBegin(Collider& other) override;

    // Once, right after the cart is made. The route is the rail's cells, entry station first.
    void Init(const std::vector<Tile*>& route, MineCartType type);

    // A hit from a projectile at `sourcePosition`.
    void Damage(float damage, Vector2 sourcePosition);
    // Knocks back and hurts the units round the cart and damages the barricades there.
    void Explode();
    // Breaks the cart apart, its pieces flying along `direction`.
    void DestroyWithParticle(Vector2 direction);
    // Gone one frame later, so that what follows the cart ends cleanly; it rolls on meanwhile.
    void SafeDestroy();

    float Health() const { return _health; }
    float MaxHealth() const { return _maxHealth; }
    MineCartType Type() const { return _type; }
    bool IsDead() const { return _isDead; }
    // The cell the current step starts from.
    int RouteCursor() const { return _routeCursor; }
    bool HasHit(const Unit& unit) const;

private:
    // The unit's tumble away from the cart, with its own share of the horizontal and vertical force.
    void KnockAway(Unit& unit) const;
    void RunOver(Unit& unit);
    // Turns the cart from halfway before a corner cell to halfway after it.
    void UpdateHeading(float t);
    void UpdateDust(Vector2 direction);
    Vector2 RoutePoint(size_t index) const;
    Routine Coroutine_SafeDestroy();

    float _maxHealth = 10.0f;
    // World units a second.
    float _moveSpeed = 5.0f;
    float _damage = 2.0f;
    float _minHorizontalForceOnImpact = 100.0f;
    float _maxHorizontalForceOnImpact = 250.0f;
    float _minVerticalForceOnImpact = 3.0f;
    float _maxVerticalForceOnImpact = 9.0f;

    std::vector<Ref<Unit>> _blackList;
    std::vector<Ref<Tile>> _route;
    int _routeCursor = 0;
    float _health = 0.0f;
    MineCartType _type = MineCartType::Normal;
    float _particleEmissionInterval = 0.2f;
    float _particleEmissionTimer = 0.0f;
    SoundLoop _audioSource;
    bool _isLoopMuted = false;
    bool _isDead = false;
    bool _isDestroying = false;
    // Seconds of one step from cell to cell.
    float _movingTime = 1.0f;
    float _movingTimer = 0.0f;
};

} // namespace kestrune
