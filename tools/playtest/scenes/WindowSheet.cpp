/*
 * Opens a different set of windows and tooltips on each visit, all as children of this component's
 * owner. Start turns a static visit counter into either one of four sheets or a page of the
 * tutorial window, and each helper builds its windows from prefabs or through the message boxes'
 * own create functions. The tables are read first, because the tooltip sheet looks up upgrade data
 * in them.
 */
#include "playtest/scenes/WindowSheet.h"

#include "battle/waves/WaveData.h"
#include "core/data/DataManager.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "ui/windows/MessageBox.h"
#include "ui/windows/ProtipWindow.h"
#include "ui/windows/Tooltip.h"
#include "ui/windows/TutorialMessageBox.h"
#include "ui/windows/TutorialWindow.h"

namespace kestrune::playtest {
namespace {

using H = TooltipHorizontalAnchorType;
using V = TooltipVerticalAnchorType;

// Makes a separate tooltip for each call, so several can be shown at once. The prefab must carry a
// Tooltip, as the result of Get is dereferenced unchecked.
Tooltip& MakeTooltip(Object& parent) {
    return *Template::Load("Prefab/UI/Tooltip").Instantiate(&parent).Get<Tooltip>();
}

} // namespace

void WindowSheet::Start() {
    // The scene may be the first of the run, before the title has read the tables.
    DataManager::Init();
    // The six explanation pages follow the four sheets, one to a visit.
    constexpr int SheetCount = 4;
    constexpr int PageCount = 6;
    // Runs from 0 to 9 and starts over. A visit of 4 becomes page 0 and a visit of 9 page 5, while
    // 0 to 3 reach the switch.
    const int visit = _visits++ % (SheetCount + PageCount);
    if (visit >= SheetCount) {
        ShowTutorialPage(visit - SheetCount);
        return;
    }
    switch (visit) {
    case 0:
        ShowTooltips();
        break;
    case 1:
        ShowWindows();
        break;
    case 2:
        MessageBox::CreateMessageBoxWithIcon("@Tip_Crush", &Owner(), "@Spike_Name", "glyph_coin", nullptr);
        break;
    // Only visit 3 comes here.
    default:
        ShowTutorialBoxes();
        break;
    }
}

void WindowSheet::ShowTooltips() {
    Object& screen = Owner();
    // Each one is pushed against an edge or a corner, where it must stay whole.
    MakeTooltip(screen).Show(TrapType::Dart, {-2.4f, 1.35f}, H::Left, V::Top);
    WaveData wave;
    // Two groups share route 0 with one type each, and the third lists two types for route 1, so
    // the tooltip gets both forms of a spawn.
    wave.Spawns = {{.Type = UnitType::Peasant, .Route = 0, .Count = 6},
                   {.Type = UnitType::Warrior, .Route = 0, .Count = 2},
                   {.Types = std::vector{UnitType::Adventurer, UnitType::Thief}, .Route = 1, .Count = 3}};
    MakeTooltip(screen).Show(wave, 3, false, {2.4f, 1.35f}, H::Right, V::Top);
    // Without mastery data for the trap the lower left corner stays empty and the rest still
    // shows.
    if (const UpgradeGroupData* mastery = DataManager::GetUpgradeGroupData(TrapType::Dart))
        MakeTooltip(screen).Show(*mastery, 5, {-2.4f, -1.35f}, H::Left, V::Bottom);
    MakeTooltip(screen).Show(TrapType::Spike, {2.4f, -1.35f}, H::Right, V::Bottom);
    MessageBox::CreateMessageBox("@Tip_LastWay", &screen, "@UI_PrevPage", nullptr, "@UI_Close", nullptr)
        ->ResizeTo(400, 160);
}

void WindowSheet::ShowWindows() {
    auto& help = *Template::Load("Prefab/UI/ProtipWindow").Instantiate(&Owner()).Get<ProtipWindow>();
    help.ShowWindow(true);
}

void WindowSheet::ShowTutorialBoxes() {
    TutorialMessageBox::CreateTutorialMessageBox("@Tip_Maze", 0.6f, &Owner());
    TutorialMessageBox::CreateTutorialMessageBox("@Tip_Combo", -0.1f, -0.5f, 390.0f, &Owner());
}

// Pages 0 to 2 choose from Steps and pages 3 to 5 from Explanations, so page 4 shows
// Explanations[1], which is NextWave. A page outside 0 to 5 would read past an array; Start keeps
// within that range.
void WindowSheet::ShowTutorialPage(int page) {
    auto& window =
        *Template::Load("Prefab/UI/Tutorials/TutorialWindow").Instantiate(&Owner()).Get<TutorialWindow>();
    constexpr TutorialType Steps[] = {TutorialType::ConsumableDesc, TutorialType::SpawnerDesc,
                                      TutorialType::Boulder};
    constexpr StandaloneTutorialType Explanations[] = {StandaloneTutorialType::TrapMastery,
                                                       StandaloneTutorialType::NextWave,
                                                       StandaloneTutorialType::TrapMasteryLevel5};
    constexpr int StepCount = 3;
    if (page < StepCount)
        window.TutorialType = Steps[page];
    else
        window.StandaloneTutorialType = Explanations[page - StepCount];
    // Shown last, once the page's type is set on the window.
    window.ShowWindow(true);
}

} // namespace kestrune::playtest
