#pragma once

#include "engine/scene/Object.h"

namespace kestrune {

// The scene that puts the profile read by CloudManager::Import in place. It is a scene of its own so that
// nothing on screen still refers to the profile that goes.
class CloudImport : public Component {
public:
    void Start() override;
};

} // namespace kestrune
