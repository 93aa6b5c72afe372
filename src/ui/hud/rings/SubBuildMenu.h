#pragma once

#include "core/types/TrapTypes.h"
#include "engine/scene/Object.h"

#include <vector>

namespace kestrune {

class BuildButton;
class GameUIManager;
class Template;

// A row of build buttons for the kinds grouped under one deck entry, above that entry's button.
class SubBuildMenu : public Component {
public:
    void Describe(Fields& fields) override;

    void Show(TrapType parentType, float x, int gold);
    void Hide();
    void UpdateGold(int gold);
    bool IsVisible() const { return Owner().IsActiveSelf(); }
    // Made as needed and kept; those beyond the kinds shown are inactive.
    const std::vector<Ref<BuildButton>>& BuildButtons() const { return _buildButtons; }

private:
    const Template* _buildButtonPrefab = nullptr;
    std::vector<Ref<BuildButton>> _buildButtons;
    Ref<GameUIManager> _uiManager;
};

} // namespace kestrune
