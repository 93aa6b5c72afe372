#pragma once

#include "map/VisualObject.h"

#include <string>
#include <vector>

namespace kestrune {

class Animator;
class Body;
class ObjectHPBar;
class Template;
class Unit;

// A door: hit points with a health bar, a short protection after a repair, and its breaking apart. What
// hits a door hits one of its bodies, each a DestructibleBody that hands the hit on to it, so all of them
// share these hit points.
class DestructibleObject : public VisualObject {
public:
    void Describe(Fields& fields) override;
    void Start() override;
    void Update() override;

    // One hit; only the amount counts. A protected door shakes but loses nothing.
    void Damage(float damage, AttackType type, DamageType damageType);
    float HP() const { return _HP; }
    // The only way the hit points change: at most the maximum, and at 0 or below the door breaks, once.
    void SetHP(float value);
    float MaxHP() const { return _maxHP; }
    bool IsDead() const { return _isDead; }
    bool IsProtected() const { return _isProtected; }

    // Back to full hit points, and protected for a moment if asked.
    void Repair(bool setProtection);
    // Hits do nothing for that many seconds; the door blinks grey meanwhile.
    void Protect(float time);
    void ShowHealthBar();
    ObjectHPBar* HPBar() const { return _HPBar.Get(); }

    // Where a unit should strike: the body nearest to it, the first of equally near ones; the origin when
    // the door has no bodies.
    Vector2 GetNearestHitPoint(const Unit& unit) const;

private:
    Routine Coroutine_Dead();
    Routine Coroutine_Protect(float time);
    void ShowWear();
    void SpawnDebris() const;

    Ref<Animator> _animator;
    std::vector<Ref<Body>> _bodies;
    const Template* _HPBarPrefab = nullptr;
    Vector2 _verticalOffset;
    Vector2 _horizontalOffset;
    // Cracks laid over the door as it loses hit points: the first picture once it is hurt at all, the last
    // when it is nearly broken.
    Ref<Sprite> _wearSprite;
    std::vector<std::string> _wearPictures;
    // The posts and splinters that a broken door leaves on the floor.
    const Template* _remainsPrefab = nullptr;
    Ref<ObjectHPBar> _HPBar;
    int _notificationIndex = -1;
    float _maxHP = 20.0f;
    float _HP = 20.0f;
    bool _isDead = false;
    bool _isProtected = false;
};

} // namespace kestrune
