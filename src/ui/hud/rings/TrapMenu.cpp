/*
 * Opens a ring of choices around a placed trap, keeps it over that trap as the camera moves, and
 * closes it with a short animation. Show collects the choices, fills them into pooled buttons and
 * starts the slow motion and the opening tweens. Hide starts the closing tweens and a countdown
 * that finally deactivates the ring. Being visible means being active, while a separate flag marks
 * a hide that has begun and keeps it from being started twice.
 */
#include "ui/hud/rings/TrapMenu.h"

#include "battle/CameraManager.h"
#include "battle/GameManager.h"
#include "combat/traps/Trap.h"
#include "core/GameConstants.h"
#include "core/data/DataManager.h"
#include "core/data/TrapData.h"
#include "core/utility/Utility.h"
#include "engine/drawing/Sprite.h"
#include "engine/math/Math.h"
#include "engine/scene/Time.h"
#include "engine/text/TextMesh.h"
#include "map/tiles/Tile.h"
#include "ui/Tweens.h"
#include "ui/hud/GameUIManager.h"
#include "ui/hud/bar/TopPanel.h"
#include "ui/hud/rings/RingPlacement.h"
#include "ui/hud/rings/TierUpgradeButton.h"
#include "ui/windows/Tooltip.h"

#include <cmath>

namespace kestrune {
namespace {

constexpr int SellIndex = -1;
constexpr int RallyIndex = -2;

// Named by what it does, so that scripts and tests can find it: "TierButton_Sell", "TierButton_Rally" or the
// tier it upgrades to, "TierButton_3".
std::string ButtonName(int index) {
    if (index == SellIndex)
        return "TierButton_Sell";
    if (index == RallyIndex)
        return "TierButton_Rally";
    return "TierButton_" + std::to_string(index);
}
constexpr float RingRadius = 0.56f;
// The sell button sits straight below the trap, the others follow clockwise.
constexpr float FirstAngle = 180.0f;

constexpr float ButtonGrowTime = 0.3f;
constexpr float ButtonShrinkTime = 0.15f;
constexpr float RingGrowTime = 0.2f;
constexpr float RingShrinkTime = 0.3f;
constexpr float RingFadeInTime = 0.1f;
constexpr float CoverFadeInTime = 0.6f;
constexpr float CoverAlpha = 0.6f;
constexpr float LabelFadeInTime = 1.0f;
constexpr float FadeOutTime = 0.15f;
constexpr float TooltipShrinkTime = 0.15f;
// The ring stays active this long after a hide, so that its shrinks and fades show their start.
constexpr float CloseDelay = 0.0666f;
// The hole in the cover is this much of the ring's scale.
constexpr float HoleRadiusFactor = 0.6f;

} // namespace

void TrapMenu::Describe(Fields& fields) {
    fields.Add("_tierBuildButtonPrefab", _tierBuildButtonPrefab);
    fields.Add("_blackCover", _blackCover);
    fields.Add("_ringSprite", _ringSprite);
    fields.Add("_ringTransform", _ringTransform);
    fields.Add("_sellText", _sellText);
    fields.Add("_uiManager", _uiManager);
    fields.Add("_tooltips", _tooltips);
    fields.Add("_avoidedPanels", _avoidedPanels);
}

void TrapMenu::Wake() {
    // The material comes from the child found by name, even where _blackCover is already set and
    // kept. Without that child it stays null, and UpdatePosition leaves the cover's hole alone.
    if (const Object* const cover = Owner().Find("BlackCover")) {
        if (auto* const sprite = cover->Get<Sprite>()) {
            if (!_blackCover)
                _blackCover = sprite;
            _blackCoverMaterial = &sprite->GetMaterial();
        }
    }
}

// Hide returns at once when the ring is inactive, so a trap lost after closing has no effect.
// Passing true also ends the slow motion that Show began.
void TrapMenu::Update() {
    // The trap was sold, destroyed or removed with its tile while the ring was open on it.
    if (_hasTrap && !_trap && !_isHideCalled)
        Hide(true);
}

void TrapMenu::LateUpdate() {
    UpdatePosition();
}

kestrune::Trap* TrapMenu::Trap() const {
    return _trap.Get();
}

// A null trap clears the flag as well, so Update does not mistake it for a trap that was lost.
void TrapMenu::SetTrap(kestrune::Trap* trap) {
    _trap = trap;
    _hasTrap = trap != nullptr;
}

GameUIManager* TrapMenu::UIManager() const {
    return _uiManager ? _uiManager.Get() : GameUIManager::Instance.Get();
}

void TrapMenu::Show(kestrune::Trap* trap, int gold) {
    if (!trap)
        return;
    // Showing calls off a hide that is still counting down, which would close the ring just opened.
    StopAllRoutines();
    // Left set, this flag would make the buttons ignore clicks and the next Hide return without
    // closing anything.
    _isHideCalled = false;
    SetTrap(trap);
    const TrapData* const data = DataManager::GetTrapData(trap->Type());
    if (!data)
        return;

    struct Entry {
        int index;
        // Points into the trap data, and Init stores it in the button, so the record has to
        // outlive this call.
        const TrapTierData* tier;
    };
    // The sale has to stay first: FirstAngle puts slot 0 at the bottom, and KeepClear takes area 0
    // for the sell button's.
    std::vector<Entry> entries{{SellIndex, nullptr}};
    for (const auto& [index, tier] : data->Tiers) {
        // Only the direct successors of the trap's present tier are offered, so a tier with two of
        // them gives two upgrade buttons and one with none gives no upgrade.
        if (tier.ParentTier == trap->Tier())
            entries.push_back({index, &tier});
    }
    if (data->RequirePositionInput)
        entries.push_back({RallyIndex, nullptr});
    const int count = static_cast<int>(entries.size());

    Object* const ring = _ringTransform ? _ringTransform.Get() : &Owner();
    while (std::ssize(_tierUpgradeButtons) < count) {
        auto* const button = Utility::Instantiate<TierUpgradeButton>(_tierBuildButtonPrefab, ring);
        // The loops below run over the buttons that exist, so a choice without a button is simply
        // left out.
        if (!button)
            break;
        button->Owner().SetLocalScale(_buttonScale);
        button->GameUIManager = UIManager();
        button->TrapMenu = this;
        _tierUpgradeButtons.emplace_back(button);
    }

    if (GameManager* const battle = GameManager::Instance.Get())
        battle->SetTimeScale(TimeActionType::StartSlowMotion, 1.0f);
    if (GameUIManager* const hud = UIManager())
        hud->UpdateSpeedButtons();
    // The ring has to be active before the gold and the tooltips are handled, because UpdateGold
    // and ArrangeTooltips return early while it is not visible.
    Owner().SetActive(true);
    UpdatePosition();

    for (int k = 0; k < std::ssize(_tierUpgradeButtons); ++k) {
        TierUpgradeButton* const button = _tierUpgradeButtons[static_cast<size_t>(k)].Get();
        if (!button)
            continue;
        if (k >= count) {
            button->Owner().SetActive(false);
            continue;
        }
        // The angle runs clockwise from straight up, hence sine for x and cosine for y. Three
        // choices get 180, 300 and 420 degrees, which is about (0, -0.56), (-0.485, 0.28) and
        // (0.485, 0.28).
        const float angle =
            (FirstAngle + static_cast<float>(k) * 360.0f / static_cast<float>(count)) * Pi / 180.0f;
        button->Owner().SetLocalPosition({RingRadius * std::sin(angle), RingRadius * std::cos(angle)}, 0.0f);
        button->Owner().SetActive(true);
        const Entry& entry = entries[static_cast<size_t>(k)];
        // Init also decides whether the price shows, and MeasureRing counts a shown price into the
        // button's area, so this comes before the tooltips.
        button->Init(trap->Type(), entry.index, entry.tier, trap);
        button->Owner().SetName(ButtonName(entry.index));
        StartRoutine(Coroutine_ScaleTo(&button->Owner(), _buttonScale, ButtonGrowTime));
    }

    // Init sets no colours, so a reused button would keep those of its former choice without this
    // call.
    UpdateGold(gold);
    if (CameraManager* const cameras = RingPlacement::Cameras()) {
        const Tile* const tile = trap->ParentTile();
        cameras->FocusPoint(tile ? tile->Position() : trap->Position());
    }

    if (_ringTransform) {
        // The cover's hole takes its radius from this scale, so it opens together with the ring.
        _ringTransform->SetLocalScale(0.0f);
        StartRoutine("Coroutine_ScaleTo", Coroutine_ScaleTo(_ringTransform, 1.0f, RingGrowTime));
    }
    if (_ringSprite)
        StartRoutine("Coroutine_FadeTo", Coroutine_FadeTo(_ringSprite, 1.0f, RingFadeInTime));
    if (_blackCover)
        StartRoutine("Coroutine_FadeTo", Coroutine_FadeTo(_blackCover, CoverAlpha, CoverFadeInTime));
    if (_sellText) {
        _sellText->SetAlpha(0.0f);
        StartRoutine("Coroutine_TextMeshFadeTo", Coroutine_TextMeshFadeTo(_sellText, 1.0f, LabelFadeInTime));
    }

    GameConstants::PlaySFX("swoosh");
    // The tooltips come last because they are placed by the buttons' positions and prices.
    // ShowTooltips then flattens the panels and lets them grow, so it has to follow the placing.
    InitTooltips(count);
    ShowTooltips();
}

// With changeTimeScale false the ring closes but the slow motion is left running.
void TrapMenu::Hide(bool changeTimeScale) {
    if (!IsVisible() || _isHideCalled)
        return;
    _isHideCalled = true;
    // The opening tweens may still be running and would pull the same scale and alpha the other
    // way.
    StopRoutine("Coroutine_ScaleTo");
    StopRoutine("Coroutine_FadeTo");

    for (auto button = _tierUpgradeButtons.rbegin(); button != _tierUpgradeButtons.rend(); ++button) {
        if (*button && (*button)->Owner().IsActiveSelf())
            StartRoutine(Coroutine_ScaleTo(&(*button)->Owner(), 0.0f, ButtonShrinkTime));
    }
    for (const Ref<Tooltip>& tooltip : _tooltips) {
        if (tooltip)
            StartRoutine(Coroutine_ScaleYTo(&tooltip->Owner(), 0.0f, TooltipShrinkTime));
    }

    if (_ringTransform)
        StartRoutine("Coroutine_ScaleTo", Coroutine_ScaleTo(_ringTransform, 0.0f, RingShrinkTime));
    if (_ringSprite)
        StartRoutine("Coroutine_FadeTo", Coroutine_FadeTo(_ringSprite, 0.0f, FadeOutTime));
    if (_blackCover)
        StartRoutine("Coroutine_FadeTo", Coroutine_FadeTo(_blackCover, 0.0f, FadeOutTime));
    StopRoutine("Coroutine_TextMeshFadeTo");
    if (_sellText)
        StartRoutine("Coroutine_TextMeshFadeTo", Coroutine_TextMeshFadeTo(_sellText, 0.0f, FadeOutTime));

    GameConstants::PlaySFX("swoosh");
    if (const GameUIManager* const hud = UIManager(); hud && hud->_topPanel)
        hud->_topPanel->Hide();

    StartRoutine("Coroutine_HideAll", Coroutine_HideAll());
    if (changeTimeScale) {
        if (GameManager* const battle = GameManager::Instance.Get())
            battle->SetTimeScale(TimeActionType::EndSlowMotion, 1.0f);
    }
}

// Gold that changes while the ring is inactive is ignored, since Show is given the current amount.
void TrapMenu::UpdateGold(int gold) {
    if (!IsVisible())
        return;
    for (const Ref<TierUpgradeButton>& button : _tierUpgradeButtons) {
        if (button && button->Owner().IsActiveSelf())
            button->UpdateGold(gold);
    }
}

void TrapMenu::UpdatePosition() {
    // Once the trap is gone, the ring stays where it last stood while it closes.
    const kestrune::Trap* const trap = _trap.Get();
    if (!trap)
        return;
    const Vector2 position = RingPlacement::ToInterface(trap->Position());
    Owner().SetLocalPosition(position, 0.0f);
    if (_blackCoverMaterial) {
        // A ring grown to half its size gives a radius of 0.5 * 0.6 = 0.3.
        const float scale = _ringTransform ? _ringTransform->LocalScale().x : 1.0f;
        _blackCoverMaterial->SetFloat("_CenterX", position.x);
        _blackCoverMaterial->SetFloat("_CenterY", position.y);
        _blackCoverMaterial->SetFloat("_Radius", scale * HoleRadiusFactor);
    }
    // The camera glides to the trap after the ring opens, and may be scrolled or zoomed while it is open.
    ArrangeTooltips();
}

Routine TrapMenu::Coroutine_ScaleTo(Ref<Object> target, float scale, float duration) {
    return Tweens::ScaleTo(target, scale, duration);
}

Routine TrapMenu::Coroutine_ScaleYTo(Ref<Object> target, float scale, float duration) {
    return Tweens::ScaleYTo(target, scale, duration);
}

Routine TrapMenu::Coroutine_FadeTo(Ref<Sprite> sprite, float alpha, float duration) {
    return Tweens::FadeTo(sprite, alpha, duration);
}

Routine TrapMenu::Coroutine_TextMeshFadeTo(Ref<TextMesh> text, float alpha, float duration) {
    return Tweens::FadeTo(text, alpha, duration);
}

Routine TrapMenu::Coroutine_HideAll() {
    // Unscaled time keeps the delay the same whether or not the slow motion has ended. At 60
    // frames a second it takes four waits.
    for (float t = 0.0f; t < CloseDelay; t += Time::UnscaledDelta())
        co_await NextFrame();
    for (const Ref<Tooltip>& tooltip : _tooltips) {
        if (tooltip)
            tooltip->ForceHide();
    }
    // The delay is far shorter than the ring's 0.3 s shrink, so the node would otherwise be left
    // partly shrunk.
    if (_ringTransform)
        _ringTransform->SetLocalScale(1.0f);
    // The hide flag stays set until the next Show, so Update makes no further call to Hide for
    // this trap.
    Owner().SetActive(false);
}

} // namespace kestrune
