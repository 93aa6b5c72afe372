/*
 * Dresses a stage's building from the player's clear record and animates it: a flash on a click, a
 * fade of the title, and a rise out of smoke for a new stage. Init comes first, choosing the
 * pictures and keeping the stage data that OnClick hands to the stage map. The click and the rise
 * both end in the same fade of the flash sprite, which also switches that sprite off. The
 * animation loops count unscaled time, so a changed game speed does not stretch them.
 */
#include "scenes/stage/StageButton.h"

#include "battle/effects/EffectManager.h"
#include "core/data/CampaignData.h"
#include "core/profile/UserProfile.h"
#include "core/text/TextManager.h"
#include "engine/drawing/TiledSprite.h"
#include "engine/math/Math.h"
#include "engine/math/Random.h"
#include "engine/scene/Time.h"
#include "engine/sound/Sound.h"
#include "engine/text/TextMesh.h"
#include "scenes/stage/StageManager.h"

#include <cmath>

namespace kestrune {
namespace {

constexpr std::string_view TitleFadeRoutine = "Coroutine_TextMeshFadeTo";
constexpr std::string_view FlashRoutine = "Coroutine_Flash";
constexpr std::string_view RiseRoutine = "Coroutine_RiseAndShine";
// Nearer than the map's lines, so that a line never crosses a building.
constexpr float ButtonZ = -0.1f;
constexpr float TitleFadeTime = 1.0f;

constexpr float FlashInTime = 0.03f;
constexpr float FlashHoldTime = 0.05f;
constexpr float FlashOutTime = 1.5f;

// The puff of smoke out of which the building rises.
constexpr int SmokeCount = 16;
constexpr float SmokeSpreadX = 0.08f;
constexpr float SmokeY = -0.14f;
constexpr float SmokeForceMin = 0.5f;
constexpr float SmokeForceMax = 1.0f;
// The column that grows out of the ground: its width and full height in pixels, where it stands and how far
// its anchor sinks while it grows, and how much it shakes at first.
constexpr float RiseTime = 1.5f;
constexpr float ColumnWidth = 30.0f;
constexpr float ColumnHeight = 40.0f;
constexpr float ColumnX = 0.07f;
constexpr float ColumnStartY = -0.08f;
constexpr float ColumnSink = 0.15f;
constexpr float ColumnShake = 0.015f;
constexpr float ShineInTime = 0.1f;

// The number of runes of its best clear from which a cleared building shows each look.
struct ConqueredLook {
    int minRunes;
    std::string_view sprite;
};
// Ordered from the most runes down, because the first entry that fits is taken: 5 runes fail 8 and
// 6 and stop at 4, giving "stage_conquered_2".
constexpr std::array ConqueredLooks{
    ConqueredLook{8, "stage_conquered_4"}, ConqueredLook{6, "stage_conquered_3"},
    ConqueredLook{4, "stage_conquered_2"}, ConqueredLook{2, "stage_conquered_1"},
    ConqueredLook{0, "stage_conquered"},
};
constexpr int AllGems = 3;

} // namespace

void StageButton::Describe(Fields& fields) {
    fields.Add("_bodySprites", _bodySprites);
    fields.Add("_floorSprite", _floorSprite);
    fields.Add("_risingSprite", _risingSprite);
    fields.Add("_flashSprite", _flashSprite);
    fields.Add("_buttonSpriteGroup", _buttonSpriteGroup);
    fields.Add("_titleText", _titleText);
    fields.Add("_titleTextShadow", _titleTextShadow);
    fields.Add("_titleTextScale", _titleTextScale);
    fields.AddHandler<&StageButton::OnClick>("OnClick", *this);
}

std::string StageButton::BodySpriteName(const StageClearInfo* record, bool isMainLevel) {
    // A record without gems counts as no clear at all, whatever runes it holds.
    if (!record || record->Gem <= 0)
        return isMainLevel ? "stage_enemy_red" : "stage_enemy";
    for (const ConqueredLook& look : ConqueredLooks) {
        if (record->ClearRuneCount >= look.minRunes)
            return std::string(look.sprite);
    }
    return "stage_conquered";
}

std::string StageButton::FloorSpriteName(const StageClearInfo* record) {
    if (!record || record->Gem <= 0)
        return {};
    if (record->GemWithRune == AllGems)
        return "stage_conquered_gemsocket_gold";
    // Gem is at least 1 here, so the clamp only matters at the top: a count of 5 would still name
    // the socket for 3.
    return "stage_conquered_gemsocket_" + std::to_string(std::clamp(record->Gem, 0, AllGems));
}

void StageButton::Init(const StageData& data, StageManager* stageManager) {
    // Only the address is kept, so the stage data must outlive the button.
    _data = &data;
    _stageManager = stageManager;
    Owner().SetLocalPosition({data.IconPosition[0], data.IconPosition[1]}, ButtonZ);
    Owner().SetLocalScale(1.0f);
    const std::string title = TextManager::GetLocalizedText(data.Name);
    for (const Ref<TextMesh>& text : {_titleText, _titleTextShadow}) {
        if (text)
            text->SetText(title);
    }
    SetTitleScale({_titleTextScale, _titleTextScale});

    const UserGameProfile* const profile = UserProfile::GameProfile();
    const StageClearInfo* const record = profile ? profile->GetStageClearInfo(data.UniqueID) : nullptr;
    const std::string body = BodySpriteName(record, data.IsMainLevel);
    for (const Ref<Sprite>& sprite : _bodySprites)
        sprite->SetPicture(body);
    // The flash picture follows the building's name, as in "stage_enemy_red_flash", so a new
    // building look needs a matching flash picture too.
    if (_flashSprite)
        _flashSprite->SetPicture(body + "_flash");
    if (const std::string floor = FloorSpriteName(record); !floor.empty() && _floorSprite)
        _floorSprite->SetPicture(floor);
}

void StageButton::OnClick() {
    StartRoutine(FlashRoutine, Coroutine_Flash());
    // The stage map decides whether the press was a choice; a drag of the map still flashes the button.
    if (_stageManager && _data)
        _stageManager->OnClickStageButton(*_data);
}

void StageButton::ShowUnlockAnimation() {
    StartRoutine(RiseRoutine, Coroutine_RiseAndShine());
}

void StageButton::ShowTitle() {
    FadeTitle(1.0f);
}

void StageButton::HideTitle() {
    FadeTitle(0.0f);
}

void StageButton::SetTitleScale(Vector2 scale) {
    if (_titleText)
        _titleText->Owner().SetLocalScale(scale);
}

void StageButton::FadeTitle(float targetAlpha) {
    // Stopping the running fade first keeps a quick change from showing to hiding from leaving two
    // routines that pull the alpha opposite ways. The new fade starts from whatever alpha each
    // text has by then.
    StopRoutine(TitleFadeRoutine);
    for (const Ref<TextMesh>& text : {_titleText, _titleTextShadow}) {
        if (text)
            StartRoutine(TitleFadeRoutine, Coroutine_TextMeshFadeTo(text, targetAlpha, TitleFadeTime));
    }
}

Routine StageButton::Coroutine_TextMeshFadeTo(Ref<TextMesh> text, float targetAlpha, float duration) {
    const float startAlpha = text->Alpha();
    // Negative when the text is to appear: from 0.25 to 1 the change is -0.75, and subtracting the
    // eased share of it raises the alpha.
    const float change = startAlpha - targetAlpha;
    for (float t = 0.0f; t <= duration;) {
        t += Time::UnscaledDelta();
        // The text can disappear while the routine waits for a frame, so it is tested again before
        // each use.
        if (!text)
            co_return;
        text->SetAlpha(startAlpha - EaseOut(Clamp01(t / duration)) * change);
        co_await NextFrame();
    }
    if (text)
        text->SetAlpha(targetAlpha);
}

Routine StageButton::Coroutine_Flash() {
    if (!_flashSprite)
        co_return;
    _flashSprite->Owner().SetActive(true);
    // Squaring makes the flash start softly. At 60 frames a second only two passes fit, with
    // alphas of 0 and about 0.31, so full brightness is set after the loop.
    for (float t = 0.0f; t < FlashInTime; t += Time::UnscaledDelta()) {
        const float p = t / FlashInTime;
        _flashSprite->SetAlpha(p * p);
        co_await NextFrame();
    }
    _flashSprite->SetAlpha(1.0f);
    co_await Wait(FlashHoldTime);
    auto fadeOut = Coroutine_FadeOutFlash();
    co_await std::move(fadeOut);
}

// The caller must have tested _flashSprite and switched its object on. The sine takes the alpha
// from 1 to 0, quickly at first and then slowly: halfway through it is already down to about 0.29.
Routine StageButton::Coroutine_FadeOutFlash() {
    for (float t = 0.0f; t < FlashOutTime; t += Time::UnscaledDelta()) {
        _flashSprite->SetAlpha(1.0f + std::sin(-Pi * 0.5f * t / FlashOutTime));
        co_await NextFrame();
    }
    _flashSprite->SetAlpha(0.0f);
    _flashSprite->Owner().SetActive(false);
}

Routine StageButton::Coroutine_RiseAndShine() {
    Sound::Play("puff");
    for (int i = 0; i < SmokeCount; ++i) {
        const float x = Random::Range(-SmokeSpreadX, SmokeSpreadX);
        const float force = Random::Range(SmokeForceMin, SmokeForceMax);
        const float directionX = Random::Range(-1.0f, 1.0f);
        const float directionY = Random::Range(-1.0f, 1.0f);
        // Under the button, so the position is the button's own: the puff rides with the map as it moves.
        EffectManager::SpawnUIBlackSmoke({x, SmokeY}, force, {directionX, directionY}, 1, false, &Owner());
    }

    Sound::Play("UI_StageIconRise");
    // The finished building stays hidden while the column grows in its place.
    if (_buttonSpriteGroup)
        _buttonSpriteGroup->SetActive(false);
    if (_risingSprite) {
        Object& column = _risingSprite->Owner();
        column.SetActive(true);
        for (float t = 0.0f; t < RiseTime; t += Time::UnscaledDelta()) {
            // Needs no clamp, since the loop runs only while t is below RiseTime.
            const float a = EaseOut(t / RiseTime);
            _risingSprite->SetSize({ColumnWidth, ColumnHeight * a});
            // The shake dies away as the column grows: at half height it is at most 0.0075 either
            // way. Meanwhile the anchor sinks from -0.08 towards -0.23.
            const float shake = (1.0f - a) * Random::Range(-ColumnShake, ColumnShake);
            column.SetLocalPosition({ColumnX + shake, ColumnStartY - ColumnSink * a});
            co_await NextFrame();
        }
        // The loop ends before the eased value reaches 1, so the full height is set here.
        _risingSprite->SetSize({ColumnWidth, ColumnHeight});
    }

    Sound::Play("shaker");
    if (_flashSprite) {
        _flashSprite->Owner().SetActive(true);
        for (float t = 0.0f; t < ShineInTime; t += Time::UnscaledDelta()) {
            const float p = t / ShineInTime;
            _flashSprite->SetAlpha(p * p);
            co_await NextFrame();
        }
        _flashSprite->SetAlpha(1.0f);
    }
    // Building and column change places while the flash is at its brightest, which hides the swap.
    // Moving this before the flash or after its fade would let the change be seen.
    if (_buttonSpriteGroup)
        _buttonSpriteGroup->SetActive(true);
    if (_risingSprite)
        _risingSprite->Owner().SetActive(false);
    co_await Wait(FlashHoldTime);
    if (_flashSprite) {
        auto fadeOut = Coroutine_FadeOutFlash();
        co_await std::move(fadeOut);
    }
}

} // namespace kestrune
