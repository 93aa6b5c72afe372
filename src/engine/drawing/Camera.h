#pragma once

#include "engine/scene/Layers.h"
#include "engine/scene/Object.h"

#include <memory>

namespace kestrune {

class Canvas;
class Texture;

enum class CameraKind {
    // Draws to the screen at its full resolution and shows at least the base screen.
    Interface,
    // Draws one texel to a pixel into a texture, which a MapView shows as part of the interface.
    Map,
};

// Looks at the renderers on its layers; its object's position is the middle of the view. Of several live
// cameras of one kind, the one enabled last counts.
class Camera : public Component {
public:
    // The map's texture covers the screen down to this zoom.
    static constexpr float MinZoom = 0.75f;

    // Each is null when the scene has none.
    static Camera* Interface();
    static Camera* Map();
    // The map camera or, in a scene without one, the interface camera.
    static Camera* Main();

    // "kind", "layers", "background" and "bloom".
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    LayerSet GetLayers() const { return _layers; }
    void SetLayers(LayerSet layers) { _layers = layers; }

    // Only the map has bloom.
    bool HasBloom() const { return _hasBloom; }
    void SetBloom(bool hasBloom) { _hasBloom = hasBloom; }

    // Between the screen's pixels, from its bottom left, and the world point seen there. The map camera
    // takes the zoom of its MapView into account.
    Vector2 ScreenToWorld(Vector2 point) const;
    Vector2 WorldToScreen(Vector2 point) const;
    // The part of the world that the screen shows.
    Rect View() const;

    // Fills the canvas with what the camera sees.
    void Draw(Canvas& canvas);
    // What a map camera draws into; it is replaced when the screen changes its shape.
    const Texture& Target();

private:
    static Camera* Newest(CameraKind kind);
    float ScreenPixelsPerUnit() const;

    CameraKind _cameraKind = CameraKind::Interface;
    LayerSet _layers{~0U};
    Color _background = Color::Black;
    bool _hasBloom = false;
    std::shared_ptr<Texture> _target;
};

} // namespace kestrune
