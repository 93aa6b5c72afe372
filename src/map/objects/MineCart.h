#pragma once

#include "map/VisualObject.h"

namespace kestrune {

// A cart that rolls along the rails.
class MineCart : public VisualObject {
public:
    // A hit from `position`; carts do not break yet.
    virtual void Damage(float /*damage*/, Vector2 /*position*/) {}
};

} // namespace kestrune
