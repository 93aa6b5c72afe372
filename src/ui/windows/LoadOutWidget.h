#pragma once

#include "engine/scene/Object.h"

namespace kestrune {

// The tab at the top of the battle screen that opens the load-out window.
class LoadOutWidget : public Component {
public:
    void Describe(Fields& fields) override;

    // `hasNew` marks traps that this stage unlocks.
    void Show(bool hasNew);
    void Hide();
    bool IsVisible() const { return Owner().IsActiveSelf(); }
    void OnClick();

private:
    Ref<Object> _newMark;
};

} // namespace kestrune
