#pragma once

#include "engine/scene/Object.h"

#include <vector>

namespace kestrune {

// The menu drawer at the foot of the stage map, whose gears turn while it slides up under the pointer and
// back down when the pointer leaves.
class MenuBar : public Component {
public:
    // The drawer rises this far out of its hiding place.
    static constexpr float ShowRise = 0.82f;

    void Describe(Fields& fields) override;
    void Start() override;
    void Update() override;

    // Bound to the drawer's hover; entering and leaving both call it.
    void ToggleHover() { _isHovering = !_isHovering; }
    bool IsShown() const { return _isShown; }

private:
    void Show();
    Routine Coroutine_Menu();
    Routine Coroutine_Show();
    Routine Coroutine_Hide();

    Ref<Object> _gearLarge;
    Ref<Object> _gearSmall;
    Ref<Object> _menuTransform;
    std::vector<Ref<Object>> _ButtonsTohideOnPC;
    Ref<Object> _menuLabelTransform;
    float _gearSpinSpeedFactor = 2.0f;

    Vector2 _hiddenPosition;
    Vector2 _shownPosition;
    bool _isHovering = false;
    bool _isMoving = false;
    bool _isShown = false;
    bool _isShowing = false;
};

} // namespace kestrune
