#pragma once

#include "engine/scene/Object.h"

namespace kestrune {

// The ring of build buttons around a chosen tile; while it is open the battle runs in slow motion.
class BuildMenu : public Component {
public:
    bool IsVisible() const { return _isVisible; }
    // `restoreTimeScale` ends the slow motion that the ring began; a victory closes it without.
    void Hide(bool restoreTimeScale) {
        _isVisible = false;
        _hiddenWithTimeScale = restoreTimeScale;
    }
    // How it was last closed.
    bool HiddenWithTimeScale() const { return _hiddenWithTimeScale; }

private:
    bool _isVisible = false;
    bool _hiddenWithTimeScale = true;
};

} // namespace kestrune
