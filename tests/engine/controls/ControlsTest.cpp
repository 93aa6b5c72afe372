/*
 * Plays a mouse and a finger against buttons, toggles, lists, scrollbars and progress bars built
 * from JSON, and checks what they report. Show builds the controls under one Panel whose Listener
 * turns each handler call into a word, and Heard hands those words out and empties the record. A
 * check therefore covers what happened since the one before it, and the order of steps within a
 * test matters. Boxes are measured in pixels but positions in world units, 100 pixels to a unit.
 */
#include "engine/controls/Controls.h"

#include "engine/controls/HitBox.h"
#include "engine/controls/Hoverable.h"
#include "engine/controls/ProgressBar.h"
#include "engine/controls/ScrollArea.h"
#include "engine/controls/Scrollbar.h"
#include "engine/controls/Toggle.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/ClippedSprite.h"
#include "engine/drawing/SlicedSprite.h"
#include "engine/scene/Time.h"
#include "support/TestPlayer.h"

#include <gmock/gmock.h>

namespace kestrune {
namespace {

constexpr float Tolerance = 1e-3f;

// Writes down what the controls tell it.
struct Listener : Component {
    void Describe(Fields& fields) override {
        fields.AddHandler<&Listener::Down>("Down", *this);
        fields.AddHandler<&Listener::Up>("Up", *this);
        fields.AddHandler<&Listener::Click>("Click", *this);
        fields.AddHandler<&Listener::Hover>("Hover", *this);
        fields.AddHandler<&Listener::Switch>("Switch", *this);
    }
    void Down() { heard += "down "; }
    void Up() { heard += "up "; }
    void Click() { heard += "click "; }
    void Hover(Hoverable& item) { heard += item.IsOver() ? "over " : "out "; }
    void Switch(Toggle& toggle) { heard += toggle.IsOn() ? "on " : "off "; }

    std::string heard;
};

const std::string Button = R"({"name": "Button", "components": {"HitBox": {"size": [40, 20]},
    "UpDownButton": {"onDown": "#Panel:Down", "onUp": "#Panel:Up", "onClick": "#Panel:Click", "down": "Down"}},
    "children": [{"name": "Down"}]})";

class ControlsTest : public testing::Test {
protected:
    ControlsTest() {
        // The kind has to be registered before Show loads JSON that names it.
        ComponentKinds::Get().Add<Listener>("Listener");
        engine.Make(R"({"name": "Camera", "components": {"Camera": {}}})");
    }

    // Takes the child objects as JSON text, separated by commas, and runs the engine before a test
    // touches them.
    void Show(const std::string& children) {
        panel = &engine.Make(R"({"name": "Panel", "layer": "Interface", "components": {"Listener": {}},
                                 "children": [)" +
                             children + "]}");
        engine.RunFrames();
    }
    // Finds inactive objects too, which lets a test switch one back on. The name must exist, as
    // the result is dereferenced.
    Object& Named(std::string_view name) const { return *panel->FindDescendant(name); }
    // Can empty the record although it is const, since constness does not reach through the panel
    // pointer.
    std::string Heard() const { return std::exchange(panel->Get<Listener>()->heard, ""); }
    // Takes world units and converts them to the screen point that the hit test wants; an empty
    // name means that nothing was hit.
    static std::string NameAt(Vector2 point, uint32_t layers = Controls::InterfaceLayers()) {
        const Object* hit = Controls::ObjectAt(Camera::Interface()->WorldToScreen(point), layers);
        return hit ? hit->Name() : "";
    }

    // Builds a view 1 unit long over 5 units of content, so Rows can move from 0 to 4. The track
    // is 120 pixels long and the thumb 20, which leaves the thumb 100 pixels, or 1 unit, to
    // travel.
    ScrollArea& ShowList() {
        Show(R"({"name": "List", "components": {"HitBox": {"size": [100, 200]}, "ScrollArea":
                    {"content": "Rows", "scrollbar": "Bar", "visibleLength": 1, "contentLength": 5}},
                 "children": [
                    {"name": "Rows", "children": [)" +
             Button + R"(]},
                    {"name": "Bar", "position": [1, 0], "components": {
                        "HitBox": {"size": [10, 120], "center": [0, -50]},
                        "Scrollbar": {"axis": "Vertical", "thumb": "Thumb", "onThumbClick": "#Panel:Click"}},
                     "children": [{"name": "Thumb", "components": {"HitBox": {"size": [10, 20]}}}]}]})");
        return *Named("List").Get<ScrollArea>();
    }
    float Scrolled() const { return Named("Rows").LocalPosition().y; }

    // Declared before the two players, which are built with a reference to it.
    TestEngine engine;
    TestPlayer mouse{engine};
    TestPlayer finger{engine, PointerKind::Finger};
    Object* panel = nullptr;
};

TEST_F(ControlsTest, AClickNeedsDownAndUpOnTheSameControl) {
    Show(Button);
    for (TestPlayer* player : {&mouse, &finger}) {
        player->Press({});
        EXPECT_TRUE(Named("Down").IsActive());
        player->Release();
        EXPECT_FALSE(Named("Down").IsActive());
        EXPECT_EQ(Heard(), "down up click ");
        // The box reaches 0.2 to each side, so a release at x = 1 lets the button go without a
        // click.
        player->Drag({}, {1.0f, 0.0f});
        EXPECT_EQ(Heard(), "down up ");
        player->Drag({1.0f, 0.0f}, {});
        EXPECT_EQ(Heard(), "");
    }
}

TEST_F(ControlsTest, AnInterruptedPressGetsItsUpButNoClick) {
    Show(Button);
    mouse.Press({});
    engine->Send({.kind = platform::EventKind::FocusLost});
    mouse.Release();
    EXPECT_EQ(Heard(), "down up ");

    mouse.Press({});
    Named("Button").SetActive(false);
    mouse.Release();
    EXPECT_EQ(Heard(), "down up ");

    Named("Button").SetActive(true);
    mouse.Press({});
    // A destroyed button no longer sends its up, unlike one that was only switched off.
    Named("Button").Destroy();
    engine.RunFrames();
    mouse.Release();
    EXPECT_EQ(Heard(), "down ");
}

TEST_F(ControlsTest, TheNearestBoxTakesThePressEvenWhenUnseen) {
    Show(R"({"name": "Cover", "position": [0, 0, -1], "components": {"HitBox": {},
             "SlicedSprite": {"sprite": "white", "size": [480, 270], "color": [0, 0, 0, 0]}}},)" +
         Button);
    // The cover is fully transparent but nearer by its z of -1, so the tap meant for the button
    // ends on it.
    mouse.Tap(Named("Button"));
    EXPECT_EQ(Heard(), "");

    // At equal depth the button, which was made later, wins where both lie.
    Named("Cover").SetLocalZ(0.0f);
    EXPECT_EQ(NameAt({}), "Button");
    EXPECT_EQ(NameAt({2.0f, 1.0f}), "Cover");
    EXPECT_EQ(NameAt({}, 1U), "");
    // A hit box without a size follows its sprite: at 100 pixels it reaches 0.5 units and no
    // longer covers x = 2.
    Named("Cover").Get<SlicedSprite>()->SetSize({100.0f, 100.0f});
    EXPECT_EQ(NameAt({2.0f, 1.0f}), "");
    // The first pair is the centre and the second the size, so 200 and 100 pixels put a small box
    // right around the point 2, 1.
    HitBox::AddTo(Named("Cover"), {200.0f, 100.0f}, {10.0f, 10.0f});
    EXPECT_EQ(NameAt({2.0f, 1.0f}), "Cover");
}

TEST_F(ControlsTest, HitBoxesFollowTurnScaleAndMasks) {
    Show(R"({"name": "Window", "components": {"Mask": {"size": [200, 60]}}, "children": [)" + Button + "]}");
    // Scaled to 80 x 20 pixels and turned upright, the box reaches 0.1 sideways and 0.4 up and
    // down. So x = 0.15 misses it, while y = 0.35 is inside it but beyond the mask's 0.3.
    Named("Button").SetLocalRotation(90.0f);
    Named("Button").SetLocalScale({2.0f, 1.0f});
    EXPECT_EQ(NameAt({0.0f, 0.25f}), "Button");
    EXPECT_EQ(NameAt({0.15f, 0.0f}), "");
    EXPECT_EQ(NameAt({0.0f, 0.35f}), "");
    Named("Button").SetLocalScale(0.0f);
    EXPECT_EQ(NameAt({}), "");
}

TEST_F(ControlsTest, HoverComesInPairs) {
    Show(
        R"({"name": "Item", "components": {"HitBox": {"size": [20, 20]}, "Hoverable": {"onHover": "..:Hover"}}})");
    finger.Tap(Vector2{});
    engine.RunFrames();
    EXPECT_EQ(Heard(), "over out ");

    // Destroying the item has to come last, because each round begins by looking it up. That same
    // start switches it back on after the round that turned it off.
    const std::function<void()> endings[] = {
        [&] {
            mouse.MoveTo({1.0f, 0.0f});
        },
        [&] { engine->Send({.kind = platform::EventKind::MouseLeave}); },
        [&] { Named("Item").SetActive(false); },
        [&] { Named("Item").Destroy(); },
    };
    for (const auto& end : endings) {
        Named("Item").SetActive(true);
        mouse.MoveTo({});
        engine.RunFrames(2);
        end();
        engine.RunFrames(2);
        EXPECT_EQ(Heard(), "over out ");
    }
}

// The listener reads the toggle's state inside the handler, so the words show that the state has
// already changed by then. SetOn switches the two child objects as well, but calls no handler.
TEST_F(ControlsTest, AToggleFlipsBeforeItsHandlerAndIsSilentWhenSet) {
    Show(R"({"name": "Box", "children": [{"name": "On"}, {"name": "Off"}], "components": {
        "HitBox": {"size": [20, 20]}, "Toggle": {"on": "On", "off": "Off", "onToggle": "..:Switch"}}})");
    EXPECT_FALSE(Named("On").IsActive());
    mouse.Tap(Named("Box"));
    mouse.Tap(Named("Box"));
    Named("Box").Get<Toggle>()->SetOn(true);
    EXPECT_EQ(Heard(), "on off ");
    EXPECT_TRUE(Named("On").IsActive());
    EXPECT_FALSE(Named("Off").IsActive());
}

TEST_F(ControlsTest, ADragScrollsInsteadOfClickingAndGlidesWhilePaused) {
    ShowList();
    Time::SetScale(0.0f);
    // A drag of 2 pixels still counts as a click and leaves the list where it is.
    finger.Drag({}, {0.0f, 0.02f});
    EXPECT_EQ(Heard(), "down up click ");
    EXPECT_EQ(Scrolled(), 0.0f);

    // The button moves with the finger and so is still under it.
    finger.Drag({}, {0.0f, 0.6f});
    EXPECT_EQ(Heard(), "down up ");
    const float released = Scrolled();
    EXPECT_NEAR(released, 0.6f, 0.1f);
    engine.RunFor(2.0f);
    const float settled = Scrolled();
    EXPECT_GT(settled, released + 0.2f);
    // The glide has to have ended by now, so one more run must not move the list at all.
    engine.RunFrames();
    EXPECT_EQ(Scrolled(), settled);
}

TEST_F(ControlsTest, AListFollowsTheWheelWithinItsContent) {
    ScrollArea& list = ShowList();
    mouse.MoveTo({});
    mouse.TurnWheel(1.0f);
    EXPECT_EQ(Scrolled(), 0.0f);
    mouse.TurnWheel(-100.0f);
    // The end is 5 - 1 = 4 however far the wheel turns, and there the thumb has gone its full 1
    // unit down.
    EXPECT_EQ(Scrolled(), 4.0f);
    EXPECT_EQ(Named("Thumb").LocalPosition().y, -1.0f);

    Named("Button").SetLocalPosition({0.0f, -2.0f});
    panel->SetActive(false);
    // The button's lower edge lies at 2.1, half its 20 pixels below 2, so the list is pulled back
    // from 4 to 2.1 - 1 = 1.1. This has to work while the panel is inactive.
    list.SetContentLength(list.MeasureContent());
    EXPECT_NEAR(Scrolled(), 1.1f, Tolerance);
}

TEST_F(ControlsTest, AScrollbarFollowsItsThumbAndItsTrack) {
    ShowList();
    // The thumb is taken 0.08 below its middle and keeps that offset: 0.25 of its 1 unit of travel
    // moves the list by 0.25 * 4 = 1. The sideways part does not count.
    mouse.Drag({1.0f, -0.08f}, {1.3f, -0.33f});
    EXPECT_NEAR(Scrolled(), 1.0f, Tolerance);
    EXPECT_EQ(Heard(), "click ");
    // A press on the track brings the thumb's middle to it: 0.75 * 4 = 3.
    mouse.Tap(Vector2{1.0f, -0.75f});
    EXPECT_NEAR(Scrolled(), 3.0f, Tolerance);
    // Setting the value from code does not move the list.
    Named("Bar").Get<Scrollbar>()->SetValue(0.0f);
    EXPECT_NEAR(Scrolled(), 3.0f, Tolerance);
}

TEST_F(ControlsTest, AProgressBarShortensEachKindOfSpriteFromItsFullLength) {
    Show(R"({"name": "A", "components": {"Sprite": {"scale": [8, 2]}, "ProgressBar": {"bar": "."}}},
            {"name": "B", "components": {"SlicedSprite": {"size": [80, 6]}, "ProgressBar": {"bar": "."}}},
            {"name": "C", "components": {"ClippedSprite": {}, "ProgressBar": {"bar": ".", "axis": "Vertical"}}})");
    // The order matters: the full length has to come back after a value that shortened the bar to
    // nothing, which a bar scaling its current length could not do. NAN counts as empty.
    for (const auto& [value, fill] :
         {std::pair{0.25f, 0.25f}, {NAN, 0.0f}, {INFINITY, 1.0f}, {-1.0f, 0.0f}}) {
        for (ProgressBar* bar : World::FindAll<ProgressBar>())
            bar->SetValue(value);
        EXPECT_EQ(Named("A").Get<Sprite>()->Scale(), (Vector2{8.0f * fill, 2.0f}));
        EXPECT_EQ(Named("B").Get<SlicedSprite>()->Size(), (Vector2{80.0f * fill, 6.0f}));
        EXPECT_EQ(Named("C").Get<ClippedSprite>()->Clip(), (Rect{0.0f, 0.0f, 1.0f, fill}));
    }
}

} // namespace
} // namespace kestrune
