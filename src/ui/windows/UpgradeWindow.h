#pragma once

#include "core/types/CampaignTypes.h"
#include "core/types/TrapTypes.h"
#include "engine/scene/Object.h"

namespace kestrune {

// The trap mastery window, a drop-down panel; in battle it opens from the load-out window.
class UpgradeWindow : public Component {
public:
    void Describe(Fields& fields) override;

    bool IsVisible() const { return Owner().IsActiveSelf(); }
    void Show();
    void Hide();
    void OnClickTrapButton(TrapType type);
    void OnClickTrapButton(ConsumableTrapType type);
    void OnClickTrapButton(ScalableUpgradeType type);
};

} // namespace kestrune
