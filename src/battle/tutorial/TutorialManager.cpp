#include "battle/tutorial/TutorialManager.h"

#include "battle/tutorial/TutorialHighlight.h"
#include "core/profile/UserProfile.h"
#include "engine/data/Enum.h"
#include "engine/data/OrderedMap.h"
#include "engine/data/Resources.h"
#include "engine/math/Math.h"
#include "engine/scene/Template.h"
#include "engine/system/Screen.h"
#include "platform/base/Log.h"
#include "ui/windows/MessageBox.h"
#include "ui/windows/TutorialMessageBox.h"
#include "ui/windows/TutorialWindow.h"
#include "ui/windows/UIAnchor.h"

#include <algorithm>
#include <cmath>

namespace kestrune {
namespace {

constexpr std::string_view LayoutName = "Config/Tutorial";
constexpr std::string_view WindowTemplate = "Prefab/UI/Tutorials/TutorialWindow";
constexpr std::string_view SkipQuestion = "@Tutorial_CancelConfirm";
constexpr std::string_view SkipYes = "@UI_Yes";
constexpr std::string_view SkipCancel = "@UI_Cancel";

// What a step puts on screen.
enum class StepShows { Nothing, Overlay, Window };

// One step as the layout file describes it. Areas and points are in base-screen pixels from the bottom left.
struct StepLayout {
    StepShows shows = StepShows::Overlay;
    std::vector<Rect> holes;
    // Holes and the line's end move with the right, top or bottom edge of a screen wider or taller than the
    // base, as the controls they show do.
    bool anchorRight = false;
    bool anchorTop = false;
    bool anchorBottom = false;
    // A square hole of this side centred on `FirstStageButton`, when above 0.
    float buttonHole = 0.0f;
    Vector2 lineStart;
    Vector2 lineEnd;
    std::string message;
    Vector2 messageAt;
    float messageWidth = TutorialMessageBox::DefaultWidth;
    // The one trap that may be built while the step shows.
    TrapType build = TrapType::Count;
    float windowDelay = 0.0f;

    void Describe(Fields& fields) {
        fields.Add("shows", shows);
        fields.Add("holes", holes);
        fields.Add("anchorRight", anchorRight);
        fields.Add("anchorTop", anchorTop);
        fields.Add("anchorBottom", anchorBottom);
        fields.Add("buttonHole", buttonHole);
        fields.Add("lineStart", lineStart);
        fields.Add("lineEnd", lineEnd);
        fields.Add("message", message);
        fields.Add("messageAt", messageAt);
        fields.Add("messageWidth", messageWidth);
        fields.Add("build", build);
        fields.Add("windowDelay", windowDelay);
    }
};

struct TutorialLayout {
    OrderedMap<TutorialType, StepLayout> steps;

    void Describe(Fields& fields) { fields.Add("steps", steps); }
};

const StepLayout* LayoutOf(TutorialType step) {
    static const TutorialLayout layout = Resources::Read<TutorialLayout>(LayoutName);
    return layout.steps.Find(step);
}

TutorialType Next(TutorialType step) {
    return static_cast<TutorialType>(static_cast<int>(step) + 1);
}

TutorialType Previous(TutorialType step) {
    return static_cast<TutorialType>(static_cast<int>(step) - 1);
}

bool IsBetween(TutorialType step, TutorialType first, TutorialType last) {
    return step >= first && step <= last;
}

// The steps saved in the profile; the boulder window is not among them, so that it is explained again after
// a restart.
bool IsCheckpoint(TutorialType step) {
    return step == TutorialType::PickFirstBlood || step == TutorialType::Start ||
           step == TutorialType::ConsumableDesc || step == TutorialType::SpawnerDesc;
}

void SaveProgress(TutorialType step) {
    UserGameProfile* const game = UserProfile::GameProfile();
    if (!game)
        return;
    game->TutorialProgress = static_cast<int>(step);
    UserProfile::Instance->Save();
}

// The pixel the anchor offsets move a step's areas by, truncated to whole pixels.
Vector2 AnchorShift(const StepLayout& layout) {
    const Vector2 offset = UIAnchor::CalcOffset(layout.anchorRight ? UIHorizontalAnchorType::Right
                                                                   : UIHorizontalAnchorType::None,
                                                layout.anchorTop      ? UIVerticalAnchorType::Top
                                                : layout.anchorBottom ? UIVerticalAnchorType::Bottom
                                                                      : UIVerticalAnchorType::None);
    return {std::trunc(offset.x), std::trunc(offset.y)};
}

std::vector<Rect> HolesOf(const StepLayout& layout, Object* button) {
    const Vector2 shift = AnchorShift(layout);
    std::vector<Rect> holes;
    for (const Rect& hole : layout.holes)
        holes.push_back({hole.x + shift.x, hole.y + shift.y, hole.width, hole.height});
    if (layout.buttonHole > 0.0f && button) {
        // The button's place in base-screen pixels, from the bottom left.
        const Vector2 place = button->WorldPosition() * PixelsPerUnit +
                              Vector2{Screen::BaseWidth / 2.0f, Screen::BaseHeight / 2.0f};
        const float half = layout.buttonHole / 2.0f;
        holes.push_back(
            {std::trunc(place.x) - half, std::trunc(place.y) - half, layout.buttonHole, layout.buttonHole});
    }
    return holes;
}

} // namespace

TutorialType TutorialManager::TutorialCursor() {
    if (CurrentTutorialIndex == TutorialType::Count)
        RefreshTutorialCursor();
    return CurrentTutorialIndex;
}

void TutorialManager::RefreshTutorialCursor() {
    // The stored step is outside input.
    const UserGameProfile* const game = UserProfile::GameProfile();
    const int step = game ? game->TutorialProgress : 0;
    CurrentTutorialIndex =
        static_cast<TutorialType>(std::clamp(step, 0, static_cast<int>(TutorialType::Count)));
    // A step that was showing belongs to the progress just replaced; its gates would keep every battle from
    // taking map input.
    _IsWatchingTutorial = false;
    CurrentStandaloneTutorial = StandaloneTutorialType::Count;
}

void TutorialManager::Reset() {
    CurrentTutorialIndex = TutorialType::None;
    _IsWatchingTutorial = false;
    _checkingSkip = false;
    CurrentStandaloneTutorial = StandaloneTutorialType::Count;
    DestroyStepObjects();
}

void TutorialManager::OnSceneChange() {
    // The scene takes the step's overlay and window with it. Left open, the step would stay watched with
    // nothing on screen to end it, and the next battle would take no map input.
    // The first stage's steps start again from its button, also between two steps (the load-out closing
    // between its step and the first build); a window is shown again the next time.
    const TutorialType step = CurrentTutorialIndex;
    const bool isStepOpen = _IsWatchingTutorial && CurrentStandaloneTutorial == StandaloneTutorialType::Count;
    if (IsBetween(step, TutorialType::WelcomeMessage1, Previous(TutorialType::Start)) ||
        (isStepOpen && step == TutorialType::Start))
        CurrentTutorialIndex = TutorialType::PickFirstBlood;
    else if (isStepOpen && IsBetween(step, TutorialType::Boulder, TutorialType::SpawnerDesc))
        CurrentTutorialIndex = Previous(step);
    _IsWatchingTutorial = false;
    _checkingSkip = false;
    CurrentStandaloneTutorial = StandaloneTutorialType::Count;
    DestroyStepObjects();
    _parent = nullptr;
}

void TutorialManager::TurnOffGates() {
    _allowBuild = false;
    _allowConsumable = false;
    _allowScroll = false;
}

void TutorialManager::ShowTutorial(TutorialType step, Object* parentTransform) {
    const TutorialType cursor = TutorialCursor();
    if (cursor == TutorialType::Count || step != Next(cursor))
        return;
    TurnOffGates();
    _IsWatchingTutorial = true;
    CurrentTutorialIndex = step;
    _parent = parentTransform;
    Log::Trace("tutorial", EnumName(step));
    // Only one step is ever on screen.
    DestroyStepObjects();
    BuildStep(step, parentTransform);
}

void TutorialManager::BuildStep(TutorialType step, Object* parent) {
    const StepLayout* const layout = LayoutOf(step);
    if (!layout || layout->shows == StepShows::Nothing)
        return;
    if (layout->shows == StepShows::Window) {
        ShowWindowStep(step, parent);
        return;
    }
    if (layout->build != TrapType::Count) {
        _allowBuild = true;
        _allowedTrapType = layout->build;
    }
    MakeHighlight(step, parent);
    if (!layout->message.empty())
        _messageBox = TutorialMessageBox::CreateTutorialMessageBox(
            layout->message, layout->messageAt.x, layout->messageAt.y, layout->messageWidth, parent);
}

void TutorialManager::MakeHighlight(TutorialType step, Object* parent) {
    const StepLayout* const layout = LayoutOf(step);
    if (!layout || layout->shows != StepShows::Overlay)
        return;
    const std::vector<Rect> holes = HolesOf(*layout, FirstStageButton.Get());
    const Vector2 lineShift = AnchorShift(*layout);
    const bool hasLine = layout->lineEnd.x != 0.0f || layout->lineEnd.y != 0.0f;
    const Vector2 lineEnd = hasLine ? layout->lineEnd + lineShift : Vector2{};
    _highlight = TutorialHighlight::CreateTutorialHighlight(holes, parent, layout->lineStart, lineEnd, true);
}

void TutorialManager::RemakeHighlight() {
    if (!_highlight)
        return;
    Object* const parent = _highlight->Owner().Parent();
    _highlight->Owner().Destroy();
    MakeHighlight(CurrentTutorialIndex, parent);
}

void TutorialManager::ShowWindowStep(TutorialType step, Object* parent) {
    Object& object = Template::Load(WindowTemplate).Instantiate(parent);
    auto* const window = object.Get<TutorialWindow>();
    if (!window)
        return;
    window->TutorialType = step;
    window->ShowWindow(LayoutOf(step)->windowDelay, true);
}

bool TutorialManager::HideTutorial(TutorialType step, Object* parentTransform) {
    if (step != CurrentTutorialIndex || CurrentTutorialIndex == TutorialType::Count)
        return false;
    _IsWatchingTutorial = false;
    if (IsCheckpoint(step))
        SaveProgress(step);
    DestroyStepObjects();
    OnHide(parentTransform ? parentTransform : _parent.Get());
    return true;
}

void TutorialManager::OnHide(Object* parent) {
    const TutorialType step = CurrentTutorialIndex;
    if (IsBetween(step, TutorialType::WelcomeMessage1, TutorialType::SelectTraps) ||
        IsBetween(step, TutorialType::BuildTrap1, TutorialType::BuildTrap2_1))
        ShowTutorial(Next(step), parent);
}

void TutorialManager::ShowTutorial(StandaloneTutorialType explanation, Object* parentTransform) {
    UserGameProfile* const game = UserProfile::GameProfile();
    if (!game || explanation == StandaloneTutorialType::Count ||
        !game->IsStandaloneTutorialAvailable(explanation))
        return;
    TurnOffGates();
    _IsWatchingTutorial = true;
    CurrentStandaloneTutorial = explanation;
    Object& object = Template::Load(WindowTemplate).Instantiate(parentTransform);
    Log::Trace("explanation", EnumName(explanation));
    if (auto* const window = object.Get<TutorialWindow>()) {
        window->StandaloneTutorialType = explanation;
        window->ShowWindow(explanation != StandaloneTutorialType::NextWave);
    }
}

bool TutorialManager::HideTutorial(StandaloneTutorialType explanation, Object* parentTransform) {
    if (explanation == StandaloneTutorialType::Count || explanation != CurrentStandaloneTutorial)
        return false;
    _IsWatchingTutorial = false;
    CurrentStandaloneTutorial = StandaloneTutorialType::Count;
    if (UserGameProfile* const game = UserProfile::GameProfile()) {
        game->SetStandaloneTutorialState(explanation);
        UserProfile::Instance->Save();
    }
    DestroyStepObjects();
    OnHide(parentTransform ? parentTransform : _parent.Get());
    return true;
}

void TutorialManager::DestroyStepObjects() {
    if (_highlight)
        _highlight->Owner().Destroy();
    if (_messageBox)
        _messageBox->Owner().Destroy();
    _highlight = nullptr;
    _messageBox = nullptr;
}

bool TutorialManager::HasHighlight() {
    return _highlight && !_highlight->Owner().IsDoomed();
}

void TutorialManager::CheckSkipTutorial() {
    _checkingSkip = true;
    Object* const parent = _highlight ? _highlight->Owner().Parent() : _parent.Get();
    kestrune::MessageBox::CreateMessageBox(SkipQuestion, parent, SkipYes, &TutorialManager::SkipTutorial,
                                           SkipCancel, &TutorialManager::CancelSkipTutorial);
}

void TutorialManager::CancelSkipTutorial() {
    _checkingSkip = false;
}

void TutorialManager::SkipTutorial() {
    _checkingSkip = false;
    _IsWatchingTutorial = false;
    const TutorialType cursor = TutorialCursor();
    if (cursor <= TutorialType::PickFirstBlood)
        CurrentTutorialIndex = TutorialType::PickFirstBlood;
    else if (cursor <= TutorialType::Start)
        CurrentTutorialIndex = TutorialType::Start;
    if (CurrentTutorialIndex != TutorialType::Count)
        SaveProgress(CurrentTutorialIndex);
    DestroyStepObjects();
}

} // namespace kestrune
