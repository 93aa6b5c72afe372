/*
 * Applies a round blast in two passes: it first gathers the units and barricades in the circle
 * into lists of its own, then runs the caller's hit on the units and takes a fixed amount off the
 * barricades. A hit can kill or remove someone further down the lists, so they hold Refs, and each
 * Ref is tested again just before its turn.
 */
#include "combat/units/UnitBlast.h"

#include "battle/effects/EffectManager.h"
#include "combat/traps/Trap_Barricade.h"
#include "combat/units/Unit.h"
#include "core/GameConstants.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Ref.h"

#include <algorithm>
#include <vector>

namespace kestrune {

uint32_t UnitBlast::SolidLayers() {
    return GameConstants::WallLayer | GameConstants::ObjectLayer;
}

std::vector<Ref<Unit>> UnitBlast::Victims(const Unit& self, Vector2 center, float radius, Spared spared) {
    std::vector<Ref<Unit>> victims;
    for (Collider* const collider : Physics::OverlapCircle(center, radius, GameConstants::UnitLayer)) {
        Unit* const unit = collider->Owner().Get<Unit>();
        // The query answers with colliders, so a unit with two of them in the circle comes up
        // twice; the search keeps the first.
        if (!unit || std::ranges::find(victims, Ref<Unit>(unit)) != victims.end())
            continue;
        if (spared == Spared::SelfAndTheDead && (unit == &self || unit->IsDead()))
            continue;
        victims.emplace_back(unit);
    }
    return victims;
}

void UnitBlast::Explode(Unit& self, Spared spared, const std::function<void(Unit&)>& hit) {
    const Vector2 center = self.Position();
    EffectManager::SpawnExplosion(center, ExplosionSortingOrder);

    const std::vector<Ref<Unit>> victims = Victims(self, center, Radius, spared);
    std::vector<Ref<Trap_Barricade>> barricades;
    // The mask takes in walls as well; owners without a Trap_Barricade drop out below.
    for (Collider* const collider : Physics::OverlapCircle(center, Radius, SolidLayers())) {
        Trap_Barricade* const barricade = collider->Owner().Get<Trap_Barricade>();
        if (barricade && std::ranges::find(barricades, Ref<Trap_Barricade>(barricade)) == barricades.end())
            barricades.emplace_back(barricade);
    }

    for (const Ref<Unit>& victim : victims) {
        if (victim && !(spared == Spared::SelfAndTheDead && victim->IsDead()))
            hit(*victim);
    }
    for (const Ref<Trap_Barricade>& barricade : barricades) {
        if (barricade)
            barricade->Damage(BarricadeDamage);
    }
}

} // namespace kestrune
