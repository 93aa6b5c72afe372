#include "combat/traps/circuits/Trap_Circuit.h"

#include "map/Field.h"
#include "map/tiles/Tile.h"

#include <algorithm>

namespace kestrune {

bool CircuitSignal::Contains(const Trap_Circuit& circuit) const {
    return std::ranges::any_of(_reached,
                               [&](const Ref<Trap_Circuit>& reached) { return reached.Get() == &circuit; });
}

void Trap_Circuit::Describe(Fields& fields) {
    Trap::Describe(fields);
    fields.Add("_isSignalSender", _isSignalSender);
}

void Trap_Circuit::Start() {
    Trap::Start();
    UpdateConnection();
    for (Trap_Circuit* const neighbor : NeighborCircuits())
        neighbor->UpdateConnection();
}

bool Trap_Circuit::CircuitAction(CircuitSignalList signal) {
    if (!signal)
        signal = std::make_shared<CircuitSignal>();
    if (signal->Contains(*this))
        return false;
    signal->Add(*this);
    // A junction has no look of its own for the signal but this flash; the kinds built on it show theirs.
    if (_type == TrapType::Circuit)
        PlayAnimation("Attack");
    if (!_isSignalSender)
        return true;
    // Depth first, with the one list throughout, so no circuit hears the same signal twice.
    for (Trap_Circuit* const neighbor : NeighborCircuits()) {
        if (!signal->Contains(*neighbor))
            neighbor->CircuitAction(signal);
    }
    return true;
}

std::vector<Trap_Circuit*> Trap_Circuit::NeighborCircuits() const {
    std::vector<Trap_Circuit*> circuits;
    const Field* const field = Field::Instance.Get();
    const Tile* const tile = _parentTile.Get();
    if (!field || !tile)
        return circuits;
    for (const Tile* const wall : field->GetNeighborWallList(tile->Row(), tile->Col())) {
        if (Trap* const trap = wall->_installedTrap.Get()) {
            if (auto* const circuit = dynamic_cast<Trap_Circuit*>(trap))
                circuits.push_back(circuit);
        }
    }
    return circuits;
}

} // namespace kestrune
