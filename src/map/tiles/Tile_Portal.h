#pragma once

#include "map/tiles/Tile.h"

namespace kestrune {

// A cell of a portal. The one that is the exit shows the whole portal, with its light and spinning flames.
class Tile_Portal : public Tile {
public:
    void Describe(Fields& fields) override;
    void Start() override;
    void Update() override;

private:
    Ref<Object> _flameMaster;
    Ref<Object> _light;
    std::array<Ref<Object>, 6> _flames;
    // Degrees a second.
    float _flameSpinSpeed = 100.0f;
};

} // namespace kestrune
