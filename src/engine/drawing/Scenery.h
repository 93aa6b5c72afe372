#pragma once

#include "engine/Service.h"

#include <cstdint>
#include <vector>

namespace kestrune {

class Camera;
class Canvas;
class MapView;
class Renderer;

// Knows everything that draws or looks, and puts the renderers in order.
class Scenery : public Service<Scenery> {
public:
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);

    // Draws the live renderers on those layers.
    void Draw(Canvas& canvas, uint32_t layers);

private:
    friend class Camera;
    friend class MapView;
    friend class Mask;

    struct Turn {
        int order;
        float z;
        size_t slot;
    };

    void CloseGaps();

    // In creation order, with a null wherever one has gone.
    std::vector<Renderer*> _renderers;
    size_t _gapCount = 0;
    std::vector<Turn> _turns;

    // The live ones only.
    std::vector<Camera*> _cameras;
    std::vector<MapView*> _mapViews;
    int _maskCount = 0;
};

} // namespace kestrune
