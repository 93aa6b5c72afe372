#pragma once

#include "engine/drawing/Atlas.h"
#include "engine/drawing/Renderer.h"

#include <vector>

namespace kestrune {

// Many pictures that stand still relative to one object, such as a map's terrain. They are sorted among other
// renderers as one, drawn in the order they were added, and left out where the camera does not look.
class StaticBatch : public Renderer {
public:
    // Also "color", which tints every picture.
    void Describe(Fields& fields) override;
    void Draw(Canvas& canvas) override;

    // Puts the picture's pivot at a place in the object's space, turned counter-clockwise. A null picture,
    // as Atlas::Require gives for an unknown name, adds nothing.
    void Add(const Picture* picture, Vector2 position, float degrees = 0.0f);
    void Clear() { _pieces.clear(); }
    size_t Count() const { return _pieces.size(); }

private:
    struct Piece {
        const Picture* picture;
        Transform placement;
    };

    std::vector<Piece> _pieces;
    // No corner of any piece is farther than this from its pivot.
    float _reach = 0.0f;
    Color _color;
};

} // namespace kestrune
