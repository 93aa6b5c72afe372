#pragma once

#include "engine/scene/Object.h"

#include <optional>

namespace kestrune {

// Clips every renderer on its object and below it to an upright rectangle. Nested masks all apply.
class Mask : public Component {
public:
    // What the masks over an object leave of the world; none when it has no mask.
    static std::optional<Rect> AreaFor(const Object& object);
    // Whether a mask hides that world point of the object, which then cannot be pressed there either.
    static bool Clips(const Object& object, Vector2 point);

    // "size" and "anchor".
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    // In pixels.
    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size) { _size = size; }

    Rect WorldArea() const;

private:
    Vector2 _size;
    // The point that lies on the object's position, in fractions of the size from the bottom left.
    Vector2 _anchor{0.5f, 0.5f};
};

} // namespace kestrune
