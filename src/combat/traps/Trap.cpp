// Stand-in bodies, to be replaced.
#include "combat/traps/Trap.h"

#include "combat/projectiles/Projectile.h"
#include "combat/units/Unit.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "map/tiles/Tile.h"

namespace kestrune {

void Trap::Describe(Fields& fields) {
    VisualObject::Describe(fields);
    fields.Add("_animator", _animator);
    fields.Add("_installPosition", _installPosition);
    fields.Add("_cooldown", _cooldown);
    fields.Add("_rangeLeftTop", _rangeLeftTop);
    fields.Add("_rangeRightBottom", _rangeRightBottom);
    fields.Add("_sightLeftTop", _sightLeftTop);
    fields.Add("_sightRightBottom", _sightRightBottom);
    fields.Add("_updateRangeWithTerrain", _updateRangeWithTerrain);
    fields.Add("_skillDelay", _skillDelay);
    fields.Add("_useSkillAutomatically", _useSkillAutomatically);
    fields.Add("_installSoundName", _installSoundName);
    fields.Add("_triggeredSoundName", _triggeredSoundName);
    fields.Add("_skillSoundName", _skillSoundName);
    fields.Add("_type", _type);
    fields.Add("_targetType", _targetType);
    fields.Add("_damage", _damage);
}
void Trap::Start() {}
void Trap::Update() {}
void Trap::SetTier(int tier) {
    _tier = tier;
}
void Trap::SetDirection(kestrune::Direction direction) {
    _direction = direction;
}
int Trap::SellPrice() const {
    return 0;
}
float Trap::CooldownProgress() const {
    return 0.0f;
}
bool Trap::RequirePositionInput() const {
    return false;
}
void Trap::UseSkill() {}
void Trap::PlayAnimation(std::string_view) {}
void Trap::InitUpgrade() {}
bool Trap::IsUnitInSight() {
    return false;
}
std::vector<Unit*> Trap::FindTargetUnits() {
    return {};
}
void Trap::Load() {}
void Trap::OnSkillComplete(Animator&, const AnimationClip&) {}
void Trap::OnInstall(Tile& tile) {
    _parentTile = &tile;
}
Projectile* Trap::CreateProjectile(Vector2, ProjectileType, int) {
    return nullptr;
}
void Trap::OnSell() {}
void Trap::UpdateRangeWithTerrain() {}
void Trap::SetCooldownMultiplier(float, float) {}
void Trap::Stun(float time) {
    StunTime = time;
}
Projectile* Trap::CreateProjectile(Vector2, ProjectileType, int, float) {
    return nullptr;
}
Projectile* Trap::CreateProjectileWithPool(Vector2, ProjectileType, int, float) {
    return nullptr;
}
Vector2 Trap::TurnOffset(Vector2 offset) const {
    return offset;
}
Vector2 Trap::FacingVector() const {
    return {0.0f, -1.0f};
}
void Trap::UpdateRangeWithTerrain(Vector2&, Vector2&) const {}
void Trap::InitRangeIndicator() {}
void Trap::UpdateRangeIndicator() {}
Routine Trap::Coroutine_Skill() {
    co_return;
}
Routine Trap::Coroutine_CooldownMultiplier(float) {
    co_return;
}
std::vector<Collider*> Trap::CollidersInRange(uint32_t) const {
    return {};
}

} // namespace kestrune
