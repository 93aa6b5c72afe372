#pragma once

#include "engine/Engine.h"
#include "engine/math/Random.h"
#include "engine/math/Vector2.h"
#include "platform/window/KeyCode.h"

namespace kestrune::playtest {

// The hands on the game: every gesture is the events that a real mouse, finger or key would send, spread
// over frames of 1/60 s. Points are in screen pixels from the bottom left.
class Player {
public:
    static constexpr float FrameTime = 1.0f / 60.0f;

    Player(Engine& engine, bool usesTouch, uint64_t seed);

    // From base-screen pixels; on a wider or taller screen the base screen lies in the middle.
    static Vector2 ToScreen(Vector2 basePoint);

    // Throws a Failure when the game logged an error.
    void RunFrame();
    void Wait(float seconds);

    void Hover(Vector2 point);
    void Tap(Vector2 point);
    void Hold(Vector2 point, float seconds);
    void Drag(Vector2 from, Vector2 to);
    // Spreads two fingers about the middle of the screen until their distance has grown by `factor`.
    void Pinch(float factor);
    void Wheel(float notches);
    void Key(KeyCode key);
    void Focus(bool hasFocus);
    void Resize(int width, int height);
    // What the window's close button sends; the game ends after this frame.
    void Quit();

    // Random gestures, from a sequence of their own, until the time is up or they have closed the game.
    void Monkey(float seconds);

private:
    enum class Phase { Down, Move, Up };

    void Point(Phase phase, Vector2 point);
    void Finger(int finger, Phase phase, Vector2 point);
    Vector2 RandomPoint();

    Engine& _engine;
    bool _usesTouch;
    RandomGenerator _random;
};

} // namespace kestrune::playtest
