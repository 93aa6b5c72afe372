/*
 * Shows the map camera's texture as one quad and keeps the list of live views, whose last entry
 * sets the zoom.
 */
#include "engine/drawing/MapView.h"

#include "engine/drawing/Camera.h"
#include "engine/drawing/Canvas.h"
#include "engine/drawing/Scenery.h"
#include "engine/drawing/Texture.h"

namespace kestrune {

float MapView::Zoom() {
    const std::vector<MapView*>& views = Scenery::Get()._mapViews;
    // Only the horizontal scale counts as the zoom.
    return views.empty() ? 1.0f : views.back()->Scale().x;
}

void MapView::OnEnable() {
    Scenery::Get()._mapViews.push_back(this);
}

void MapView::OnDisable() {
    // Removes this view wherever it stands in the list; if it was the last, the one enabled before
    // it sets the zoom again.
    std::erase(Scenery::Get()._mapViews, this);
}

void MapView::Draw(Canvas& canvas) {
    Camera* camera = Camera::Map();
    // A texture cannot be drawn into itself.
    if (!camera || Owner().IsOnLayers(camera->GetLayers().mask))
        return;
    const Texture& map = camera->Target();
    // The quad takes its size from the texture, so it fits whenever the camera replaces its
    // target.
    const Vector2 size{static_cast<float>(map.Width()), static_cast<float>(map.Height())};
    canvas.AddQuad(map, {0.0f, 0.0f, size.x, size.y}, PixelsToWorld(), Rect::Around({}, size), Color::White);
}

} // namespace kestrune
