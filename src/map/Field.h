#pragma once

#include "engine/scene/Object.h"

namespace kestrune {

// The battle map.
class Field : public Component {
public:
    // None in a scene without a map.
    static inline Ref<Field> Instance;
};

} // namespace kestrune
