#pragma once

#include "map/VisualObject.h"

namespace kestrune {

// Something that a level places on a cell: a torch, a boulder, a pit's counter.
class Decoration : public VisualObject {
public:
    // Called once it stands on its cell, turned by `rotation` degrees.
    virtual void Init(int /*row*/, int /*col*/, int /*rotation*/) {}
    // Answers whether it takes the tap.
    virtual bool OnClick() { return false; }
};

} // namespace kestrune
