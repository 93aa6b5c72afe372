#pragma once

#include "combat/units/UnitSkillInfo.h"
#include "core/types/CombatTypes.h"
#include "engine/math/Vector2.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace kestrune {

class Collider;
class HittableObject;
class Trap;
class Unit;

// The rules of unit skills: the target searches and the effects, by kind, and whose units a search looks
// for. A search may answer empty entries where only the number of things counts.
class Formula {
public:
    Formula() = delete;

    using Targets = std::vector<HittableObject*>;
    using SkillTargetFindFunctionDelegate = Targets (*)(Unit& unit, float minRange, float maxRange,
                                                        SideType side, uint32_t layer);
    using SkillEffectFunctionDelegate = void (*)(const Targets& targets, Vector2 position, Unit& unit,
                                                 const UnitSkillInfo& skillInfo);

    // Fills both tables anew; the battle and the title call it at their start.
    static void Init();

    static Targets FindTargetList(SkillTargetFindFunctionType type, Unit& unit, float minRange,
                                  float maxRange, SideType side, uint32_t layer);
    static void DoSkillEffect(SkillEffectFunctionType type, const Targets& targets, Vector2 position,
                              Unit& unit, const UnitSkillInfo& skillInfo);

    static SideType CalcSideType(SideType ownerType, SideType targetType);
    static SideType CalcSideTypeByTargetFindFunctionType(SideType ownerType,
                                                         SkillTargetFindFunctionType functionType);
    static float CalcSumOfGeometricSeries(float firstTerm, float commonRatio, int n);

    // Every installed trap other than a barricade on the square of tiles around `position` that reaches
    // `range`, whose tile centre lies within `range`; rows outer. Nothing off the map.
    static void ForEachTrapInRange(Vector2 position, float range, const std::function<void(Trap&)>& action);

    // Shared by every circle query of the searches and of the units' overlap correction.
    static constexpr size_t CastBufferSize = 256;
    static inline std::array<Collider*, CastBufferSize> _castBuffer{};

private:
    static void InitEffects();

    static inline std::array<SkillTargetFindFunctionDelegate, ToIndex(SkillTargetFindFunctionType::Count)>
        _skillTargetFindFunctions{};
    static inline std::array<SkillEffectFunctionDelegate, ToIndex(SkillEffectFunctionType::Count)>
        _skillEffectFunctions{};
};

} // namespace kestrune
