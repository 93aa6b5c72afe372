// The options window's display and language groups, and the two questions before a progress reset.
#include "ui/windows/options/OptionsMenu.h"

#include "core/GameConstants.h"
#include "engine/controls/Hoverable.h"
#include "engine/controls/Toggle.h"
#include "engine/data/Enum.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/system/Screen.h"
#include "engine/text/TextMesh.h"
#include "ui/transitions/SceneTransition.h"
#include "ui/windows/MessageBox.h"

#include <fmt/core.h>

#include <algorithm>

namespace kestrune {
namespace {

// Where the language entries go in their group: the first at the top, the others below it.
constexpr Vector2 FirstLanguageItem{-0.2f, 0.7f};
constexpr float LanguageItemSpacing = 0.18f;
constexpr float LanguageItemZ = -1.01f;

// The entry after (step 1) or before (step -1) the size in the list, wrapping at both ends; the first when
// the size is not listed.
Resolution Neighbour(const std::vector<Resolution>& sizes, Resolution size, int step) {
    const auto found = std::ranges::find(sizes, size);
    if (found == sizes.end())
        return sizes.front();
    const auto count = static_cast<ptrdiff_t>(sizes.size());
    return sizes[static_cast<size_t>(((found - sizes.begin()) + step + count) % count)];
}

} // namespace

void OptionsMenu::SelectScreensResolution() {
    _selectedScreenWidth = Screen::Width();
    _selectedScreenHeight = Screen::Height();
    _currentFullScreen = Screen::IsFullScreen();
}

void OptionsMenu::ShowTargetResolution() {
    ShowCurrentResolution();
    if (_targetResolutionText)
        _targetResolutionText->SetText(fmt::format("{}x{}", _selectedScreenWidth, _selectedScreenHeight));
    if (_fullScreenToggleButton)
        _fullScreenToggleButton->SetOn(_currentFullScreen);
}

void OptionsMenu::ShowCurrentResolution() {
    if (_currentResolutionText)
        _currentResolutionText->SetText(
            TextManager::Format("@UI_CurrentResolution", Screen::Width(), Screen::Height()));
    if (_resolutionText)
        _resolutionText->SetText(fmt::format("{} x {}", Screen::Width(), Screen::Height()));
}

void OptionsMenu::OnScreenResize() {
    UIWindow::OnScreenResize();
    ShowCurrentResolution();
}

void OptionsMenu::OnClickDisplayButton() {
    // The group shows the screen as it is now, not what was chosen and cancelled before.
    SelectScreensResolution();
    ShowTargetResolution();
    ShowGroup(_groupDisplay.Get());
}

void OptionsMenu::StepResolution(int step) {
    const std::vector<Resolution> sizes = Screen::Resolutions();
    if (sizes.empty())
        return;
    const Resolution next = Neighbour(sizes, SelectedResolution(), step);
    _selectedScreenWidth = next.width;
    _selectedScreenHeight = next.height;
    if (_targetResolutionText)
        _targetResolutionText->SetText(fmt::format("{}x{}", next.width, next.height));
}

void OptionsMenu::OnClickResolutionLeftButton() {
    StepResolution(-1);
}

void OptionsMenu::OnClickResolutionRightButton() {
    StepResolution(1);
}

void OptionsMenu::OnFullscreenToggle(Toggle& toggle) {
    _currentFullScreen = toggle.IsOn();
}

void OptionsMenu::OnClickDisplayApplyButton() {
    ShowGroup(_groupOption.Get());
    if (_selectedScreenWidth != Screen::Width() || _selectedScreenHeight != Screen::Height() ||
        _currentFullScreen != Screen::IsFullScreen())
        Screen::SetResolution(_selectedScreenWidth, _selectedScreenHeight, _currentFullScreen);
}

void OptionsMenu::OnClickDisplayCancelButton() {
    ShowGroup(_groupOption.Get());
}

void OptionsMenu::OnClickResolutionButton() {
    const std::vector<Resolution> sizes = Screen::Resolutions();
    if (sizes.empty())
        return;
    const Resolution next = Neighbour(sizes, {Screen::Width(), Screen::Height()}, 1);
    Screen::SetResolution(next.width, next.height, Screen::IsFullScreen());
    // The screen takes the size in a later frame; the button already names it.
    if (_resolutionText)
        _resolutionText->SetText(fmt::format("{} x {}", next.width, next.height));
}

void OptionsMenu::AddLanguageItem(kestrune::LanguageType type) {
    if (!_languageItemPrefab || !_groupLanguage || _languageToggleButtons.contains(type))
        return;
    Object& item = _languageItemPrefab->Instantiate(_groupLanguage.Get());
    const auto k = static_cast<float>(_languageOrder.size());
    item.SetLocalPosition({FirstLanguageItem.x, FirstLanguageItem.y - LanguageItemSpacing * k},
                          LanguageItemZ);
    item.SetName(fmt::format("Language_{}", EnumName(type)));
    if (auto* text = item.GetInChildren<TextMesh>())
        text->SetText(EnumName(type));
    auto* toggle = item.GetInChildren<Toggle>();
    if (!toggle)
        return;
    toggle->Toggled.Subscribe(*this, &OptionsMenu::OnLanguageToggle);
    // Made at run time, the entry cannot name the window in its template.
    if (auto* hoverable = item.Get<Hoverable>())
        hoverable->Changed.Subscribe(*this, &OptionsMenu::PlayHoverSound);
    _languageToggleButtons[type] = toggle;
    _languageOrder.push_back(type);
}

void OptionsMenu::SetLanguageItem(kestrune::LanguageType type) {
    _selectedLanguageType = type;
    // The entries act as one choice: exactly the chosen one is on.
    for (const auto& [each, toggle] : _languageToggleButtons) {
        if (toggle)
            toggle->SetOn(each == type);
    }
}

void OptionsMenu::OnClickLanguageButton() {
    GameConstants::PlaySFX("metal_lock");
    ShowGroup(_groupLanguage.Get());
}

void OptionsMenu::OnLanguageToggle(Toggle& toggle) {
    GameConstants::PlaySFX("metal_lock");
    kestrune::LanguageType chosen = _selectedLanguageType;
    for (const auto& [type, entry] : _languageToggleButtons) {
        if (entry.Get() == &toggle)
            chosen = type;
    }
    SetLanguageItem(chosen);
}

void OptionsMenu::OnClickLanguageCancelButton() {
    GameConstants::PlaySFX("metal_lock");
    ShowGroup(_groupOption.Get());
}

void OptionsMenu::OnClickLanguageApplyButton() {
    GameConstants::PlaySFX("metal_lock");
    if (_selectedLanguageType == TextManager::LanguageType()) {
        ShowGroup(_groupOption.Get());
        return;
    }
    TextManager::SetLanguage(_selectedLanguageType);
    // Every text of the map is drawn anew in the language; nothing of the map's state needs keeping.
    World::LoadScene("Stage");
}

void OptionsMenu::OnClickProgressReset() {
    GameConstants::PlaySFX("metal_lock");
    Ref<OptionsMenu> self = this;
    MessageBox::CreateMessageBox(
        "@UI_ProgressReset1", nullptr, "@UI_Yes",
        [self] {
            if (self)
                self->OnClickProgressReset2();
        },
        "@UI_No", nullptr);
}

void OptionsMenu::OnClickProgressReset2() {
    GameConstants::PlaySFX("metal_lock");
    Ref<OptionsMenu> self = this;
    MessageBox::CreateMessageBox(
        "@UI_ProgressReset2", nullptr, "@UI_Yes",
        [self] {
            if (self)
                self->OnClickProgressReset3();
        },
        "@UI_No", nullptr);
}

void OptionsMenu::OnClickProgressReset3() {
    SceneTransition::Transition("ProgressReset");
}

} // namespace kestrune
