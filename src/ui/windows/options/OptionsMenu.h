#pragma once

#include "core/settings/KeySettingData.h"
#include "core/text/TextManager.h"
#include "engine/system/Screen.h"
#include "ui/windows/UIWindow.h"

#include <map>
#include <vector>

namespace kestrune {

class Clickable;
class Hoverable;
class Scrollbar;
class SlicedSprite;
class Template;
class TextMesh;
class Toggle;

// The options window: sound, effects and the frame-rate cap in its first group, the screen's size in the
// display group, the language in the third, and a panel of its own for the key bindings. Every setting but
// the screen, the language and the keys takes effect and is stored the moment its control changes. The
// language and the progress reset are offered only outside a battle.
class OptionsMenu : public UIWindow {
public:
    void Describe(Fields& fields) override;
    // Bound to the window's close button.
    void OnClickCloseButton();

    void OnBGMScroll(Scrollbar& scrollbar);
    void OnSFXScroll(Scrollbar& scrollbar);
    void OnSFXScrollThumbClick();
    void OnBGMToggle(Toggle& toggle);
    void OnSFXToggle(Toggle& toggle);
    void OnEdgeToggle(Toggle& toggle);
    void OnParticleToggle(Toggle& toggle);
    void OnBloomToggle(Toggle& toggle);
    void OnLiquidToggle(Toggle& toggle);
    void OnFullscreenToggle(Toggle& toggle);
    void OnVSyncToggle(Toggle& toggle);

    void OnClickDisplayButton();
    void OnClickDisplayApplyButton();
    void OnClickDisplayCancelButton();
    void OnClickResolutionLeftButton();
    void OnClickResolutionRightButton();
    void OnClickResolutionButton();

    void OnClickLanguageButton();
    void OnLanguageToggle(Toggle& toggle);
    void OnClickLanguageCancelButton();
    void OnClickLanguageApplyButton();

    void OnClickProgressReset();

    void OnClickInput();
    // The slot's button, whose object is named for the slot.
    void OnClickBindingButton(Clickable& item);
    void OnClickKeySettingSave();
    void OnClickKeySettingCancel();
    void OnClickKeySettingDefault();

    void PlayHoverSound(Hoverable& hoverable);

    // What the display group would apply.
    Resolution SelectedResolution() const { return {_selectedScreenWidth, _selectedScreenHeight}; }
    kestrune::LanguageType SelectedLanguage() const { return _selectedLanguageType; }
    // The bindings as the key panel is editing them.
    const KeySettingData& EditedKeySettings() const { return _currentKeySettingData; }

protected:
    void OnInitialize(bool isFirstTime) override;
    // The lines that name the screen's size follow it, whoever changed it.
    void OnScreenResize() override;

private:
    // One binding slot of the key panel, as its template names it.
    struct KeySlot {
        GameKeyType type = GameKeyType::None;
        int index = 0;
        Ref<Object> button;
        std::vector<Ref<TextMesh>> texts;
    };

    void FillSettings();
    void ShowGroup(Object* group);
    void SetBar(Scrollbar* bar, float value);
    void SelectScreensResolution();
    void ShowTargetResolution();
    void ShowCurrentResolution();
    void StepResolution(int step);

    void AddLanguageItem(kestrune::LanguageType type);
    void SetLanguageItem(kestrune::LanguageType type);

    void OnClickProgressReset2();
    void OnClickProgressReset3();

    void FindKeySlots();
    void InitKeySettingWindow();
    void HideKeyCursors();
    Routine Coroutine_Binding(Ref<Object> item);
    void ShowOverlapCursor(KeyCode code);
    Routine Coroutine_BlinkOverlapCursor(Vector2 position);

    Ref<Object> _uiManager;
    Ref<Object> _transform;
    Ref<Object> _groupOption;
    Ref<Object> _groupDisplay;
    Ref<Object> _groupLanguage;
    Ref<Scrollbar> _bgmScrollBar;
    Ref<Scrollbar> _sfxScrollBar;
    Ref<Toggle> _bgmToggleButton;
    Ref<Toggle> _sfxToggleButton;
    Ref<Toggle> _bloomToggleButton;
    Ref<Toggle> _liquidToggleButton;
    Ref<Toggle> _particleToggleButton;
    Ref<Toggle> _edgeToggleButton;
    Ref<Object> _progressResetButton;
    Ref<Object> _languageOptionButton;
    // The buttons under the switches, which move down in a battle into the room of the two it leaves out.
    Ref<Object> _commands;
    float _commandsInBattleY = 0.0f;
    Ref<TextMesh> _currentResolutionText;
    Ref<TextMesh> _targetResolutionText;
    Ref<Toggle> _fullScreenToggleButton;
    Ref<Toggle> _vSyncToggleButton;
    Ref<TextMesh> _resolutionText;
    int _selectedScreenWidth = 0;
    int _selectedScreenHeight = 0;
    bool _currentFullScreen = false;

    const Template* _languageItemPrefab = nullptr;
    std::map<kestrune::LanguageType, Ref<Toggle>> _languageToggleButtons;
    // In the order they were built, so that the entries are laid out as the list has them.
    std::vector<kestrune::LanguageType> _languageOrder;
    kestrune::LanguageType _selectedLanguageType = kestrune::LanguageType::English;

    Ref<Object> _keySettingWindow;
    Ref<SlicedSprite> _keyBindingCursor;
    Ref<SlicedSprite> _keyOverlapCursor;
    KeySettingData _lastKeySettingData;
    KeySettingData _currentKeySettingData;
    std::vector<KeySlot> _keySlots;
    bool _isFilled = false;
};

} // namespace kestrune
