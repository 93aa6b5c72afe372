#pragma once

#include "engine/drawing/Mask.h"
#include "engine/drawing/TiledSprite.h"

#include <vector>

namespace kestrune {

// A pool of drifting liquid over one group of holes. Its sprites are a tile too large on every side, so that
// they can move, and two masks cut them back.
class Fluid : public Component {
public:
    void Describe(Fields& fields) override;
    void Update() override;

    // The group's bounding cells, all included.
    void Init(int minRow, int minCol, int maxRow, int maxCol, Object* parentTransform);

private:
    Ref<Object> _distortionTransform;
    Ref<Mask> _interruptMaskTop;
    Ref<Mask> _interruptMaskRight;
    std::vector<Ref<TiledSprite>> _sprites;
};

} // namespace kestrune
