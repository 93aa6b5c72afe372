/*
 * Runs the board on which the player picks runes for a stage before starting it. Show wakes the
 * panel, loads the stage's stored choice into the stage profile and fills the toggles, records and
 * tooltips from it. From then on that profile's difficulty state is the one source: each toggle
 * writes to it, and the rune count and the experience ratio are read back from it. Starting saves
 * the choice and changes the scene. While the board is moving, Show and Hide do nothing.
 */
#include "scenes/stage/runes/DifficultyManager.h"

#include "core/GameConstants.h"
#include "core/data/DataManager.h"
#include "core/profile/UserProfile.h"
#include "core/services/LeaderboardManager.h"
#include "core/text/TextManager.h"
#include "engine/controls/Hoverable.h"
#include "engine/controls/Toggle.h"
#include "engine/data/Enum.h"
#include "engine/drawing/Sprite.h"
#include "engine/text/Format.h"
#include "engine/text/TextMesh.h"
#include "scenes/stage/MapPreview.h"
#include "ui/transitions/LoadingDoor.h"
#include "ui/windows/Tooltip.h"

#include <algorithm>
#include <cmath>

namespace kestrune {
namespace {

using H = TooltipHorizontalAnchorType;
using V = TooltipVerticalAnchorType;

// How far the board travels between its place above the screen and its place in view.
constexpr float DropDistance = 3.4f;
constexpr float CoverAlpha = 0.6f;
constexpr float CoverFadeTime = 0.3f;
constexpr float OpenPitch = 1.8f;

// The number of runes on from which the multiplier warns, in three steps.
constexpr int WarmRuneCount = 4;
constexpr int HotRuneCount = 6;
constexpr int HardcoreRuneCount = 8;
constexpr Color WarmColor{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
constexpr Color HotColor{1.0f, 0.5f, 0.0f, 1.0f};
constexpr Color HardcoreColor{1.0f, 0.0f, 0.0f, 1.0f};

constexpr Color EndlessOnColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color EndlessOffColor{0.5f, 0.5f, 0.5f, 1.0f};
constexpr Color EndlessLockedColor{0.15f, 0.15f, 0.15f, 1.0f};
// Infinity opens on a stage once it has been cleared with more runes than this.
constexpr int EndlessRuneCount = 3;

// The preview shows a cell as two of the interface's pixels before it is scaled.
constexpr float PreviewPixelsPerCell = 2.0f;
// Each texel of a cell then covers half a pixel; scaled by whole steps, every texel covers whole half
// pixels alike and the little tiles stay crisp.
constexpr float PreviewScaleStep = 1.0f;

// Null when there is no profile, and callers also take null as a stage without a record, showing
// zero gems and empty scores. Custom maps are looked up apart from the campaign's stages.
const StageClearInfo* ClearInfoOf(const StageData& data) {
    const UserGameProfile* profile = UserProfile::GameProfile();
    if (!profile)
        return nullptr;
    return data.IsCustomMap() ? profile->GetCustomStageClearInfo(data.UniqueID)
                              : profile->GetStageClearInfo(data.UniqueID);
}

// "#,#": digit grouping, and nothing at all for 0.
std::string Grouped(int value) {
    return FormatNumber(value, "#,#");
}

// Outside a release version no rune counts as locked, whatever its condition says.
bool IsLocked(const DifficultyData& data) {
    return GameConstants::IsReleaseVersion && !data.UnlockCondition.IsUnlocked();
}

// Count closes the enumeration and is no rune, so it is passed over here as in the other loops
// over the runes.
int RunesOn(const DifficultyState& state) {
    int count = 0;
    for (const DifficultyType rune : EnumValues<DifficultyType>()) {
        if (rune != DifficultyType::Count && state[rune])
            ++count;
    }
    return count;
}

} // namespace

void DifficultyManager::Describe(Fields& fields) {
    fields.Add("_transform", _transform);
    fields.Add("_titleMesh", _titleMesh);
    fields.Add("_expMesh", _expMesh);
    fields.Add("_blackCover", _blackCover);
    fields.Add("_tooltip", _tooltip);
    fields.Add("_stageInfoTooltip", _stageInfoTooltip);
    fields.Add("_mapPreview", _mapPreview);
    fields.Add("_blockSlot", _blockSlot);
    fields.Add("_gemIcons", _gemIcons);
    fields.Add("_clearInfoMesh", _clearInfoMesh);
    fields.Add("_flashSprite", _flashSprite);
    fields.Add("_difficultyButtons", _difficultyButtons);
    fields.Add("_difficultyBlocks", _difficultyBlocks);
    fields.Add("_stageInfoPosition", _stageInfoPosition);
    fields.AddHandler<&DifficultyManager::Hide>("Hide", *this);
    fields.AddHandler<&DifficultyManager::OnClickStart>("OnClickStart", *this);
    fields.AddHandler<&DifficultyManager::OnToggleButton>("OnToggleButton", *this);
    fields.AddHandler<&DifficultyManager::OnToggleHover>("OnToggleHover", *this);
}

// Both places are read before anything here moves the objects; later layouts and OnDisable go back
// to them.
void DifficultyManager::Wake() {
    if (_tooltip)
        _tooltipPosition = _tooltip->Owner().LocalPosition();
    if (_transform)
        _hangingPosition = _transform->LocalPosition();
}

// The panel may be switched off in the middle of a move. A move flag left up would make every
// later Show and Hide return at once, and a board, cover or button left halfway would still look
// so at the next opening.
void DifficultyManager::OnDisable() {
    _isMoving = false;
    _shakes.running = 0;
    if (_transform)
        _transform->SetLocalPosition(_hangingPosition);
    if (_blackCover)
        _blackCover->SetAlpha(0.0f);
    for (const Ref<Toggle>& button : _difficultyButtons) {
        if (button)
            button->Owner().SetLocalScale(1.0f);
    }
}

// The rune is whatever follows the first underscore of the object's name: "Toggle_Breeze" yields
// Breeze. A name without an underscore yields nothing, so renaming a toggle in the scene can cut
// it off from its rune.
std::optional<DifficultyType> DifficultyManager::RuneOf(const Object& toggle) {
    const std::string& name = toggle.Name();
    const size_t underscore = name.find('_');
    if (underscore == std::string::npos)
        return std::nullopt;
    return ParseEnum<DifficultyType>(std::string_view(name).substr(underscore + 1));
}

// The list has to follow the order of the enumeration, since a rune's index is its place in it. A
// list that is too short or has an empty entry gives null, which callers check for.
Toggle* DifficultyManager::ButtonOf(DifficultyType rune) const {
    const size_t index = ToIndex(rune);
    return index < _difficultyButtons.size() ? _difficultyButtons[index].Get() : nullptr;
}

Object* DifficultyManager::BlockOf(DifficultyType rune) const {
    const size_t index = ToIndex(rune);
    return index < _difficultyBlocks.size() ? _difficultyBlocks[index].Get() : nullptr;
}

// On a panel that is already open this only refreshes the tooltips for the given stage; the runes,
// the records and the drop belong to a fresh opening.
void DifficultyManager::Show(const StageData& data) {
    if (_isMoving)
        return;
    // Activated before the tooltips are filled: a tooltip hides itself when it first wakes.
    const bool wasActive = Owner().IsActiveSelf();
    if (!wasActive)
        Owner().SetActive(true);
    ShowTooltips(data, !wasActive);
    if (wasActive)
        return;
    ShowBlackCover();

    if (_titleMesh)
        _titleMesh->SetText(data.Name);
    UserStageProfile& stageProfile = *UserProfile::StageProfile();
    // Has to come before the toggles are set and the ratio is worked out below, because both read
    // the state it loads.
    stageProfile.LoadDifficulty(data.UniqueID);

    const StageClearInfo* info = ClearInfoOf(data);
    const int gems = info ? info->Gem : 0;
    // With two gems the icons 0 and 1 are on and the rest off; without a record all are off.
    for (size_t i = 0; i < _gemIcons.size(); ++i) {
        if (_gemIcons[i])
            _gemIcons[i]->Owner().SetActive(static_cast<int>(i) < gems);
    }
    UpdateClearInfo(data);
    // A rank request for the stage shown before is dropped, so that a late answer can't overwrite
    // this stage's records.
    StopRoutine("Coroutine_GetRank");
    StartRoutine("Coroutine_GetRank", Coroutine_GetRank(&data));

    ShowRunes();
    // Three runes are not enough, four are. Settled before the toggle is painted, which reads the
    // flag.
    _isEndlessEnabled = info && info->ClearRuneCount > EndlessRuneCount;
    PaintEndlessToggle();
    for (const DifficultyType rune : EnumValues<DifficultyType>()) {
        if (Toggle* button = rune == DifficultyType::Count ? nullptr : ButtonOf(rune))
            button->SetOn(stageProfile._difficultyState[rune]);
    }

    UpdateEXPRatio();
    GameConstants::PlaySFX("UI_Chain", OpenPitch);
    StartRoutine("Coroutine_Show", Coroutine_Show());
}

void DifficultyManager::ShowTooltips(const StageData& data, bool isBoardRaised) {
    // Laid out where the board comes to rest, so that keeping them on the screen holds for the board in view.
    Object* board = _transform.Get();
    const Vector2 place = board ? board->LocalPosition() : Vector2{};
    // A raised board is lowered by the drop distance just for the measuring and put back at the
    // end of this method, before the drop itself starts. One hanging at a height of 3.4 is thus
    // measured at 0.
    if (board && isBoardRaised)
        board->SetLocalPosition(place - Vector2{0.0f, DropDistance});
    if (_stageInfoTooltip) {
        const Vector2 top = board ? board->WorldTransform().Apply(_stageInfoPosition) : _stageInfoPosition;
        _stageInfoTooltip->Show(&data, _mapPreview.Get(), {top.x, top.y, 0.0f}, H::Center, V::Top);
    }
    if (_tooltip) {
        // Back to its resting place first, so that the point read below is the same whatever an
        // earlier Show did to the tooltip.
        _tooltip->Owner().SetLocalPosition(_tooltipPosition);
        const Vector2 top = _tooltip->Owner().WorldPosition();
        _tooltip->Show(TextManager::GetLocalizedText("@UI_DifficultyTooltipDefaultTitle"),
                       TextManager::GetLocalizedText("@UI_DifficultyTooltipDefaultText"),
                       {top.x, top.y, 0.0f}, H::Center, V::Top, false);
    }
    if (_mapPreview)
        _mapPreview->Owner().SetLocalScale(PreviewScale(_mapPreview->Width(), _mapPreview->Height()));
    if (board && isBoardRaised)
        board->SetLocalPosition(place);
}

float DifficultyManager::PreviewScale(int width, int height) {
    if (width <= 0 || height <= 0)
        return 1.0f;
    const float scale = std::min(PreviewMaxWidth / (PreviewPixelsPerCell * static_cast<float>(width + 2)),
                                 PreviewMaxHeight / (PreviewPixelsPerCell * static_cast<float>(height + 2)));
    // A level too large for one step is shrunk to the budget all the same.
    const float stepped = std::floor(scale / PreviewScaleStep) * PreviewScaleStep;
    return stepped >= PreviewScaleStep ? stepped : scale;
}

// Sorts each rune into one of three cases: newly unlocked and still to be revealed, open, or
// locked. Runes without data keep the look they have.
void DifficultyManager::ShowRunes() {
    UserGameProfile& gameProfile = *UserProfile::GameProfile();
    for (const DifficultyType rune : EnumValues<DifficultyType>()) {
        const DifficultyData* data =
            rune == DifficultyType::Count ? nullptr : DataManager::GetDifficultyData(rune);
        if (!data)
            continue;
        Toggle* button = ButtonOf(rune);
        Object* block = BlockOf(rune);
        const bool isUnlocked = data->UnlockCondition.IsUnlocked();
        if (isUnlocked && !gameProfile.IsRuneNotifyDisplayed(rune)) {
            // Revealed once per profile: it waits under its cover and pops out when the board has landed.
            if (button)
                button->Owner().SetActive(false);
            if (block)
                block->SetActive(true);
            StartRoutine("Coroutine_ShowDifficultyRune", Coroutine_ShowDifficultyRune(rune));
            // Marked and saved as soon as the reveal is started, not when it ends, so leaving the
            // board early doesn't bring it up again.
            gameProfile.SetRuneNotifyDisplayed(rune);
            UserProfile::Instance->Save();
            continue;
        }
        // In a release version exactly one of the toggle and its cover is visible. Elsewhere the
        // toggle is always there and the cover never, even for a rune whose condition isn't met.
        if (button)
            button->Owner().SetActive(isUnlocked || !GameConstants::IsReleaseVersion);
        if (block)
            block->SetActive(!isUnlocked && GameConstants::IsReleaseVersion);
    }
}

// A locked Infinity stays visible, with both of its faces in the same dark colour, so it looks
// alike whether on or off.
void DifficultyManager::PaintEndlessToggle() {
    Toggle* button = ButtonOf(DifficultyType::Infinity);
    if (!button)
        return;
    const auto paint = [&](std::string_view face, Color color) {
        if (Object* object = button->Owner().Find(face))
            if (Sprite* sprite = object->Get<Sprite>())
                sprite->SetColor(color);
    };
    paint("On", _isEndlessEnabled ? EndlessOnColor : EndlessLockedColor);
    paint("Off", _isEndlessEnabled ? EndlessOffColor : EndlessLockedColor);
}

// The toggle has already changed when this is called. The steps run in a fixed order: refuse what
// is locked, store the result, settle what excludes what, then count and show.
void DifficultyManager::OnToggleButton(Toggle& toggle) {
    // White is the colour for few runes; ColorExpByRuneCount leaves the mesh alone below four, so
    // dropping from four runes to three relies on this reset.
    if (_expMesh)
        _expMesh->SetColor(Color::White);
    GameConstants::PlaySFX("metal_lock");
    StartRoutine("Coroutine_Flash", Coroutine_Flash());

    const std::optional<DifficultyType> parsed = RuneOf(toggle.Owner());
    if (!parsed || *parsed == DifficultyType::Count)
        return;
    const DifficultyType rune = *parsed;
    const DifficultyData* data = DataManager::GetDifficultyData(rune);
    if (data && IsLocked(*data) && toggle.IsOn())
        toggle.SetOn(false);
    // Infinity has a second lock of its own, tied to this stage's record, and it holds in every
    // kind of build.
    if (rune == DifficultyType::Infinity && toggle.IsOn() && !_isEndlessEnabled)
        toggle.SetOn(false);

    DifficultyState& state = UserProfile::StageProfile()->_difficultyState;
    // Read from the toggle again after both refusals, so a refused rune is stored as off.
    state[rune] = toggle.IsOn();
    if (toggle.IsOn()) {
        // Breeze is a gentler stage, the others harder ones: the two never go together.
        if (rune != DifficultyType::Breeze) {
            SetRune(DifficultyType::Breeze, false);
        } else {
            // With five other runes on, turning Breeze on leaves a count of one. The other way
            // round, only Breeze has to go.
            for (const DifficultyType other : EnumValues<DifficultyType>()) {
                if (other != DifficultyType::Breeze && other != DifficultyType::Count)
                    SetRune(other, false);
            }
        }
        StartRoutine("Coroutine_RuneEnableEffect", Coroutine_RuneEnableEffect(rune));
    }

    // Both read the profile's state, so they must follow the exclusions above; earlier, the runes
    // just switched off would still count.
    ColorExpByRuneCount();
    UpdateEXPRatio();
    if (_tooltip) {
        _tooltip->Owner().SetLocalPosition(_tooltipPosition);
        const Vector2 top = _tooltip->Owner().WorldPosition();
        _tooltip->Show(data, {top.x, top.y, 0.0f}, H::Center, V::Top);
    }
}

// Changes the stored state and the toggle together so that they can't disagree; a rune without a
// button still has its state changed.
void DifficultyManager::SetRune(DifficultyType rune, bool isOn) {
    UserProfile::StageProfile()->_difficultyState[rune] = isOn;
    if (Toggle* button = ButtonOf(rune))
        button->SetOn(isOn);
}

// Four and five runes give the warm colour, six and seven the hot one, eight or more the hardcore
// one. The sound comes with any toggle that leaves eight or more on, so also when going from nine
// down to eight.
void DifficultyManager::ColorExpByRuneCount() {
    const int count = RunesOn(UserProfile::StageProfile()->_difficultyState);
    if (count >= HardcoreRuneCount)
        GameConstants::PlaySFX("UI_Hardcore");
    if (!_expMesh || count < WarmRuneCount)
        return;
    _expMesh->SetColor(count >= HardcoreRuneCount ? HardcoreColor
                       : count >= HotRuneCount    ? HotColor
                                                  : WarmColor);
}

void DifficultyManager::OnToggleHover(Hoverable& /*hover*/) {
    // The rune's tooltip follows the toggle, not the pointer, so that a touch sees it too.
}

void DifficultyManager::OnClickStart() {
    GameConstants::PlaySFX("metal_lock");
    GameConstants::PlaySFX("UI_IngameUpgrade");
    // Stored before the transition, while the panel and its choice are still there.
    UserProfile::StageProfile()->SaveDifficulty();
    // The scene change takes the panel with it.
    LoadingDoor::Transition("GamePlay");
}

// Ignored while the board is still moving, so a second call can't start another retreat on top of
// the first. The cover and the board go at the same time, neither waiting for the other.
void DifficultyManager::Hide() {
    if (!Owner().IsActiveSelf() || _isMoving)
        return;
    HideBlackCover();
    StartRoutine("Coroutine_Hide", Coroutine_Hide());
    GameConstants::PlaySFX("UI_Chain");
}

// Two decimals in every case, so a ratio of 1.5 reads "x1.50". To be called after each change to
// the runes, as nothing here watches the state.
void DifficultyManager::UpdateEXPRatio() {
    if (_expMesh)
        _expMesh->SetText(Format("x{0:F2}", UserProfile::StageProfile()->CalcExpRatio()));
}

void DifficultyManager::ShowBlackCover() {
    if (_blackCover)
        StartRoutine("Coroutine_FadeTo", Coroutine_FadeTo(_blackCover, CoverAlpha, CoverFadeTime));
}

void DifficultyManager::HideBlackCover() {
    if (_blackCover)
        StartRoutine("Coroutine_FadeTo", Coroutine_FadeTo(_blackCover, 0.0f, CoverFadeTime));
}

void DifficultyManager::UpdateClearInfo(const StageData& data) {
    if (_clearInfoMesh)
        _clearInfoMesh->SetText(ClearInfoText(data));
}

void DifficultyManager::UpdateClearInfo(const StageData& data, int rank, int entryCount) {
    if (_clearInfoMesh)
        _clearInfoMesh->SetText(ClearInfoText(data, rank, entryCount));
}

// The form without a ranking. A missing record and a score of 0 look the same: the line under the
// label stays empty.
std::string DifficultyManager::ClearInfoText(const StageData& data) {
    const StageClearInfo* info = ClearInfoOf(data);
    return Format("{0}^CFFFFFFFF\n{1}\n{2}^CFFFFFFFF\n{3}", TextManager::GetLocalizedText("@UI_XPRecord"),
                  Grouped(info ? info->MaxEXP : 0), TextManager::GetLocalizedText("@UI_EndlessRecord"),
                  Grouped(info ? info->MaxEndlessEXP : 0));
}

// Without a number of entries there is nothing to divide by, so the bare rank is shown. Otherwise
// it is the share of entries ranked ahead: rank 51 of 200 gives 50 / 200, or 25.00, and rank 1
// gives 0.00.
std::string DifficultyManager::ClearInfoText(const StageData& data, int rank, int entryCount) {
    if (entryCount == 0)
        return RecordText(data, TextManager::Format("@UI_Rank", Grouped(rank)));
    const double percentile = (static_cast<double>(rank) - 1.0) / static_cast<double>(entryCount) * 100.0;
    return RecordText(data, TextManager::Format("@UI_Percentile", FormatNumber(percentile, "N2")));
}

// The place stands between the experience score and the next label with no line break on either
// side, so its text must bring the breaks it needs.
std::string DifficultyManager::RecordText(const StageData& data, std::string_view place) {
    const StageClearInfo* info = ClearInfoOf(data);
    return Format("{0}^CFFFFFFFF\n{1}{4}{2}^CFFFFFFFF\n{3}", TextManager::GetLocalizedText("@UI_XPRecord"),
                  Grouped(info ? info->MaxEXP : 0), TextManager::GetLocalizedText("@UI_EndlessRecord"),
                  Grouped(info ? info->MaxEndlessEXP : 0), place);
}

// The mark moves one place per count and starts over after five: 0 puts it first, 4 last, and 7
// third. The counter must not be negative, since the remainder would be too and would index
// outside the string.
std::string DifficultyManager::WaitingDecoration(int counter) {
    constexpr int Width = 5;
    std::string decoration(Width, ' ');
    decoration[static_cast<size_t>(counter % Width)] = '@';
    return decoration;
}

} // namespace kestrune
