#pragma once

#include "engine/scene/Object.h"

namespace kestrune {

// The title scene, which is the first to need the tables, the profile and the game services.
class TitleManager : public Component {
public:
    void Start() override;
};

} // namespace kestrune
