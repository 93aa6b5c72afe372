// The unit's data, its first frame, its plain properties and its clips.
#include "combat/units/Unit.h"

#include "battle/GameManager.h"
#include "battle/effects/particles/Particle.h"
#include "combat/traps/Trap_Spawner.h"
#include "combat/units/DynamicObstacleManager.h"
#include "core/GameConstants.h"
#include "core/data/DataManager.h"
#include "core/profile/UserProfile.h"
#include "core/profile/UserStageProfile.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Body.h"
#include "engine/physics/CircleCollider.h"
#include "map/Field.h"
#include "platform/base/Log.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kestrune {
namespace {

// No enemy walks faster than this, whatever its template and runes say.
constexpr float MaxEnemyMoveSpeed = 1.2f;
// Caps only the growth with difficulty: 1 + 0.03 x 134 = 5.02 is cut to 5. Rune addends come on
// top, and the finished speed is still held to MaxEnemyMoveSpeed.
constexpr float MaxSpeedFactor = 5.0f;

// Without a stage profile every rune counts as off.
bool IsRuneOn(DifficultyType rune) {
    const UserStageProfile* const stage = UserProfile::StageProfile();
    return stage && stage->_difficultyState[rune];
}

// What the endless run and the runes do to an enemy: factors on mass, maximum HP and speed, an addend to the
// mass and a regeneration in percent of the maximum HP a second.
struct EnemyScaling {
    // The defaults are neutral: with no battle manager and no rune, mass, HP and regeneration come
    // out as they went in.
    float massFactor = 1.0f;
    float massAddend = 0.0f;
    float hpFactor = 1.0f;
    float speedFactor = 1.0f;
    float regenPercent = 0.0f;
};

} // namespace

void Unit::Describe(Fields& fields) {
    HittableObject::Describe(fields);
    fields.Add("_animator", _animator);
    fields.Add("_bodyTransform", _bodyTransform);
    fields.Add("_tier", _tier);
    fields.Add("_type", _type);
    fields.Add("_side", _side);
    fields.Add("_moveSpeed", _moveSpeed);
    fields.Add("_maxHP", _maxHP);
    fields.Add("_strength", _strength);
    fields.Add("_intelligence", _intelligence);
    fields.Add("_healthRegen", _healthRegen);
    fields.Add("_baseHeight", _baseHeight);
    fields.Add("_physicalResistance", _physicalResistance);
    fields.Add("_magicResistance", _magicResistance);
    fields.Add("_isUnitRotationFixed", _isUnitRotationFixed);
    fields.Add("_steeringFactor", _steeringFactor);
    fields.Add("_maxSteeringForce", _maxSteeringForce);
    fields.Add("_ignoreUnit", _ignoreUnit);
    fields.Add("_availableBasicSkill", _availableBasicSkill);
    fields.Add("_basicSkill1", _basicSkill1);
    fields.Add("_basicSkill2", _basicSkill2);
    fields.Add("_availableSpecialSkill", _availableSpecialSkill);
    fields.Add("_specialSkill1", _specialSkill1);
    fields.Add("_specialSkill2", _specialSkill2);
    fields.Add("_recognizeSight", _recognizeSight);
    fields.Add("_characterSpecificGorePrefix", _characterSpecificGorePrefix);
    fields.Add("_hurtSoundName", _hurtSoundName);
    fields.Add("_hurtSoundPlayChance", _hurtSoundPlayChance);
    fields.Add("_noiseSoundName", _noiseSoundName);
    fields.Add("_deathSoundName", _deathSoundName);
    fields.Add("_deathSoundPlayChance", _deathSoundPlayChance);
    fields.Add("_skillSoundName", _skillSoundName);
}

// The order matters: the parts must be found before the scaling, which changes the body's mass,
// and the scaling must come before the HP are filled. Critters and the player's units keep their
// template values.
void Unit::Start() {
    FindParts();
    if (_side == SideType::Enemy && _type != UnitType::Critter)
        ApplyEnemyScaling();
    // Taken after the scaling, so an enemy starts with its full scaled health.
    _HP = _maxHP;

    if (_sprite) {
        // Black flashes white and a blue offset turns the body icy.
        _sprite->SetMaterial(MaterialKind::UnitBody);
        const Color color = _sprite->GetColor();
        // Stored as the complement of the sprite's tint: (1, 0.8, 0.6) becomes (0, 0.2, 0.4).
        // _totalColorFix inverts in the same way, so white corresponds to zero.
        _baseColor = {1.0f - color.r, 1.0f - color.g, 1.0f - color.b};
    }
    RecalcStat();

    if (_animator) {
        _animator->eventFrameReached.Subscribe(*this, &Unit::OnSkillAction);
        _animator->clipCompleted.Subscribe(*this, &Unit::OnSkillComplete);
    }
    SetHeight(_baseHeight);
    SetUpSkills();
    _damageSourceIndex = GameConstants::GetDamageSourceIndex(_type);
    _harpoonCount = 0;
    FindRoute();
    SetState(UnitState::Default);
}

// Reads _side and _type, which must be set by now. The collider and the body may be missing, so
// their users test them.
void Unit::FindParts() {
    _collider = Owner().Get<CircleCollider>();
    // Only the enemies' colliders count as used by effectors, which keeps them out of the searches for the
    // player's units.
    if (_collider && _side == SideType::Enemy)
        _collider->SetUsedByEffector(true);
    _body = Owner().Get<Body>();
    _data = DataManager::GetEnemyData(_type);
}

// Overwrites the unit's own stats, so a second call would scale the scaled values again.
void Unit::ApplyEnemyScaling() {
    EnemyScaling scaling;
    if (GameManager::Instance) {
        // A difficulty factor of 1 gives f = 0 and changes nothing.
        const float f = GameManager::Instance->DifficultyFactor() - 1.0f;
        // The addend comes before the factor: 20 HP at f = 10 become 30, then 30 x 1.7 = 51.
        _maxHP += f;
        scaling.speedFactor = std::min(1.0f + 0.03f * f, MaxSpeedFactor);
        scaling.massFactor = 1.0f + 0.14f * f;
        scaling.massAddend = 0.1f * f;
        scaling.hpFactor = 1.0f + 0.07f * f;
    }
    // Both branches meet at 10 HP: 20 falls to 18, 10 to 9 and 8 to 7. This happens before the HP
    // factor is applied.
    if (IsRuneOn(DifficultyType::Breeze)) {
        // The gentle rune rules out every harsh one.
        _maxHP = _maxHP > 10.0f ? _maxHP * 0.9f : _maxHP - 1.0f;
        scaling.speedFactor -= 0.15f;
    } else {
        if (IsRuneOn(DifficultyType::Scythe))
            scaling.speedFactor += 0.1f;
        if (IsRuneOn(DifficultyType::Fort))
            scaling.hpFactor += 0.2f;
        // Mass gains twice: at f = 0 a mass of 2 becomes 1 + 2 x 2 = 5.
        if (IsRuneOn(DifficultyType::Anchor)) {
            scaling.massFactor += 1.0f;
            scaling.massAddend += 1.0f;
            scaling.hpFactor += 0.05f;
        }
        // Only an enemy with a basic skill in use hits harder; SetUpSkills halves its cooldowns
        // for the same rune.
        if (IsRuneOn(DifficultyType::Frenzy) && _availableBasicSkill > 0) {
            _strength *= 1.1f;
            _intelligence *= 1.1f;
        }
        if (IsRuneOn(DifficultyType::Vine))
            scaling.regenPercent = _type == UnitType::Boss_Robot ? 0.0f : 5.0f;
    }
    _maxHP = scaling.hpFactor * _maxHP;
    // The cap also holds with no scaling at all, so a faster template is slowed to it.
    _moveSpeed = std::min(scaling.speedFactor * _moveSpeed, MaxEnemyMoveSpeed);
    if (_body)
        _body->SetMass(scaling.massAddend + scaling.massFactor * _body->Mass());
    // Uses the scaled maximum, so it must follow the HP line: 5 percent of 51 HP adds 2.55 a
    // second.
    _healthRegen += scaling.regenPercent * 0.01f * _maxHP;
}

// The lists point into this very unit, so they hold only as long as it stays where it is in
// memory.
void Unit::SetUpSkills() {
    _basicSkills = {&_basicSkill1, &_basicSkill2};
    _maximumRangeOfBasicSkills = 0.0f;
    // Both count, in use or not.
    for (UnitSkillInfo* const skill : _basicSkills) {
        skill->IsBasicSkill = true;
        _maximumRangeOfBasicSkills = std::max(_maximumRangeOfBasicSkills, skill->MaximumRange);
    }
    if (_side == SideType::Enemy && IsRuneOn(DifficultyType::Frenzy)) {
        // Only skills in use are halved, and the limit of 2 keeps the index inside the list
        // whatever the template says.
        for (int i = 0; i < std::min(_availableBasicSkill, 2); ++i)
            _basicSkills.at(static_cast<size_t>(i))->Cooldown *= 0.5f;
    }
    // Special skills take no part in the maximum range, the basic mark or the halved cooldown.
    _specialSkills = {&_specialSkill1, &_specialSkill2};
}

void Unit::FindRoute() {
    // Cleared first, so a route that is not found cannot leave an older one in place. The pointer
    // leads into the field's own table and is good only while that entry exists.
    _routeInfo = nullptr;
    if (Field::Instance) {
        const auto& routes = Field::Instance->RouteInfos();
        if (const auto found = routes.find(_route); found != routes.end())
            _routeInfo = &found->second;
    }
    if (!_routeInfo) {
        // Such a unit walks nowhere: it steers by its neighbours alone and never reaches a portal. The line
        // is the route's number alone.
        Log::Debug(std::to_string(_route));
    }
    // A unit without a route has no checkpoint either.
    _hasCheckpoint = _routeInfo && _routeInfo->HasCheckPoint();
}

// A relative side such as Ally or Opponent answers false without touching the counts; callers
// resolve it first.
bool Unit::AnyOfSide(SideType side) {
    return (side == SideType::Player || side == SideType::Enemy) && _countBySide.at(ToIndex(side)) > 0;
}

// Pairs with OnDestroy: the side must be set before this runs and stay the same until then, or one
// count stays too high and the other too low.
void Unit::Wake() {
    if (_side == SideType::Player || _side == SideType::Enemy)
        ++_countBySide.at(ToIndex(_side));
}

void Unit::OnDestroy() {
    if (_side == SideType::Player || _side == SideType::Enemy)
        --_countBySide.at(ToIndex(_side));
    // A unit that goes without dying, as at a change of scene, must not leave its obstacle behind.
    if (_dynamicObstacleIndex != -1) {
        DynamicObstacleManager::RemoveObstacle(_dynamicObstacleIndex);
        // -1 means no obstacle; resetting it keeps the same index from being removed twice.
        _dynamicObstacleIndex = -1;
    }
}

Body* Unit::GetBody() const {
    return _body.Get();
}

CircleCollider* Unit::GetCollider() const {
    return _collider.Get();
}

Animator* Unit::GetAnimator() const {
    return _animator.Get();
}

void Unit::SetSpawnerTrap(Trap_Spawner* trap) {
    _spawnerTrap = trap;
}

// Turns the body's rotation in degrees into a vector of length 1: 0 gives (0, -1) and 90 gives (1,
// 0). Without a body transform the unit faces (0, -1). Summons and the forward search rely on it.
Vector2 Unit::FrontVector() const {
    const float rotation = _bodyTransform ? _bodyTransform->LocalRotation() : 0.0f;
    const float radians = (rotation - 90.0f) * std::numbers::pi_v<float> / 180.0f;
    return {std::cos(radians), std::sin(radians)};
}

// Only the first basic skill decides. The sight test asks this: other units can block a melee
// search for the player's side, but not that of a shooter.
bool Unit::isRangeUnit() const {
    return _availableBasicSkill > 0 &&
           _basicSkill1.EffectFunctionType == SkillEffectFunctionType::ShotProjectile;
}

bool Unit::IsFlying() const {
    return Owner().IsOnLayers(GameConstants::AirLayer);
}

// Kept by hand: a type that is not listed counts as not large.
bool Unit::IsLargeUnit() const {
    switch (_type) {
    case UnitType::Knight:
    case UnitType::Golem:
    case UnitType::Dwarf:
    case UnitType::Horseman:
    case UnitType::Brute:
    case UnitType::Boss_Robot:
    case UnitType::Boss_Knight:
        return true;
    default:
        return false;
    }
}

Color Unit::_totalColorFix() const {
    // A hit overrides the tint with black, which the body material shows as a white flash.
    if (_onHitEffect)
        return {0.0f, 0.0f, 0.0f, 1.0f};
    // A fix of (0.2, 0, 0) gives (0.8, 1, 1), and no fix gives plain white.
    return {1.0f - _colorFix.x, 1.0f - _colorFix.y, 1.0f - _colorFix.z, 1.0f};
}

void Unit::PlayAnimation(UnitAnimation type) {
    if (_animator)
        _animator->Play(GameConstants::AnimationName(_tier, type));
}

void Unit::PlayAnimation(UnitAnimation type, float fps) {
    if (_animator)
        _animator->Play(GameConstants::AnimationName(_tier, type), fps);
}

// Also false without an animator, so a caller can use it to choose another clip.
bool Unit::HasAnimation(UnitAnimation type) const {
    return _animator && _animator->HasClip(GameConstants::AnimationName(_tier, type));
}

} // namespace kestrune
