#pragma once

#include "engine/scene/Layers.h"

#include <array>

namespace kestrune {

// Which layers touch which, from "Config/Physics". A pair is listed once and holds both ways.
class LayerMatrix {
public:
    LayerMatrix();

    uint32_t TouchedBy(int layer) const { return _masks[static_cast<size_t>(layer)]; }
    bool Touch(int a, int b) const { return (TouchedBy(a) >> b & 1U) != 0; }

private:
    std::array<uint32_t, Layers::Count> _masks{};
};

} // namespace kestrune
