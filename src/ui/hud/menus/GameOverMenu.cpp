/*
 * Plays the end-of-battle panel, from its opening to its buttons. Show or ShowEndlessMode picks
 * the window and headline, stores the figures and starts Coroutine_Show. That routine grows the
 * window, counts experience, lays out runes, counts the total and the gain, and adds a bonus and
 * unlock notices where they apply; a defeat outside endless mode stops after the growth. The gem
 * sequence is started alongside it, and _gemShowFinished is where the two meet. _gainedEXP,
 * _lastEXP and _stackedMultiplier carry the figures from step to step.
 */
#include "ui/hud/menus/GameOverMenu.h"

#include "core/GameConstants.h"
#include "core/data/DataManager.h"
#include "core/profile/UserProfile.h"
#include "core/profile/UserStageProfile.h"
#include "core/text/TextManager.h"
#include "engine/animation/Animator.h"
#include "engine/data/Enum.h"
#include "engine/drawing/SlicedSprite.h"
#include "engine/math/Math.h"
#include "engine/scene/Time.h"
#include "engine/text/Format.h"
#include "engine/text/TextMesh.h"
#include "ui/hud/GameUIManager.h"
#include "ui/windows/MessageBox.h"

#include <algorithm>

namespace kestrune {
namespace {

// The headlines are picture names for SetHeadline, the words are text keys for SetWord.
constexpr std::string_view VictoryHeadline = "gameover_outcome_victory";
constexpr std::string_view DefeatHeadline = "gameover_outcome_defeat";
constexpr std::string_view VictoryWord = "@UI_Victory";
constexpr std::string_view DefeatWord = "@UI_Defeat";

constexpr float GrowTime = 0.3f;
constexpr float GrowOvershoot = 1.05f;
// Scale a second by which the panel settles from its overshoot.
constexpr float SettleSpeed = 10.0f;
constexpr float CountTime = 0.75f;
constexpr float StepPause = 1.0f;
// Long enough for the counts and a row of runes to have been shown first.
constexpr float GemSequenceDelay = 5.66f;
constexpr float RuneInterval = 0.1f;
// The ninth rune nudges the row, every further one pushes it by more than a slot, so that the row stays
// inside the panel as it grows.
constexpr int FirstShiftedRuneSlot = 8;
constexpr float FirstRuneShift = -0.08f;
constexpr float FurtherRuneShift = -0.28f;

constexpr float PerfectBonus = 1.1f;
constexpr float PerfectBonusPause = 0.3f;
constexpr float ExplosionScale = 1.5f;
constexpr float ShakerInterval = 0.19f;
constexpr float ShakerPitchStep = 0.1f;
constexpr float PerfectBonusRest = 0.5f;

// How much of the victory panel's height the gem row and the rune row take, with their margins.
constexpr float GemRowHeight = 0.32f;
// In scene units; CloseEmptyRows multiplies by PixelsPerUnit when it shrinks the back.
constexpr float RuneRowHeight = 0.4f;

constexpr float NoticePause = 0.5f;
constexpr int ClearBonusBoxWidth = 360;
constexpr int ClearBonusBoxHeight = 140;
constexpr float ButtonPause = 0.2f;

// Whole numbers with group separators; "#,#" alone would show nothing for 0.
std::string Grouped(int value) {
    return value == 0 ? std::string("0") : FormatNumber(value, "#,#");
}

std::string MultiplierText(float multiplier) {
    return Format("x{0:F2}", multiplier);
}

// A record without a stage condition is opened by no stage, not by one that has no id of its own.
bool IsUnlockedBy(const TrapUnlockCondition& condition, const StageData& stage) {
    return !condition.Stage.empty() && condition.Stage == stage.UniqueID;
}

// The runes that the show sequence will lay out in its row: those on that have a record.
bool IsRuneShown(DifficultyType rune) {
    // Without a profile no rune counts as shown. The row layout and Coroutine_ShowRunes go by this
    // same test, so the row is kept open for the runes that will fill it.
    const UserStageProfile* profile = UserProfile::StageProfile();
    return profile && DataManager::GetDifficultyData(rune) && profile->_difficultyState[rune];
}

bool IsAnyRuneShown() {
    return std::ranges::any_of(EnumValues<DifficultyType>(), IsRuneShown);
}

float ExpRatio() {
    const UserStageProfile* profile = UserProfile::StageProfile();
    // Without a profile the total equals the gained experience.
    return profile ? profile->CalcExpRatio() : 1.0f;
}

} // namespace

void GameOverMenu::Describe(Fields& fields) {
    fields.Add("_windowTransform", _windowTransform);
    fields.Add("_defeatWindowTransform", _defeatWindowTransform);
    fields.Add("_resultSprite", _resultSprite);
    fields.Add("_gemSocketSprite", _gemSocketSprite);
    fields.Add("_expPanelSprite", _expPanelSprite);
    fields.Add("_expText", _expText);
    fields.Add("_multiplierText", _multiplierText);
    fields.Add("_totalText", _totalText);
    fields.Add("_lastText", _lastText);
    fields.Add("_earnedText", _earnedText);
    fields.Add("_gemSprites", _gemSprites);
    fields.Add("_gemAnimator", _gemAnimator);
    fields.Add("_runeGroup", _runeGroup);
    fields.Add("_runeSprites", _runeSprites);
    fields.Add("_runeTexts", _runeTexts);
    fields.Add("_tipTexts", _tipTexts);
    fields.Add("_doneButton", _doneButton);
    fields.Add("_restartButton", _restartButton);
    fields.Add("_panelBack", _panelBack);
    fields.Add("_runeCaptions", _runeCaptions);
    fields.Add("_victoryWord", _victoryWord);
    fields.Add("_defeatWord", _defeatWord);
    fields.Add("_defeatPanelWord", _defeatPanelWord);
    fields.Add("_headlineRoom", _headlineRoom);
    fields.AddHandler<&GameOverMenu::OnClickDone>("OnClickDone", *this);
    fields.AddHandler<&GameOverMenu::OnClickRestart>("OnClickRestart", *this);
}

void GameOverMenu::Show(bool isVictory, int gemCount, int gainedEXP, int lastEXP, bool isFirstClear) {
    // A menu that is already up ignores a second call, so the layout and the routine are not run
    // over it again.
    if (Owner().IsActiveSelf())
        return;
    _isVictory = isVictory;
    Owner().SetActive(true);
    if (isVictory) {
        GameConstants::PlaySFX("victory");
        _windowTransform->SetActive(true);
        _defeatWindowTransform->SetActive(false);
        SetHeadline(VictoryHeadline, true);
        // Held to the number of gem sprites, so that a larger count cannot reach past them: 5 with
        // three sprites becomes 3.
        _gemCount = std::clamp(gemCount, 0, static_cast<int>(_gemSprites.size()));
        _gainedEXP = gainedEXP;
        _isFirstClear = isFirstClear;
        CloseEmptyRows(true, IsAnyRuneShown());
    } else {
        _windowTransform->SetActive(false);
        _defeatWindowTransform->SetActive(true);
        // Every later grow, shake and hide acts on the panel shown.
        _windowTransform = _defeatWindowTransform;
        SetHeadline(DefeatHeadline, false);
        SetWord(*_defeatPanelWord, DefeatWord);
        _gemSocketSprite->Owner().SetActive(false);
        _isFirstClear = false;
        SetTipTexts();
    }
    ResetTexts(lastEXP);
    StartRoutine("Coroutine_Show", Coroutine_Show());
}

void GameOverMenu::ShowEndlessMode(int gainedEXP, int lastEXP) {
    if (Owner().IsActiveSelf())
        return;
    // Keeps Coroutine_Show from stopping at its defeat exit, since this run has experience to
    // count although it carries the defeat headline.
    _isEndless = true;
    Owner().SetActive(true);
    _windowTransform->SetActive(true);
    _defeatWindowTransform->SetActive(false);
    _gemSocketSprite->Owner().SetActive(false);
    CloseEmptyRows(false, IsAnyRuneShown());
    // An endless run always ends in the keep's fall, however much it earned.
    SetHeadline(DefeatHeadline, false);
    _gainedEXP = gainedEXP;
    ResetTexts(lastEXP);
    StartRoutine("Coroutine_Show", Coroutine_Show());
}

void GameOverMenu::Hide() {
    if (Owner().IsActiveSelf())
        StartRoutine("Coroutine_Hide", Coroutine_Hide());
}

void GameOverMenu::OnClickDone() {
    if (GameUIManager::Instance)
        GameUIManager::Instance->OnClickExitGame();
}

void GameOverMenu::OnClickRestart() {
    if (GameUIManager::Instance)
        GameUIManager::Instance->RestartGame();
}

void GameOverMenu::ResetTexts(int lastEXP) {
    _expText->SetText("0");
    _multiplierText->SetText(MultiplierText(1.0f));
    _totalText->SetText("0");
    _earnedText->SetText("0");
    // Kept as the mark to beat: what the new total adds beyond it is later shown as earned.
    _lastEXP = lastEXP;
    _lastText->SetText(Grouped(lastEXP));
}

// The moves add to the present positions, so a second call would shift the parts again. With both
// rows closed, closed is 0.32 + 0.4 = 0.72: the headline drops by 0.36, the experience panel and
// buttons rise by 0.36, and the back loses 0.72 of its height.
void GameOverMenu::CloseEmptyRows(bool hasGemRow, bool hasRuneRow) {
    const float gemGap = hasGemRow ? 0.0f : GemRowHeight;
    const float closed = gemGap + (hasRuneRow ? 0.0f : RuneRowHeight);
    // The exact comparison holds, as both terms are literal zeros when both rows stay open.
    if (closed == 0.0f)
        return;
    // The panel keeps its middle: what lies above the closed rows comes down by half of them, what lies
    // below goes up by the other half.
    const auto move = [](Object* part, float dy) {
        if (part)
            part->SetLocalPosition(part->LocalPosition() + Vector2{0.0f, dy});
    };
    move(&_resultSprite->Owner(), -closed / 2.0f);
    move(&_gemSocketSprite->Owner(), -closed / 2.0f);
    // The runes rise by the gem gap above them and drop by the shared half: with the gem row alone
    // closed that is 0.32 - 0.16 = 0.16 up, the same as the parts below.
    move(_runeGroup.Get(), gemGap - closed / 2.0f);
    move(_runeCaptions.Get(), gemGap - closed / 2.0f);
    for (Object* below : {&_expPanelSprite->Owner(), _doneButton.Get(), _restartButton.Get()})
        move(below, closed / 2.0f);
    if (_panelBack)
        _panelBack->SetSize(_panelBack->Size() - Vector2{0.0f, closed * PixelsPerUnit});
}

void GameOverMenu::SetHeadline(std::string_view picture, bool isVictoryWord) {
    _resultSprite->SetPicture(picture);
    _victoryWord->SetActive(isVictoryWord);
    _defeatWord->SetActive(!isVictoryWord);
    SetWord(isVictoryWord ? *_victoryWord : *_defeatWord, isVictoryWord ? VictoryWord : DefeatWord);
}

void GameOverMenu::SetWord(Object& lettering, std::string_view key) const {
    // Walks the lettering and everything under it with a stack, so that each text layer gets the
    // same word. The first text met, the lettering's own if it has one, is measured for the fit.
    std::vector<Object*> pending{&lettering};
    TextMesh* measured = nullptr;
    while (!pending.empty()) {
        Object* layer = pending.back();
        pending.pop_back();
        if (auto* text = layer->Get<TextMesh>()) {
            text->SetText(key);
            measured = measured ? measured : text;
        }
        pending.insert(pending.end(), layer->Children().begin(), layer->Children().end());
    }
    // Every layer lies at the lettering's scale; a word that fits keeps its pixels whole.
    const float width = measured ? measured->EstimateSize(key).x : 0.0f;
    const float room = _headlineRoom / PixelsPerUnit;
    // Shrinks a word that is too wide but does not enlarge a narrow one: 3.0 wide in a room of 2.4
    // gives 0.8. Without a text the width is 0 and the scale stays 1.
    lettering.SetLocalScale(width > room ? room / width : 1.0f);
}

void GameOverMenu::SetTipTexts() {
    // Picked once, so that the tip texts show the same tip.
    const std::string tip = DataManager::GetRandomTip();
    const std::string text =
        "$" + TextManager::GetLocalizedText("@Help_ProtipTitle") + "$\n" + TextManager::GetText(tip);
    for (const Ref<TextMesh>& tipText : _tipTexts) {
        if (tipText)
            tipText->SetText(text);
    }
}

std::function<void()> GameOverMenu::NoticeAction() {
    // Captures a Ref in place of a bare this, so that the menu can be tested before an answer is
    // passed to it.
    return [menu = Ref<GameOverMenu>(this)] {
        if (menu)
            menu->OnClickMessageBoxButton();
    };
}

Routine GameOverMenu::Coroutine_Show() {
    // Shrunk to nothing before the growth, so that the window is not seen at full size first.
    _windowTransform->SetLocalScale(0.0f);
    // Not awaited, so its delay runs beside the steps below. With no runes, the growth, three
    // counts of 0.75 seconds and three pauses of 1 second come to about 5.55 seconds, just short
    // of the 5.66 second delay.
    StartRoutine("Coroutine_StartShowGemSequence", Coroutine_StartShowGemSequence(GemSequenceDelay));

    for (float t = 0.0f; t < GrowTime;) {
        // Clamped so that the last step evaluates the curve at exactly 1.
        t = std::min(t + Time::UnscaledDelta(), GrowTime);
        _windowTransform->SetLocalScale(GrowOvershoot * PopCurve(t / GrowTime));
        co_await NextFrame();
    }
    // Starts from the scale that the growth left. At 10 a second, 1.05 is back at 1 after 0.005
    // seconds, so a single frame is usually enough.
    for (float scale = _windowTransform->LocalScale().x; scale > 1.0f;) {
        scale = std::max(scale - SettleSpeed * Time::UnscaledDelta(), 1.0f);
        _windowTransform->SetLocalScale(scale);
        co_await NextFrame();
    }

    // The defeat panel brings its own buttons and has nothing to count.
    if (!_isVictory && !_isEndless) {
        _isShowFinished = true;
        co_return;
    }

    GameConstants::PlaySFX("UI_XPTick");
    co_await Coroutine_CountUp(_expText, _gainedEXP);
    co_await Coroutine_WaitFixedTime(StepPause);

    co_await Coroutine_ShowRunes();

    GameConstants::PlaySFX("UI_XPTick");
    const float ratio = ExpRatio();
    // Adding a half rounds to the nearest: 102 gained at a ratio of 1.25 gives 127.5 and shows
    // 128.
    const int total = static_cast<int>(ratio * static_cast<float>(_gainedEXP) + 0.5f);
    co_await Coroutine_CountUp(_totalText, total);
    co_await Coroutine_WaitFixedTime(StepPause);

    // With a total of 128 and 100 from before, 28 is shown. A total that does not pass the old one
    // leaves the 0 that ResetTexts wrote.
    if (const int earned = total - _lastEXP; earned >= 1) {
        GameConstants::PlaySFX("UI_XPTick");
        co_await Coroutine_CountUp(_earnedText, earned);
    }
    co_await Coroutine_WaitFixedTime(StepPause);

    // The bonus and the notices come after the gems, so they wait until the gem sequence is marked
    // as finished.
    while (!_gemShowFinished)
        co_await NextFrame();
    if (_gemCount == 3)
        co_await Coroutine_ShowPerfectBonus(ratio);
    if (_isVictory && _isFirstClear)
        co_await Coroutine_ShowUnlockNotices();

    while (!_gemShowFinished)
        co_await NextFrame();
    co_await Coroutine_WaitFixedTime(ButtonPause);
    // Started without waiting for its end, so the second button follows after ButtonPause whether
    // or not the first has finished.
    StartRoutine("Coroutine_ShowButton", Coroutine_ShowButton(_doneButton));
    co_await Coroutine_WaitFixedTime(ButtonPause);
    StartRoutine("Coroutine_ShowButton", Coroutine_ShowButton(_restartButton));
    _isShowFinished = true;
}

Routine GameOverMenu::Coroutine_CountUp(Ref<TextMesh> text, int target) {
    // The last frame shows the full number, however the frames fall.
    for (float t = 0.0f;;) {
        t += Time::UnscaledDelta();
        // The share of the time passed gives the share of the number: 200 stands at 100 after
        // 0.375 seconds. The last frame can overshoot CountTime, which std::min cuts back to the
        // target.
        const int value = static_cast<int>(t / CountTime * static_cast<float>(target));
        text->SetText(Grouped(std::min(value, target)));
        co_await NextFrame();
        // Tested after the text is set and a frame has passed, so the full number has had its
        // frame before the routine ends.
        if (t >= CountTime)
            break;
    }
}

Routine GameOverMenu::Coroutine_ShowRunes() {
    // Counts the runes shown so far, not the rune's place in the enumeration, so skipped runes
    // leave no gap.
    int slot = 0;
    for (const DifficultyType rune : EnumValues<DifficultyType>()) {
        if (!IsRuneShown(rune))
            continue;
        const DifficultyData* data = DataManager::GetDifficultyData(rune);
        // Runes beyond the sprites still multiply the bonus; they just get no picture and no
        // shift.
        const bool hasSlot = slot < static_cast<int>(_runeSprites.size());
        if (hasSlot && slot >= FirstShiftedRuneSlot) {
            // Slots 8 and 9 move the group by -0.08 and -0.28, together -0.36 for ten runes.
            const float shift = slot == FirstShiftedRuneSlot ? FirstRuneShift : FurtherRuneShift;
            _runeGroup->SetLocalPosition(_runeGroup->LocalPosition() + Vector2{shift, 0.0f});
        }
        if (hasSlot)
            co_await Coroutine_ShowRuneSprite(data, slot);
        // Factors are multiplied, not added: x1.10 followed by a factor of 1.2 reads x1.32.
        _stackedMultiplier *= data->EXPMultiplier;
        _multiplierText->SetText(MultiplierText(_stackedMultiplier));
        if (slot < static_cast<int>(_runeTexts.size()))
            StartRoutine(Coroutine_ShowRuneText(data, slot));
        ++slot;
        co_await Coroutine_WaitFixedTime(RuneInterval);
    }
}

// The same 1.1 factor and the same rounding as the score that the battle saved for three gems.
Routine GameOverMenu::Coroutine_ShowPerfectBonus(float ratio) {
    co_await Coroutine_WaitFixedTime(PerfectBonusPause);

    GameConstants::PlaySFX("shaker", 1.0f);
    // The bonus goes into the text alone; _stackedMultiplier keeps its value.
    _multiplierText->SetText(MultiplierText(_stackedMultiplier * PerfectBonus));
    ScaleExplosion(&_multiplierText->Owner(), ExplosionScale);
    co_await Coroutine_WaitFixedTime(ShakerInterval);

    GameConstants::PlaySFX("shaker", 1.0f + ShakerPitchStep);
    // Worked from the unrounded product, not from the total on screen: 5 gained at 1.1 is 5.5, and
    // with the bonus 6.05 shows 6, where the rounded 6 would have led to 6.6 and 7.
    const int total = static_cast<int>(PerfectBonus * (ratio * static_cast<float>(_gainedEXP)) + 0.5f);
    _totalText->SetText(Grouped(total));
    ScaleExplosion(&_totalText->Owner(), ExplosionScale);
    co_await Coroutine_WaitFixedTime(ShakerInterval);

    if (const int earned = total - _lastEXP; earned >= 1) {
        GameConstants::PlaySFX("shaker", 1.0f + 2.0f * ShakerPitchStep);
        _earnedText->SetText(Grouped(earned));
        ScaleExplosion(&_earnedText->Owner(), ExplosionScale);
        co_await Coroutine_WaitFixedTime(ShakerInterval);
    }
    co_await Coroutine_WaitFixedTime(PerfectBonusRest);
}

// What the stage's first clear has opened: its first trap, its first consumable, its gem bonus and its
// first rune, each in a box of its own that the player answers before the next one comes.
Routine GameOverMenu::Coroutine_ShowUnlockNotices() {
    while (!_gemShowFinished)
        co_await NextFrame();
    co_await Coroutine_WaitFixedTime(NoticePause);
    const StageData* stage = UserProfile::SelectedStageData;
    if (!stage)
        co_return;

    for (const TrapType type : EnumValues<TrapType>()) {
        const TrapData* data = DataManager::GetTrapData(type);
        // TrapType::Count in ParentTrap marks a trap without a parent, so traps that have one are
        // passed over.
        if (!data || data->ParentTrap != TrapType::Count || !IsUnlockedBy(data->UnlockCondition, *stage))
            continue;
        MessageBox::CreateMessageBoxWithIcon(TextManager::GetLocalizedText("@UI_NewTrapUnlocked"), nullptr,
                                             TextManager::GetText(data->Name), data->Icon, NoticeAction());
        GameConstants::PlaySFX("harpoon_reload");
        co_await Coroutine_WaitForNotice();
        // The first match in enumeration order ends the search, so this loop shows one box at
        // most.
        break;
    }

    for (const ConsumableTrapType type : EnumValues<ConsumableTrapType>()) {
        const ConsumableTrapData* data = DataManager::GetConsumableTrapData(type);
        if (!data || !IsUnlockedBy(data->UnlockCondition, *stage))
            continue;
        MessageBox::CreateMessageBoxWithIcon(TextManager::GetLocalizedText("@UI_NewTrapUnlocked"), nullptr,
                                             TextManager::GetText(data->Name), data->Icon, NoticeAction());
        GameConstants::PlaySFX("harpoon_reload");
        co_await Coroutine_WaitForNotice();
        break;
    }

    if (stage->GemBonus > 0) {
        GameConstants::PlaySFX("cashregister");
        MessageBox* box =
            MessageBox::CreateMessageBox(TextManager::Format("@UI_ClearBonusGem", stage->GemBonus), nullptr,
                                         TextManager::GetLocalizedText("@UI_Good"), NoticeAction());
        // Set directly: the box's own resize would also move its button and narrow its text.
        if (auto* background = box->Owner().Get<SlicedSprite>())
            background->SetSize(
                {static_cast<float>(ClearBonusBoxWidth), static_cast<float>(ClearBonusBoxHeight)});
        co_await Coroutine_WaitForNotice();
    }

    for (const DifficultyType rune : EnumValues<DifficultyType>()) {
        const DifficultyData* data = DataManager::GetDifficultyData(rune);
        if (!data || !IsUnlockedBy(data->UnlockCondition, *stage))
            continue;
        MessageBox::CreateMessageBoxWithIcon(
            Format("{0}", TextManager::GetLocalizedText("@UI_NewRuneUnlockMsg")), nullptr,
            Format("{0}", TextManager::GetLocalizedText(data->Name)), data->Icon, NoticeAction());
        GameConstants::PlaySFX("boulder_smash");
        co_await Coroutine_WaitForNotice();
        break;
    }
}

Routine GameOverMenu::Coroutine_WaitForNotice() {
    // Raised once the box has been created, then polled once a frame. The next notice is not
    // created until the flag is lowered, which keeps the boxes from piling up.
    _messageBoxDisplayed = true;
    while (_messageBoxDisplayed)
        co_await NextFrame();
}

} // namespace kestrune
