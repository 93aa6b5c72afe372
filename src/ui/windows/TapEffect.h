#pragma once

#include "engine/scene/Object.h"

namespace kestrune {

// A burst of sparks where the pointer lets go of an interface element.
class TapEffect : public Component {
public:
    void Describe(Fields& fields) override;
};

} // namespace kestrune
