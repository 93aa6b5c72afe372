#pragma once

#include "engine/scene/Object.h"

namespace kestrune {

// The scene that wipes the player's progress. It is a scene of its own, as the cloud import is, so that
// nothing on screen still shows the profile that goes; the stage map that follows starts as for a new player.
class ProgressReset : public Component {
public:
    void Start() override;
};

} // namespace kestrune
