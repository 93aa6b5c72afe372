/*
 * Slides a drawer up while the pointer is over it or one of its buttons, or while a tap has pinned
 * it, and down again afterwards. Update joins these conditions every frame and starts the routine
 * that moves the drawer and turns the gears. Shared flags keep the two slides apart: _isMoving
 * holds during either, _isShown from the end of a rise to the end of the next fall, and _isShowing
 * bars a second rise. Start has to come first, since it records both end positions.
 */
#include "scenes/stage/MenuBar.h"

#include "core/settings/OptionManager.h"
#include "engine/controls/Controls.h"
#include "engine/controls/Hoverable.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/scene/Time.h"
#include "engine/sound/Sound.h"

#include <algorithm>
#include <cmath>

namespace kestrune {
namespace {

constexpr std::string_view LabelRoutine = "Coroutine_Menu";
constexpr std::string_view ShowRoutine = "Coroutine_Show";
constexpr std::string_view HideRoutine = "Coroutine_Hide";
constexpr std::string_view ChainSound = "UI_Chain";
constexpr float RisingPitch = 1.8f;
constexpr float ShowTime = 0.5f;
constexpr float HideTime = 1.0f;
// Degrees a second before the factor; the small gear turns the other way, twice as fast.
constexpr float ShowGearSpeed = 120.0f;
// At the default factor of 2, a full rise turns the large gear by about 120 * 2 * 0.5 = 120
// degrees and a full fall by -60 * 2 * 1 = -120, back to where it was.
constexpr float HideGearSpeed = -60.0f;
constexpr float LabelBob = 0.02f;
constexpr float LabelBobRate = 4.0f;

} // namespace

void MenuBar::Describe(Fields& fields) {
    fields.Add("_gearLarge", _gearLarge);
    fields.Add("_gearSmall", _gearSmall);
    fields.Add("_menuTransform", _menuTransform);
    fields.Add("_ButtonsTohideOnPC", _ButtonsTohideOnPC);
    fields.Add("_menuLabelTransform", _menuLabelTransform);
    fields.Add("_gearSpinSpeedFactor", _gearSpinSpeedFactor);
    fields.AddHandler<&MenuBar::ToggleHover>("ToggleHover", *this);
    fields.AddHandler<&MenuBar::OnClickDrawer>("OnClickDrawer", *this);
}

void MenuBar::Start() {
    Object& drawer = _menuTransform ? *_menuTransform : Owner();
    // The drawer must stand in its hiding place at the start, as both ends of the slide are
    // measured from here.
    _hiddenPosition = drawer.LocalPosition();
    _shownPosition = _hiddenPosition + Vector2{0.0f, ShowRise};
    for (const Ref<Object>& button : _ButtonsTohideOnPC) {
        if (button)
            button->SetActive(false);
    }
    CollectButtons(drawer);
    if (!_menuLabelTransform)
        return;
    if (OptionManager::ShowMenuIndicator())
        StartRoutine(LabelRoutine, Coroutine_Menu());
    else
        _menuLabelTransform->SetActive(false);
}

// Walks the whole tree below the parent but leaves out the parent's own hover, which comes in
// through ToggleHover. It runs once, so a button added later would not hold the drawer up.
void MenuBar::CollectButtons(const Object& parent) {
    for (Object* const child : parent.Children()) {
        if (Hoverable* const hover = child->Get<Hoverable>())
            _buttonHovers.emplace_back(hover);
        CollectButtons(*child);
    }
}

bool MenuBar::IsOverButtons() const {
    return std::ranges::any_of(_buttonHovers,
                               [](const Ref<Hoverable>& hover) { return hover && hover->IsOver(); });
}

void MenuBar::Update() {
    // Any press but one on the drawer itself, which is the tap's own to judge, lets a pinned drawer go: a
    // button that it lands on keeps the drawer up under the finger until it has been pressed.
    const Object& drawer = _menuTransform ? *_menuTransform : Owner();
    if (_isPinned && Input::IsButtonDown() && Controls::ObjectAt(Input::PointerPosition()) != &drawer)
        _isPinned = false;
    const bool isHovering = _isHovering || _isPinned || IsOverButtons();
    // A pointer that leaves during a rise does not turn it back; the fall waits until the drawer
    // is fully up.
    if (isHovering && !_isShowing)
        Show();
    else if (_isShown && !isHovering && !_isMoving) {
        Sound::Play(ChainSound);
        StartRoutine(HideRoutine, Coroutine_Hide());
    }
}

void MenuBar::Show() {
    if (_menuLabelTransform && _menuLabelTransform->IsActiveSelf()) {
        _menuLabelTransform->SetActive(false);
        StopRoutine(LabelRoutine);
        // The label has done its work once the drawer has been found.
        if (OptionManager::ShowMenuIndicator())
            OptionManager::SetShowMenuIndicator(false);
    }
    if (_isMoving && !_isShown)
        return;
    // Moving while still shown means falling. The fall has to stop first, or both routines would
    // place the drawer and the fall would clear _isShown at its end.
    if (_isMoving && _isShown) {
        Sound::Play(ChainSound, 1.0f, RisingPitch);
        StopRoutine(HideRoutine);
        StartRoutine(ShowRoutine, Coroutine_Show());
        return;
    }
    if (_isShown)
        return;
    Sound::Play(ChainSound, 1.0f, RisingPitch);
    StartRoutine(ShowRoutine, Coroutine_Show());
}

Routine MenuBar::Coroutine_Menu() {
    const Vector2 start = _menuLabelTransform->LocalPosition();
    // Runs until Show stops it or the label is gone. At a rate of 4 one bob takes 2 * pi / 4,
    // about 1.6 seconds.
    for (float t = 0.0f; _menuLabelTransform;) {
        t += LabelBobRate * Time::Delta();
        _menuLabelTransform->SetLocalPosition({start.x, start.y + LabelBob * std::sin(t)});
        co_await NextFrame();
    }
}

Routine MenuBar::Coroutine_Show() {
    if (_isShowing)
        co_return;
    _isShowing = true;
    _isMoving = true;
    Object& drawer = _menuTransform ? *_menuTransform : Owner();
    // Rising from the present place, not from _hiddenPosition, lets a rise that interrupts a fall
    // go on without a jump.
    const Vector2 start = drawer.LocalPosition();
    for (float t = 0.0f; t < ShowTime;) {
        t += Time::Delta();
        // Time is added before the move, so the last pass can overshoot, say to 0.51 of 0.5
        // seconds; the clamp holds it at the end.
        drawer.SetLocalPosition(Lerp(start, _shownPosition, EaseOut(Clamp01(t / ShowTime))));
        const float turn = ShowGearSpeed * _gearSpinSpeedFactor * Time::Delta();
        if (_gearLarge)
            _gearLarge->SetLocalRotation(_gearLarge->LocalRotation() + turn);
        if (_gearSmall)
            _gearSmall->SetLocalRotation(_gearSmall->LocalRotation() - 2.0f * turn);
        co_await NextFrame();
    }
    _isShown = true;
    _isMoving = false;
    co_await NextFrame();
    _isShowing = false;
}

Routine MenuBar::Coroutine_Hide() {
    _isMoving = true;
    Object& drawer = _menuTransform ? *_menuTransform : Owner();
    const Vector2 start = drawer.LocalPosition();
    for (float t = 0.0f; t < HideTime;) {
        t += Time::Delta();
        drawer.SetLocalPosition(Lerp(start, _hiddenPosition, EaseOut(Clamp01(t / HideTime))));
        const float turn = HideGearSpeed * _gearSpinSpeedFactor * Time::Delta();
        if (_gearLarge)
            _gearLarge->SetLocalRotation(_gearLarge->LocalRotation() + turn);
        if (_gearSmall)
            _gearSmall->SetLocalRotation(_gearSmall->LocalRotation() - 2.0f * turn);
        co_await NextFrame();
    }
    _isShown = false;
    _isMoving = false;
}

} // namespace kestrune
