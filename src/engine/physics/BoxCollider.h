/*
 * Turns a size and the object's transform into a box in the world; a new size marks the collider
 * so that the grid files it anew.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace kestrune {

// A rectangle around the collider's offset, which turns with its object.
class BoxCollider final : public Collider {
public:
    void Describe(Fields& fields) override {
        Collider::Describe(fields);
        fields.Add("size", _size);
    }

    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size) {
        _size = size;
        MarkStale();
    }

    Shape WorldShape() const override {
        const Transform& transform = Owner().WorldTransform();
        // An x axis scaled to nothing has no direction, so the box then lies along the world's x
        // axis.
        const Vector2 axis = transform.xAxis.Normalized();
        return Shape::Box(transform.Apply(Offset()),
                          {_size.x * transform.xAxis.Length(), _size.y * transform.yAxis.Length()},
                          axis == Vector2{} ? Vector2{1.0f, 0.0f} : axis);
    }

private:
    Vector2 _size{1.0f, 1.0f};
};

} // namespace kestrune
