#pragma once

#include "combat/units/Buff.h"
#include "combat/units/Formula.h"
#include "combat/units/UnitSkillInfo.h"
#include "combat/units/VectorSmoother.h"
#include "core/types/CombatTypes.h"
#include "core/types/UnitTypes.h"
#include "map/VisualObject.h"

#include <array>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kestrune {

struct AnimationClip;
class Animator;
class Body;
class CircleCollider;
class Particle;
class ProgressBar;
class Tile;
class Trap_Spawner;
struct EnemyData;
struct RouteInfo;

// The sources of harm that hurt or hindered a unit lately. They count together while no more than
// `GameConstants::DamageSourceDuration` of battle time has passed since the set last changed; a kill pays
// a combo by their number.
class RecentDamageSources {
public:
    // `now` is the battle clock.
    void Add(int sourceIndex, float now);
    int Count(float now) const;

private:
    // Ordered, so that anything that walks it is the same in every run.
    std::set<int> _sources;
    float _damageSourceUpdatedTime = 0.0f;
};

// A creature on the map: an enemy on its way from an entrance to a portal, or one of the player's units,
// which guards the point where it appeared. Most kinds differ only by their templates. The class is told
// in several files by subject: Unit.cpp (data and the first frame), UnitMovement.cpp (the states, skills
// and steering), UnitDamage.cpp (damage, knockback, falling, death) and UnitBuffs.cpp.
class Unit : public HittableObject {
public:
    enum class UnitState {
        Move,
        Knockback,
        Drop,
        Casting,
        Follow,
        Stun,
        Dead,
        Idle,
        Chase,
        Battle,
        Return,
        // A request: Move for an enemy, Idle for the player's units.
        Default,
        Blocked,
        Impaled,
        Count
    };

    // The battle time of the latest frame in which a living enemy other than a critter ran its update.
    static inline float LastActivateTime = 0.0f;

    // Whether a unit of that side stands in the scene, dead or alive: a search for a side that has none
    // need not look.
    static bool AnyOfSide(SideType side);

    void Describe(Fields& fields) override;
    // A kind that overrides it calls this first.
    void Wake() override;
    // The first-frame set-up. A kind that overrides it calls this first.
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Data.
    UnitType Type() const { return _type; }
    SideType Side() const { return _side; }
    int Tier() const { return _tier; }
    const EnemyData* Data() const { return _data; }
    HittableObject* TargetUnit() const { return _targetUnit.Get(); }
    int DamageSourceIndex() const { return _damageSourceIndex; }
    float MaxHP() const { return _maxHP; }
    float Strength() const { return _strength; }
    float Intelligence() const { return _intelligence; }
    float MoveSpeed() const { return _moveSpeed; }
    float AdjustedMoveSpeed() const { return _adjustedMoveSpeed; }
    float AttackSpeedMultiplier() const { return _attackSpeedMultiplier; }
    float ReceivedDamageMultiplier() const { return _receivedDamageMultiplier; }
    float HealthRegen() const { return _healthRegen; }
    float BaseHeight() const { return _baseHeight; }
    int AvailableBasicSkill() const { return _availableBasicSkill; }
    const UnitSkillInfo& BasicSkill1() const { return _basicSkill1; }
    const UnitSkillInfo& BasicSkill2() const { return _basicSkill2; }
    const UnitSkillInfo& SpecialSkill1() const { return _specialSkill1; }
    float MaximumRangeOfBasicSkills() const { return _maximumRangeOfBasicSkills; }
    Vector2 LastVelocity() const { return _lastVelocity; }
    bool IsFear() const { return _isFear; }
    // Its own searches pass over every unit.
    bool IgnoreUnit() const { return _ignoreUnit; }
    AttackType LatestReceivedAttackType() const { return _latestReceivedAttackType; }
    Body* GetBody() const;
    CircleCollider* GetCollider() const;
    Animator* GetAnimator() const;

    UnitState State() const { return _state; }
    // The state request: ignored once dead.
    void SetState(UnitState state);
    bool IsDead() const override { return _state == UnitState::Dead; }
    bool IsFalling() const { return _isFalling; }
    float StunTime() const { return _stunTime; }
    // A unit that moves, casts, follows or fights is stunned at once; in other states the time only counts
    // down.
    void SetStunTime(float time);
    bool IsStun() const { return _stunTime > 0.0f; }
    float LastKnockbackVelocity() const { return _lastKnockbackVelocity; }
    float HP() const { return _HP; }
    // Kept within [-10, the maximum]. Shows the gauge, tells OnDamaged and kills at 0.
    virtual void SetHP(float value);
    virtual float Height() const { return _height; }
    virtual void SetHeight(float value);

    // The direction the body faces, of length 1.
    Vector2 FrontVector() const;
    bool isRangeUnit() const;
    // 0 before the route's checkpoint, 1 after it.
    int RouteCursor() const { return _hasCheckpoint && _passCheckpoint ? 1 : 0; }
    bool PassCheckpoint() const { return _passCheckpoint; }
    void SetPassCheckpoint(bool pass) { _passCheckpoint = pass; }
    bool IsFlying() const;
    bool IsLargeUnit() const;
    // The body sprite's colour: black while the hit flash shows, else white less the colour offsets.
    Color _totalColorFix() const;
    Trap_Spawner* SpawnerTrap() const { return _spawnerTrap.Get(); }
    void SetSpawnerTrap(Trap_Spawner* trap);

    void PlayAnimation(UnitAnimation type);
    void PlayAnimation(UnitAnimation type, float fps);
    bool HasAnimation(UnitAnimation type) const;

    // The state steps, which the kinds call from their own updates.
    bool CheckBattle();
    bool CheckSkill();
    void UseSkill();
    void ProcessSkillEffect();
    // One steering step towards a wanted direction, of any length.
    void MoveTo(Vector2 targetDirection);
    void MoveWithPath(Vector2 targetPoint);
    Vector2 MoveTo_Seperation(CircleCollider* collider, Body& body);
    Vector2 MoveTo_CheckPenetration(CircleCollider* collider, Body* body, Vector2 candidatePosition);
    virtual void Update_Move(Tile& currentTile);
    virtual void Update_Idle();
    // The animator's notifications.
    virtual void OnSkillComplete(Animator& animator, const AnimationClip& clip);
    virtual void OnSkillAction(Animator& animator, const AnimationClip& clip, int frame);

    // Damage and kill credit.
    bool Damage(float damage, AttackType type, DamageType damageType, int damageSourceIndex) override;
    void AddDamageSource(int sourceIndex);
    int GetDamageSourceCount() const;

    // Knockback and falling. The direction's length scales the push.
    void Knockback(Vector2 direction, float forceH, float forceV);
    void ReserveKnockback(Vector2 direction, float forceH, float forceV);

    // Death and removal.
    void Dead(UnitDeathReason reason);
    void SpawnDeadEffect(UnitDeathReason reason);
    void SafeDestroy();
    void Blink();
    // A bolt that sticks in the body.
    void AddAttachedParticle(Particle& particle);

    // Buffs.
    void AddBuff(Buff buff);
    // A spread copy only fills an empty slot.
    void AddDuplicatedBuff(Buff buff);
    void RecalcStat();
    // Null when the slot of that type is empty.
    const Buff* FindBuff(BuffType type) const;
    // The object goes when that buff ends, unless another is stored already.
    void AddBuffEffect(BuffType linkedBuffType, Object& effect);
    void RemoveBuffEffect(BuffType linkedBuffType);
    // Whether an effect object is stored for the type.
    bool HasBuff(BuffType buffType) const;

    // Carries the sprite, and turns with the unit's motion.
    Ref<Object> _bodyTransform;

    // Written by the field right after it has made the unit.
    Vector2 SpawnedPosition;
    int _route = -1;
    int _startPoint = -1;

    // About to be destroyed; the effects that follow it end.
    bool _destroyReserved = false;
    // Torn apart or otherwise taken off the map, unlike a corpse that is only fading away.
    bool IsBeingRemoved() const { return _isBeingRemoved; }
    // Harpoons stuck in the unit; each harpoon counts itself in and out.
    int _harpoonCount = 0;

protected:
    static constexpr std::string_view FallingRoutine = "Falling";

    virtual void OnDead(UnitDeathReason /*reason*/) {}
    virtual void OnDamaged(float /*currentHP*/, float /*previousHP*/) {}

    void Update_Chase();
    void Update_Battle();
    void Update_Return();
    void Update_Knockback(Tile& currentTile);
    void Update_Height(Tile& currentTile);
    void Update_Skill();
    void Update_Buff();
    void FaceTarget();
    // Whether the target is alive and someone to fight: a door, or a unit of the other side.
    bool HasOpponentTarget() const;

    // The first frame's steps.
    void FindParts();
    void ApplyEnemyScaling();
    void SetUpSkills();
    void FindRoute();

    // Pieces of the update and the steering.
    void CheckPortal();
    void UpdateState(Tile& tile);
    void CheckCheckpoint();
    Formula::Targets FindSkillTargets(const UnitSkillInfo& skill);
    // The last velocity as a share of the adjusted speed; 0 for a unit that may not move.
    float SpeedShare() const;
    Vector2 SeparationForce(Vector2 at, float speedShare) const;
    Vector2 SidestepForce(Vector2 velocity) const;

    // Pieces of damage and death.
    void PlayHurtSound(DamageType damageType);
    void UpdateGauge();
    void ReleaseGauge();
    void ShowDeath(UnitDeathReason reason);
    void Splash();
    void RaiseSkeleton(Vector2 position);
    void Shatter(Vector2 position);
    void LeaveCorpse(Vector2 position);
    void TearApart(Vector2 position);
    static void SpawnMeat(Vector2 position, int count);

    void TakeNearerHarvester(Buff& existing, const Buff& arriving) const;

    Routine Coroutine_HurtSound();
    Routine Coroutine_Blink();
    Routine Coroutine_ReserveKnockback(Vector2 direction, float forceH, float forceV);
    Routine Coroutine_Falling();
    Routine Coroutine_ClearCorpse();
    Routine Coroutine_SafeDestroy();

    Ref<Animator> _animator;
    UnitType _type = UnitType::Count;
    SideType _side = SideType::Enemy;
    float _moveSpeed = 2.0f;
    float _adjustedMoveSpeed = 2.0f;
    float _attackSpeedMultiplier = 1.0f;
    Vector2 _lastVelocity;
    float _maxHP = 10.0f;
    float _HP = 10.0f;
    float _healthRegen = 0.0f;
    float _baseHeight = -1.0f;
    bool _isUnitRotationFixed = false;
    float _steeringFactor = 2.5f;
    float _maxSteeringForce = 4.0f;
    int _availableBasicSkill = 0;
    int _availableSpecialSkill = 0;
    float _recognizeSight = 0.3f;
    // Both of each pair, in order; they point at the four skills below.
    std::array<UnitSkillInfo*, 2> _basicSkills{};
    std::array<UnitSkillInfo*, 2> _specialSkills{};
    Ref<HittableObject> _targetUnit;
    UnitSkillInfo* _pickedSkill = nullptr;
    float _maximumRangeOfBasicSkills = 0.0f;
    const RouteInfo* _routeInfo = nullptr;
    bool _hasCheckpoint = false;
    bool _passCheckpoint = false;
    VectorSmoother _smoother{10};
    int _dynamicObstacleIndex = -1;
    UnitState _state = UnitState::Move;
    float _height = 0.0f;
    Ref<Body> _body;
    Ref<CircleCollider> _collider;
    float _stunTime = 0.0f;
    int _wallStuckCount = 0;
    float _idleTime = 0.0f;
    float _zVelocity = 0.0f;
    bool _isFalling = false;
    bool _isMoveToSeperationTick = false;
    Vector2 _lastSeperationForce;
    bool _isPenentrationCheckTick = false;
    bool _isObstacleAvoidTick = true;
    Vector2 _obstacleAvoidForce;
    // A bit for each slot of `_buffs` that holds a buff, so that the frame's step reads only those: a crowd's
    // empty slots would fill the cache.
    uint32_t _heldBuffs = 0;
    bool _isFear = false;
    float _flameTimer = 0.5f;
    float _bleedingTimer = 0.0f;
    int _checkBattleTick = 0;
    int _checkSkillTick = 0;
    bool _tickSoundAvailable = true;
    RecentDamageSources _damageSources;
    // What a hit, a death, a search by kind or the info panel reads, apart from the fields above, which every
    // frame of a walking unit reads.
    int _tier = 0;
    const EnemyData* _data = nullptr;
    float _receivedDamageMultiplier = 1.0f;
    float _strength = 1.0f;
    float _intelligence = 1.0f;
    float _physicalResistance = 0.0f;
    float _magicResistance = 0.0f;
    AttackType _latestReceivedAttackType = AttackType::Physical;
    bool _ignoreUnit = false;
    Vector3 _baseColor;
    Vector3 _colorFix;
    bool _onHitEffect = false;
    int _hurtSoundPlayChance = 10;
    int _deathSoundPlayChance = 20;
    int _damageSourceIndex = -1;
    Ref<ProgressBar> _HPBar;
    bool _isReturning = false;
    Ref<Trap_Spawner> _spawnerTrap;
    float _lastKnockbackVelocity = 0.0f;
    bool _isBeingRemoved = false;
    // After the fields that every frame reads, since they are large and a frame reads only the countdowns of
    // those that the unit has.
    UnitSkillInfo _basicSkill1;
    UnitSkillInfo _basicSkill2;
    UnitSkillInfo _specialSkill1;
    UnitSkillInfo _specialSkill2;
    // Last, since they are large and only a hit, a death or a buff reads them: the fields that every frame
    // reads lie together before them.
    std::string _characterSpecificGorePrefix;
    std::vector<Ref<Particle>> _attachedParticles;
    std::string _hurtSoundName;
    std::string _noiseSoundName;
    std::string _deathSoundName;
    std::string _skillSoundName;
    std::array<std::optional<Buff>, ToIndex(BuffType::Count)> _buffs;
    std::array<Ref<Object>, ToIndex(BuffType::Count)> _buffEffects;

private:
    // The units of the scene by side, counted from their waking to their destruction.
    static inline std::array<int, 2> _countBySide{};
};

} // namespace kestrune
