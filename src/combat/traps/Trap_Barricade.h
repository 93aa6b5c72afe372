#pragma once

#include "combat/traps/Trap.h"

namespace kestrune {

class ObjectHPBar;
class Template;

// Blocks its tile, so that the enemies on the ground walk around it. It has whole hit points with a bar,
// gains them by tier, carries a wall trap at tier 3 and cannot be harmed at tier 4.
class Trap_Barricade : public Trap {
public:
    void Describe(Fields& fields) override;
    void Wake() override;
    void Start() override;
    void Update() override;
    void Load() override;
    void OnInstall(Tile& tile) override;
    void OnTierChanged(int currentTier, int oldTier) override;

    void Damage(int damage);
    void Repair(bool setProtection);
    void Protect(float time);
    void UpdateHP();
    std::string GetAnimationName() const;
    void ShowHealthBar();

    int MaxHP() const { return _MaxHP; }
    int HP() const { return _HP; }
    bool IsBarricadeDead() const { return _isDead; }
    bool IsProtected() const { return _isProtected; }
    bool IsIndestructible() const { return _isIndestructible; }
    ObjectHPBar* HPBar() const { return _HPBar.Get(); }

private:
    Routine Coroutine_Protect(float time);
    // Wood chips, door fragments and smoke where it stood.
    void SpawnDebris();

    const Template* _HPBarPrefab = nullptr;
    int _MaxHP = 3;
    int _HP = 3;
    bool _isDead = false;
    int _notificationIndex = -1;
    Ref<ObjectHPBar> _HPBar;
    bool _isProtected = false;
    bool _isIndestructible = false;
};

} // namespace kestrune
