#pragma once

#include "engine/scene/Object.h"

namespace kestrune {

// One row of the encyclopedia: an enemy walking beside its numbers, or question marks.
class EncyclopediaItem : public Component {
public:
    void Describe(Fields& fields) override;
};

} // namespace kestrune
