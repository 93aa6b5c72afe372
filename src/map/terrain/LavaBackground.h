#pragma once

#include "engine/drawing/TiledSprite.h"

namespace kestrune {

class Field;

// The liquid under the whole map, which shows through its holes: two layers that flow slowly and unevenly.
class LavaBackground : public Component {
public:
    void Describe(Fields& fields) override;
    void Update() override;

    // Gives it the liquid and the size of a built map, or hides it when that map's tileset has none.
    void ShowUnder(const Field& field);

    void SetSprite(std::string_view baseSpriteName, std::string_view overlaySpriteName);
    // In cells.
    void Init(float width, float height);

private:
    Ref<TiledSprite> _baseObject;
    Ref<TiledSprite> _overlayObject;
    float _baseOffset = 0.0f;
    float _overlayOffset = 0.0f;
};

} // namespace kestrune
