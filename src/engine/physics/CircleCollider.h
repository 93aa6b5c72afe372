#pragma once

#include "engine/physics/Collider.h"

#include <algorithm>

namespace kestrune {

// A circle around the collider's offset. It stays round: the greater of its object's two scales counts.
class CircleCollider final : public Collider {
public:
    void Describe(Fields& fields) override {
        Collider::Describe(fields);
        fields.Add("radius", _radius);
    }

    float Radius() const { return _radius; }
    void SetRadius(float radius) {
        _radius = radius;
        MarkStale();
    }

    Shape WorldShape() const override {
        const Transform& transform = Owner().WorldTransform();
        const float squaredScale = std::max(transform.xAxis.SquaredLength(), transform.yAxis.SquaredLength());
        // The root of 1 is exactly 1, and nearly every collider is unscaled.
        const float scale = squaredScale == 1.0f ? 1.0f : std::sqrt(squaredScale);
        return Shape::Circle(transform.Apply(Offset()), _radius * scale);
    }

private:
    float _radius = 0.5f;
};

} // namespace kestrune
