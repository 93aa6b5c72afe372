#include "trapdamage/Ledger.h"

#include "combat/units/Unit.h"
#include "core/GameConstants.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace kestrune::trapdamage {
namespace {

// An enemy enters a portal within a few hundredths of an exit cell's centre; one that vanishes within a cell
// and a half of the middle of the two exit cells has gone through, and one first seen as near the gate's two
// cells came in there. The trap stands far from both, so nothing of its own ends or begins there.
constexpr float ArrivalRadius = 1.5f * GameConstants::TileWidth;

} // namespace

void Ledger::Poll(const Ends& ends, float now) {
    std::erase_if(_watched, [&](Watched& watched) {
        if (Settle(watched, ends, now)) {
            _addresses.erase(watched.address);
            return true;
        }
        const float hp = watched.unit->HP();
        _damage += std::max(0.0f, watched.hp - hp);
        watched.hp = hp;
        watched.position = watched.unit->Position();
        return false;
    });
    WatchNewcomers(ends, now);
}

bool Ledger::Settle(const Watched& watched, const Ends& ends, float now) {
    const Unit* const unit = watched.unit.Get();
    if (unit && !unit->IsDead())
        return false;
    // A walker that entered the portal is dead, or gone already.
    const Vector2 last = unit ? unit->Position() : watched.position;
    if (Distance(last, ends.exit) < ArrivalRadius) {
        ++_arrivals;
        if (watched.fromGate) {
            ++_crossings;
            _crossingTime += now - watched.since;
        }
        return true;
    }
    _kills += watched.fromGate ? 1 : 0;
    _damage += std::max(0.0f, watched.hp);
    return true;
}

void Ledger::WatchNewcomers(const Ends& ends, float now) {
    for (Unit* const unit : World::FindAll<Unit>()) {
        if (unit->Side() != SideType::Enemy || unit->IsDead() || _addresses.contains(unit))
            continue;
        _addresses.insert(unit);
        _watched.push_back({.unit = Ref<Unit>(unit),
                            .address = unit,
                            .hp = unit->HP(),
                            .position = unit->Position(),
                            .since = now,
                            .fromGate = Distance(unit->Position(), ends.gate) < ArrivalRadius});
    }
}

} // namespace kestrune::trapdamage
