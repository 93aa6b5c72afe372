#pragma once

#include "core/types/TrapTypes.h"
#include "ui/Tweens.h"
#include "ui/windows/UIWindow.h"

#include <string>
#include <vector>

namespace kestrune {

class Animator;
class AvailableTrapButton;
class BuildButton;
class GameUIManager;
class ScrollArea;
class Sprite;
class Template;
class TextMesh;
class UpgradeWindow;

// The window in which the deck is chosen before the first build: every trap kind in a grid, the consumables
// in a column, the deck's slots, and the description and moving preview of the kind last pointed at. Its slot
// buttons mirror the bottom bar's deck buttons index by index; when it starts to hide, the deck is saved.
class LoadOutMenu : public UIWindow {
public:
    // The spacing of the consumable column.
    static constexpr float _distanceBetweenConsumableButtons = 0.465f;

    void Describe(Fields& fields) override;
    void Update() override;

    // Pops in the slot that has just taken a trap.
    void ShowEquippedTrapButtonOnBottomBelt(int index);
    // Pops in the bottom bar's consumable button.
    void ShowEquippedConsumableTrapButtonOnBottomBelt();
    void UpdateHighlight();
    void OnClickTrapButton(TrapType type);
    void OnClickTrapButton(ConsumableTrapType type);
    void OnHoverTrapButton(TrapType type);
    void OnHoverTrapButton(ConsumableTrapType type);

    // Bound in the window's template.
    void OnClickEquipButton();
    void OnClickResetButton();
    void OnClickDoneButton();
    void OnClickUpgradeButton();
    void HideAndShowUpgradeWindow();
    void OnClickConsumableUp();
    void OnClickConsumableDown();
    void ShowDownArrow();
    void HideDownArrow();

    // What the window holds, for the display and for tests.
    std::vector<Ref<BuildButton>> _slotButtons;
    const std::vector<Ref<AvailableTrapButton>>& TrapButtons() const { return _trapButtons; }
    const std::vector<Ref<AvailableTrapButton>>& ConsumableButtons() const { return _consumableButtons; }
    TrapType CurrentTrapType() const { return _currentTrapType; }
    int ConsumableCursor() const { return _consumableCursor; }
    const std::string& PreviewName() const { return _previewName; }
    bool WillOpenUpgradeWindow() const { return _openUpgradeWindow; }
    Object* DownArrow() const { return _downArrow.Get(); }

    // A window switched off in the middle of a pop-in or a shake leaves nothing out of place.
    void OnDisable() override;

protected:
    void OnInitialize(bool isFirstTime) override;
    void OnShowStarted() override;
    void OnShowFinished() override;
    void OnHideStarted() override;
    void OnHideFinished() override;

private:
    void MakeTrapGrid();
    void MakeConsumableColumn();
    void MakeSlotRow();
    AvailableTrapButton* MakeGridButton(Object& parent, Vector2 place, float scale);
    void RefreshLevels();
    // Fills the description panel with a trap's or consumable's record, its mastery level and that price.
    template <class Kind, class Data>
    void ShowDescription(Kind type, const Data& data, std::string_view price);
    void ChangePreview(std::string_view clip);
    void EquipConsumableAtCursor();
    void MoveConsumableCursor(int step);
    // An arrow that has no consumable left to reach is dimmed.
    void RefreshConsumableArrows();
    void UpdateDownArrow();
    void fadeIn(float duration);
    void fadeOut(float duration);
    void SetDownArrowAlpha(float alpha);

    Routine Coroutine_ChangePreview();
    Routine Coroutine_MoveTransformTo();
    Routine Coroutine_ShowButton(Ref<Object> button);
    Routine Coroutine_Shake(float duration, float size);
    // The panel that a shake moves: the window's contents where it has them.
    Object* ShakenWindow() { return _contentsWindow ? _contentsWindow.Get() : &Owner(); }
    // The size a popping button returns to: the one it had before its first pop-in, not a pop's middle.
    Vector2 BeginPop(Object& button);
    void EndPop(const Object& button);
    void EndPopsAndShakes();

    Ref<GameUIManager> _uiManager;
    const Template* _trapButtonPrefab = nullptr;
    Ref<Object> _trapParentTransform;
    std::vector<Ref<AvailableTrapButton>> _trapButtons;
    const Template* _slotButtonPrefab = nullptr;
    const Template* _slotDummyPrefab = nullptr;
    Ref<Object> _slotButtonGroup;
    Ref<Object> _consumableParentTransform;
    Ref<Object> _consumableUpButton;
    Ref<Object> _consumableDownButton;
    std::vector<Ref<AvailableTrapButton>> _consumableButtons;
    float _consumableParentTransformInitialHeight = 0.0f;

    Ref<Sprite> _trapDescIconSprite;
    Ref<TextMesh> _trapDescTitleText;
    Ref<TextMesh> _trapDescLevelText;
    Ref<TextMesh> _trapDescDescText;
    Ref<TextMesh> _trapDescPriceText;
    Ref<Sprite> _trapPreviewCoverSprite;
    Ref<Animator> _trapPreviewAnimator;
    Ref<Object> _equipButton;
    Ref<UpgradeWindow> _upgradeWindow;
    bool _openUpgradeWindow = false;
    Ref<ScrollArea> _trapScrollArea;
    Ref<Object> _downArrow;
    Ref<Object> _openTrapMasteryButton;

    std::string _previewName;
    TrapType _currentTrapType = TrapType::Count;
    int _consumableCursor = 0;
    float _fadeTimer = 0.0f;
    float _fadeDuration = 0.0f;
    float _fadeStep = 0.0f;
    bool _isFadingIn = true;

    // Pop-ins and shakes may overlap: a button popped again keeps its size, and the window goes back to where
    // the first shake found it when the last one ends.
    struct PopIn {
        Ref<Object> button;
        Vector2 restScale;
        int count = 0;
    };
    std::vector<PopIn> _pops;
    Tweens::Shakes _shakes;
};

} // namespace kestrune
