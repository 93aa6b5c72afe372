#pragma once

#include "combat/traps/Trap.h"

#include <memory>
#include <vector>

namespace kestrune {

class Trap_Circuit;

// The circuits that one signal has reached so far. Delays hold on to it while they wait, so it is shared.
class CircuitSignal {
public:
    bool Contains(const Trap_Circuit& circuit) const;
    void Add(Trap_Circuit& circuit) { _reached.emplace_back(&circuit); }
    int Count() const { return static_cast<int>(_reached.size()); }

private:
    std::vector<Ref<Trap_Circuit>> _reached;
};
using CircuitSignalList = std::shared_ptr<CircuitSignal>;

// The base of the wall traps that pass a signal on to their neighbours: a button starts one, wires, junctions
// and delays carry it from wall tile to wall tile, and blades fire where it arrives. On its own it is the
// junction, which only passes the signal on.
class Trap_Circuit : public Trap {
public:
    void Describe(Fields& fields) override;
    // Also lets the neighbours' wires take their shapes anew, so they join the new circuit.
    void Start() override;

    // Recomputes the look from the neighbours; only wires have one.
    virtual void UpdateConnection() {}
    // Receives a signal. `signal` holds the circuits it has already reached; null starts a new one. False
    // when this circuit was among them.
    virtual bool CircuitAction(CircuitSignalList signal);

    bool IsSignalSender() const { return _isSignalSender; }

protected:
    // The circuits installed on the wall tiles beside this one: left, right, below, above.
    std::vector<Trap_Circuit*> NeighborCircuits() const;

    bool _isSignalSender = true;
};

} // namespace kestrune
