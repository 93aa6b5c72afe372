// The unit's life between its first frame and its death: the per-frame update, the states, the skill cycle
// and the steering that walks it along its route.
#include "battle/GameManager.h"
#include "combat/units/DynamicObstacleManager.h"
#include "combat/units/Formula.h"
#include "combat/units/Unit.h"
#include "core/GameConstants.h"
#include "engine/animation/AnimationClip.h"
#include "engine/math/Math.h"
#include "engine/physics/Body.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"
#include "map/Field.h"

#include <cmath>
#include <string_view>

namespace kestrune {
namespace {

// An enemy this close to an exit tile goes through the portal.
constexpr float PortalRadius = 0.16f;
// A unit this close to a checkpoint tile's centre, along both axes, has passed it.
constexpr float CheckpointReach = 0.14f;
// A player's unit this close to its spawn point stands guard there.
constexpr float GuardRadius = 0.12f;
// Seconds away from the guard point, while idle, before the unit walks back.
constexpr float IdleReturnTime = 1.0f;
// The frames in a row on a wall cell that a unit survives.
constexpr int WallStuckFrames = 9;
// The radius every unit gives for its entry in the position table.
constexpr float PositionEntryRadius = 0.06f;
// The opponent check searches on every 4th call, the skill check on every 3rd.
constexpr int CheckBattleInterval = 4;
constexpr int CheckSkillInterval = 3;

constexpr float SeparationGain = -0.2f;
constexpr float ObstacleAvoidGain = 0.3f;
constexpr float SidestepGain = 0.5f;
constexpr float NegligibleSquared = 1e-10f;
// Neighbours overlap by their collider radii shrunk to this share, so that a crowd packs a little.
constexpr float OverlapRadiusShare = 0.6f;
// Units with this tag may be walked through.
constexpr std::string_view IgnoreOverlapTag = "IgnoreOverlap";

constexpr uint32_t SkillLayers = GameConstants::UnitLayer | GameConstants::AirLayer;
// Door bodies lie on the object layer.
constexpr uint32_t OpponentLayers = SkillLayers | GameConstants::ObjectLayer;

float HeadingOf(Vector2 direction) {
    return std::atan2(direction.y, direction.x) * RadiansToDegrees + 90.0f;
}

} // namespace

void Unit::Update() {
    if (IsDead())
        return;
    const float dt = Time::Delta();
    if (_side == SideType::Enemy && _type != UnitType::Critter && GameManager::Instance)
        LastActivateTime = GameManager::Instance->PlayingTime();
    if (_stunTime > 0.0f) {
        _stunTime -= dt;
        if (_stunTime <= 0.0f)
            SetState(UnitState::Default);
    }
    CheckPortal();

    Tile* const tile = Field::Instance ? Field::Instance->GetTile(X(), Y()) : nullptr;
    if (!tile) {
        Dead(UnitDeathReason::Fall);
        return;
    }
    if (tile->IsPassable(true) || tile->IsInStuckIgnoreArea(Position())) {
        _wallStuckCount = 0;
    } else if (_wallStuckCount++ >= WallStuckFrames && _type != UnitType::Boss_Robot) {
        Dead(UnitDeathReason::StuckInWall);
        return;
    }

    Update_Height(*tile);
    if (_state != UnitState::Casting)
        Update_Skill();
    Update_Buff();
    if (_isFear && _state != UnitState::Move) {
        _targetUnit = nullptr;
        SetState(UnitState::Move);
    }
    UpdateState(*tile);
    if (_healthRegen > 0.0f && HP() < _maxHP)
        SetHP(HP() + _healthRegen * dt);
    CheckCheckpoint();
    DynamicObstacleManager::AddUnitPosition(PositionEntryRadius, X(), Y());
    // A body that the physics moved keeps its old depth until it is refreshed.
    Owner().SetLocalZ(Y() + _zOffset);
}

void Unit::CheckPortal() {
    if (_side != SideType::Enemy || !_routeInfo)
        return;
    for (const Ref<Tile>& exit : _routeInfo->FinishPoints) {
        if (exit && Distance(Position(), exit->Position()) < PortalRadius) {
            Dead(UnitDeathReason::EnterPortal);
            return;
        }
    }
}

void Unit::UpdateState(Tile& tile) {
    switch (_state) {
    case UnitState::Move:
        Update_Move(tile);
        break;
    case UnitState::Knockback:
        Update_Knockback(tile);
        break;
    case UnitState::Idle:
        Update_Idle();
        break;
    case UnitState::Chase:
        Update_Chase();
        break;
    case UnitState::Battle:
        Update_Battle();
        break;
    case UnitState::Return:
        Update_Return();
        break;
    default:
        break;
    }
}

void Unit::CheckCheckpoint() {
    if (!_hasCheckpoint || _passCheckpoint || !Field::Instance)
        return;
    const Tile* const checkpoint =
        Field::Instance->GetCheckpointInfo(_routeInfo->CheckPointID).CurrentCheckPoint();
    // Without a reachable checkpoint the route leads straight to its exits.
    if (!checkpoint) {
        _passCheckpoint = true;
        return;
    }
    const Vector2 at = checkpoint->Position();
    if (std::abs(X() - at.x) < CheckpointReach && std::abs(Y() - at.y) < CheckpointReach)
        _passCheckpoint = true;
}

void Unit::Update_Skill() {
    for (int i = 0; i < std::min(_availableBasicSkill, 2); ++i)
        _basicSkills.at(static_cast<size_t>(i))->Update(_attackSpeedMultiplier);
    for (int i = 0; i < std::min(_availableSpecialSkill, 2); ++i)
        _specialSkills.at(static_cast<size_t>(i))->Update(_attackSpeedMultiplier);
}

void Unit::SetState(UnitState state) {
    if (IsDead())
        return;
    if (_state == UnitState::Knockback && state != UnitState::Knockback) {
        if (_body)
            _body->SetVelocity({});
        if (state != UnitState::Dead && _isFalling) {
            _isFalling = false;
            StopRoutine(FallingRoutine);
        }
    }
    if (state == UnitState::Default)
        state = _side == SideType::Enemy ? UnitState::Move : UnitState::Idle;
    _state = state;
    switch (state) {
    case UnitState::Move:
    case UnitState::Chase:
    case UnitState::Return:
        PlayAnimation(UnitAnimation::Walk);
        break;
    case UnitState::Knockback:
    case UnitState::Stun:
        _lastVelocity = {};
        PlayAnimation(UnitAnimation::Idle);
        break;
    case UnitState::Idle:
        PlayAnimation(UnitAnimation::Idle);
        _idleTime = 0.0f;
        _lastVelocity = {};
        break;
    case UnitState::Battle:
    case UnitState::Dead:
        _lastVelocity = {};
        break;
    default:
        break;
    }

    const bool standsInTheWay = state == UnitState::Battle || state == UnitState::Casting;
    if (standsInTheWay && _dynamicObstacleIndex == -1) {
        _dynamicObstacleIndex = DynamicObstacleManager::AddObstacle(Position());
    } else if (!standsInTheWay && _dynamicObstacleIndex != -1) {
        DynamicObstacleManager::RemoveObstacle(_dynamicObstacleIndex);
        _dynamicObstacleIndex = -1;
    }
}

void Unit::SetStunTime(float time) {
    _stunTime = time;
    if (_state == UnitState::Move || _state == UnitState::Casting || _state == UnitState::Follow ||
        _state == UnitState::Battle)
        SetState(UnitState::Stun);
}

void Unit::Update_Move(Tile& currentTile) {
    if (!CheckBattle() && CheckSkill())
        UseSkill();
    if (currentTile.Type() == TileType::SpikedWall) {
        // Off the spikes first.
        MoveTo(GameConstants::DirectionVector(currentTile.Direction));
    } else if (_routeInfo && Field::Instance) {
        MoveWithPath(Field::Instance->GetTargetPoint(_route, RouteCursor(), IsFlying(), X(), Y()));
    } else {
        MoveTo({});
    }
}

void Unit::Update_Idle() {
    if (Distance(Position(), SpawnedPosition) > GuardRadius) {
        _idleTime += Time::Delta();
        if (_idleTime >= IdleReturnTime) {
            SetState(UnitState::Return);
            return;
        }
    }
    if (!CheckBattle() && CheckSkill())
        UseSkill();
}

void Unit::Update_Return() {
    if (Distance(Position(), SpawnedPosition) <= GuardRadius) {
        SetState(UnitState::Idle);
        return;
    }
    MoveTo((SpawnedPosition - Position()).Normalized());
}

bool Unit::HasOpponentTarget() const {
    const HittableObject* const target = _targetUnit.Get();
    if (!target || target->IsDead())
        return false;
    // A door is always in an enemy's way; a unit of its own side is only ever a skill's target.
    const auto* const unit = dynamic_cast<const Unit*>(target);
    return !unit || unit->_side != _side;
}

void Unit::Update_Chase() {
    const HittableObject* target = _targetUnit.Get();
    if (!HasOpponentTarget()) {
        _targetUnit = nullptr;
        SetState(UnitState::Default);
        return;
    }
    const Vector2 targetPosition = target->Position();
    const Vector2 position = Position();
    // It may turn to a nearer opponent.
    CheckBattle();
    if (_side == SideType::Player && _type != UnitType::Necromancer &&
        Distance(targetPosition, SpawnedPosition) > GameConstants::TileWidth) {
        _targetUnit = nullptr;
        SetState(UnitState::Default);
        return;
    }
    if (CheckSkill()) {
        UseSkill();
        return;
    }
    if (Distance(targetPosition, position) < _maximumRangeOfBasicSkills) {
        PlayAnimation(UnitAnimation::Idle);
        SetState(UnitState::Battle);
        return;
    }
    MoveTo(targetPosition - position);
}

void Unit::Update_Battle() {
    const HittableObject* const target = _targetUnit.Get();
    if (!HasOpponentTarget()) {
        _targetUnit = nullptr;
        SetState(UnitState::Default);
        return;
    }
    if (Distance(target->Position(), Position()) > _maximumRangeOfBasicSkills && !CheckBattle())
        SetState(UnitState::Default);
    FaceTarget();
    if (CheckSkill())
        UseSkill();
}

void Unit::FaceTarget() {
    if (const HittableObject* const target = _targetUnit.Get(); target && _bodyTransform)
        _bodyTransform->SetLocalRotation(HeadingOf(target->Position() - Position()));
}

bool Unit::CheckBattle() {
    if (_isFear)
        return false;
    if (_side == SideType::Player && Distance(Position(), SpawnedPosition) > GuardRadius)
        return false;
    if (++_checkBattleTick < CheckBattleInterval)
        return false;
    _checkBattleTick = 0;
    if (_availableBasicSkill <= 0)
        return false;
    const SkillTargetFindFunctionType finder = _side == SideType::Player
                                                   ? SkillTargetFindFunctionType::NearestEnemyInRange
                                                   : SkillTargetFindFunctionType::NearestEnemyInForwardRange;
    const SideType side = Formula::CalcSideTypeByTargetFindFunctionType(_side, finder);
    const Formula::Targets targets =
        Formula::FindTargetList(finder, *this, 0.0f, _recognizeSight, side, OpponentLayers);
    if (targets.empty() || !targets.front())
        return false;
    _targetUnit = targets.front();
    SetState(UnitState::Chase);
    return true;
}

Formula::Targets Unit::FindSkillTargets(const UnitSkillInfo& skill) {
    const SideType side = Formula::CalcSideTypeByTargetFindFunctionType(_side, skill.TargetFindFunctionType);
    return Formula::FindTargetList(skill.TargetFindFunctionType, *this, skill.MinimumRange,
                                   skill.MaximumRange, side, SkillLayers);
}

bool Unit::CheckSkill() {
    if (_isFear)
        return false;
    if (++_checkSkillTick < CheckSkillInterval)
        return false;
    _checkSkillTick = 0;
    _pickedSkill = nullptr;
    for (int i = 0; i < std::min(_availableSpecialSkill, 2); ++i) {
        UnitSkillInfo& skill = *_specialSkills.at(static_cast<size_t>(i));
        if (skill._cooldownTimer > 0.0f)
            continue;
        if (const Formula::Targets targets = FindSkillTargets(skill); !targets.empty()) {
            _pickedSkill = &skill;
            _targetUnit = targets.front();
            return true;
        }
    }
    if (!_targetUnit)
        return false;
    for (int i = 0; i < std::min(_availableBasicSkill, 2); ++i) {
        UnitSkillInfo& skill = *_basicSkills.at(static_cast<size_t>(i));
        if (skill._cooldownTimer <= 0.0f && !FindSkillTargets(skill).empty()) {
            _pickedSkill = &skill;
            return true;
        }
    }
    return false;
}

void Unit::UseSkill() {
    if (!_pickedSkill)
        return;
    if (_pickedSkill->IsBasicSkill) {
        // The basic skills share one cooldown.
        for (UnitSkillInfo* const skill : _basicSkills)
            skill->_cooldownTimer = skill->Cooldown;
    } else {
        _pickedSkill->_cooldownTimer = _pickedSkill->Cooldown;
    }
    if (_pickedSkill->Animation == UnitAnimation::Count) {
        ProcessSkillEffect();
    } else {
        PlayAnimation(_pickedSkill->Animation);
        SetState(UnitState::Casting);
    }
    FaceTarget();
}

void Unit::ProcessSkillEffect() {
    if (!_pickedSkill)
        return;
    // The skill might be looked at again by an effect that kills this unit; it lives as long as the unit.
    const UnitSkillInfo& skill = *_pickedSkill;
    const Formula::Targets targets = FindSkillTargets(skill);
    Formula::DoSkillEffect(skill.EffectFunctionType, targets, Position(), *this, skill);
}

void Unit::OnSkillAction(Animator& /*animator*/, const AnimationClip& /*clip*/, int /*frame*/) {
    if (!IsDead())
        ProcessSkillEffect();
}

void Unit::OnSkillComplete(Animator& /*animator*/, const AnimationClip& clip) {
    if (IsDead() || clip.name.find("Cast") == std::string::npos)
        return;
    _pickedSkill = nullptr;
    // An ally that was healed or cheered is no one to fight: held as the target, a healer would stand by it
    // for good and strike it with its basic attack.
    if (!HasOpponentTarget())
        _targetUnit = nullptr;
    SetState(_availableBasicSkill > 0 && _targetUnit ? UnitState::Battle : UnitState::Default);
}

void Unit::MoveWithPath(Vector2 targetPoint) {
    // The route's flow ends on the exit cell and points nowhere there. A large portal's middle lies off that
    // cell's centre, beyond the portal's reach of it, so a unit on its exit walks on into the portal.
    if (_routeInfo && Field::Instance) {
        const Tile* const under = Field::Instance->GetTile(X(), Y());
        for (const Ref<Tile>& exit : _routeInfo->FinishPoints) {
            if (exit && exit.Get() == under) {
                targetPoint = exit->Position();
                break;
            }
        }
    }
    MoveTo((targetPoint - Position()).Normalized());
}

Vector2 Unit::SeparationForce(Vector2 at, float speedShare) const {
    return DynamicObstacleManager::CalcSeparation(at.x, at.y) * (SeparationGain * speedShare);
}

Vector2 Unit::MoveTo_Seperation(CircleCollider* /*collider*/, Body& body) {
    return SeparationForce(body.Position(), SpeedShare());
}

float Unit::SpeedShare() const {
    // A unit that may not move at all (frozen, or stopped by its buffs) steers by nothing.
    return _adjustedMoveSpeed > 0.0f ? _lastVelocity.Length() / _adjustedMoveSpeed : 0.0f;
}

Vector2 Unit::SidestepForce(Vector2 velocity) const {
    if (IsFlying() || velocity.SquaredLength() < NegligibleSquared ||
        _obstacleAvoidForce.SquaredLength() >= NegligibleSquared)
        return {};
    const DynamicObstacleManager::DynamicObstacleGroup* const group =
        DynamicObstacleManager::CheckCollide(Position());
    if (!group)
        return {};
    const Vector2 m = velocity.Normalized();
    const float k = std::abs(std::abs(m.x) - std::abs(m.y));
    Vector2 sidestep;
    if (std::abs(m.x) > std::abs(m.y)) {
        const int direction = m.x > 0.0f ? 1 : -1;
        const bool up = group->CheckUpSpaceAvailable(X(), direction);
        const bool down = group->CheckDownSpaceAvailable(X(), direction);
        const bool goUp = up != down ? up : group->Center.y < Y();
        sidestep = {0.0f, goUp ? k : -k};
    } else {
        const int direction = m.y > 0.0f ? 1 : -1;
        const bool left = group->CheckLeftSpaceAvailable(Y(), direction);
        const bool right = group->CheckRightSpaceAvailable(Y(), direction);
        const bool goRight = left != right ? right : group->Center.x < X();
        sidestep = {goRight ? k : -k, 0.0f};
    }
    return sidestep * (SidestepGain * SpeedShare());
}

void Unit::MoveTo(Vector2 targetDirection) {
    const float dt = Time::Delta();
    const Vector2 velocity = _lastVelocity;
    const float speed = _adjustedMoveSpeed;
    const float speedShare = SpeedShare();

    _isMoveToSeperationTick = !_isMoveToSeperationTick;
    if (_isMoveToSeperationTick && _type != UnitType::Boss_Robot)
        _lastSeperationForce =
            _body ? MoveTo_Seperation(_collider.Get(), *_body) : SeparationForce(Position(), speedShare);
    _isObstacleAvoidTick = !_isObstacleAvoidTick;
    if (_isObstacleAvoidTick && Field::Instance)
        _obstacleAvoidForce = Field::Instance->GetNearObstacleDirection(X(), Y(), IsFlying()) *
                              (ObstacleAvoidGain * speedShare);

    Vector2 force = _lastSeperationForce + _obstacleAvoidForce + SidestepForce(velocity);
    force += (targetDirection.Normalized() * speed - velocity) * _steeringFactor;
    const float maxForce = _maxSteeringForce * speed;
    if (force.Length() > maxForce)
        force = force.Normalized() * maxForce;

    Vector2 next = velocity + force * dt;
    if (next.Length() > speed)
        next = next.Normalized() * speed;

    // A frightened unit walks backwards along its route, away from the portal.
    const float way = _isFear ? -1.0f : 1.0f;
    const Vector2 candidate = Position() + next * (dt * way);
    SetPosition(MoveTo_CheckPenetration(_collider.Get(), _body.Get(), candidate));

    if (!_isUnitRotationFixed && _bodyTransform) {
        _smoother.AddVector(next.Normalized() * way);
        // A unit brought to a halt keeps facing where it went.
        if (const Vector2 heading = _smoother.GetSmoothedVector(); heading.Length() > Vector2::Epsilon)
            _bodyTransform->SetLocalRotation(HeadingOf(heading));
    }
    _lastVelocity = next;
}

Vector2 Unit::MoveTo_CheckPenetration(CircleCollider* collider, Body* /*body*/, Vector2 candidatePosition) {
    _isPenentrationCheckTick = !_isPenentrationCheckTick;
    if (!_isPenentrationCheckTick || !collider || IsFlying() || _type == UnitType::Boss_Robot)
        return candidatePosition;
    const float radius = collider->Radius() * OverlapRadiusShare;
    const auto found =
        Physics::OverlapCircle(candidatePosition, radius, GameConstants::UnitLayer, Formula::_castBuffer);
    Vector2 push;
    for (Collider* const other : found) {
        // Its own collider first, which is always found and costs nothing to pass over.
        if (other == collider)
            continue;
        auto* const circle = other->As<CircleCollider>();
        if (!circle)
            continue;
        // A collider on a root object stands where its body does, if it has one; only one on a child may
        // stand apart from its body. Looking through each neighbour's components for a body would cost a
        // crowd dear.
        const Object& owner = circle->Owner();
        const Body* const otherBody = owner.Parent() ? circle->GetBody() : nullptr;
        const Vector2 center = otherBody ? otherBody->Position() : owner.WorldPosition();
        const float depth =
            radius + circle->Radius() * OverlapRadiusShare - Distance(candidatePosition, center);
        // The tag last, since in a crowd most of those found lie too far off to count.
        if (depth > 0.0f && circle->Owner().Tag() != IgnoreOverlapTag)
            push += (candidatePosition - center).Normalized() * depth;
    }
    if (push.Length() > radius)
        push = push.Normalized() * radius;
    return candidatePosition + push;
}

} // namespace kestrune
