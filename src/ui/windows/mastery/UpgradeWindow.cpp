/*
 * Runs the mastery window: it builds three tabs of cells, shows the selected kind in a detail
 * panel and trades gems for levels. The first Show builds the cells and selects a trap; from then
 * on a click on a cell changes the selection, and plus and minus act on whatever is selected. The
 * stored profile holds the true levels and gem count, and the cells, the gem text and the panel
 * are redrawn from it after a change. In battle, Show also notes the trap levels, so that
 * RenewPrebuiltTraps can later tell which kinds have changed.
 */
#include "ui/windows/mastery/UpgradeWindow.h"

#include "battle/GameManager.h"
#include "battle/tutorial/TutorialManager.h"
#include "core/GameConstants.h"
#include "core/data/DataManager.h"
#include "core/data/TrapData.h"
#include "core/data/UpgradeData.h"
#include "core/profile/UserProfile.h"
#include "core/services/AchievementManager.h"
#include "core/text/TextManager.h"
#include "engine/controls/Clickable.h"
#include "engine/controls/Hoverable.h"
#include "engine/controls/ScrollArea.h"
#include "engine/data/Enum.h"
#include "engine/drawing/Sprite.h"
#include "engine/input/Input.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/text/TextMesh.h"
#include "map/Field.h"
#include "scenes/stage/Gembox.h"
#include "ui/hud/GameUIManager.h"
#include "ui/windows/MessageBox.h"
#include "ui/windows/Tooltip.h"
#include "ui/windows/loadout/LoadOutMenu.h"
#include "ui/windows/mastery/UpgradeItem.h"

#include <climits>
#include <type_traits>

namespace kestrune {
namespace {

// With a shift key held, one click of plus or minus makes this many steps.
constexpr int ShiftSteps = 5;
// The level at which a trap's first upgrade opens, which a one-time explanation announces.
constexpr int FirstUpgradeLevel = 5;
// The lowest level of every kind.
constexpr int LowestLevel = 1;

// A tab's scroll length: the rows of cells, and a margin below the last.
constexpr float ScrollRowLength = 0.56f;
constexpr float ScrollMargin = 0.1f;

// A description too long for its room loses this many pixels between its lines.
constexpr float TightLineStep = 1.0f;

// The help tooltip stands this far above its item.
constexpr Vector3 HelpTooltipOffset{0.0f, 0.16f, 0.0f};

// The order here is the order of the cells, filled row by row. The first kind that has a group is
// also the one selected when the window is first built.
constexpr std::initializer_list<TrapType> TrapOrder = {
    TrapType::Dart,      TrapType::Spike,     TrapType::Push,
    TrapType::Barricade, TrapType::Harpoon,   TrapType::Bolt,
    TrapType::Spring,    TrapType::Tar,       TrapType::Spawner_Demon,
    TrapType::Inferno,   TrapType::Wind,      TrapType::Spin,
    TrapType::Grind,     TrapType::Lightning, TrapType::Spawner_Necromancer,
    TrapType::Harvester, TrapType::Blackhole, TrapType::Hex,
};
constexpr std::initializer_list<ConsumableTrapType> ConsumableOrder = {
    ConsumableTrapType::Snare, ConsumableTrapType::Bomb,    ConsumableTrapType::Repair,
    ConsumableTrapType::Fear,  ConsumableTrapType::Firebat, ConsumableTrapType::Boost,
    ConsumableTrapType::Frost, ConsumableTrapType::Midas,
};
constexpr std::initializer_list<ScalableUpgradeType> ScalableOrder = {ScalableUpgradeType::LifeBonus,
                                                                      ScalableUpgradeType::GoldBonus};

// The mastery group of a kind: what a cell needs in order to exist.
const UpgradeGroupData* GroupOf(TrapType type) {
    // Count stands for "nothing selected" in the selection fields. It is answered here with null,
    // so callers can pass a selection on without testing it first.
    return type == TrapType::Count ? nullptr : DataManager::GetUpgradeGroupData(type);
}
const ConsumableUpgradeGroupData* GroupOf(ConsumableTrapType type) {
    return type == ConsumableTrapType::Count ? nullptr : DataManager::GetConsumableUpgradeGroupData(type);
}
const ScalableUpgradeData* GroupOf(ScalableUpgradeType type) {
    return type == ScalableUpgradeType::Count ? nullptr : DataManager::GetScalableUpgradeData(type);
}

// Account upgrades have no highest level.
int MaxLevelOf(const UpgradeGroupData& group) {
    return group.MaxLevel;
}
int MaxLevelOf(const ConsumableUpgradeGroupData& group) {
    return group.MaxLevel;
}
// With INT_MAX as the limit, the level check in RaiseLevel does not hold an account upgrade back;
// the gems do.
int MaxLevelOf(const ScalableUpgradeData&) {
    return INT_MAX;
}

// Levels and Game dereference the profile unchecked, so it must be loaded before the window is
// shown or used.
UserUpgradeProfile& Levels() {
    return *UserProfile::UpgradeProfile();
}

UserGameProfile& Game() {
    return *UserProfile::GameProfile();
}

} // namespace

void UpgradeWindow::Describe(Fields& fields) {
    fields.Add("_transform", _transform);
    fields.Add("_upgradeItemPrefab", _upgradeItemPrefab);
    fields.Add("_upgradeContentArea", _upgradeContentArea);
    fields.Add("_upgradeContentAreaTransform", _upgradeContentAreaTransform);
    fields.Add("_gemText", _gemText);
    fields.Add("_tooltip", _tooltip);
    fields.Add("_trapButtonPrefab", _trapButtonPrefab);
    fields.Add("_blackCover", _blackCover);
    fields.Add("_gembox", _gembox);
    fields.Add("_dropDownDistance", _dropDownDistance);
    fields.Add("_loadOutMenu", _loadOutMenu);
    fields.Add("_upgradeIconSprite", _upgradeIconSprite);
    fields.Add("_upgradeTitleMesh", _upgradeTitleMesh);
    fields.Add("_upgradeDescMesh", _upgradeDescMesh);
    fields.Add("_upgradeDescRoom", _upgradeDescRoom);
    fields.Add("_plusButton", _plusButton);
    fields.Add("_minusButton", _minusButton);
    fields.Add("_tabMarks", _tabMarks);
    fields.Add("_adjustmentButtonAutoTickActivationDelay", _adjustmentButtonAutoTickActivationDelay);
    fields.Add("_adjustmentButtonAutoTickIntervalDefault", _adjustmentButtonAutoTickIntervalDefault);
    fields.Add("_gemChangeTime", _gemChangeTime);
    fields.AddHandler<&UpgradeWindow::Hide>("Hide", *this);
    fields.AddHandler<&UpgradeWindow::OnClickPlusButton>("OnClickPlusButton", *this);
    fields.AddHandler<&UpgradeWindow::OnClickMinusButton>("OnClickMinusButton", *this);
    fields.AddHandler<&UpgradeWindow::OnPlusButtonDown>("OnPlusButtonDown", *this);
    fields.AddHandler<&UpgradeWindow::OnPlusButtonUp>("OnPlusButtonUp", *this);
    fields.AddHandler<&UpgradeWindow::OnMinusButtonDown>("OnMinusButtonDown", *this);
    fields.AddHandler<&UpgradeWindow::OnMinusButtonUp>("OnMinusButtonUp", *this);
    fields.AddHandler<&UpgradeWindow::OnClickResetButton>("OnClickResetButton", *this);
    fields.AddHandler<&UpgradeWindow::OnClickCategoryButton>("OnClickCategoryButton", *this);
    fields.AddHandler<&UpgradeWindow::OnMouseHoverOnHelp>("OnMouseHoverOnHelp", *this);
    fields.AddHandler<&UpgradeWindow::OnMouseHoverOnButton>("OnMouseHoverOnButton", *this);
}

// A name that matches neither button falls back to tab 0, the traps. The numbers are the same ones
// InitUpgradeMenu passes to MakeCells.
int UpgradeWindow::TabIndexOf(std::string_view buttonName) {
    if (buttonName == "Button_Consumables")
        return 1;
    if (buttonName == "Button_Scalables")
        return 2;
    return 0;
}

// Subtracting 1 before dividing and adding 1 after rounds up to whole rows. With three cells to a
// row, 7 cells make 6 / 3 + 1 = 3 rows and a length of 3 * 0.56 + 0.1 = 1.78, while 6 cells make 5
// / 3 + 1 = 2 rows and 1.22.
float UpgradeWindow::ScrollLength(int cellCount) {
    // No cells still count as one row.
    const int rows = (cellCount - 1) / ItemsInARow + 1;
    return static_cast<float>(rows) * ScrollRowLength + ScrollMargin;
}

// Null means that the kind has no cell, so callers test the result. The lookup uses find because
// operator[] would add an empty entry for a missing kind.
UpgradeItem* UpgradeWindow::Item(TrapType type) const {
    const auto found = _upgradeItems.find(type);
    return found == _upgradeItems.end() ? nullptr : found->second.Get();
}

UpgradeItem* UpgradeWindow::Item(ConsumableTrapType type) const {
    const auto found = _consumableUpgradeItems.find(type);
    return found == _consumableUpgradeItems.end() ? nullptr : found->second.Get();
}

UpgradeItem* UpgradeWindow::Item(ScalableUpgradeType type) const {
    const auto found = _scalableUpgradeItems.find(type);
    return found == _scalableUpgradeItems.end() ? nullptr : found->second.Get();
}

const std::string& UpgradeWindow::GemText() const {
    // Kept static because the caller receives a reference, which must stay valid after the return.
    static const std::string None;
    return _gemText ? _gemText->Text() : None;
}

const std::string& UpgradeWindow::Description() const {
    static const std::string None;
    return _upgradeDescMesh ? _upgradeDescMesh->Text() : None;
}

// ---- The grid ----

template <class Kind>
void UpgradeWindow::MakeCells(int tab, std::initializer_list<Kind> order,
                              std::map<Kind, Ref<UpgradeItem>>& items) {
    Object* const parent = _upgradeContentAreaTransform[tab].Get();
    int count = 0;
    for (const Kind type : order) {
        // A skipped kind does not raise the count, so the next cell closes the gap instead of
        // leaving a hole in the grid.
        if (!GroupOf(type) || !_upgradeItemPrefab || !parent)
            continue;
        Object& cell = _upgradeItemPrefab->Instantiate(parent);
        if (UpgradeItem* const item = cell.Get<UpgradeItem>()) {
            // The count so far gives the place: with three to a row, the cell made after four
            // others gets 4 / 3 = row 1 and 4 % 3 = column 1.
            item->Init(*this, type, count / ItemsInARow, count % ItemsInARow);
            items[type] = item;
        }
        // Counted even if the template carries no UpgradeItem, because the new object hangs in the
        // tab either way.
        ++count;
    }
    // The length follows the cells really made, not the length of the order list.
    if (_upgradeContentArea[tab])
        _upgradeContentArea[tab]->SetContentLength(ScrollLength(count));
}

void UpgradeWindow::InitUpgradeMenu() {
    // Show tests this flag; a second run would put another set of cells on top of the first.
    _isInitialized = true;
    MakeCells(0, TrapOrder, _upgradeItems);
    MakeCells(1, ConsumableOrder, _consumableUpgradeItems);
    MakeCells(2, ScalableOrder, _scalableUpgradeItems);
    // Something must be selected before the panel can be filled, since RefreshSelection leaves it
    // untouched when nothing is. The loop stops at the first trap with a group.
    for (const TrapType type : TrapOrder) {
        if (GroupOf(type)) {
            OnClickTrapButton(type);
            break;
        }
    }
}

// ---- The selection ----

void UpgradeWindow::OnClickTrapButton(TrapType type) {
    GameConstants::PlaySFX("metal_lock");
    // A selection sets one of the three fields and puts the other two back to Count. The plus and
    // minus handlers and RefreshSelection take the first field that is set, so a trap left behind
    // here would win over a consumable chosen later.
    _currentTrapType = type;
    _currentConsumableType = ConsumableTrapType::Count;
    _currentScalableType = ScalableUpgradeType::Count;
    RefreshSelection();
}

void UpgradeWindow::OnClickTrapButton(ConsumableTrapType type) {
    GameConstants::PlaySFX("metal_lock");
    _currentTrapType = TrapType::Count;
    _currentConsumableType = type;
    _currentScalableType = ScalableUpgradeType::Count;
    RefreshSelection();
}

void UpgradeWindow::OnClickTrapButton(ScalableUpgradeType type) {
    GameConstants::PlaySFX("metal_lock");
    _currentTrapType = TrapType::Count;
    _currentConsumableType = ConsumableTrapType::Count;
    _currentScalableType = type;
    RefreshSelection();
}

// Gathers the icon, name, text and level first and touches the panel only afterwards. An early
// return, for no selection or a kind without data, therefore leaves the panel as it was instead of
// half filled.
void UpgradeWindow::RefreshSelection() {
    std::string icon;
    std::string name;
    std::string desc;
    int level = 0;
    if (const UpgradeGroupData* const group = GroupOf(_currentTrapType)) {
        const TrapData* const data = DataManager::GetTrapData(_currentTrapType);
        if (!data)
            return;
        level = Levels().GetUpgradeLevel(_currentTrapType);
        icon = data->Icon;
        name = data->Name;
        desc = Tooltip::GetDesc(*group, level);
    } else if (const ConsumableUpgradeGroupData* const consumableGroup = GroupOf(_currentConsumableType)) {
        const ConsumableTrapData* const data = DataManager::GetConsumableTrapData(_currentConsumableType);
        if (!data)
            return;
        level = Levels().GetUpgradeLevel(_currentConsumableType);
        icon = data->Icon;
        name = data->Name;
        desc = Tooltip::GetDesc(*consumableGroup, level);
    } else if (const ScalableUpgradeData* const data = GroupOf(_currentScalableType)) {
        level = Levels().GetUpgradeLevel(_currentScalableType);
        icon = data->Icon;
        name = data->Name;
        desc = Tooltip::GetDesc(*data, level);
    } else {
        return;
    }
    if (_upgradeIconSprite)
        _upgradeIconSprite->SetPicture(icon);
    if (_upgradeTitleMesh)
        _upgradeTitleMesh->SetText(TextManager::GetLocalizedText(name));
    SetDescription(desc);
    // Plus stays at the highest level, where a click does nothing and the text says why.
    if (_plusButton)
        _plusButton->SetActive(Game().Gem >= BoughtWithGems::GetPrice(level));
    // Minus is hidden at level 1, the same floor at which LowerLevel stops.
    if (_minusButton)
        _minusButton->SetActive(level > LowestLevel);
}

void UpgradeWindow::SetDescription(const std::string& text) {
    TextMesh* const mesh = _upgradeDescMesh.Get();
    if (!mesh)
        return;
    // The normal spacing is restored first, so that a long text shown earlier does not leave a
    // short one tight, and so that the estimate below is made from the normal spacing.
    mesh->SetLineSpacing(_upgradeDescLineSpacing);
    // A room of zero or less turns the fitting off. The spacing is tightened once by a fixed step,
    // and the text is not measured again.
    if (_upgradeDescRoom > 0.0f && mesh->EstimateSize(text).y > _upgradeDescRoom)
        mesh->SetLineSpacing(_upgradeDescLineSpacing - TightLineStep);
    mesh->SetText(text);
}

// ---- The level buttons ----

int UpgradeWindow::StepCount() {
    return Input::IsShiftHeld() ? ShiftSteps : 1;
}

void UpgradeWindow::SaveProfile() {
    if (UserProfile::Instance)
        UserProfile::Instance->Save();
}

// Buys up to `steps` levels one at a time and returns whether the level moved at all. Running out
// of gems or reaching the highest level ends the loop but keeps the levels already bought: a
// shift-click with gems for two steps buys two and returns true. The caller uses the result to
// play the sound and redraw the panel once per click, not once per step.
template <class Kind>
bool UpgradeWindow::RaiseLevel(Kind type, int steps) {
    const auto* const group = GroupOf(type);
    if (!group)
        return false;
    const int before = Levels().GetRealUpgradeLevel(type);
    for (int step = 0; step < steps; ++step) {
        // Level and price are read anew for each step, because the step before has changed the
        // level and with it the price to ask for.
        const int level = Levels().GetRealUpgradeLevel(type);
        const int price = group->GetPrice(level);
        if (level >= MaxLevelOf(*group) || Game().Gem < price)
            break;
        Levels().SetUpgradeLevel(type, level + 1);
        Game().Gem -= price;
        // Saved only after both the level and the gems have changed, so that a stored profile does
        // not hold a level without its payment.
        SaveProfile();
        if (UpgradeItem* const item = Item(type))
            item->UpdateLevel(level + 1);
        UpdateGem();
        AchievementManager::OnMasteryLevelChanged(level + 1);
        // Only traps have this explanation. The test runs on each single step, so a shift-click
        // from 3 to 8 passes through 5 and still meets it.
        if constexpr (std::is_same_v<Kind, TrapType>) {
            if (level + 1 == FirstUpgradeLevel)
                TutorialManager::ShowTutorial(StandaloneTutorialType::TrapMasteryLevel5);
        }
    }
    return Levels().GetRealUpgradeLevel(type) != before;
}

// The mirror of RaiseLevel: it steps down one level at a time, stops at level 1 and returns
// whether anything changed. Five steps from level 3 lower it twice, to 1, and return true.
template <class Kind>
bool UpgradeWindow::LowerLevel(Kind type, int steps) {
    if (!GroupOf(type))
        return false;
    const int before = Levels().GetRealUpgradeLevel(type);
    for (int step = 0; step < steps; ++step) {
        const int level = Levels().GetRealUpgradeLevel(type);
        if (level <= LowestLevel)
            break;
        // The step down gives back exactly what the step up cost.
        Levels().SetUpgradeLevel(type, level - 1);
        // The price of a step belongs to the level it starts from. Going from 4 to 3 returns
        // GetPrice(3), the amount for going from 3 to 4, so this formula must stay equal to the
        // one the group's GetPrice uses in RaiseLevel.
        Game().Gem += BoughtWithGems::GetPrice(level - 1);
        SaveProfile();
        if (UpgradeItem* const item = Item(type))
            item->UpdateLevel(level - 1);
        UpdateGem();
    }
    return Levels().GetRealUpgradeLevel(type) != before;
}

// Runs after the whole click, so five steps at once give one sound and one redraw.
void UpgradeWindow::OnLevelChanged() {
    GameConstants::PlaySFX("UI_Levelup");
    RefreshSelection();
}

void UpgradeWindow::OnClickPlusButton() {
    // Shift is read once, when the click arrives; letting the key go later does not change the
    // number of steps.
    const int steps = StepCount();
    bool changed = false;
    if (_currentTrapType != TrapType::Count)
        changed = RaiseLevel(_currentTrapType, steps);
    else if (_currentConsumableType != ConsumableTrapType::Count)
        changed = RaiseLevel(_currentConsumableType, steps);
    else if (_currentScalableType != ScalableUpgradeType::Count)
        changed = RaiseLevel(_currentScalableType, steps);
    if (changed)
        OnLevelChanged();
}

void UpgradeWindow::OnClickMinusButton() {
    const int steps = StepCount();
    bool changed = false;
    if (_currentTrapType != TrapType::Count)
        changed = LowerLevel(_currentTrapType, steps);
    else if (_currentConsumableType != ConsumableTrapType::Count)
        changed = LowerLevel(_currentConsumableType, steps);
    else if (_currentScalableType != ScalableUpgradeType::Count)
        changed = LowerLevel(_currentScalableType, steps);
    if (changed)
        OnLevelChanged();
}

void UpgradeWindow::OnPlusButtonDown() {
    _isPlusButtonHeld = true;
}

void UpgradeWindow::OnPlusButtonUp() {
    _isPlusButtonHeld = false;
    // Both buttons share this timer and interval, so releasing either one puts them back to their
    // starting values.
    _adjustmentButtonAutoTickTimer = 0.0f;
    _adjustmentButtonAutoTickInterval = _adjustmentButtonAutoTickIntervalDefault;
}

void UpgradeWindow::OnMinusButtonDown() {
    _isMinusButtonHeld = true;
}

void UpgradeWindow::OnMinusButtonUp() {
    _isMinusButtonHeld = false;
    _adjustmentButtonAutoTickTimer = 0.0f;
    _adjustmentButtonAutoTickInterval = _adjustmentButtonAutoTickIntervalDefault;
}

// ---- Reset, tabs and help ----

void UpgradeWindow::OnClickResetButton() {
    GameConstants::PlaySFX("metal_lock");
    // The answer may come after the window is gone. The callback holds a Ref and tests it first,
    // where a plain `this` could dangle.
    const Ref<UpgradeWindow> self = this;
    // The box is made under the window's transform, and OpenQuestion relies on that to recognise
    // it as this window's own question.
    MessageBox::CreateMessageBox(
        "@UI_MasteryReset", _transform.Get(), "@UI_Yes",
        [self] {
            if (self)
                self->ResetUpgrades();
        },
        "@UI_No", nullptr);
}

void UpgradeWindow::ResetUpgrades() {
    // Goes through the whole enum and not just the order lists, so a kind that has a group but no
    // cell is reset as well; Item then returns null and only the stored level changes.
    for (const TrapType type : EnumValues<TrapType>()) {
        if (!GroupOf(type))
            continue;
        // No gems are returned level by level, as LowerLevel does; the total is worked out once
        // after the loops, and doing both would count them twice.
        Levels().SetUpgradeLevel(type, LowestLevel);
        if (UpgradeItem* const item = Item(type))
            item->UpdateLevel(LowestLevel);
    }
    for (const ConsumableTrapType type : EnumValues<ConsumableTrapType>()) {
        if (!GroupOf(type))
            continue;
        Levels().SetUpgradeLevel(type, LowestLevel);
        if (UpgradeItem* const item = Item(type))
            item->UpdateLevel(LowestLevel);
    }
    for (const ScalableUpgradeType type : EnumValues<ScalableUpgradeType>()) {
        if (!GroupOf(type))
            continue;
        Levels().SetUpgradeLevel(type, LowestLevel);
        if (UpgradeItem* const item = Item(type))
            item->UpdateLevel(LowestLevel);
    }
    // Every gem ever earned comes back, so that nothing spent is lost.
    Game().Gem = Game().CalcTotalGemCount();
    // Saved once, after the levels and the gems are both in their new state.
    SaveProfile();
    UpdateGem();
    switch (_currentTabIndex) {
    case 1:
        OnClickTrapButton(_currentConsumableType);
        break;
    case 2:
        OnClickTrapButton(_currentScalableType);
        break;
    default:
        OnClickTrapButton(_currentTrapType);
        break;
    }
    GameConstants::PlaySFX("UI_Levelup");
}

void UpgradeWindow::OnClickCategoryButton(Clickable& item) {
    GameConstants::PlaySFX("metal_lock");
    ShowTab(TabIndexOf(item.Owner().Name()));
}

void UpgradeWindow::ShowTab(int index) {
    _currentTabIndex = index;
    for (int tab = 0; tab < TabCount; ++tab) {
        // The area's parent is switched, not the area itself, so whatever else hangs under that
        // parent appears and vanishes with the tab. Setting every tab on each call leaves only the
        // chosen one showing, whatever was active before.
        if (_upgradeContentArea[tab]) {
            if (Object* const parent = _upgradeContentArea[tab]->Owner().Parent())
                parent->SetActive(tab == index);
        }
        if (_tabMarks[tab])
            _tabMarks[tab]->SetActive(tab == index);
    }
}

void UpgradeWindow::OnMouseHoverOnHelp(Hoverable& item) {
    if (!_tooltip)
        return;
    // The same handler serves both entering and leaving, and IsOver tells them apart.
    if (item.IsOver()) {
        const Vector2 place = item.Owner().WorldPosition();
        const Vector3 point = Vector3{place.x, place.y, 0.0f} + HelpTooltipOffset;
        // The index is kept so that leaving the item can name the tooltip it opened; -1 stands for
        // none.
        _tooltipIndex =
            _tooltip->Show(TextManager::GetLocalizedText("@UpgradeTooltip_Title"),
                           TextManager::GetLocalizedText("@UpgradeTooltip_Desc"), point,
                           TooltipHorizontalAnchorType::Center, TooltipVerticalAnchorType::Bottom, true);
    } else {
        _tooltip->Hide(_tooltipIndex);
        _tooltipIndex = -1;
    }
}

// ---- In battle ----

void UpgradeWindow::RememberTrapLevels() {
    // These levels are the base that RenewPrebuiltTraps compares against, so they have to be taken
    // before the player can change anything in the window.
    _trapLevelsAtShow.clear();
    for (const TrapType type : EnumValues<TrapType>())
        _trapLevelsAtShow[type] = Levels().GetUpgradeLevel(type);
}

// The window opens only while the load-out may still change, before anything is built or upgraded, so the
// map's own traps still stand as it brought them and can be made anew. Mastery is read as a trap is made.
void UpgradeWindow::RenewPrebuiltTraps() const {
    Field* const field = Field::Instance.Get();
    const GameManager* const battle = GameManager::Instance.Get();
    if (!field || !battle || !battle->IsLoadOutEnabled())
        return;
    // Compares the level now with the level at opening, not the clicks made in between: a trap
    // taken from 4 to 6 is renewed, one taken to 5 and back to 4 is not. A kind missing from the
    // snapshot counts as unchanged.
    field->RenewPrebuiltTraps([this](TrapType type) {
        const auto found = _trapLevelsAtShow.find(type);
        return found != _trapLevelsAtShow.end() && found->second != Levels().GetUpgradeLevel(type);
    });
}

// ---- Showing and hiding ----

MessageBox* UpgradeWindow::OpenQuestion() const {
    MessageBox* const box = MessageBox::Current();
    // Climbs from the current box through its parents until it meets this window. A box that
    // belongs elsewhere runs out of parents and gives null, and with no box at all the loop does
    // not start.
    for (const Object* node = box ? &box->Owner() : nullptr; node; node = node->Parent()) {
        if (node == _transform.Get())
            return box;
    }
    return nullptr;
}

// Finds its neighbours, builds the cells on first use, and only then checks whether there is
// anything to open. A call while the window is active or still moving stops at that check, so it
// neither starts a second slide nor replaces the remembered levels.
void UpgradeWindow::Show() {
    // The scene's neighbours: the gem box on the stage map, the load-out window in battle.
    if (!_gembox) {
        const std::vector<Gembox*> boxes = World::FindAll<Gembox>();
        if (!boxes.empty())
            _gembox = boxes.front();
    }
    // Looked up again on each call until found. Having a load-out menu is also what makes Show
    // remember the trap levels below.
    if (!_loadOutMenu && GameUIManager::Instance)
        _loadOutMenu = GameUIManager::Instance->_loadOutMenu.Get();
    if (!_isInitialized)
        InitUpgradeMenu();
    if (Owner().IsActiveSelf() || _isMoving)
        return;
    Owner().SetActive(true);
    if (_loadOutMenu)
        RememberTrapLevels();
    // The cells persist between showings, but gems or levels may have changed meanwhile, which
    // affects the text and the plus and minus buttons.
    RefreshSelection();
    ShowBlackCover();
    StartRoutine("Coroutine_Show", Coroutine_Show());
}

void UpgradeWindow::Hide() {
    // Ignored while the window is moving, so a second press cannot start another hide over the
    // first.
    if (!Owner().IsActiveSelf() || _isMoving)
        return;
    // The reset question hangs from the window: the back key answers it first, as its "No" does, so that no
    // question is left open inside a window that has gone.
    if (MessageBox* const box = OpenQuestion()) {
        // The right button was given no callback, so this answer resets nothing. The call ends
        // here and the window stays; it takes another Hide to close it.
        box->OnClickRightButton();
        return;
    }
    HideBlackCover();
    StartRoutine("Coroutine_Hide", Coroutine_Hide());
}

} // namespace kestrune
