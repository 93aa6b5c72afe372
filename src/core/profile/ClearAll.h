#pragma once

#include "engine/scene/Object.h"
#include "engine/system/Preferences.h"

namespace kestrune {

// Deletes every preference when its object starts. The profile stays.
class ClearAll : public Component {
public:
    void Start() override { Preferences::DeleteAll(); }
};

} // namespace kestrune
