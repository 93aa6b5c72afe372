#pragma once

#include "combat/traps/circuits/Trap_Circuit.h"

namespace kestrune {

// Holds a signal for a moment before passing it on. While it holds one, every other signal that reaches it is
// dropped.
class Trap_Circuit_Delay : public Trap_Circuit {
public:
    // Always true: the delay joins the signal only once it passes it on.
    bool CircuitAction(CircuitSignalList signal) override;

    bool IsReserved() const { return _isReserved; }

private:
    Routine Coroutine_Delay();

    bool _isReserved = false;
    CircuitSignalList _blackList;
};

} // namespace kestrune
