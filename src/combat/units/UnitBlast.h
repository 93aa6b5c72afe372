#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Ref.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace kestrune {

class Unit;

// The blast of a unit that blows itself up: the bomb carrier's and the dwarf's, and whom the critter's hits.
namespace UnitBlast {

inline constexpr float Radius = 0.36f;
inline constexpr float UnitDamage = 2.0f;
inline constexpr int BarricadeDamage = 1;
inline constexpr int ExplosionSortingOrder = 12;

// What a blast or a thrown body stops at: the masonry, and the barricades and doors, which stand on the
// object layer.
uint32_t SolidLayers();

// Whom a blast passes over. The dwarf's keg spares the dwarf and the dead; the bomb carrier's hits every unit
// in the circle, its own body and those that an earlier blow of the same blast has killed among them.
enum class Spared { Nobody, SelfAndTheDead };

// The units on the unit layer within `radius` of `center`, once each, in the order the query finds them, less
// those that `spared` leaves. Gathered before anyone is hurt: a victim that dies leaves the unit layer, and
// one that blows up in turn queries anew, so the answer is a list of its own. At the hits, `Spared` also
// passes over a victim that an earlier blow has killed.
std::vector<Ref<Unit>> Victims(const Unit& self, Vector2 center, float radius, Spared spared);

// The explosion's picture and sound, then `hit` for every unit on the unit layer within the radius that
// `spared` leaves, then a point off each barricade within it, once each. Deaths may nest: a unit that `hit`
// kills may blow up in turn.
void Explode(Unit& self, Spared spared, const std::function<void(Unit&)>& hit);

} // namespace UnitBlast

} // namespace kestrune
