#pragma once

#include "engine/Service.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Ref.h"

#include <cstdint>
#include <vector>

namespace kestrune {

class Clickable;
class HitBox;
class Hoverable;
class Object;
class ScrollArea;
class Scrollbar;

// Brings the pointer to the controls. The nearest hit box on the interface layers takes it, for the
// Clickables and the Hoverable on its own object and for the Scrollbar or ScrollArea that it lies in; a hit
// box with none of these just blocks.
class Controls : public Service<Controls> {
public:
    Controls();

    // The mask of the layers "Interface" and "Overlay".
    static uint32_t InterfaceLayers() { return Get()._interfaceLayers; }

    // The object whose hit box is the nearest at a point of the screen, as the interface camera sees it; null
    // when there is none on those layers.
    static Object* ObjectAt(Vector2 screenPoint, uint32_t layers = InterfaceLayers());

    // The frame's step: hover, wheel, then down, drag, up and click.
    void Update();

private:
    friend class HitBox;

    void Hover(Object* target);
    void Press(Object& target, Vector2 point);
    void Drag(Vector2 point);
    void Release(const Object* clicked);
    void ReleaseClickables(const Object* clicked);

    uint32_t _interfaceLayers;
    // The live ones only.
    std::vector<HitBox*> _hitBoxes;
    uint64_t _hitBoxSerial = 0;

    Ref<Hoverable> _hovered;
    std::vector<Ref<Clickable>> _pressed;
    Ref<Scrollbar> _heldBar;
    Ref<ScrollArea> _heldArea;
};

} // namespace kestrune
