#pragma once

#include "map/objects/Decoration.h"

namespace kestrune {

// A torch on the wall, whose light flickers.
class Decoration_Torch : public Decoration {
public:
    void Describe(Fields& fields) override;
    void Start() override;

private:
    Routine Coroutine_Light();

    Ref<Sprite> _lightSprite;
};

} // namespace kestrune
