#pragma once

#include "engine/scene/Object.h"

namespace kestrune {

class GameUIManager;

// The tab at the top of the battle screen that opens the load-out window while the load-out is allowed.
// It rests above the top edge and slides down into view.
class LoadOutWidget : public Component {
public:
    void Describe(Fields& fields) override;
    void Wake() override;

    // `showNewTrapNotify` announces traps or consumables that this stage unlocks.
    void Show(bool showNewTrapNotify);
    void Hide();
    void SetNewTrapNotifyState(bool state);
    bool IsVisible() const { return Owner().IsActiveSelf(); }
    bool IsNewTrapNotifyShown() const;
    // Bound to the tab.
    void OnClickLoadOutButton();
    // Moves the tab and its resting place, for a screen taller than the base screen.
    void Shift(float dy);

private:
    Routine Coroutine_Show();
    Routine Coroutine_Hide();
    Routine Coroutine_Slide(float targetY, float duration);
    Routine Coroutine_NewTrapNotify();

    Ref<GameUIManager> _uiManager;
    Ref<Object> _newTrapNotification;
    // The local y above the edge, out of view.
    float _hiddenY = 0.0f;
    // The mark wobbles about the place the template gives it.
    Vector2 _notifyRest;
};

} // namespace kestrune
