#include "ui/hud/TrapMenu.h"

#include "combat/traps/Trap.h"

namespace kestrune {

kestrune::Trap* TrapMenu::Trap() const {
    return _trap.Get();
}

void TrapMenu::Show(kestrune::Trap& trap) {
    _trap = &trap;
    _isVisible = true;
}

} // namespace kestrune
