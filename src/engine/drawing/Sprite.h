#pragma once

#include "engine/drawing/Atlas.h"
#include "engine/drawing/Renderer.h"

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

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    // Apart from the object's scale, so it moves neither children nor colliders. May be 0 or negative.
    Vector2 Scale() const { return _scale; }
    void SetScale(Vector2 scale) { _scale = scale; }
    void SetScale(float scale) { _scale = {scale, scale}; }

private:
    const Picture* _picture = nullptr;
    Color _color;
    Vector2 _scale{1.0f, 1.0f};
};

} // namespace kestrune
