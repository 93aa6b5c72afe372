#pragma once

#include "combat/units/Unit.h"
#include "engine/sound/Sound.h"

#include <vector>

namespace kestrune {

class Collider;

// What the mounted kinds share: they run down every unit in their way, on either side, raise dust as they
// go and break a door they ride into. A unit once trampled is spared for a while, so that a rider who stays
// on it does not hurt it every frame.
class UnitRider : public Unit {
public:
    struct TrampleRule {
        float radius;
        float blackListTime;
        float damage;
        // What each trampled unit costs the rider itself.
        float selfDamage;
        float minHorizontalForce;
        float maxHorizontalForce;
        float minVerticalForce;
        float maxVerticalForce;
    };

    struct DustRule {
        int puffs;
        // Each puff lands this far from the rider at most, along each axis.
        float spread;
    };

    // The trample check. It runs on every other call; each call advances the rider's own clock.
    void CheckUnitHit();

    // The rider's own clock, advanced by the trample check.
    float LifeTime() const { return _lifeTime; }
    // Whether the unit was trampled within the kind's blacklist time.
    bool IsBlackListed(const Unit& unit) const;

protected:
    UnitRider(const TrampleRule& trample, const DustRule& dust) : _trample(trample), _dust(dust) {}

    // A door body the rider runs into takes a heavy blow, unless the rider was thrown into it.
    void SmashDoor(Collider& other);
    void UpdateDustTrail();
    void StartGallop(float volume, float pitch);

    float _smokeTrailTimer = 0.0f;
    float _smokeTrailInterval = 0.3f;
    float _lifeTime = 0.0f;
    SoundLoop _audioSource;
    Vector2 _targetPoint;
    bool _isUnitHitTick = false;

private:
    struct BlackListEntry {
        Ref<Unit> unit;
        float time;
    };

    BlackListEntry* FindEntry(const Unit& unit);
    // Drops the units that are gone or long since spared, so that the list stays as short as the crowd
    // around the rider.
    void PruneBlackList();

    TrampleRule _trample;
    DustRule _dust;
    // In the order the units were first trampled.
    std::vector<BlackListEntry> _blackList;
    std::vector<Ref<Unit>> _victims;
};

} // namespace kestrune
