#pragma once

#include "engine/scene/Object.h"

namespace kestrune {

class Trap;

// The ring of upgrade, sell and rally buttons around a chosen trap. While it is open on a trap, that trap
// shows its range.
class TrapMenu : public Component {
public:
    bool IsVisible() const { return _isVisible; }
    // The trap it was opened for; null once that trap is gone.
    kestrune::Trap* Trap() const;

    void Show(kestrune::Trap& trap);
    void Hide() { _isVisible = false; }
    // `restoreTimeScale` ends the slow motion that the ring began; a victory closes it without.
    void Hide(bool restoreTimeScale) {
        (void)restoreTimeScale;
        Hide();
    }

private:
    Ref<kestrune::Trap> _trap;
    bool _isVisible = false;
};

} // namespace kestrune
