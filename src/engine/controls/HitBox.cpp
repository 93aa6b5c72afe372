/*
 * Enters each enabled hit box in the list that Controls searches, and answers that search's two
 * questions: whether a box contains a point, and which of two is in front. A size of its own
 * decides the shape; otherwise a sprite does, and the area is then in the space of that sprite's
 * object.
 */
#include "engine/controls/HitBox.h"

#include "engine/controls/Controls.h"
#include "engine/controls/SpriteBounds.h"
#include "engine/drawing/Mask.h"
#include "engine/drawing/Sprite.h"

namespace kestrune {

void HitBox::Describe(Fields& fields) {
    fields.Add("center", _center);
    fields.Add("size", _size);
    fields.Add("sprite", _sprite);
}

void HitBox::Check(const JsonReader& reader) const {
    if (!_size && !CoveredSprite())
        reader.Fail("a hit box needs a \"size\" or a sprite to cover");
}

void HitBox::Wake() {
    // Taken here and not in OnEnable, so that hiding and showing a box, which moves it in the
    // list, leaves ties as they were.
    _serial = ++Controls::Get()._hitBoxSerial;
}

void HitBox::OnEnable() {
    Controls::Get()._hitBoxes.push_back(this);
}

void HitBox::OnDisable() {
    std::erase(Controls::Get()._hitBoxes, this);
}

HitBox& HitBox::AddTo(Object& object, Vector2 center, Vector2 size) {
    return object.Add<HitBox>([&](HitBox& box) { box.SetBox(center, size); });
}

void HitBox::SetBox(Vector2 center, Vector2 size) {
    _center = center;
    _size = size;
}

Sprite* HitBox::CoveredSprite() const {
    if (_size)
        return nullptr;
    return _sprite ? _sprite.Get() : Owner().Get<Sprite>();
}

Rect HitBox::Area() const {
    if (Sprite* sprite = CoveredSprite())
        return BoundsOf(*sprite);
    return Rect::Around(_center / PixelsPerUnit, _size.value_or(Vector2{}) / PixelsPerUnit);
}

const Object& HitBox::Frame() const {
    const Sprite* sprite = CoveredSprite();
    return sprite ? sprite->Owner() : Owner();
}

bool HitBox::Contains(Vector2 worldPoint) const {
    // A transform that cannot be undone yields no point, and the box then contains nothing.
    const std::optional<Vector2> point = Frame().WorldTransform().Unapply(worldPoint);
    return point && Area().Contains(*point) && !Mask::Clips(Owner(), worldPoint);
}

bool HitBox::IsInFrontOf(const HitBox& other) const {
    const float depth = Owner().WorldZ();
    const float otherDepth = other.Owner().WorldZ();
    // The smaller z is nearer; at equal z, serial 7 beats serial 3.
    return depth != otherDepth ? depth < otherDepth : _serial > other._serial;
}

} // namespace kestrune
