/*
 * Sends raw platform events to the engine and checks what Input shows frame by frame. Events wait
 * in a queue, and a frame takes only as many as it can show without hiding a press or a release,
 * so several quick events spread over the frames that follow. Mouse and first finger both drive
 * the same pointer and button.
 */
#include "engine/input/Input.h"

#include "support/TestEngine.h"

#include <gmock/gmock.h>

namespace kestrune {
namespace {

using enum platform::EventKind;

TEST(Input, ShowsAQuickClickOverTwoFramesEachAtItsOwnPlace) {
    TestEngine engine;
    engine->Send({.kind = MouseDown, .x = 10.0f, .y = 20.0f});
    engine->Send({.kind = MouseUp, .x = 30.0f, .y = 40.0f});
    engine->Send({.kind = MouseMove, .x = 50.0f, .y = 60.0f});

    // The release waits for the next frame, and the move behind it waits as well, which keeps each
    // position with its own event.
    engine.RunFrames();
    EXPECT_TRUE(Input::IsButtonDown() && Input::IsButtonHeld() && Input::IsAnyKeyDown());
    EXPECT_FALSE(Input::IsButtonUp() || Input::IsButtonHeld(MouseButton::Right));
    EXPECT_EQ(Input::PointerPosition(), (Vector2{10.0f, 20.0f}));
    engine.RunFrames();
    EXPECT_TRUE(Input::IsButtonUp());
    EXPECT_FALSE(Input::IsButtonDown() || Input::IsButtonHeld());
    EXPECT_EQ(Input::PointerPosition(), (Vector2{30.0f, 40.0f}));
    engine.RunFrames();
    EXPECT_FALSE(Input::IsButtonUp());
}

TEST(Input, SeesEveryQuickKeyPressWithItsModifier) {
    TestEngine engine;
    engine->Send({.kind = KeyDown, .key = KeyCode::LeftShift});
    for (int press = 0; press < 3; ++press) {
        engine->Send({.kind = KeyDown, .key = KeyCode::P});
        engine->Send({.kind = KeyUp, .key = KeyCode::P});
    }
    engine->Send({.kind = KeyUp, .key = KeyCode::LeftShift});

    int presses = 0;
    for (int frame = 0; frame < 10; ++frame) {
        engine.RunFrames();
        // Shift has to count as held in each frame that shows a press, although its release was
        // sent before the first frame ran. Ten frames leave room for all three presses and
        // releases.
        presses += Input::IsKeyDown(KeyCode::P) && Input::IsShiftHeld();
    }
    EXPECT_EQ(presses, 3);
    EXPECT_FALSE(Input::IsKeyHeld(KeyCode::P) || Input::IsShiftHeld());
}

TEST(Input, KeepsTwoQuickTapsApart) {
    TestEngine engine;
    for (const int finger : {1, 2}) {
        engine->Send({.kind = TouchDown, .finger = finger});
        engine->Send({.kind = TouchUp, .finger = finger});
    }
    // An ended touch stays listed for one frame, and the second finger's press waits until that
    // frame is over.
    for (const TouchPhase phase :
         {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended}) {
        engine.RunFrames();
        ASSERT_EQ(Input::Touches().size(), 1U);
        EXPECT_EQ(Input::Touches()[0].phase, phase);
        EXPECT_EQ(Input::IsButtonDown(), phase == TouchPhase::Began);
        EXPECT_EQ(Input::IsButtonUp(), phase == TouchPhase::Ended);
    }
    engine.RunFrames();
    EXPECT_TRUE(Input::Touches().empty());
}

TEST(Input, MakesOnlyTheFirstFingerThePointer) {
    TestEngine engine;
    engine->Send({.kind = TouchDown, .x = 10.0f, .finger = 1});
    engine->Send({.kind = TouchDown, .x = 100.0f, .finger = 2});
    engine.RunFrames();
    engine->Send({.kind = TouchMove, .x = 110.0f, .finger = 2});
    engine->Send({.kind = TouchUp, .x = 125.0f, .finger = 2});
    engine.RunFrames();

    ASSERT_EQ(Input::Touches().size(), 2U);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Resting);
    // A move and the release of the same finger share a frame, and their ways add up: from 100
    // over 110 to 125 is 25.
    EXPECT_EQ(Input::Touches()[1].movement.x, 25.0f);
    EXPECT_EQ(Input::PointerPosition().x, 10.0f);
    // The second finger's release must not let go of the button, which belongs to the first.
    EXPECT_TRUE(Input::IsButtonHeld());
}

TEST(Input, LetsGoOfEverythingWithoutATapWhenTheFocusIsLost) {
    TestEngine engine;
    engine->Send({.kind = KeyDown, .key = KeyCode::LeftAlt});
    engine->Send({.kind = TouchDown});
    engine->Send({.kind = FocusLost});
    engine->Send({.kind = TouchUp});
    engine.RunFrames();
    // The press is still shown for one frame before the loss of focus takes effect.
    EXPECT_TRUE(Input::IsLeftAltHeld() && Input::IsButtonHeld());
    engine.RunFrames();
    // The button is let go without IsButtonUp, which tells a cancelled touch from a finished tap.
    // The late TouchUp changes nothing.
    EXPECT_FALSE(Input::IsLeftAltHeld() || Input::IsButtonHeld() || Input::IsButtonUp());
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Canceled);
    engine.RunFrames();
    EXPECT_TRUE(Input::Touches().empty());
    EXPECT_FALSE(Input::IsButtonUp());
}

TEST(KeyCode, IsStoredAsItsNumberAndAStrangerIsHarmless) {
    TestEngine engine;
    using enum KeyCode;
    const std::vector keys{W,         Up,  Down,  Right,  Left, Digit0, Digit9,
                           BackQuote, Tab, Space, Escape, F10,  Insert};
    // Keys are stored by number, so changing an enumerator's value would give stored keys another
    // meaning.
    EXPECT_EQ(ToJson(keys), "[119,273,274,275,276,48,57,96,9,32,27,291,277]");

    std::vector<KeyCode> read;
    FromJson("[291, -4, 99999]", read, "keys", Strictness::Lenient);
    EXPECT_EQ(read[0], F10);
    // Numbers that belong to no key can be read and asked about, and count as not pressed.
    EXPECT_FALSE(Input::IsKeyDown(read[1]) || Input::IsKeyHeld(read[2]));
    for (const KeyCode key : AllKeys())
        EXPECT_EQ(ParseKeyName(KeyName(key)), key);
}

} // namespace
} // namespace kestrune
