/*
 * Turns gestures into the platform events of a mouse, finger or key, and runs the engine frame by
 * frame between them. Taps, holds and drags are built from Point, which sends a finger or a mouse
 * event depending on how the player was made. Every frame goes through RunFrame, so an error that
 * the game logs stops any gesture with a Failure. Monkey draws its gestures from the player's own
 * generator.
 */
#include "playtest/Player.h"

#include "engine/math/Math.h"
#include "engine/scene/Time.h"
#include "engine/system/Application.h"
#include "engine/system/Screen.h"
#include "platform/base/Log.h"
#include "platform/window/Event.h"
#include "playtest/Command.h"

#include <array>

namespace kestrune::playtest {
namespace {

using enum platform::EventKind;

constexpr int GestureFrames = 12;
// In base pixels.
constexpr float PinchHalfSpan = 40.0f;

// Beside any key at all, the monkey favours the ones that the game listens to.
constexpr std::array MonkeyKeys{KeyCode::Escape, KeyCode::P, KeyCode::F10, KeyCode::Insert, KeyCode::R};

Vector2 ScreenSize() {
    return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

} // namespace

// The generator starts from the seed with its bits inverted, so its sequence is not that of one
// started from the seed itself.
Player::Player(Engine& engine, bool usesTouch, uint64_t seed)
    : _engine(engine), _usesTouch(usesTouch), _random(~seed) {}

// Scales about the centre: at a pixel scale of 2, a point 10 to the right of the base centre lands
// 20 to the right of the screen's centre.
Vector2 Player::ToScreen(Vector2 basePoint) {
    const Vector2 baseCenter = Vector2{Screen::BaseWidth, Screen::BaseHeight} * 0.5f;
    return ScreenSize() * 0.5f + (basePoint - baseCenter) * Screen::PixelScale();
}

void Player::RunFrame() {
    _engine.RunFrame(FrameTime);
    if (!Log::TakeErrors().empty())
        throw Failure("the game logged an error");
}

// Rounds to whole frames: 0.5 s is 30 frames, and zero or less runs none.
void Player::Wait(float seconds) {
    for (int frames = RoundHalfToEven(seconds / FrameTime); frames > 0; --frames)
        RunFrame();
}

void Player::Finger(int finger, Phase phase, Vector2 point) {
    // In the order of Phase, whose value is the index.
    constexpr std::array Kinds{TouchDown, TouchMove, TouchUp};
    _engine.Send({.kind = Kinds[static_cast<size_t>(phase)], .x = point.x, .y = point.y, .finger = finger});
}

void Player::Point(Phase phase, Vector2 point) {
    constexpr std::array Kinds{MouseDown, MouseMove, MouseUp};
    if (_usesTouch)
        Finger(0, phase, point);
    else
        _engine.Send({.kind = Kinds[static_cast<size_t>(phase)], .x = point.x, .y = point.y});
    // One frame for each phase, so the game never gets a press and its release in the same frame.
    RunFrame();
}

void Player::Hover(Vector2 point) {
    _engine.Send({.kind = MouseMove, .x = point.x, .y = point.y});
    RunFrame();
}

void Player::Tap(Vector2 point) {
    Hold(point, 2.0f * FrameTime);
}

// A mouse has to be over the point before it presses; a finger simply appears there.
void Player::Hold(Vector2 point, float seconds) {
    if (!_usesTouch)
        Hover(point);
    Point(Phase::Down, point);
    Wait(seconds);
    Point(Phase::Up, point);
}

void Player::Drag(Vector2 from, Vector2 to) {
    if (!_usesTouch)
        Hover(from);
    Point(Phase::Down, from);
    // The twelfth move is at 12/12, exactly `to`, so the release does not jump.
    for (int frame = 1; frame <= GestureFrames; ++frame)
        Point(Phase::Move, Lerp(from, to, static_cast<float>(frame) / GestureFrames));
    Point(Phase::Up, to);
}

// Both fingers move before the frame runs, so the game sees them together. They start 80 base
// pixels apart; a factor of 3 ends at 240.
void Player::Pinch(float factor) {
    const auto placeFingers = [this](Phase phase, float spread) {
        const Vector2 reach{PinchHalfSpan * Screen::PixelScale() * spread, 0.0f};
        Finger(0, phase, ScreenSize() * 0.5f - reach);
        Finger(1, phase, ScreenSize() * 0.5f + reach);
        RunFrame();
    };
    placeFingers(Phase::Down, 1.0f);
    for (int frame = 1; frame <= GestureFrames; ++frame)
        placeFingers(Phase::Move, Lerp(1.0f, factor, static_cast<float>(frame) / GestureFrames));
    placeFingers(Phase::Up, factor);
}

void Player::Wheel(float notches) {
    // Needs its full name, because the method Wheel hides the event of that name here; Resize and
    // Quit are the same.
    _engine.Send({.kind = platform::EventKind::Wheel, .wheel = notches});
    RunFrame();
}

void Player::Key(KeyCode key) {
    for (const platform::EventKind kind : {KeyDown, KeyUp}) {
        _engine.Send({.kind = kind, .key = key});
        RunFrame();
    }
}

void Player::Focus(bool hasFocus) {
    _engine.Send({.kind = hasFocus ? FocusGained : FocusLost});
    RunFrame();
}

void Player::Resize(int width, int height) {
    _engine.Send({.kind = platform::EventKind::Resize, .width = width, .height = height});
    RunFrame();
}

void Player::Quit() {
    _engine.Send({.kind = platform::EventKind::Quit});
    RunFrame();
}

Vector2 Player::RandomPoint() {
    const float x = _random.Range(0.0f, ScreenSize().x - 1.0f);
    return {x, _random.Range(0.0f, ScreenSize().y - 1.0f)};
}

// Of 100 draws, 64 tap, 8 hold, 14 drag, 4 pinch or turn the wheel, 7 press a favoured key and 3
// any key. The time is looked at only between gestures, so the last may run past the end.
void Player::Monkey(float seconds) {
    const auto pick = [this](const auto& list) {
        return list[static_cast<size_t>(_random.Range(0, static_cast<int>(list.size())))];
    };
    // A monkey that has closed the game stops there, as the game's own loop would.
    for (const double end = Time::RealNow() + double{seconds};
         Time::RealNow() < end && !Application::IsQuitRequested();) {
        const Vector2 point = RandomPoint();
        const int percent = _random.Range(0, 100);
        if (percent < 64)
            Tap(point);
        else if (percent < 72)
            Hold(point, _random.Range(0.1f, 1.2f));
        else if (percent < 86)
            Drag(point, RandomPoint());
        else if (percent < 90)
            _usesTouch ? Pinch(_random.Range(0.3f, 3.0f)) : Wheel(_random.Range(-3.0f, 3.0f));
        else
            Key(percent < 97 ? pick(MonkeyKeys) : pick(AllKeys()));
        Wait(_random.Range(0.0f, 0.3f));
    }
}

} // namespace kestrune::playtest
