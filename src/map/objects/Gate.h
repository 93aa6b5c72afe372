#pragma once

#include "map/VisualObject.h"

namespace kestrune {

class Tile;

// The frame over a row of entrance cells, with the opening behind it and a flickering light.
class Gate : public VisualObject {
public:
    void Describe(Fields& fields) override;

    // The look comes from the map's tileset, whatever the theme.
    void Init(std::string_view themeName, Tile& parentTile, int gateIndex);

private:
    Routine Coroutine_Bling();

    Ref<Sprite> _gateSprite;
    Ref<Sprite> _entranceSrite;
    Ref<Sprite> _lightSprite;
    Ref<Tile> _parentTile;
    int _gateIndex = -1;
    // In tiles.
    int _gateSize = 1;
};

} // namespace kestrune
