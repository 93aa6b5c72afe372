#pragma once

#include "engine/scene/Object.h"

namespace kestrune {

// The tab at the top of the battle screen that opens the load-out window.
// It rests above the top edge and slides down into view.
class LoadOutWidget : public Component {
public:
    void Describe(Fields& fields) override;
    void Wake() override;

    // `hasNew` marks traps that this stage unlocks.
    void Show(bool hasNew);
    void Hide();
    bool IsVisible() const { return Owner().IsActiveSelf(); }
    // Bound to the tab: opens the load-out window while the load-out is allowed.
    void OnClick();
    // Moves the tab and its resting place, for a screen taller than the base screen.
    void Shift(float dy);

private:
    Routine Coroutine_Slide(float targetY, float duration, bool deactivateAtEnd);

    Ref<Object> _newMark;
    // The local y above the edge, out of view.
    float _hiddenY = 0.0f;
};

} // namespace kestrune
