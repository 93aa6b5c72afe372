#pragma once

#include "engine/scene/Object.h"

#include <vector>

namespace kestrune {

class Hoverable;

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
    // Bound to a tap on the drawer: a finger hovers only while it is down, so a tap keeps the drawer up
    // until the next press elsewhere, and a second tap lets it go.
    void OnClickDrawer() { _isPinned = !_isPinned; }
    bool IsShown() const { return _isShown; }

private:
    void Show();
    // The pointer over one of the drawer's own buttons is over the drawer too.
    bool IsOverButtons() const;
    void CollectButtons(const Object& parent);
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
    bool _isPinned = false;
    std::vector<Ref<Hoverable>> _buttonHovers;
};

} // namespace kestrune
