#pragma once

#include "engine/drawing/Atlas.h"
#include "engine/drawing/Renderer.h"

#include <vector>

namespace kestrune {

// A ribbon along the way its object went lately. Width and colour run from the head to the tail, and the
// picture is stretched over the whole length with its right edge at the head. It ages on the unscaled clock,
// so an owner that wants it to follow the game's speed sets the duration.
class Trail : public Renderer {
public:
    // Also "sprite", "time", "headWidth" and "tailWidth" in pixels, "headColor" and "tailColor".
    void Describe(Fields& fields) override;
    void Check(const JsonReader& reader) const override;
    void LateUpdate() override;
    void OnDisable() override { Clear(); }
    void Draw(Canvas& canvas) override;

    // For how many seconds a place stays part of the trail; at 0 there is none.
    float Duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds; }

    // Forgets the way so far, as after a jump.
    void Clear() { _points.clear(); }

private:
    struct Point {
        Vector2 position;
        float age;
    };

    // A cut across the ribbon; `along` is 0 at the tail and 1 at the head.
    struct Rib {
        Vector2 left;
        Vector2 right;
        Color color;
        float along;
    };

    void TrimTail();
    Rib RibAt(size_t index) const;

    const Picture* _picture = nullptr;
    float _duration = 0.3f;
    float _headWidth = 4.0f;
    float _tailWidth = 0.0f;
    Color _headColor;
    Color _tailColor = Color::White.WithAlpha(0.0f);
    // From the tail to the head, one for each frame.
    std::vector<Point> _points;
};

} // namespace kestrune
