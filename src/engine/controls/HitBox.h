#pragma once

#include "engine/scene/Object.h"

#include <optional>

namespace kestrune {

class Sprite;

// A rectangle in which its object takes the pointer, whether or not anything is drawn there. It moves, turns
// and scales with the object. Without a size of its own it covers a sprite, at whatever size that has.
class HitBox : public Component {
public:
    // "size" and "center" in pixels, or else "sprite", which is the one on the same object when left out.
    void Describe(Fields& fields) override;
    void Check(const JsonReader& reader) const override;
    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Gives the object one more box; in pixels from its position.
    static HitBox& AddTo(Object& object, Vector2 center, Vector2 size);
    void SetBox(Vector2 center, Vector2 size);

    // In world units, in the space of Frame: its own object, or that of the sprite it covers.
    Rect Area() const;
    const Object& Frame() const;
    Vector2 WorldCenter() const { return Frame().WorldTransform().Apply(Area().Center()); }

    // False where a mask hides the point.
    bool Contains(Vector2 worldPoint) const;
    // The nearer one; at equal depth the younger, so that a button beats the panel it lies on.
    bool IsInFrontOf(const HitBox& other) const;

private:
    Sprite* CoveredSprite() const;

    Vector2 _center;
    std::optional<Vector2> _size;
    Ref<Sprite> _sprite;
    uint64_t _serial = 0;
};

} // namespace kestrune
