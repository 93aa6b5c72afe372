#pragma once

#include "engine/drawing/Sprite.h"

namespace kestrune {

// Shows the map camera's picture. It belongs on an interface layer, in the middle of the screen and behind
// everything else. Its sprite scale is the zoom; its colour is ignored.
class MapView : public Sprite {
public:
    // That of the live view; 1 when there is none.
    static float Zoom();

    void OnEnable() override;
    void OnDisable() override;
    void Draw(Canvas& canvas) override;
};

} // namespace kestrune
