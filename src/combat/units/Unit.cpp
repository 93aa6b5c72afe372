// Stand-in bodies, to be replaced.
#include "combat/units/Unit.h"

#include "battle/effects/particles/Particle.h"
#include "combat/traps/Trap_Spawner.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Body.h"
#include "engine/physics/CircleCollider.h"

namespace kestrune {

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

void Unit::Start() {}
void Unit::Update() {}
void Unit::OnDestroy() {}
Body* Unit::GetBody() const {
    return _body.Get();
}
CircleCollider* Unit::GetCollider() const {
    return _collider.Get();
}
Animator* Unit::GetAnimator() const {
    return _animator.Get();
}
void Unit::SetState(UnitState state) {
    if (!IsDead())
        _state = state;
}
void Unit::SetSpawnerTrap(Trap_Spawner* trap) {
    _spawnerTrap = trap;
}
void Unit::SetStunTime(float time) {
    _stunTime = time;
}
void Unit::SetHP(float value) {
    _HP = value;
}
void Unit::SetHeight(float value) {
    _height = value;
}
Vector2 Unit::FrontVector() const {
    return {0.0f, -1.0f};
}
bool Unit::isRangeUnit() const {
    return false;
}
bool Unit::IsFlying() const {
    return false;
}
bool Unit::IsLargeUnit() const {
    return false;
}
Color Unit::_totalColorFix() const {
    return {};
}
void Unit::PlayAnimation(UnitAnimation /*type*/) {}
void Unit::PlayAnimation(UnitAnimation /*type*/, float /*fps*/) {}
bool Unit::HasAnimation(UnitAnimation /*type*/) const {
    return false;
}
bool Unit::CheckBattle() {
    return false;
}
bool Unit::CheckSkill() {
    return false;
}
void Unit::UseSkill() {}
void Unit::ProcessSkillEffect() {}
void Unit::MoveTo(Vector2 /*targetDirection*/) {}
void Unit::MoveWithPath(Vector2 /*targetPoint*/) {}
Vector2 Unit::MoveTo_Seperation(CircleCollider* /*collider*/, Body& /*body*/) {
    return {};
}
Vector2 Unit::MoveTo_CheckPenetration(CircleCollider* /*collider*/, Body* /*body*/,
                                      Vector2 candidatePosition) {
    return candidatePosition;
}
void Unit::Update_Move(Tile& /*currentTile*/) {}
void Unit::Update_Idle() {}
void Unit::OnSkillComplete(Animator& /*animator*/, const AnimationClip& /*clip*/) {}
void Unit::OnSkillAction(Animator& /*animator*/, const AnimationClip& /*clip*/, int /*frame*/) {}
bool Unit::Damage(float /*damage*/, AttackType /*type*/, DamageType /*damageType*/,
                  int /*damageSourceIndex*/) {
    return IsDead();
}
void Unit::AddDamageSource(int /*sourceIndex*/) {}
int Unit::GetDamageSourceCount() const {
    return 0;
}
void Unit::Knockback(Vector2 /*direction*/, float /*forceH*/, float /*forceV*/) {}
void Unit::ReserveKnockback(Vector2 /*direction*/, float /*forceH*/, float /*forceV*/) {}
void Unit::Dead(UnitDeathReason /*reason*/) {
    SetState(UnitState::Dead);
}
void Unit::SpawnDeadEffect(UnitDeathReason /*reason*/) {}
void Unit::SafeDestroy() {}
void Unit::Blink() {}
void Unit::AddAttachedParticle(Particle& particle) {
    _attachedParticles.emplace_back(&particle);
}
void Unit::AddBuff(Buff /*buff*/) {}
void Unit::AddDuplicatedBuff(Buff /*buff*/) {}
void Unit::RecalcStat() {}
const Buff* Unit::FindBuff(BuffType type) const {
    const auto& slot = _buffs.at(ToIndex(type));
    return slot ? &*slot : nullptr;
}
void Unit::AddBuffEffect(BuffType linkedBuffType, Object& effect) {
    _buffEffects.at(ToIndex(linkedBuffType)) = &effect;
}
void Unit::RemoveBuffEffect(BuffType /*linkedBuffType*/) {}
bool Unit::HasBuff(BuffType buffType) const {
    return static_cast<bool>(_buffEffects.at(ToIndex(buffType)));
}

} // namespace kestrune
