/*
 * Gathers the trap kinds whose data names one parent and lays out a button for each in a centred
 * row. The buttons are pooled: a show makes only those still lacking, hands out the kinds from the
 * left and switches off the surplus. Gold is passed on only while the row is active, so a show
 * activates the row before it updates the gold.
 */
#include "ui/hud/rings/SubBuildMenu.h"

#include "core/data/DataManager.h"
#include "core/data/TrapData.h"
#include "core/utility/Utility.h"
#include "ui/hud/GameUIManager.h"
#include "ui/hud/bar/BuildButton.h"

namespace kestrune {
namespace {

// The row sits this high above the bar's buttons, its buttons this far apart.
constexpr float RowHeight = 0.34f;
constexpr float ButtonSpacing = 0.3f;

} // namespace

void SubBuildMenu::Describe(Fields& fields) {
    fields.Add("_buildButtonPrefab", _buildButtonPrefab);
    fields.Add("_uiManager", _uiManager);
}

void SubBuildMenu::Show(TrapType parentType, float x, int gold) {
    if (parentType == TrapType::Count)
        return;
    std::vector<TrapType> kinds;
    for (const auto& [type, data] : DataManager::TrapDatas()) {
        if (data.ParentTrap == parentType)
            kinds.push_back(type);
    }
    while (_buildButtons.size() < kinds.size()) {
        auto* const button = Utility::Instantiate<BuildButton>(_buildButtonPrefab, &Owner());
        // Leaving here keeps a failed instantiation from looping forever; kinds beyond the last
        // button then go unshown.
        if (!button)
            break;
        // The scene may leave the display to be found.
        button->SetGameUIManager(_uiManager ? _uiManager.Get() : GameUIManager::Instance.Get());
        _buildButtons.emplace_back(button);
    }
    Owner().SetActive(true);
    Owner().SetLocalPosition({x, RowHeight}, 0.0f);
    // Centres the row on x: three kinds stand at -0.3, 0 and 0.3, and a single one at 0.
    const float first = -ButtonSpacing * 0.5f * (static_cast<float>(kinds.size()) - 1.0f);
    for (size_t j = 0; j < _buildButtons.size(); ++j) {
        BuildButton* const button = _buildButtons[j].Get();
        if (!button)
            continue;
        const bool isUsed = j < kinds.size();
        if (isUsed) {
            button->Owner().SetLocalPosition({first + ButtonSpacing * static_cast<float>(j), 0.0f}, 0.0f);
            button->SetType(kinds[j]);
        }
        button->Owner().SetActive(isUsed);
    }
    UpdateGold(gold);
}

void SubBuildMenu::Hide() {
    Owner().SetActive(false);
}

void SubBuildMenu::UpdateGold(int gold) {
    if (!IsVisible())
        return;
    for (const Ref<BuildButton>& button : _buildButtons) {
        if (button && button->Owner().IsActiveSelf())
            button->UpdateGold(gold);
    }
}

} // namespace kestrune
