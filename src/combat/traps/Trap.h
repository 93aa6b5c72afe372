#pragma once

#include "core/types/CombatTypes.h"
#include "core/types/MapTypes.h"
#include "core/types/TrapTypes.h"
#include "engine/sound/SoundName.h"
#include "map/VisualObject.h"

#include <string>
#include <vector>

namespace kestrune {

struct AnimationClip;
class Animator;
class Collider;
class Projectile;
class Tile;
class TrapRange;
class Unit;
struct TrapData;

// The base of everything that is installed on a tile. Its cycle is reload, wait for an enemy in range, fire:
// the attack clip's event frames deal the kind's effect, and the clip's end lets the reload begin. Ranges,
// targeting and projectiles are in TrapTargeting.cpp.
class Trap : public VisualObject {
public:
    // The battle time of the last trap attack of any trap.
    static inline float LastActivateTime = 0.0f;

    void Describe(Fields& fields) override;
    // The first-frame set-up. A kind that overrides it calls this first.
    void Start() override;
    // The reload-detect-fire step, on scaled time.
    void Update() override;

    TrapType Type() const { return _type; }
    Animator* GetAnimator() const { return _animator.Get(); }
    const TrapData* Data() const { return _data; }
    int Tier() const { return _tier; }
    // Sets the tier, with its cooldown and damage bonuses and its price.
    void SetTier(int tier);
    kestrune::Direction Direction() const { return _direction; }
    // Turns the rectangles and the trap; before the first frame.
    void SetDirection(kestrune::Direction direction);
    float Angle() const { return _angle; }
    Tile* ParentTile() const { return _parentTile.Get(); }
    float DamageValue() const { return _damage; }
    int DamageSourceIndex() const { return _damageSourceIndex; }

    int SpentGold() const { return _spentGold; }
    void SetSpentGold(int gold) { _spentGold = gold; }
    int SellPrice() const;
    // What a trap of the kind that cost `spentGold` sells for, before or after the battle's start.
    static int SellPriceOf(TrapType type, int spentGold, bool isGameStarted);
    // For prebuilt traps and free barricades: the first frame clears the spent gold.
    void SetSellPriceToZero() { _isFree = true; }

    // 0 when ready, else the part of the reload that is left.
    float CooldownProgress() const;
    float AdjustedCooldown() const { return _cooldown * _cooldownMultiplier; }
    float Cooldown() const { return _cooldown; }
    float CooldownMultiplier() const { return _cooldownMultiplier; }
    bool RequirePositionInput() const;
    bool IsStun() const { return StunTime > 0.0f; }
    bool IsLoaded() const { return _isLoaded; }
    bool IsUsingSkill() const { return _isUsingSkill; }

    // Starts an attack now, from the cycle, a click or a circuit.
    void UseSkill();
    // The clip of that name for the current tier.
    void PlayAnimation(std::string_view name);

    // Mastery bonuses, once.
    virtual void InitUpgrade();
    virtual bool IsManualSkillUsable() { return true; }
    virtual bool IsSkillUsable() { return _isLoaded; }
    // An enemy that can be hit stands in range.
    virtual bool IsUnitInSight();
    // Every unit in range that can be hit, of either side, in the query's order.
    virtual std::vector<Unit*> FindTargetUnits();
    virtual void Load();
    virtual void OnSkillComplete(Animator& animator, const AnimationClip& clip);
    virtual void OnSkillAction(Animator& /*animator*/, const AnimationClip& /*clip*/, int /*frame*/) {}
    virtual void OnInstallAction() {}
    virtual void OnClickAction(Vector2 /*position*/) {}
    virtual void OnInstall(Tile& tile);
    // Along the facing, a new object from the kind's template.
    virtual Projectile* CreateProjectile(Vector2 offset, ProjectileType type, int damageSource);
    virtual void OnTierChanged(int /*currentTier*/, int /*oldTier*/) {}
    // Called just before the trap is removed.
    virtual void OnSell();
    // Clips the range at the walls as they stand now, and redraws the indicator.
    virtual void UpdateRangeWithTerrain();
    // The boost: the reload runs `1 / multiplier` times as fast for `duration` seconds.
    virtual void SetCooldownMultiplier(float multiplier, float duration);
    virtual void Stun(float time);

    // At the trap's angle with a random turn within ±`randomAngle` degrees.
    Projectile* CreateProjectile(Vector2 offset, ProjectileType type, int damageSource, float randomAngle);
    Projectile* CreateProjectileWithPool(Vector2 offset, ProjectileType type, int damageSource,
                                         float randomAngle);
    // An offset given for a trap facing down, turned to this one's facing.
    Vector2 TurnOffset(Vector2 offset) const;
    // The facing as a vector of length 1.
    Vector2 FacingVector() const;
    // Counter-clockwise by `radians`.
    static Vector2 TurnVector(Vector2 vector, float radians);
    void UpdateRangeWithTerrain(Vector2& leftTop, Vector2& rightBottom) const;
    void InitRangeIndicator();
    void UpdateRangeIndicator();
    TrapRange* RangeIndicator() const { return _rangeIndicator.Get(); }

    Vector2 RangeLeftTop() const { return _rangeLeftTop; }
    Vector2 RangeRightBottom() const { return _rangeRightBottom; }
    Vector2 _sightLeftTop;
    Vector2 _sightRightBottom;

    // Placed by the level or the title scene.
    bool IsPrebuilt = false;
    bool _updateRangeWithTerrain = false;
    // Of the wall or barricade that it stands on; its projectiles pass through that.
    Ref<Collider> _parentCollider;
    float StunTime = 0.0f;

protected:
    Routine Coroutine_Skill();
    Routine Coroutine_CooldownMultiplier(float duration);
    // The query's answer for the range rectangle on the given layers.
    std::vector<Collider*> CollidersInRange(uint32_t layers) const;

    Ref<Animator> _animator;
    // The kind of tile the trap is meant for; nothing reads it.
    TileType _installPosition = TileType::Floor;
    float _cooldown = 3.0f;
    float _cooldownTimer = 0.0f;
    bool _isUsingSkill = false;
    Vector2 _rangeLeftTop;
    Vector2 _rangeRightBottom;
    bool _originalRangeInitialized = false;
    Vector2 _originalRangeLeftTop;
    Vector2 _originalRangeRightBottom;
    Vector2 _originalSightLeftTop;
    Vector2 _originalSightRightBottom;
    float _skillDelay = 0.0f;
    bool _useSkillAutomatically = true;
    bool _isLoaded = false;
    SoundName _installSoundName;
    SoundName _triggeredSoundName;
    SoundName _skillSoundName;
    TrapType _type = TrapType::Count;
    Ref<Tile> _parentTile;
    kestrune::Direction _direction = kestrune::Direction::Down;
    TargetType _targetType = TargetType::All;
    float _angle = 0.0f;
    const TrapData* _data = nullptr;
    int _tier = 0;
    int _spentGold = 0;
    float _damage = 0.0f;
    int _damageSourceIndex = -1;
    float _cooldownMultiplier = 1.0f;
    bool _isFree = false;
    bool _isConsumable = false;
    Ref<TrapRange> _rangeIndicator;
    bool _upgradeInitialized = false;
};

} // namespace kestrune
