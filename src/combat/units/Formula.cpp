// Stand-in bodies, to be replaced.
#include "combat/units/Formula.h"

#include "combat/units/Unit.h"

namespace kestrune {

// Names the eight template fields of a skill and gives the formula calls here fixed answers: a
// search comes back empty, Init and the effects change nothing, and a series sums to zero.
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
void UnitSkillInfo::Update(float) {}

void Formula::Init() {}
Formula::Targets Formula::FindTargetList(SkillTargetFindFunctionType, Unit&, float, float, SideType,
                                         uint32_t) {
    return {};
}
void Formula::DoSkillEffect(SkillEffectFunctionType, const Targets&, Vector2, Unit&, const UnitSkillInfo&) {}
// Hands the wanted side back as it came, without weighing the owner: Opponent stays Opponent and
// is not turned into Player or Enemy.
SideType Formula::CalcSideType(SideType, SideType targetType) {
    return targetType;
}
SideType Formula::CalcSideTypeByTargetFindFunctionType(SideType ownerType, SkillTargetFindFunctionType) {
    return ownerType;
}
float Formula::CalcSumOfGeometricSeries(float, float, int) {
    return 0.0f;
}

} // namespace kestrune
