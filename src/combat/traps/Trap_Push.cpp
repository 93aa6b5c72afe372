/*
 * Knocks back the units in range along the trap's facing when the skill frame comes, and adds
 * damage if _doDamage is set. That flag is not worked out at the push but in
 * UpdateRangeWithTerrain, so after a change of walls or facing that method must run, or the pushes
 * go by the old answer.
 */
#include "combat/traps/Trap_Push.h"

#include "combat/units/Unit.h"
#include "core/GameConstants.h"
#include "map/Field.h"

namespace kestrune {
namespace {

constexpr float PushLift = 3.0f;
// How far ahead a wall turns a push into a blow.
constexpr int DamageReach = 2;

} // namespace

void Trap_Push::Describe(Fields& fields) {
    Trap::Describe(fields);
    fields.Add("_lightSprite", _lightSprite);
    fields.Add("_pushForce", _pushForce);
}

void Trap_Push::Start() {
    Trap::Start();
}

void Trap_Push::OnSkillAction(Animator& /*animator*/, const AnimationClip& /*clip*/, int /*frame*/) {
    const Vector2 direction = GameConstants::DirectionVector(_direction);
    for (Unit* const unit : Trap::FindTargetUnits()) {
        unit->Knockback(direction, _pushForce, PushLift);
        if (_doDamage)
            unit->Damage(_damage, AttackType::Physical, DamageType::Once, -1);
        unit->AddDamageSource(_damageSourceIndex);
    }
}

// Only tiers 1 and 2 set the force; later forms keep what they had, so tier 4 reached from tier 2
// still pushes with 320.
void Trap_Push::OnTierChanged(int currentTier, int /*oldTier*/) {
    switch (currentTier) {
    case 1:
        _pushForce = 250.0f;
        break;
    case 2:
        _pushForce = 320.0f;
        break;
    case 4:
        _skillDelay = 0.4f;
        break;
    default:
        break;
    }
}

void Trap_Push::UpdateRangeWithTerrain() {
    Trap::UpdateRangeWithTerrain();
    UpdateDoDamage();
}

// A trap at row 5 facing down looks at row 3 of its column; the tile between is not tested.
// Without a field or a parent tile the last answer stands.
void Trap_Push::UpdateDoDamage() {
    const Field* const field = Field::Instance.Get();
    const Tile* const tile = _parentTile.Get();
    if (!field || !tile)
        return;
    int row = tile->Row();
    int col = tile->Col();
    switch (_direction) {
    case kestrune::Direction::Down:
        row -= DamageReach;
        break;
    case kestrune::Direction::Left:
        col -= DamageReach;
        break;
    case kestrune::Direction::Up:
        row += DamageReach;
        break;
    case kestrune::Direction::Right:
        col += DamageReach;
        break;
    default:
        return;
    }
    if (!field->isTilePositionValid(row, col))
        return;
    const Tile* const ahead = field->GetTile(row, col);
    _doDamage = ahead && ahead->IsFilled();
}

} // namespace kestrune
