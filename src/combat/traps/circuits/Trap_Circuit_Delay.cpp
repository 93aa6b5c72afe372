#include "combat/traps/circuits/Trap_Circuit_Delay.h"

#include "core/GameConstants.h"

namespace kestrune {
namespace {

constexpr float DelayTime = 0.25f;

} // namespace

bool Trap_Circuit_Delay::CircuitAction(CircuitSignalList signal) {
    if (!_isReserved) {
        _blackList = signal ? std::move(signal) : std::make_shared<CircuitSignal>();
        StartRoutine("Coroutine_Delay", Coroutine_Delay());
    }
    return true;
}

Routine Trap_Circuit_Delay::Coroutine_Delay() {
    _isReserved = true;
    // Its clockwork, wound as it takes the signal.
    GameConstants::PlaySFX(_skillSoundName, Position());
    PlayAnimation("Attack");
    co_await Wait(DelayTime);
    // The signal goes on only to the circuits it has not reached in the meantime.
    const CircuitSignalList signal = std::move(_blackList);
    Trap_Circuit::CircuitAction(signal);
    PlayAnimation("Idle");
    _isReserved = false;
}

} // namespace kestrune
