/*
 * Runs one stone of a column of waves, from its placement to its breaking. SetUp, shared by both
 * Init methods, stores the wave and its height and collects the start and finish points of its
 * routes, which the two SetHighlight methods later match against. OnClick toggles a tooltip and
 * keeps the view index by which CloseOwnTooltip recognises its own view. SetBlink(true) starts the
 * blink, while SetBlink(false) ends the stone through Break.
 */
#include "ui/hud/bar/WaveBar.h"

#include "battle/GameManager.h"
#include "battle/effects/EffectManager.h"
#include "battle/waves/WaveData.h"
#include "core/GameConstants.h"
#include "engine/drawing/SlicedSprite.h"
#include "engine/drawing/Sprite.h"
#include "engine/math/Random.h"
#include "engine/scene/Time.h"
#include "engine/sound/Sound.h"
#include "engine/text/TextMesh.h"
#include "map/Field.h"
#include "ui/hud/GameUIManager.h"
#include "ui/windows/Tooltip.h"

#include <cmath>
#include <numbers>
#include <string>

namespace kestrune {
namespace {

// The stone's place on the column, beside the column's own line.
constexpr float StoneX = -0.09f;
constexpr float StoneZ = -0.01f;
// The middle of the stone's picture, from its origin.
constexpr Vector2 StoneCenter{0.085f, 0.21f};
constexpr float BlinkSpeed = 6.0f;
// Brightness swings by BlinkDepth to both sides of this, from 0.2 to 1.0. At a BlinkSpeed of 6 one
// full swing takes 2 * pi / 6, about 1.05 seconds.
constexpr float BlinkMiddle = 0.6f;
constexpr float BlinkDepth = 0.4f;
constexpr float HighlightTime = 1.0f;

constexpr int SmokeCount = 16;
constexpr Vector2 SmokeSpread{0.06f, 0.17f};
constexpr float SmokeMinForce = 0.4f;
constexpr float SmokeMaxForce = 0.6f;
constexpr float SmokeMinScale = 0.5f;
constexpr float SmokeMaxScale = 0.6f;
constexpr int SmokeOrder = 212;
constexpr int FlashOrder = 211;
constexpr float MinimumDirectionLength = 0.00001f;

} // namespace

void WaveBar::Describe(Fields& fields) {
    fields.Add("_infinitySign", _infinitySign);
    fields.Add("_sprite", _sprite);
    fields.Add("_highlightSprite", _highlightSprite);
    fields.Add("_waveNumberText", _waveNumberText);
    fields.Add("_faceSprites", _faceSprites);
    fields.AddHandler<&WaveBar::OnClick>("OnClick", *this);
}

void WaveBar::Init(int index, const WaveData& data, Object* parent) {
    SetUp(index, data, parent, false);
}

void WaveBar::InitEndlessMode(int index, const WaveData& data, Object* parent) {
    SetUp(index, data, parent, true);
}

void WaveBar::SetUp(int index, const WaveData& data, Object* parent, bool isEndlessMode) {
    _isEndlessMode = isEndlessMode;
    _waveIndex = index + 1;
    // The address is kept, not a copy, so the data must outlive the stone; OnClick and
    // CloseOwnTooltip also tell waves apart by it.
    _waveData = &data;
    if (_waveNumberText)
        _waveNumberText->SetText(isEndlessMode ? std::string() : std::to_string(_waveIndex));
    if (_infinitySign)
        _infinitySign->SetActive(isEndlessMode);

    Owner().SetParent(parent);
    // The height counts from 0 and the number shown from 1: index 3 is wave 4 at 3 * 0.4 = 1.2.
    // The stored height is the base for SetOffset; ToIntPosition is applied to the placement
    // alone.
    yPosition = static_cast<float>(index) * BarHeight;
    Owner().SetLocalPosition({StoneX, GameConstants::ToIntPosition(yPosition)}, StoneZ);

    for (const Ref<Sprite>& face : _faceSprites) {
        if (face)
            face->Owner().SetActive(false);
    }
    CollectRoutes(data);
}

void WaveBar::CollectRoutes(const WaveData& data) {
    // Cleared first so that a second set-up keeps nothing of the earlier wave. Without a Field
    // both sets stay empty and the stone answers no highlight.
    _relatedGates.clear();
    _relatedPortals.clear();
    const Field* const field = Field::Instance.Get();
    if (!field)
        return;
    std::set<int> routes;
    for (const SpawnData& group : data.Spawns) {
        // A group's route list, where it has one, takes the place of its single Route. The set
        // drops repeats: a Route of 2 and a list of 2 and 5 leave 2 and 5.
        if (group.Routes)
            routes.insert(group.Routes->begin(), group.Routes->end());
        else
            routes.insert(group.Route);
    }
    for (const int route : routes) {
        // A wave file is checked against the map, but a stone must not be the thing that fails on one.
        const auto found = field->RouteInfos().find(route);
        if (found == field->RouteInfos().end())
            continue;
        _relatedGates.insert(found->second.StartPointID);
        _relatedPortals.insert(found->second.FinishPointID);
    }
}

void WaveBar::OnClick() {
    GameManager* const manager = GameManager::Instance.Get();
    if (!manager || !GameUIManager || !_waveData)
        return;
    // A second tap on the wave being previewed closes its tooltip instead of opening it again.
    if (manager->CursorPreviewWaveData == _waveData) {
        GameUIManager->HideWaveTooltip();
        return;
    }
    _tooltipViewIndex = GameUIManager->ShowTooltip(*_waveData, _waveIndex, _isBlinking);
    manager->CursorPreviewWaveData = _waveData;
}

void WaveBar::SetBlink(bool flag) {
    if (flag) {
        // Stopping first leaves one blink running at a time, restarted at full brightness.
        StopRoutine("Coroutine_Blink");
        StartRoutine("Coroutine_Blink", Coroutine_Blink());
        _isBlinking = true;
        return;
    }
    Break();
}

void WaveBar::Break() {
    Owner().SetActive(false);
    CloseOwnTooltip();
    StopAllRoutines();

    // The effects are spawned at world positions through EffectManager, not by the stone, which is
    // already inactive here.
    const Vector2 center = Owner().WorldPosition() + StoneCenter;
    for (int i = 0; i < SmokeCount; ++i) {
        const float offsetX = Random::Range(-SmokeSpread.x, SmokeSpread.x);
        const float offsetY = Random::Range(-SmokeSpread.y, SmokeSpread.y);
        const Vector2 position = center + Vector2{offsetX, offsetY};
        const float force = Random::Range(SmokeMinForce, SmokeMaxForce);
        const float scale = Random::Range(SmokeMinScale, SmokeMaxScale);
        // Away from the screen's middle, as the puff's own position points.
        const Vector2 direction =
            position.Length() > MinimumDirectionLength ? position.Normalized() : Vector2{};
        EffectManager::SpawnUISmoke(position, force, direction, 1, SmokeOrder, scale);
    }
    EffectManager::SpawnUIFlasher(center, "wavebar_wavestone_flash", {1.0f, 1.0f}, FlashOrder);
    Sound::Play("boulder_smash");
}

void WaveBar::CloseOwnTooltip() {
    // The stone's tooltip is the display's wave tooltip; it closes only while it still shows this stone's
    // view, and the route preview of a wave that has begun ends with it.
    if (GameUIManager) {
        const Tooltip* const tooltip = GameUIManager->_waveTooltip.Get();
        // An index of -1 means that this stone has not opened a view yet.
        if (tooltip && tooltip->IsVisible() && _tooltipViewIndex >= 0 &&
            tooltip->CurrentViewIndex() == _tooltipViewIndex) {
            GameUIManager->HideWaveTooltip();
        }
    }
    GameManager* const manager = GameManager::Instance.Get();
    if (manager && _waveData && manager->CursorPreviewWaveData == _waveData)
        manager->CursorPreviewWaveData = nullptr;
}

void WaveBar::SetHighlightWithStartingPoint(int startingPointID) {
    if (Owner().IsActive() && _relatedGates.contains(startingPointID))
        Highlight();
}

void WaveBar::SetHighlightWithFinishPoint(int finishPointID) {
    if (Owner().IsActive() && _relatedPortals.contains(finishPointID))
        Highlight();
}

void WaveBar::Highlight() {
    // A repeated highlight starts over at full strength.
    StopRoutine("Coroutine_Highlight");
    StartRoutine("Coroutine_Highlight", Coroutine_Highlight());
}

void WaveBar::SetOffset(float value) {
    // Measured from yPosition, not from the present place, so offsets do not add up: 0.1 given
    // twice at 1.2 stays at 1.3.
    Owner().SetLocalPosition({StoneX, yPosition + value}, StoneZ);
}

Routine WaveBar::Coroutine_Blink() {
    // Game time, so that the blink stops with the battle's pause.
    float t = 0.0f;
    while (_sprite) {
        t += BlinkSpeed * Time::Delta();
        const float grey = BlinkMiddle + BlinkDepth * std::cos(t);
        _sprite->SetColor({grey, grey, grey, 1.0f});
        co_await NextFrame();
    }
}

Routine WaveBar::Coroutine_Highlight() {
    if (!_highlightSprite)
        co_return;
    _highlightSprite->SetColor(Color::White);
    // Fades along a quarter sine, quickly at first: alpha is about 0.29 after half a second. The
    // loop can end before alpha reaches 0, so the line after it sets that. Unscaled time lets the
    // fade run while game time stands still.
    for (float t = 0.0f; t < HighlightTime; t += Time::UnscaledDelta()) {
        _highlightSprite->SetAlpha(1.0f - std::sin(t / HighlightTime * std::numbers::pi_v<float> / 2.0f));
        co_await NextFrame();
    }
    _highlightSprite->SetAlpha(0.0f);
}

} // namespace kestrune
