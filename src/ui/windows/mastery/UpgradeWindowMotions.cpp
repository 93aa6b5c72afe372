#include "battle/GameManager.h"
#include "core/GameConstants.h"
#include "core/profile/UserProfile.h"
#include "engine/drawing/Sprite.h"
#include "engine/scene/Time.h"
#include "engine/text/TextMesh.h"
#include "scenes/stage/Gembox.h"
#include "ui/Tweens.h"
#include "ui/hud/GameUIManager.h"
#include "ui/hud/bar/BuildButton.h"
#include "ui/windows/loadout/LoadOutMenu.h"
#include "ui/windows/mastery/UpgradeItem.h"
#include "ui/windows/mastery/UpgradeWindow.h"

#include <cmath>
#include <numbers>
#include <string>

namespace kestrune {
namespace {

constexpr float HalfPi = std::numbers::pi_v<float> / 2.0f;

constexpr float ShowPitch = 1.8f;

constexpr float CoverAlpha = 0.6f;
constexpr float CoverFadeTime = 0.3f;

// The load-out window comes back a moment after the panel has gone.
constexpr float LoadOutDelay = 0.1f;

// Held buttons click faster and faster, down to this interval and by this much each time.
constexpr float AutoTickIntervalFloor = 0.0625f;
constexpr float AutoTickIntervalShrink = 0.01f;

// Past this share of its time the gem count shows its target.
constexpr float GemCountSnap = 0.95f;

} // namespace

void UpgradeWindow::Wake() {
    if (_transform)
        _hangingPosition = _transform->LocalPosition();
    if (_upgradeDescMesh)
        _upgradeDescLineSpacing = _upgradeDescMesh->LineSpacing();
}

void UpgradeWindow::OnDisable() {
    _isMoving = false;
    _isPlusButtonHeld = false;
    _isMinusButtonHeld = false;
    _adjustmentButtonAutoTickTimer = 0.0f;
    _adjustmentButtonAutoTickInterval = _adjustmentButtonAutoTickIntervalDefault;
    if (_transform)
        _transform->SetLocalPosition(_hangingPosition);
    if (_blackCover)
        _blackCover->SetAlpha(0.0f);
}

void UpgradeWindow::Update() {
    if (_isPlusButtonHeld || _isMinusButtonHeld) {
        _adjustmentButtonAutoTickTimer += Time::UnscaledDelta();
        if (_adjustmentButtonAutoTickTimer > _adjustmentButtonAutoTickActivationDelay &&
            _adjustmentButtonAutoTickTimer >
                _adjustmentButtonAutoTickInterval + _adjustmentButtonAutoTickActivationDelay) {
            _adjustmentButtonAutoTickTimer -= _adjustmentButtonAutoTickInterval;
            if (_adjustmentButtonAutoTickInterval > AutoTickIntervalFloor)
                _adjustmentButtonAutoTickInterval -= AutoTickIntervalShrink;
            if (_isPlusButtonHeld)
                OnClickPlusButton();
            else
                OnClickMinusButton();
        }
    }

    if (_gemChanged) {
        _gemChangeTimer += Time::UnscaledDelta();
        float u = _gemChangeTimer / _gemChangeTime;
        if (u > GemCountSnap)
            u = 1.0f;
        _gemCurrentText = _gemStart + static_cast<int>(u * static_cast<float>(_gem - _gemStart));
        if (_gemText)
            _gemText->SetText(std::to_string(_gemCurrentText));
        if (_gemChangeTimer > _gemChangeTime)
            _gemChanged = false;
    }
}

// ---- The gem count ----

void UpgradeWindow::UpdateGem() {
    if (_gembox)
        _gembox->RefreshGemCount();
    if (const UserGameProfile* const profile = UserProfile::GameProfile())
        SetGem(profile->Gem);
    for (const auto& [type, item] : _upgradeItems) {
        if (item)
            item->UpdateHighlight();
    }
    // The other two tabs mark an affordable step alike, so that every mark the player sees is true.
    for (const auto& [type, item] : _consumableUpgradeItems) {
        if (item)
            item->UpdateHighlight();
    }
    for (const auto& [type, item] : _scalableUpgradeItems) {
        if (item)
            item->UpdateHighlight();
    }
}

void UpgradeWindow::SetGem(int value) {
    // A gem given back shows at once; anything else counts from what is shown.
    if (value == _gem + 1) {
        _gem = value;
        _gemCurrentText = value;
        _gemChanged = false;
        if (_gemText)
            _gemText->SetText(std::to_string(value));
        return;
    }
    if (value == _gem && !_gemChanged) {
        if (_gemText)
            _gemText->SetText(std::to_string(value));
        return;
    }
    _gemStart = _gemCurrentText;
    _gem = value;
    _gemChangeTimer = 0.0f;
    _gemChanged = true;
}

// Mastery makes traps cheaper: the deck's buttons and the load-out's slots show the new prices, and the
// start that follows greys those the gold no longer pays for.
void UpgradeWindow::RefreshDeckPrices() {
    if (GameUIManager* const hud = GameUIManager::Instance.Get()) {
        for (const Ref<BuildButton>& button : hud->AvailableTrapButtons()) {
            if (button)
                button->SetType(button->Type());
        }
    }
    if (_loadOutMenu) {
        for (const Ref<BuildButton>& slot : _loadOutMenu->_slotButtons) {
            if (slot)
                slot->SetType(slot->Type());
        }
    }
}

// ---- The cover and the motions ----

void UpgradeWindow::ShowBlackCover() {
    if (!_blackCover)
        return;
    StopRoutine("Coroutine_FadeTo");
    StartRoutine("Coroutine_FadeTo", Coroutine_FadeTo(_blackCover, CoverAlpha, CoverFadeTime));
}

void UpgradeWindow::HideBlackCover() {
    if (!_blackCover)
        return;
    StopRoutine("Coroutine_FadeTo");
    StartRoutine("Coroutine_FadeTo", Coroutine_FadeTo(_blackCover, 0.0f, CoverFadeTime));
}

Routine UpgradeWindow::Coroutine_FadeTo(Ref<Sprite> sprite, float targetAlpha, float duration) {
    const float startAlpha = sprite->GetColor().a;
    for (float elapsed = 0.0f;;) {
        elapsed += Time::UnscaledDelta();
        if (elapsed > duration)
            break;
        sprite->SetAlpha(startAlpha - (startAlpha - targetAlpha) * std::sin(elapsed / duration * HalfPi));
        co_await NextFrame();
    }
    sprite->SetAlpha(targetAlpha);
}

Routine UpgradeWindow::Coroutine_Show() {
    GameConstants::PlaySFX("UI_Chain", ShowPitch);
    _isMoving = true;
    UpdateGem();
    auto drop = Tweens::DropBoard(_transform, _dropDownDistance);
    co_await std::move(drop);
    _isMoving = false;
}

Routine UpgradeWindow::Coroutine_Hide() {
    GameConstants::PlaySFX("UI_Chain");
    GameConstants::PlaySFX("Dart_hit_1");
    _isMoving = true;
    auto lift = Tweens::LiftBoard(_transform, _dropDownDistance);
    co_await std::move(lift);
    _isMoving = false;
    if (_loadOutMenu) {
        _loadOutMenu->ShowWindow(LoadOutDelay, true);
        RefreshDeckPrices();
        RenewPrebuiltTraps();
        // A bought account upgrade counts in this battle's start.
        if (GameManager::Instance)
            GameManager::Instance->CalcLifeAndGold();
    }
    Owner().SetActive(false);
}

} // namespace kestrune
