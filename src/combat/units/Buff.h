#pragma once

#include "core/types/UnitTypes.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"

namespace kestrune {

class Trap_Harvester;
class Unit;

// A timed condition on one unit: a slow, fear, a burn, a mark. A unit keeps one to a type; the builders
// return the buff itself, so that a caller can write
// `unit.AddBuff(Buff(unit, BuffType::Tar, 0.25f, tier).SetStatBonus(0.65f, 1.0f, 1.0f));`.
class Buff {
public:
    // The next buff's index.
    static inline int hashCode = 0;

    Buff(Unit& owner, BuffType type, float lifeTime, int tier) : Buff(owner, type, lifeTime, {}, tier) {}
    Buff(Unit& owner, BuffType type, float lifeTime, Vector3 unitColorFix, int tier) {
        Init(owner, type, lifeTime, unitColorFix, tier);
    }

    Buff& SetStatBonus(float moveSpeedMultiplier, float attackSpeedMultiplier,
                       float receivedDamageMultiplier);
    // The first tick comes `tickTime` after the buff is made.
    Buff& SetDamageOverTime(float tickTime, float damagePerTick, int damageSourceIndex);
    Buff& SetSpread(float spreadTickTime, float spreadRange, float spreadLifeTimeMultiplier,
                    float minimumSpreadLifeTime);
    Buff& SetHarvester(Trap_Harvester& harvester);

    // One frame of scaled time. False once the buff has ended.
    bool Update();
    // The copy that spreads to another unit.
    Buff Duplicate(Unit& owner, float lifeTimeMultiplier) const;
    int GetHashCode() const { return _index; }

    int Tier() const { return _tier; }
    Unit* Owner() const { return _owner.Get(); }
    float LifeTime() const { return _lifeTime; }
    float RemainLifeTime() const { return _remainLifeTime; }
    void SetRemainLifeTime(float time) { _remainLifeTime = time; }
    Vector3 UnitColorFix() const { return _unitColorFix; }
    int DamageSourceIndex() const { return _damageSourceIndex; }

    float MoveSpeedMultiplier = 1.0f;
    float AttackSpeedMultiplier = 1.0f;
    float ReceivedDamageMultiplier = 1.0f;
    BuffType Type = BuffType::Count;
    bool _fear = false;
    float TickTime = 0.0f;
    // 0 means no damage over time.
    float DamagePerTick = 0.0f;
    float SpreadTickTime = 0.0f;
    Ref<Trap_Harvester> Harvester;

private:
    void Init(Unit& owner, BuffType type, float lifeTime, Vector3 unitColorFix, int tier);
    // Gives a copy to every other unit on the ground within the spread range.
    void SpreadAround(Unit& owner) const;

    int _index = 0;
    int _tier = 0;
    Ref<Unit> _owner;
    float _lifeTime = 0.0f;
    float _remainLifeTime = 0.0f;
    Vector3 _unitColorFix;
    float _tickTimer = 0.0f;
    float _spreadTickTimer = 0.0f;
    // 0 means no spreading.
    float _spreadRange = 0.0f;
    float _spreadLifeTimeMultiplier = 0.8f;
    float _minimumSpreadLifeTime = 1.0f;
    int _damageSourceIndex = -1;
};

} // namespace kestrune
