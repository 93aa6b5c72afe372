// The skill records, the tables, the side rule and the target searches.
#include "combat/traps/Trap.h"
#include "combat/units/Formula.h"
#include "combat/units/Unit.h"
#include "core/GameConstants.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "map/Field.h"
#include "map/objects/DestructibleBody.h"
#include "map/tiles/Tile.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kestrune {

void UnitSkillInfo::Describe(Fields& fields) {
    fields.Add("TargetFindFunctionType", TargetFindFunctionType);
    fields.Add("EffectFunctionType", EffectFunctionType);
    fields.Add("Animation", Animation);
    fields.Add("MinimumRange", MinimumRange);
    fields.Add("MaximumRange", MaximumRange);
    fields.Add("Cooldown", Cooldown);
    fields.Add("IntValues", IntValues);
    fields.Add("FloatValues", FloatValues);
}

void UnitSkillInfo::Update(float attackSpeedMultiplier) {
    _cooldownTimer = std::clamp(_cooldownTimer - Time::Delta() * attackSpeedMultiplier, 0.0f, Cooldown);
}

namespace {

// Where the line of sight starts, off the acting unit's centre.
constexpr float SightRayOffset = 0.08f;
// Dead units are moved to the default layer.
constexpr uint32_t CorpseLayer = 1U;
// AllTrapsInRange succeeds only with more traps than this.
constexpr size_t MinimumTrapCount = 3;

Vector2 PositionOf(const HittableObject& object) {
    return object.Position();
}

bool Contains(const Formula::Targets& targets, const HittableObject* object) {
    return std::find(targets.begin(), targets.end(), object) != targets.end();
}

// Whether a wall, or for melee searches another unit, stands between the unit and the candidate. The acting
// unit's own colliders never block, whatever the ray reports for them.
bool IsSightBlocked(const Unit& unit, const HittableObject& candidate, SideType side, float maxRange) {
    const Vector2 from = unit.Position();
    const Vector2 toCandidate = PositionOf(candidate) - from;
    const float distance = toCandidate.Length();
    const Vector2 direction = toCandidate.Normalized();
    uint32_t mask = GameConstants::WallLayer;
    if (side != SideType::Enemy && !unit.isRangeUnit())
        mask |= GameConstants::UnitLayer;

    const std::vector<CastHit> hits =
        Physics::CastRayAll(from + direction * SightRayOffset, direction, maxRange, mask);
    for (const CastHit& hit : hits) {
        const HittableObject* const hitObject = hit.collider->Owner().GetInParents<HittableObject>();
        if (hitObject == &unit)
            continue;
        return hitObject != &candidate && hit.distance < distance;
    }
    return false;
}

Formula::Targets AllInRange(Unit& unit, float minRange, float maxRange, SideType side, uint32_t layer) {
    // Nothing of that side in the scene, so nothing that the query could give would count: most battles have
    // no units of the player's, and a crowd's searches for them would otherwise sift every neighbour.
    if (!Unit::AnyOfSide(side) && (side == SideType::Enemy || DestructibleBody::Count() == 0))
        return {};
    Formula::Targets targets;
    const Vector2 position = unit.Position();
    // The enemies' colliders are marked, and a search for the player's side passes over them: a crowd's
    // searches for the few of the player's then sift only those.
    const EffectorMarks marked = side == SideType::Player ? EffectorMarks::Skipped : EffectorMarks::Included;
    for (Collider* const collider :
         Physics::OverlapCircle(position, maxRange, layer, Formula::_castBuffer, marked)) {
        HittableObject* const candidate = collider->Owner().GetInParents<HittableObject>();
        // An object with several colliders is one target, and an effect must not strike it twice.
        if (!candidate || candidate->IsDead() || Contains(targets, candidate))
            continue;
        if (const auto* const other = dynamic_cast<const Unit*>(candidate)) {
            if (other->Side() != side || unit.IgnoreUnit())
                continue;
        } else if (side == SideType::Enemy) {
            // Door bodies are found only by searches for the player's side.
            continue;
        }
        if (Distance(PositionOf(*candidate), position) <= minRange)
            continue;
        if (IsSightBlocked(unit, *candidate, side, maxRange))
            continue;
        targets.push_back(candidate);
    }
    return targets;
}

// The entry nearest to the unit; the earlier one on equal distances.
Formula::Targets Nearest(const Unit& unit, const Formula::Targets& targets) {
    HittableObject* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    for (HittableObject* const target : targets) {
        const float distance = Distance(PositionOf(*target), unit.Position());
        if (distance < nearestDistance) {
            nearest = target;
            nearestDistance = distance;
        }
    }
    return nearest ? Formula::Targets{nearest} : Formula::Targets{};
}

Formula::Targets SkillTargetFindFunctionelegate_AllEneimesInRange(Unit& unit, float minRange, float maxRange,
                                                                  SideType side, uint32_t layer) {
    return AllInRange(unit, minRange, maxRange, side, layer);
}

Formula::Targets SkillTargetFindFunctionelegate_NearestEnemyInRange(Unit& unit, float minRange,
                                                                    float maxRange, SideType side,
                                                                    uint32_t layer) {
    return Nearest(unit, AllInRange(unit, minRange, maxRange, side, layer));
}

Formula::Targets SkillTargetFindFunctionelegate_NearestEnemyInForwardRange(Unit& unit, float minRange,
                                                                           float maxRange, SideType side,
                                                                           uint32_t layer) {
    Formula::Targets inFront = AllInRange(unit, minRange, maxRange, side, layer);
    const Vector2 front = unit.FrontVector();
    std::erase_if(inFront, [&](const HittableObject* target) {
        return Dot(front, PositionOf(*target) - unit.Position()) <= 0.0f;
    });
    return Nearest(unit, inFront);
}

Formula::Targets SkillTargetFindFunctionelegate_CurrentTarget(Unit& unit, float minRange, float maxRange,
                                                              SideType /*side*/, uint32_t /*layer*/) {
    HittableObject* const target = unit.TargetUnit();
    if (!target)
        return {};
    const float distance = Distance(PositionOf(*target), unit.Position());
    if (distance < minRange || distance > maxRange)
        return {};
    return {target};
}

Formula::Targets SkillTargetFindFunctionelegate_DamagedAllyInRange(Unit& unit, float minRange, float maxRange,
                                                                   SideType side, uint32_t layer) {
    Formula::Targets damaged = AllInRange(unit, minRange, maxRange, side, layer);
    std::erase_if(damaged, [](const HittableObject* target) {
        const auto* const ally = dynamic_cast<const Unit*>(target);
        return !ally || ally->HP() >= ally->MaxHP();
    });
    return damaged;
}

Formula::Targets SkillTargetFindFunctionelegate_Corpse(Unit& unit, float minRange, float maxRange,
                                                       SideType /*side*/, uint32_t /*layer*/) {
    Formula::Targets corpses;
    const Vector2 position = unit.Position();
    for (Collider* const collider :
         Physics::OverlapCircle(position, maxRange, CorpseLayer, Formula::_castBuffer)) {
        Unit* const corpse = collider->Owner().GetInParents<Unit>();
        // A corpse that is already being removed cannot be raised a second time; a fading one can.
        if (!corpse || !corpse->IsDead() || corpse->IsBeingRemoved() || Contains(corpses, corpse))
            continue;
        if (Distance(corpse->Position(), position) > minRange)
            corpses.push_back(corpse);
    }
    return corpses;
}

Formula::Targets SkillTargetFindFunctionelegate_NoTarget(Unit& /*unit*/, float /*minRange*/,
                                                         float /*maxRange*/, SideType /*side*/,
                                                         uint32_t /*layer*/) {
    return {nullptr};
}

Formula::Targets SkillTargetFindFunctionelegate_AllTrapsInRange(Unit& unit, float /*minRange*/,
                                                                float maxRange, SideType /*side*/,
                                                                uint32_t /*layer*/) {
    Formula::Targets traps;
    Formula::ForEachTrapInRange(unit.Position(), maxRange, [&](Trap&) { traps.push_back(nullptr); });
    if (traps.size() <= MinimumTrapCount)
        traps.clear();
    return traps;
}

} // namespace

void Formula::ForEachTrapInRange(Vector2 position, float range, const std::function<void(Trap&)>& action) {
    const Field* const field = Field::Instance.Get();
    const Tile* const center = field ? field->GetTile(position.x, position.y) : nullptr;
    if (!center)
        return;
    // In tiles each way, and no farther than the map reaches: a template's range may hold any number.
    const auto reach = [range](float tileSize, int tiles) {
        const float steps = range / tileSize;
        return steps > 0.0f ? static_cast<int>(std::min(steps, static_cast<float>(tiles))) : 0;
    };
    const int rows = reach(GameConstants::TileHeight, field->Height());
    const int cols = reach(GameConstants::TileWidth, field->Width());
    for (int row = center->Row() - rows; row <= center->Row() + rows; ++row) {
        for (int col = center->Col() - cols; col <= center->Col() + cols; ++col) {
            const Tile* const tile = field->GetTile(row, col);
            Trap* const trap = tile ? tile->_installedTrap.Get() : nullptr;
            if (!trap || trap->Type() == TrapType::Barricade)
                continue;
            if (Distance(Field::GetTilePosition(row, col), position) <= range)
                action(*trap);
        }
    }
}

void Formula::Init() {
    _skillTargetFindFunctions = {
        SkillTargetFindFunctionelegate_NearestEnemyInRange,
        SkillTargetFindFunctionelegate_AllEneimesInRange,
        SkillTargetFindFunctionelegate_CurrentTarget,
        SkillTargetFindFunctionelegate_NearestEnemyInForwardRange,
        SkillTargetFindFunctionelegate_DamagedAllyInRange,
        // The side passed in makes it find allies.
        SkillTargetFindFunctionelegate_AllEneimesInRange,
        SkillTargetFindFunctionelegate_Corpse,
        SkillTargetFindFunctionelegate_NoTarget,
        SkillTargetFindFunctionelegate_AllTrapsInRange,
    };
    InitEffects();
}

Formula::Targets Formula::FindTargetList(SkillTargetFindFunctionType type, Unit& unit, float minRange,
                                         float maxRange, SideType side, uint32_t layer) {
    const SkillTargetFindFunctionDelegate search = _skillTargetFindFunctions.at(ToIndex(type));
    return search ? search(unit, minRange, maxRange, side, layer) : Targets{};
}

SideType Formula::CalcSideType(SideType ownerType, SideType targetType) {
    switch (targetType) {
    case SideType::Opponent:
        return ownerType == SideType::Player || ownerType == SideType::Opponent ? SideType::Enemy
                                                                                : SideType::Player;
    case SideType::Ally:
        return ownerType == SideType::Player || ownerType == SideType::Ally ? SideType::Player
                                                                            : SideType::Enemy;
    case SideType::Player:
        return SideType::Player;
    default:
        return SideType::Enemy;
    }
}

SideType Formula::CalcSideTypeByTargetFindFunctionType(SideType ownerType,
                                                       SkillTargetFindFunctionType functionType) {
    const bool findsAllies = functionType == SkillTargetFindFunctionType::DamagedAllyInRange ||
                             functionType == SkillTargetFindFunctionType::AllAllyInRange;
    return CalcSideType(ownerType, findsAllies ? SideType::Ally : SideType::Opponent);
}

float Formula::CalcSumOfGeometricSeries(float firstTerm, float commonRatio, int n) {
    // n equal terms; the closed form would divide by zero.
    if (commonRatio == 1.0f)
        return firstTerm * static_cast<float>(n);
    return firstTerm * (1.0f - std::pow(commonRatio, static_cast<float>(n))) / (1.0f - commonRatio);
}

} // namespace kestrune
