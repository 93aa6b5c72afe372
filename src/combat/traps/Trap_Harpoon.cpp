// Stand-in bodies, to be replaced.
#include "combat/traps/Trap_Harpoon.h"

namespace kestrune {

void Trap_Harpoon::Describe(Fields& fields) {
    Trap::Describe(fields);
    fields.Add("_pullDamage", _pullDamage);
    fields.Add("_pullForcePerSecond", _pullForcePerSecond);
}
void Trap_Harpoon::Load() {}
void Trap_Harpoon::OnSkillAction(Animator&, const AnimationClip&, int) {}
void Trap_Harpoon::OnTierChanged(int, int) {}
void Trap_Harpoon::FireProjectileWithAngle(Vector2, ProjectileType, float) {}
void Trap_Harpoon::PlayPullingAnimation() {}
void Trap_Harpoon::StopPullingAnimation() {}

} // namespace kestrune
