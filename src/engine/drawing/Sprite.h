#pragma once

#include "engine/drawing/Atlas.h"
#include "engine/drawing/Renderer.h"
#include "engine/math/Math.h"

namespace kestrune {

// Shows one picture at 100 pixels a unit. SlicedSprite, TiledSprite, ClippedSprite and FilledSprite derive
// from it, so a Ref<Sprite> can hold any of them.
class Sprite : public Renderer {
public:
    // Also "sprite", "color" and "scale".
    void Describe(Fields& fields) override;
    void Draw(Canvas& canvas) override;

    const Picture* GetPicture() const { return _picture; }
    void SetPicture(const Picture* picture) { _picture = picture; }
    // An unknown name is logged as an error and shows nothing.
    void SetPicture(std::string_view name) { _picture = Atlas::Require(name); }
    // Shows the whole of a texture made at run time and keeps it alive. `pivot` is a fraction of its size.
    void SetTexture(std::shared_ptr<const Texture> texture, Vector2 pivot = {0.5f, 0.5f},
                    float pixelsPerUnit = PixelsPerUnit);

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    // Apart from the object's scale, so it moves neither children nor colliders. May be 0 or negative.
    Vector2 Scale() const { return _scale; }
    void SetScale(Vector2 scale) { _scale = scale; }
    void SetScale(float scale) { _scale = {scale, scale}; }

protected:
    // Maps the picture's pixels, counted from its pivot, to the world.
    Transform PixelsToWorld() const;
    // Draws a part of the picture, given in fractions of its size, where it lies in the whole.
    void DrawPart(Canvas& canvas, const Rect& part) const;

private:
    struct OwnPicture {
        Picture picture;
        std::shared_ptr<const Texture> texture;
        float pixelsPerUnit;
    };

    const Picture* _picture = nullptr;
    std::unique_ptr<OwnPicture> _own;
    Color _color;
    Vector2 _scale{1.0f, 1.0f};
};

} // namespace kestrune
