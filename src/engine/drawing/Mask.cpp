/*
 * Works out which part of the world the masks over an object leave visible, by walking from the
 * object up through its parents. The count of live masks on each object spares that walk most of
 * its lookups.
 */
#include "engine/drawing/Mask.h"

#include "engine/drawing/Scenery.h"
#include "engine/math/Math.h"

namespace kestrune {

std::optional<Rect> Mask::AreaFor(const Object& object) {
    std::optional<Rect> area;
    for (const Object* holder = &object; holder; holder = holder->Parent()) {
        // The count tells cheaply that there is no live mask to look for.
        if (holder->_liveMaskCount == 0)
            continue;
        if (const Mask* mask = holder->Get<Mask>(); mask && mask->IsLive())
            area = area ? Intersection(*area, mask->WorldArea()) : mask->WorldArea();
    }
    return area;
}

bool Mask::Clips(const Object& object, Vector2 point) {
    const std::optional<Rect> area = AreaFor(object);
    return area && !area->Contains(point);
}

void Mask::Describe(Fields& fields) {
    fields.Add("size", _size);
    fields.Add("anchor", _anchor);
}

void Mask::OnEnable() {
    // Both counts must rise here and fall in OnDisable together, or AreaFor would pass over a live
    // mask.
    ++Scenery::Get()._maskCount;
    ++Owner()._liveMaskCount;
}

void Mask::OnDisable() {
    --Scenery::Get()._maskCount;
    --Owner()._liveMaskCount;
}

Rect Mask::WorldArea() const {
    const Vector2 size = _size / PixelsPerUnit;
    // The default anchor puts the corner half the size to the left of and below the object's
    // position.
    const Vector2 corner{-size.x * _anchor.x, -size.y * _anchor.y};
    const Transform& toWorld = Owner().WorldTransform();
    return Rect::FromCorners(toWorld.Apply(corner), toWorld.Apply(corner + size));
}

} // namespace kestrune
