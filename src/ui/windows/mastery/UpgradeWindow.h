#pragma once

#include "core/types/CampaignTypes.h"
#include "core/types/TrapTypes.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Object.h"

#include <array>
#include <map>
#include <string>

namespace kestrune {

class Clickable;
class Gembox;
class Hoverable;
class LoadOutMenu;
class MessageBox;
class ScrollArea;
class Sprite;
class Template;
class TextMesh;
class Tooltip;
class UpgradeItem;

// The trap mastery window, where gems buy permanent levels: one for each trap kind, each consumable and each
// account upgrade, in three tabs of cells. It is a drop-down panel over a dimming cover, not a window of the
// window framework, and it lives in two scenes: on the stage map it refreshes the gem box, in battle it opens
// from the load-out window and hands back to it when it closes. Every step is saved at once.
// UpgradeWindow.cpp holds the grid, the selection and the level buttons; UpgradeWindowMotions.cpp the drop,
// the rise, the cover, the gem count and the held buttons.
class UpgradeWindow : public Component {
public:
    static constexpr int ItemsInARow = 4;
    static constexpr int TabCount = 3;

    void Describe(Fields& fields) override;
    void Wake() override;
    void Update() override;
    // A window switched off in the middle of a motion would otherwise stay blocked, or rest out of place.
    void OnDisable() override;

    bool IsVisible() const { return Owner().IsActiveSelf(); }
    bool IsMoving() const { return _isMoving; }
    void Show();
    void Hide();
    void OnClickTrapButton(TrapType type);
    void OnClickTrapButton(ConsumableTrapType type);
    void OnClickTrapButton(ScalableUpgradeType type);

    // Bound in the window's template.
    void OnClickPlusButton();
    void OnClickMinusButton();
    void OnPlusButtonDown();
    void OnPlusButtonUp();
    void OnMinusButtonDown();
    void OnMinusButtonUp();
    void OnClickResetButton();
    void OnClickCategoryButton(Clickable& item);
    void OnMouseHoverOnHelp(Hoverable& item);
    void OnMouseHoverOnButton() {}

    // Sets every level back to 1 and gives back every gem ever earned.
    void ResetUpgrades();

    // The tab that a tab button's object name chooses: "Button_Traps" 0, "Button_Consumables" 1,
    // "Button_Scalables" 2, anything else 0.
    static int TabIndexOf(std::string_view buttonName);
    // The length that a tab's scroll area needs for that many cells.
    static float ScrollLength(int cellCount);

    // What the window shows, for the display and for tests.
    const Template* TrapButtonPrefab() const { return _trapButtonPrefab; }
    UpgradeItem* Item(TrapType type) const;
    UpgradeItem* Item(ConsumableTrapType type) const;
    UpgradeItem* Item(ScalableUpgradeType type) const;
    TrapType CurrentTrapType() const { return _currentTrapType; }
    ConsumableTrapType CurrentConsumableType() const { return _currentConsumableType; }
    ScalableUpgradeType CurrentScalableType() const { return _currentScalableType; }
    int CurrentTabIndex() const { return _currentTabIndex; }
    Object* PlusButton() const { return _plusButton.Get(); }
    Object* MinusButton() const { return _minusButton.Get(); }
    const std::string& GemText() const;
    const std::string& Description() const;

private:
    void InitUpgradeMenu();
    template <class Kind>
    void MakeCells(int tab, std::initializer_list<Kind> order, std::map<Kind, Ref<UpgradeItem>>& items);
    void UpdateGem();
    void SetGem(int value);
    void RefreshSelection();
    void SetDescription(const std::string& text);
    // The steps of one click of plus or minus; false when nothing was selected.
    template <class Kind>
    bool RaiseLevel(Kind type, int steps);
    template <class Kind>
    bool LowerLevel(Kind type, int steps);
    void OnLevelChanged();
    void ShowBlackCover();
    void HideBlackCover();
    void ShowTab(int index);
    void RefreshDeckPrices();
    // In battle, the traps that the map brought take the mastery bought while the window was open.
    void RememberTrapLevels();
    void RenewPrebuiltTraps() const;
    // The reset question while it is on screen.
    MessageBox* OpenQuestion() const;
    static int StepCount();
    static void SaveProfile();

    Routine Coroutine_Show();
    Routine Coroutine_Hide();
    Routine Coroutine_FadeTo(Ref<Sprite> sprite, float targetAlpha, float duration);

    Ref<Object> _transform;
    const Template* _upgradeItemPrefab = nullptr;
    std::array<Ref<ScrollArea>, TabCount> _upgradeContentArea;
    std::array<Ref<Object>, TabCount> _upgradeContentAreaTransform;
    Ref<TextMesh> _gemText;
    Ref<Tooltip> _tooltip;
    const Template* _trapButtonPrefab = nullptr;
    Ref<Sprite> _blackCover;
    Ref<Gembox> _gembox;
    float _dropDownDistance = 3.4f;
    Ref<LoadOutMenu> _loadOutMenu;
    Ref<Sprite> _upgradeIconSprite;
    Ref<TextMesh> _upgradeTitleMesh;
    Ref<TextMesh> _upgradeDescMesh;
    // The height between the icon and the level buttons that the description may fill; a longer one
    // closes its lines up by a pixel, which is what the longest mastery texts need. 0 leaves it alone.
    float _upgradeDescRoom = 0.0f;
    float _upgradeDescLineSpacing = 0.0f;
    Ref<Object> _plusButton;
    Ref<Object> _minusButton;
    // The tab buttons' lit faces, which mark the tab shown; optional.
    std::array<Ref<Object>, TabCount> _tabMarks;

    std::map<TrapType, Ref<UpgradeItem>> _upgradeItems;
    std::map<ConsumableTrapType, Ref<UpgradeItem>> _consumableUpgradeItems;
    std::map<ScalableUpgradeType, Ref<UpgradeItem>> _scalableUpgradeItems;
    TrapType _currentTrapType = TrapType::Count;
    ConsumableTrapType _currentConsumableType = ConsumableTrapType::Count;
    ScalableUpgradeType _currentScalableType = ScalableUpgradeType::Count;
    bool _isInitialized = false;
    bool _isMoving = false;

    float _adjustmentButtonAutoTickTimer = 0.0f;
    float _adjustmentButtonAutoTickInterval = 0.25f;
    float _adjustmentButtonAutoTickActivationDelay = 0.25f;
    float _adjustmentButtonAutoTickIntervalDefault = 0.25f;
    bool _isPlusButtonHeld = false;
    bool _isMinusButtonHeld = false;
    int _tooltipIndex = -1;
    int _currentTabIndex = 0;

    int _gem = 0;
    int _gemCurrentText = 0;
    float _gemChangeTimer = 0.0f;
    float _gemChangeTime = 0.2f;
    bool _gemChanged = false;
    int _gemStart = 0;

    // The battle's trap mastery as the window opened.
    std::map<TrapType, int> _trapLevelsAtShow;

    // Where the window hangs while hidden, so that a motion cut short never walks it away.
    Vector2 _hangingPosition;
};

} // namespace kestrune
