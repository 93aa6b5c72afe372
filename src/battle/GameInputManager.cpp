/*
 * Turns touches, the mouse and keys into camera movement, zoom, taps on tiles and long presses
 * that use the consumable. Update first records the state of the press, then applies the zoom,
 * sorts the press into drag or hold, and finally scrolls. A press starts only off the interface;
 * once it has moved far enough or been held too long, _isDragged keeps its release from counting
 * as a tap. Positions are kept in screen pixels and converted when needed, since the camera can
 * move in between. Time is unscaled throughout.
 */
#include "battle/GameInputManager.h"

#include "battle/CameraManager.h"
#include "battle/GameManager.h"
#include "battle/effects/EffectManager.h"
#include "battle/tutorial/TutorialManager.h"
#include "combat/traps/consumables/ConsumableSkill.h"
#include "combat/traps/consumables/ConsumableTrap.h"
#include "core/data/DataManager.h"
#include "core/data/TrapData.h"
#include "core/profile/UserProfile.h"
#include "core/settings/OptionManager.h"
#include "core/text/TextManager.h"
#include "engine/controls/Controls.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/FilledSprite.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/system/Screen.h"
#include "map/Field.h"
#include "map/objects/Decoration.h"
#include "ui/hud/GameUIManager.h"
#include "ui/hud/rings/BuildMenu.h"
#include "ui/hud/rings/RangeHighlight.h"
#include "ui/hud/rings/TrapMenu.h"

#include <algorithm>

namespace kestrune {
namespace {

// A pinch may zoom in this far beyond the limit, and springs back when the fingers let go.
constexpr float ZoomOvershoot = 0.3f;
// The spring and the glide are written per 1/60 s and scaled by the frame's length.
constexpr float FramesPerSecond = 60.0f;
// A consumable counts as recharged a little before its bar is full.
constexpr float ConsumableReadyProgress = 0.94f;
// One for each kind of thing that a cancel can end, so that a zoom toggle ends all of them.
constexpr int MaxCancels = 6;

const Color Red{1.0f, 0.0f, 0.0f, 1.0f};

Vector2 ScreenCenter() {
    return Vector2{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())} * 0.5f;
}

bool IsKeyDown(GameKeyType type, int index) {
    const KeyCode key = OptionManager::GetKeyCode(type, index);
    // An action without a key bound to it never fires.
    return key != KeyCode::None && Input::IsKeyDown(key);
}

} // namespace

void GameInputManager::Describe(Fields& fields) {
    fields.Add("_finalCamera", _finalCamera);
    fields.Add("_HUDCamera", _HUDCamera);
    fields.Add("_gameManager", _gameManager);
    fields.Add("_uiManager", _uiManager);
    fields.Add("_cameraManager", _cameraManager);
    fields.Add("_tapHoldCircularProgressBar", _tapHoldCircularProgressBar);
    fields.Add("_zoomMax", _zoomMax);
    fields.Add("_zoomMin", _zoomMin);
    fields.Add("_zoomSpringFactor", _zoomSpringFactor);
    fields.Add("_mouseScrollDecayFactor", _mouseScrollDecayFactor);
}

void GameInputManager::Update() {
    GameManager* const game = _gameManager.Get();
    // Nothing without a battle, after its end, in the pause menu, and while the doors close on it.
    if (!game || !GameManager::Instance || game->IsGameOver() || game->IsPaused() || game->IsVictory() ||
        (_uiManager && _uiManager->IsExiting()))
        return;
    // Key commands are off during a tutorial, whatever the step allows.
    if (!TutorialManager::IsWatchingTutorial)
        ProcessKeys();
    const bool isStepWithoutMap = TutorialManager::IsWatchingTutorial && !TutorialManager::AllowBuild &&
                                  !TutorialManager::AllowConsumable;
    // Done before the return below, so that no old glide goes on once the ease has ended.
    if (_cameraManager && _cameraManager->IsForceMoving())
        _mouseDelta = {};
    if (isStepWithoutMap || !_cameraManager || _cameraManager->IsForceMoving() || !Field::Instance)
        return;
    // The order matters: the zoom decides how UpdatePress converts positions, and UpdatePress sets
    // the movement that UpdateScroll applies.
    Update_Input();
    UpdateZoom();
    UpdatePress();
    UpdateScroll();
}

void GameInputManager::ProcessKeys() {
    // Update returns earlier while the battle is paused or over, so these keys act only in a
    // running one.
    if (IsKeyDown(GameKeyType::Zoom, 0))
        ToggleZoom();
    if (IsKeyDown(GameKeyType::Pause, 0) || IsKeyDown(GameKeyType::Pause, 1))
        _gameManager->PauseGameWithoutMenu();
    if (IsKeyDown(GameKeyType::Menu, 0) && _uiManager)
        _uiManager->TogglePauseMenu();
    if (IsKeyDown(GameKeyType::RestoreLastSetup, 0))
        _gameManager->RestoreLastSetup();
}

void GameInputManager::ToggleZoom() {
    if (_cameraManager)
        _cameraManager->ToggleZoom();
    if (!_uiManager)
        return;
    // A ring that is still hiding answers true again, so this stops after a fixed number of tries.
    for (int i = 0; i < MaxCancels && _uiManager->OnClickCancel(); ++i) {
    }
}

bool GameInputManager::IsScrollForbidden() const {
    return TutorialManager::IsWatchingTutorial && !TutorialManager::AllowScroll;
}

void GameInputManager::UpdateZoom() {
    if (IsScrollForbidden())
        return;
    // The value pushed to the camera below is kept here, so a lasting change of zoom has to go
    // through _zoomCurrent.
    _zoomCurrent = std::clamp(_zoomCurrent, _zoomMin, _zoomMax + ZoomOvershoot);
    if (_zoomCurrent > _zoomMax && !_isPinching) {
        // The further past the limit, the stronger the pull. With a limit of 1, a zoom of 1.3 and
        // a spring factor of 0.9, a frame of 1/60 s takes off 0.03 and leaves 1.27.
        const float spring =
            Time::UnscaledDelta() * (_zoomCurrent - _zoomMax) * (1.0f - _zoomSpringFactor) * -FramesPerSecond;
        // A long frame stops at the limit instead of falling below it.
        _zoomCurrent = std::max(_zoomMax, _zoomCurrent + spring);
    }
    _cameraManager->SetZoom(_zoomCurrent);
}

void GameInputManager::UpdatePress() {
    // _mouseDelta is left as it is here, because the glide after a release lives on it.
    if (!_isMouseDown) {
        _isDragging = false;
        return;
    }
    const std::span<const Touch> touches = Input::Touches();
    // While a second finger pinches, the first one goes on scrolling the map under it.
    const Vector2 pointer = touches.empty() ? Input::PointerPosition() : touches[0].position;
    const Vector2 point = MousePositionToGamePosition(pointer);
    if (!_isDragging) {
        // Both points are converted with the camera as it is now, so a camera movement alone does
        // not turn a press into a drag. The threshold is in world units.
        if (Distance(point, MousePositionToGamePosition(_startMousePosition)) > MIN_SCROLL_DISTANCE) {
            // The drag is measured from here, not from where the press began, so the map does not
            // jump by the threshold when it starts.
            _prevMousePosition = pointer;
            _isDragged = true;
            _isDragging = true;
        } else {
            TapHoldCheck(TileAt(point));
        }
        return;
    }
    // A finger that rests before letting go makes this zero, and then there is no glide.
    _mouseDelta = point - MousePositionToGamePosition(_prevMousePosition);
    _prevMousePosition = pointer;
    // A drag breaks off a hold that is under way.
    TapHoldEnd();
}

void GameInputManager::UpdateScroll() {
    if (IsScrollForbidden()) {
        _mouseDelta = {};
        return;
    }
    if (_cameraManager->IsForceMoving())
        _mouseDelta = {};
    _cameraManager->Move(_mouseDelta);
    // After a release the camera glides on, slowing by a tenth every 1/60 s.
    _mouseDelta += _mouseDelta * (1.0f - _mouseScrollDecayFactor) * -FramesPerSecond * Time::UnscaledDelta();
    // A ring opened by this frame's tap moves the camera by itself, and the glide ends with it.
    if (_cameraManager->IsForceMoving())
        _mouseDelta = {};
}

void GameInputManager::Update_Input() {
    _isPinching = false;
    const std::span<const Touch> touches = Input::Touches();
    // Touches go before the mouse: the pointer and its button are read only when no finger is on
    // the screen.
    if (touches.size() == 1) {
        const Touch& touch = touches[0];
        if (touch.phase == TouchPhase::Ended) {
            if (_isMouseDown)
                OnTouchUp(touch.position);
            _isMouseDown = false;
        } else if (touch.phase == TouchPhase::Canceled) {
            // Taken away by the system: no tap.
            TapHoldEnd();
            _isMouseDown = false;
        } else if (touch.phase == TouchPhase::Began) {
            // A press on the interface, or one that has just closed the wave tooltip, never
            // begins, so its release is ignored too.
            if (!RaycastUI(touch.position) && !OnTouchDown(touch.position))
                BeginPress(touch.position);
        }
        // The second finger has let go: the drag goes on from here without a jump.
        if (_lastTouchCount >= 2)
            _prevMousePosition = touch.position;
    } else if (touches.size() >= 2) {
        Pinch();
        // Ends a glide. A drag by the first finger goes on, because UpdatePress sets the movement
        // again afterwards.
        _mouseDelta = {};
    } else {
        const Vector2 pointer = Input::PointerPosition();
        if (Input::IsButtonDown() && !RaycastUI(pointer))
            BeginPress(pointer);
        // A release counts only when the press began on the map.
        if (Input::IsButtonUp() && _isMouseDown) {
            OnTouchUp(pointer);
            _isMouseDown = false;
        }
        // Catches a button that is no longer held although no release was handled here, so the
        // press cannot stick.
        if (!Input::IsButtonHeld())
            _isMouseDown = false;
    }
    // Stored last, so that the checks above still compare with the previous frame.
    _lastTouchCount = static_cast<int>(touches.size());
}

void GameInputManager::Pinch() {
    const bool isRingOpen = (_uiManager && _uiManager->_buildMenu && _uiManager->_buildMenu->IsVisible()) ||
                            (_uiManager && _uiManager->_trapMenu && _uiManager->_trapMenu->IsVisible());
    // Leaves _isPinching false, so an open ring blocks the zoom but not the spring back to the
    // limit.
    if (isRingOpen)
        return;
    const std::span<const Touch> touches = Input::Touches();
    const Touch& first = touches[0];
    const Touch& second = touches[1];
    // A finger that has only just landed has no movement to compare with yet, so the zoom waits
    // until both are past that phase.
    const bool isSettled = first.phase != TouchPhase::Began && second.phase != TouchPhase::Began;
    if (isSettled && !IsScrollForbidden() && !RaycastUI(first.position) && !RaycastUI(second.position)) {
        // Rebuilds the previous distance from each finger's movement. Going from 300 to 400 pixels
        // on a short side of 1000 adds 0.1 times _zoomSpeed, so the same gesture works alike at
        // any resolution.
        const float previous = Distance(second.position - second.movement, first.position - first.movement);
        const float current = Distance(first.position, second.position);
        const float shortSide = static_cast<float>(std::min(Screen::Width(), Screen::Height()));
        // Spreading the fingers zooms in.
        _zoomCurrent += (current - previous) / shortSide * _zoomSpeed;
    }
    // Set even where the zoom was not allowed, because two fingers must not start a hold either.
    _isPinching = true;
    if (_lastTouchCount <= 1 && first.phase == TouchPhase::Began)
        _prevMousePosition = first.position;
}

void GameInputManager::BeginPress(Vector2 screenPosition) {
    // Clears what the last press left behind, above all _isDragged, which would otherwise swallow
    // the next tap.
    _isMouseDown = true;
    _isDragged = false;
    _isDragging = false;
    _tapHoldTimer = 0.0f;
    _startMousePosition = screenPosition;
    _prevMousePosition = screenPosition;
    // A finger on a gliding map stops it.
    _mouseDelta = {};
}

bool GameInputManager::RaycastUI(Vector2 screenPosition) const {
    return Controls::ObjectAt(screenPosition) != nullptr;
}

// Flashes the touched tile and tells whether the touch was used up by closing the wave tooltip.
// Mouse presses do not come through here.
bool GameInputManager::OnTouchDown(Vector2 touchPosition) {
    if (const Tile* const tile = TileAt(MousePositionToGamePosition(touchPosition)))
        EffectManager::SpawnUITappedTileFlash(tile->Position());
    return _uiManager && _uiManager->HideWaveTooltip();
}

void GameInputManager::OnTouchUp(Vector2 touchPosition) {
    // Letting go during a hold cancels it and is not a tap. A hold that ran to its end has set
    // _isDragged instead, which stops the release further down.
    if (TapHoldEnd())
        return;
    const Vector2 point = MousePositionToGamePosition(touchPosition);
    Tile* const tile = TileAt(point);
    if (_isDragged)
        return;
    // UnitType::Count stands for no unit here, so nothing is spawned for it.
    if (_forceCreationType != UnitType::Count)
        Field::Instance->SpawnUnit(_forceCreationType, point, 0);
    if (!_uiManager)
        return;
    // Beyond the map's edge there is nothing to build, open or show.
    if (!tile) {
        HideRings();
        return;
    }
    // The UI manager gets the first claim on a tap; the rest runs only when it has not used it.
    if (_uiManager->OnClickTerrain(point, tile))
        return;
    // On a trap, a tap first cancels whatever is open. Only when there was nothing to cancel does
    // it go on to the trap itself.
    if (tile->_installedTrap) {
        if (!_uiManager->OnClickCancel())
            _uiManager->OnRightClickTerrain(point, tile);
        return;
    }
    BuildMenu* const buildMenu = _uiManager->_buildMenu.Get();
    TrapMenu* const trapMenu = _uiManager->_trapMenu.Get();
    // A decoration that reacts to the tap uses it up, so no ring opens or closes.
    if (Decoration* const decoration = tile->_installedDecoration.Get(); decoration && decoration->OnClick())
        return;
    // An open ring takes the tap just to close. Building on another tile therefore needs a second
    // tap.
    if (buildMenu && buildMenu->IsVisible())
        buildMenu->Hide(true);
    else if (trapMenu && trapMenu->IsVisible())
        trapMenu->Hide(true);
    else if (buildMenu && tile->IsBuildEnabled())
        buildMenu->Show(tile, _gameManager->Gold());
}

// Expects _uiManager to be set; OnTouchUp has checked it before calling.
void GameInputManager::HideRings() {
    if (BuildMenu* const buildMenu = _uiManager->_buildMenu.Get(); buildMenu && buildMenu->IsVisible())
        buildMenu->Hide(true);
    if (TrapMenu* const trapMenu = _uiManager->_trapMenu.Get(); trapMenu && trapMenu->IsVisible())
        trapMenu->Hide(true);
}

// Undoes the zoom about the screen's centre, goes through the interface camera into world units,
// and adds the map camera's position. With the centre at 400 and a scale of 2, pixel 600 becomes
// 500. The shake is taken off again, so that the point under a still finger does not tremble.
Vector2 GameInputManager::MousePositionToGamePosition(Vector2 mousePosition) const {
    Vector2 point = mousePosition;
    const float scale = _cameraManager ? _cameraManager->CurrentScale : 1.0f;
    if (scale != 1.0f && scale > 0.0f)
        point = ScreenCenter() + (point - ScreenCenter()) / scale;
    const Camera* const hud = _HUDCamera ? _HUDCamera.Get() : Camera::Interface();
    const Vector2 world = hud ? hud->ScreenToWorld(point) : point;
    const Vector2 view = _finalCamera ? _finalCamera->Owner().LocalPosition() : Vector2{};
    const Vector2 shake = _cameraManager ? _cameraManager->ShakeOffset() : Vector2{};
    return world + view - shake;
}

// The same steps backwards and in reverse order, the zoom last: with the centre at 400 and a scale
// of 2, pixel 500 becomes 600. A change to one of the two functions needs its counterpart in the
// other.
Vector2 GameInputManager::GamePositionToMousePosition(Vector2 gamePosition) const {
    const Vector2 view = _finalCamera ? _finalCamera->Owner().LocalPosition() : Vector2{};
    const Vector2 shake = _cameraManager ? _cameraManager->ShakeOffset() : Vector2{};
    const Camera* const hud = _HUDCamera ? _HUDCamera.Get() : Camera::Interface();
    const Vector2 world = gamePosition - view + shake;
    Vector2 point = hud ? hud->WorldToScreen(world) : world;
    const float scale = _cameraManager ? _cameraManager->CurrentScale : 1.0f;
    if (scale != 1.0f)
        point = ScreenCenter() + (point - ScreenCenter()) * scale;
    return point;
}

Tile* GameInputManager::TileAt(Vector2 gamePosition) {
    // The field cuts towards zero, which would take a point just left of or below the map for the first cell.
    if (!Field::Instance || gamePosition.x < 0.0f || gamePosition.y < 0.0f)
        return nullptr;
    return Field::Instance->GetTile(gamePosition.x, gamePosition.y);
}

// Decides whether a hold on this tile may start. Without a tile or a skill it fails silently; a
// skill that is still recharging also shows a warning. TapHoldCheck gives up the press after a
// refusal, so the warning comes once per press and not every frame.
bool GameInputManager::IsConsumableApplicableTile(Tile* tile) {
    const ConsumableSkill* const skill = _gameManager->GetConsumableSkill();
    if (!tile || !skill)
        return false;
    if (skill->Progress() < ConsumableReadyProgress) {
        if (_uiManager)
            _uiManager->ShowMessage(TextManager::GetLocalizedText("@UI_NotReady"), Red,
                                    GameUIManager::MessageType::Warning);
        return false;
    }
    const ConsumableTrapType type = UserProfile::StageProfile()->ConsumableDeck;
    const ConsumableTrapData* const data = DataManager::GetConsumableTrapData(type);
    if (!data)
        return false;
    switch (data->ActionType) {
    case ConsumableActionType::Install:
        // An installed consumable needs a tile that allows it, is floor or rail, and can be
        // passed.
        return tile->IsConsumableInstallEnabled() &&
               (tile->Type() == TileType::Floor || tile->Type() == TileType::Rail) && tile->IsPassable(false);
    case ConsumableActionType::InstantOnDestructible:
    case ConsumableActionType::InstantOnTrap:
        return ConsumableTrap::ProcessInstantEffect(type, tile, true);
    case ConsumableActionType::InstantOnTile:
        return true;
    }
    return false;
}

void GameInputManager::TapHoldCheck(Tile* tile) {
    const auto isVisible = [](const auto& ref) { return ref && ref->IsVisible(); };
    const bool isOverlayOpen =
        _uiManager && (isVisible(_uiManager->_buildMenu) || isVisible(_uiManager->_trapMenu) ||
                       isVisible(_uiManager->_rangeHighlight));
    // Nothing is counted while a hold already runs, after a drag, during a pinch or under an open
    // ring or range display.
    if (_tapHoldBegan || _isDragged || _isPinching || isOverlayOpen)
        return;
    // Adds up over the frames in which the press has stayed in place; only after the delay is the
    // tile examined.
    _tapHoldTimer += Time::UnscaledDelta();
    if (_tapHoldTimer < _tapHoldDelayUntilCounting)
        return;
    if (IsConsumableApplicableTile(tile))
        TapHoldStart(tile);
    else
        // Held too long for a tap, on a tile where the consumable cannot act: its release does nothing.
        _isDragged = true;
}

void GameInputManager::TapHoldStart(Tile* tile) {
    _tapHoldBegan = true;
    _tapHoldTile = tile;
    if (FilledSprite* const indicator = _tapHoldCircularProgressBar.Get()) {
        indicator->SetFill(0.0f);
        indicator->Owner().SetActive(true);
        // The progress ring is drawn by the interface camera, which knows nothing of the map's
        // scroll or zoom. The tile's place is therefore turned into a screen point first and then
        // into that camera's world.
        indicator->Owner().SetLocalPosition(
            _HUDCamera ? _HUDCamera->ScreenToWorld(GamePositionToMousePosition(tile->Position()))
                       : tile->Position());
    }
    // Started under a name so that TapHoldEnd can stop it.
    StartRoutine("Coroutine_TapHold", Coroutine_TapHold());
}

Routine GameInputManager::Coroutine_TapHold() {
    float timer = 0.0f;
    while (timer <= _tapHoldTimeToInstallConsumable) {
        timer += Time::UnscaledDelta();
        if (_tapHoldCircularProgressBar)
            _tapHoldCircularProgressBar->SetFill(timer / _tapHoldTimeToInstallConsumable);
        co_await NextFrame();
    }
    // The tile is checked again, since time has passed since the hold began.
    if (_tapHoldBegan && _uiManager && _tapHoldTile)
        _uiManager->OnInstallingConsumableButton(_tapHoldTile.Get());
    // The finger is still down at this point; this keeps its release from also opening a ring.
    _isDragged = true;
    _tapHoldBegan = false;
    _tapHoldTimer = 0.0f;
    if (_tapHoldCircularProgressBar) {
        _tapHoldCircularProgressBar->SetFill(0.0f);
        _tapHoldCircularProgressBar->Owner().SetActive(false);
    }
}

// Resets the wait in any case, and answers true only if a hold was running and has now been broken
// off. OnTouchUp relies on that answer to tell a cancelled hold from a tap.
bool GameInputManager::TapHoldEnd() {
    _tapHoldTimer = 0.0f;
    if (!_tapHoldBegan)
        return false;
    StopRoutine("Coroutine_TapHold");
    _tapHoldBegan = false;
    if (_tapHoldCircularProgressBar) {
        _tapHoldCircularProgressBar->SetFill(0.0f);
        _tapHoldCircularProgressBar->Owner().SetActive(false);
    }
    return true;
}

} // namespace kestrune
