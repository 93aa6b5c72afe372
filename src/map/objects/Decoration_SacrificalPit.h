#pragma once

#include "map/objects/Decoration.h"

namespace kestrune {

// The glow over a sacrificial pit that is full and waits to be fired. It keeps the depth its template gives
// it wherever it is moved, so that it lies over the pit's cells.
class Decoration_SacrificalPit : public Decoration {
public:
    void Describe(Fields& fields) override;
    void Update() override;
    void SetPosition(Vector2 position) override;

    static constexpr float _glowTime = 2.5f;

private:
    Ref<Sprite> _glowSprite;
    float _glowTimer = 0.0f;
};

} // namespace kestrune
