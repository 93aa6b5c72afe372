#pragma once

#include "engine/drawing/Material.h"
#include "engine/scene/Object.h"

namespace kestrune {

class Canvas;

// The base of every component that draws. A camera draws the live renderers on its layers by sorting order,
// then from far to near, then in the order they were made.
class Renderer : public Component {
public:
    Renderer();
    ~Renderer() override;

    // "order", "material" and "glow".
    void Describe(Fields& fields) override;

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // Every renderer has its own.
    Material& GetMaterial() { return _material; }
    const Material& GetMaterial() const { return _material; }
    void SetMaterial(MaterialKind kind) { _material.kind = kind; }

    // Bloom lifts the bright pixels of glowing renderers, where nothing covers them, and nothing else.
    // Additive light covers nothing and so never blooms.
    bool Glows() const { return _glows; }
    void SetGlows(bool glows) { _glows = glows; }

    virtual void Draw(Canvas& canvas) = 0;

private:
    friend class Scenery;

    size_t _slot = 0;
    int _sortingOrder = 0;
    bool _glows = false;
    Material _material;
};

} // namespace kestrune
