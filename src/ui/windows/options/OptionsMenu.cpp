// The options window's set-up and the controls of its first group, which act at once.
#include "ui/windows/options/OptionsMenu.h"

#include "battle/GameManager.h"
#include "battle/effects/EffectManager.h"
#include "core/GameConstants.h"
#include "core/settings/OptionManager.h"
#include "engine/controls/Hoverable.h"
#include "engine/controls/ProgressBar.h"
#include "engine/controls/Scrollbar.h"
#include "engine/controls/Toggle.h"
#include "engine/drawing/SlicedSprite.h"
#include "engine/scene/Template.h"
#include "engine/text/TextMesh.h"

namespace kestrune {

// Ties the options window's controls to the stored settings. Describe registers fields and
// handlers under the names a template binds them by. At each opening OnInitialize copies the
// settings into the controls through FillSettings, and from then on the scroll and toggle handlers
// here write a change straight back to OptionManager. Bloom and liquid are also passed to a
// running battle. The groups share the window: ShowGroup keeps one of the three active, and the
// key panel is switched separately.
void OptionsMenu::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields.Add("_uiManager", _uiManager);
    fields.Add("_transform", _transform);
    fields.Add("_groupOption", _groupOption);
    fields.Add("_groupDisplay", _groupDisplay);
    fields.Add("_groupLanguage", _groupLanguage);
    fields.Add("_bgmScrollBar", _bgmScrollBar);
    fields.Add("_sfxScrollBar", _sfxScrollBar);
    fields.Add("_bgmToggleButton", _bgmToggleButton);
    fields.Add("_sfxToggleButton", _sfxToggleButton);
    fields.Add("_bloomToggleButton", _bloomToggleButton);
    fields.Add("_liquidToggleButton", _liquidToggleButton);
    fields.Add("_particleToggleButton", _particleToggleButton);
    fields.Add("_edgeToggleButton", _edgeToggleButton);
    fields.Add("_progressResetButton", _progressResetButton);
    fields.Add("_languageOptionButton", _languageOptionButton);
    fields.Add("_commands", _commands);
    fields.Add("_commandsInBattleY", _commandsInBattleY);
    fields.Add("_currentResolutionText", _currentResolutionText);
    fields.Add("_targetResolutionText", _targetResolutionText);
    fields.Add("_fullScreenToggleButton", _fullScreenToggleButton);
    fields.Add("_vSyncToggleButton", _vSyncToggleButton);
    fields.Add("_resolutionText", _resolutionText);
    fields.Add("_languageItemPrefab", _languageItemPrefab);
    fields.Add("_keySettingWindow", _keySettingWindow);
    fields.Add("_keyBindingCursor", _keyBindingCursor);
    fields.Add("_keyOverlapCursor", _keyOverlapCursor);

    // The string is what a template refers to, so renaming a method must leave it alone or change
    // the templates too. OnLanguageToggle is absent because the language entries are made at run
    // time and AddLanguageItem subscribes them directly.
    fields.AddHandler<&OptionsMenu::OnClickCloseButton>("OnClickCloseButton", *this);
    fields.AddHandler<&OptionsMenu::OnBGMScroll>("OnBGMScroll", *this);
    fields.AddHandler<&OptionsMenu::OnSFXScroll>("OnSFXScroll", *this);
    fields.AddHandler<&OptionsMenu::OnSFXScrollThumbClick>("OnSFXScrollThumbClick", *this);
    fields.AddHandler<&OptionsMenu::OnBGMToggle>("OnBGMToggle", *this);
    fields.AddHandler<&OptionsMenu::OnSFXToggle>("OnSFXToggle", *this);
    fields.AddHandler<&OptionsMenu::OnEdgeToggle>("OnEdgeToggle", *this);
    fields.AddHandler<&OptionsMenu::OnParticleToggle>("OnParticleToggle", *this);
    fields.AddHandler<&OptionsMenu::OnBloomToggle>("OnBloomToggle", *this);
    fields.AddHandler<&OptionsMenu::OnLiquidToggle>("OnLiquidToggle", *this);
    fields.AddHandler<&OptionsMenu::OnFullscreenToggle>("OnFullscreenToggle", *this);
    fields.AddHandler<&OptionsMenu::OnVSyncToggle>("OnVSyncToggle", *this);
    fields.AddHandler<&OptionsMenu::OnClickDisplayButton>("OnClickDisplayButton", *this);
    fields.AddHandler<&OptionsMenu::OnClickDisplayApplyButton>("OnClickDisplayApplyButton", *this);
    fields.AddHandler<&OptionsMenu::OnClickDisplayCancelButton>("OnClickDisplayCancelButton", *this);
    fields.AddHandler<&OptionsMenu::OnClickResolutionLeftButton>("OnClickResolutionLeftButton", *this);
    fields.AddHandler<&OptionsMenu::OnClickResolutionRightButton>("OnClickResolutionRightButton", *this);
    fields.AddHandler<&OptionsMenu::OnClickResolutionButton>("OnClickResolutionButton", *this);
    fields.AddHandler<&OptionsMenu::OnClickLanguageButton>("OnClickLanguageButton", *this);
    fields.AddHandler<&OptionsMenu::OnClickLanguageCancelButton>("OnClickLanguageCancelButton", *this);
    fields.AddHandler<&OptionsMenu::OnClickLanguageApplyButton>("OnClickLanguageApplyButton", *this);
    fields.AddHandler<&OptionsMenu::OnClickProgressReset>("OnClickProgressReset", *this);
    fields.AddHandler<&OptionsMenu::OnClickInput>("OnClickInput", *this);
    fields.AddHandler<&OptionsMenu::OnClickBindingButton>("OnClickBindingButton", *this);
    fields.AddHandler<&OptionsMenu::OnClickKeySettingSave>("OnClickKeySettingSave", *this);
    fields.AddHandler<&OptionsMenu::OnClickKeySettingCancel>("OnClickKeySettingCancel", *this);
    fields.AddHandler<&OptionsMenu::OnClickKeySettingDefault>("OnClickKeySettingDefault", *this);
    fields.AddHandler<&OptionsMenu::PlayHoverSound>("PlayHoverSound", *this);
}

// Runs its one-time part by _isFilled, not by the argument. Whatever state the window was left in,
// it ends with the option group showing, the key panel closed and no key binding in progress.
void OptionsMenu::OnInitialize(bool) {
    // Every opening reads the settings anew: another scene's window, a key or a restart may have changed
    // them since this one last showed them.
    FillSettings();
    if (!_isFilled) {
        _isFilled = true;
        // The entries must exist before SetLanguageItem below, which switches only the toggles
        // already made. AddLanguageItem places each by the number made so far, so the list's order
        // is the order on screen: the first at y 0.7, the third at 0.7 - 2 * 0.18 = 0.34.
        for (const kestrune::LanguageType type : TextManager::AvailableLanguageList())
            AddLanguageItem(type);
        FindKeySlots();
        // Only here: a language chosen and not yet applied stays chosen when the window opens again. The
        // language itself changes only through this window, which then reloads the scene.
        SetLanguageItem(TextManager::LanguageType());
    }
    // The window may have been closed with the display or language group showing.
    ShowGroup(_groupOption.Get());
    if (_keySettingWindow)
        _keySettingWindow->SetActive(false);
    // Stopped before the cursors are hidden, so that a binding left waiting at the last closing
    // does not go on behind the closed panel.
    StopRoutine("Coroutine_Binding");
    HideKeyCursors();
}

// Copies the stored settings into the controls. Each control is checked for null, so a template
// may leave some out.
void OptionsMenu::FillSettings() {
    SetBar(_bgmScrollBar.Get(), OptionManager::VolumeBGM());
    // The switch shows whether the sound is heard, the setting whether it is muted, hence the
    // negation here and again in the toggle handlers.
    if (_bgmToggleButton)
        _bgmToggleButton->SetOn(!OptionManager::IsMuteBGM());
    SetBar(_sfxScrollBar.Get(), OptionManager::VolumeSFX());
    if (_sfxToggleButton)
        _sfxToggleButton->SetOn(!OptionManager::IsMuteSFX());
    if (_bloomToggleButton)
        _bloomToggleButton->SetOn(OptionManager::UseBloomFilter());
    if (_liquidToggleButton)
        _liquidToggleButton->SetOn(OptionManager::ShowLiquid());
    if (_vSyncToggleButton)
        _vSyncToggleButton->SetOn(OptionManager::VSync());
    // A level is squeezed into a switch: anything above Low shows as on. OnParticleToggle writes
    // back only High or Low.
    if (_particleToggleButton)
        _particleToggleButton->SetOn(OptionManager::ParticleLevel() > EffectManager::ParticleLevel_Low);
    if (_edgeToggleButton)
        _edgeToggleButton->SetOn(OptionManager::UseEdgeScroll());

    // A battle's progress would be lost with either, so both wait for the stage map.
    const bool isOutsideBattle = !GameManager::Instance;
    if (_progressResetButton)
        _progressResetButton->SetActive(isOutsideBattle);
    if (_languageOptionButton)
        _languageOptionButton->SetActive(isOutsideBattle);
    // The height is set outright in both cases, not shifted, so repeated openings never add up.
    // The x of the template is kept.
    if (_commands)
        _commands->SetLocalPosition(
            {_commands->LocalPosition().x, isOutsideBattle ? 0.0f : _commandsInBattleY});

    // The selection must be taken first, because ShowTargetResolution prints the selected size.
    // This also drops a size that was chosen but not applied.
    SelectScreensResolution();
    ShowTargetResolution();
}

// Activates the given group and switches the others off. Null hides all three, since a missing
// group is skipped before the comparison.
void OptionsMenu::ShowGroup(Object* group) {
    for (Object* each : {_groupOption.Get(), _groupDisplay.Get(), _groupLanguage.Get()}) {
        if (each)
            each->SetActive(each == group);
    }
}

void OptionsMenu::SetBar(Scrollbar* bar, float value) {
    if (!bar)
        return;
    // The fill below reads the value back from the bar instead of using the argument, so the two
    // agree even if the bar adjusts what it is given.
    bar->SetValue(value);
    // The groove fills up to the thumb.
    if (auto* fill = bar->Owner().GetInChildren<ProgressBar>())
        fill->SetValue(bar->Value());
}

// Nothing needs saving here, as this group's handlers have already stored their changes.
void OptionsMenu::OnClickCloseButton() {
    GameConstants::PlaySFX("metal_lock");
    HideWindow();
}

void OptionsMenu::OnBGMScroll(Scrollbar& scrollbar) {
    OptionManager::SetVolumeBGM(scrollbar.Value());
    // The bar already holds this value; the call is there to bring the fill along.
    SetBar(&scrollbar, scrollbar.Value());
}

void OptionsMenu::OnSFXScroll(Scrollbar& scrollbar) {
    OptionManager::SetVolumeSFX(scrollbar.Value());
    SetBar(&scrollbar, scrollbar.Value());
}

void OptionsMenu::OnSFXScrollThumbClick() {
    // A sample of the volume just chosen.
    GameConstants::PlaySFX("metal_lock");
}

void OptionsMenu::OnBGMToggle(Toggle& toggle) {
    GameConstants::PlaySFX("metal_lock");
    // Click and mute can come in either order here, because the click is an effect and not music.
    // OnSFXToggle has to take care of that order.
    OptionManager::SetIsMuteBGM(!toggle.IsOn());
}

void OptionsMenu::OnSFXToggle(Toggle& toggle) {
    // The click is heard before the effects fall silent, or once they are back.
    if (toggle.IsOn())
        OptionManager::SetIsMuteSFX(false);
    GameConstants::PlaySFX("metal_lock");
    if (!toggle.IsOn())
        OptionManager::SetIsMuteSFX(true);
}

void OptionsMenu::OnEdgeToggle(Toggle& toggle) {
    OptionManager::SetUseEdgeScroll(toggle.IsOn());
}

void OptionsMenu::OnParticleToggle(Toggle& toggle) {
    GameConstants::PlaySFX("metal_lock");
    OptionManager::SetParticleLevel(toggle.IsOn() ? EffectManager::ParticleLevel_High
                                                  : EffectManager::ParticleLevel_Low);
}

void OptionsMenu::OnBloomToggle(Toggle& toggle) {
    GameConstants::PlaySFX("metal_lock");
    OptionManager::SetUseBloomFilter(toggle.IsOn());
    // Outside a battle there is no instance, and storing the setting is enough. In one, the battle
    // gets the value read back from OptionManager, so the setting must be stored first.
    if (GameManager::Instance)
        GameManager::Instance->SetBloomState(OptionManager::UseBloomFilter());
}

void OptionsMenu::OnLiquidToggle(Toggle& toggle) {
    GameConstants::PlaySFX("metal_lock");
    OptionManager::SetShowLiquid(toggle.IsOn());
    // The same order as for bloom: store, then hand the stored value to the battle.
    if (GameManager::Instance)
        GameManager::Instance->SetLiquidState(OptionManager::ShowLiquid());
}

void OptionsMenu::OnVSyncToggle(Toggle& toggle) {
    OptionManager::SetVSync(toggle.IsOn());
}

// Serves the controls bound by name in the template and also the language entries, which
// AddLanguageItem subscribes to it.
void OptionsMenu::PlayHoverSound(Hoverable& hoverable) {
    // The handler hears both the arrival and the departure; only the arrival ticks.
    if (hoverable.IsOver())
        GameConstants::PlaySFX("UI_Hover");
}

} // namespace kestrune
