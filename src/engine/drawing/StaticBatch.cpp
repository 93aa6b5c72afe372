/*
 * Collects placed pictures and draws them under the owner's current transform, skipping those
 * whose pivot is too far from the view. Add raises _reach to cover each new piece, and Draw turns
 * it into the margin around the view.
 */
#include "engine/drawing/StaticBatch.h"

#include "engine/drawing/Canvas.h"

#include <algorithm>

namespace kestrune {

void StaticBatch::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Add("color", _color);
}

void StaticBatch::Add(const Picture* picture, Vector2 position, float degrees) {
    if (!picture)
        return;
    _pieces.push_back({picture, Transform::From(position, degrees)});
    const Rect area = picture->Area();
    // The distance to the centre plus half the diagonal bounds every corner, however the piece is
    // turned. A 3 by 4 area centred on its pivot gives 0 + 5 * 0.5 = 2.5.
    _reach = std::max(_reach, area.Center().Length() + area.Size().Length() * 0.5f);
}

void StaticBatch::Draw(Canvas& canvas) {
    const Transform& toWorld = Owner().WorldTransform();
    const float margin = _reach * std::max(toWorld.xAxis.Length(), toWorld.yAxis.Length());
    const Rect view = canvas.View();
    const Rect inReach = Rect::Around(view.Center(), view.Size() + Vector2{margin, margin} * 2.0f);
    for (const auto& [picture, placement] : _pieces) {
        if (inReach.Contains(toWorld.Apply(placement.origin)))
            canvas.AddQuad(*picture->texture, picture->texels, toWorld * placement, picture->Area(), _color);
    }
}

} // namespace kestrune
