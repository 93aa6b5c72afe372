/*
 * Tests two kinds of battle alert: icons at the edge of the view that point to events outside it,
 * and the health bar that appears over an object when it is hit. The notification tests call the
 * update themselves with a time of their choice, so an alert can expire without the battle moving
 * on. The health bar tests step the game and measure how long the bar stays up under hits, pauses,
 * a held key and a forced show.
 */
#include "battle/BattleScene.h"
#include "engine/drawing/Atlas.h"
#include "engine/drawing/Sprite.h"
#include "engine/scene/Template.h"
#include "support/TestPlayer.h"
#include "ui/hud/alerts/NotificationManager.h"
#include "ui/hud/alerts/ObjectHPBar.h"

namespace kestrune {
namespace {

// One unit, late enough that the battle stays quiet.

class Notifications : public BattleScene {
protected:
    // Opens the stage without starting a wave, so that a test can also look at the time before the
    // battle.
    Notifications() {
        OpenStage(Room, LateWave);
        alerts = NotificationManager::Instance.Get();
    }

    void StartBattle() { manager->NextWave(); }

    // As the display does each frame, with the camera at the origin.
    void Update(float later = 0.0f) { alerts->UpdateNotifications(manager->PlayingTime() + later, {}); }

    // The index is the number that AddNotification returned.
    const NotificationInfo& Info(int index) const { return alerts->Notifications().at(index); }
    Object& Icon(int index) const { return Info(index).LinkedIcon->Owner(); }
    float PointerTurn(int index) const { return Icon(index).Find("Pointer")->LocalRotation(); }

    // Counts only messages that match in both text and type, so an ordinary message with the same
    // words is left out.
    int WarningCount(std::string_view text) const {
        return static_cast<int>(std::ranges::count_if(hud->Messages(), [&](const auto& message) {
            return message.text == text && message.type == GameUIManager::MessageType::Warning;
        }));
    }

    NotificationManager* alerts = nullptr;
};

TEST_F(Notifications, NoneIsMadeBeforeTheBattleStarts) {
    ASSERT_NE(alerts, nullptr);
    EXPECT_EQ(alerts->AddNotification({3.0f, 0.0f}, NotificationType::DoorAttack, 3.0f), -1);
    // A caller may have kept the -1 and pass it on later, so extending it must not create an
    // entry.
    alerts->ExtendNotification(-1, 3.0f);
    EXPECT_TRUE(alerts->Notifications().empty());
}

TEST_F(Notifications, PointAtTheEdgeTowardsTheEventWithOneWarningAtATime) {
    StartBattle();
    // The view reaches 0.85 to the side and 0.75 up and down. A point at exactly 0.85 already
    // counts as outside, while (0.84, 0.74) is inside and needs no icon. The one at -2 has its
    // icon held at the lower edge, -0.75.
    const int right = alerts->AddNotification({0.85f, 0.0f}, NotificationType::Dwarf, 1.3f);
    const int below = alerts->AddNotification({0.0f, -2.0f}, NotificationType::Dwarf, 1.3f);
    const int seen = alerts->AddNotification({0.84f, 0.74f}, NotificationType::DoorAttack, 3.0f);
    Update();

    // The bounds of the view are exclusive.
    EXPECT_TRUE(Icon(right).IsActiveSelf());
    EXPECT_FLOAT_EQ(Icon(right).LocalPosition().x, 0.85f);
    // A turn of 0 points down and 90 points right.
    EXPECT_FLOAT_EQ(PointerTurn(right), 90.0f);
    EXPECT_EQ(Icon(below).LocalPosition(), (Vector2{0.0f, -0.75f}));
    EXPECT_FLOAT_EQ(PointerTurn(below), 0.0f);
    EXPECT_EQ(Icon(right).Find("Pointer")->Get<Sprite>()->GetPicture(), Atlas::Find("notification_yellow"));
    EXPECT_FALSE(Icon(seen).IsActiveSelf());
    // Two dwarf alerts are out of view, but they share one warning, and the next update adds no
    // other.
    EXPECT_EQ(WarningCount("@UI_DwarfAttack"), 1);

    Update();
    EXPECT_EQ(WarningCount("@UI_DwarfAttack"), 1);
}

TEST_F(Notifications, AnExpiredOneHidesAndComesBackWithAFreshFadeWhenExtended) {
    StartBattle();
    // Far off, so that no camera sees it.
    const int door = alerts->AddNotification({-30.0f, 0.0f}, NotificationType::DoorAttack, 3.0f);
    Update();
    EXPECT_EQ(WarningCount("@UI_UnderAttack"), 1);
    // Long enough for the icon to fade in almost fully.
    StepFor(0.3f);
    Update();
    const Sprite& pointer = *Icon(door).Find("Pointer")->Get<Sprite>();
    EXPECT_GT(pointer.Alpha(), 0.9f);

    // Only the time handed to the update moves ahead, 3.5 seconds against a life of 3. The
    // battle's own clock stands still, and the extension takes its start from that clock.
    Update(3.5f);
    EXPECT_FALSE(Icon(door).IsActiveSelf());
    alerts->ExtendNotification(door, 3.0f);
    EXPECT_FLOAT_EQ(Info(door).Time, manager->PlayingTime());
    Update();
    EXPECT_TRUE(Icon(door).IsActiveSelf());
    // Coming back starts the fade from nothing, although the pointer was almost opaque before it
    // expired.
    EXPECT_EQ(pointer.Alpha(), 0.0f);

    alerts->RemoveNotification(door);
    // Removing the same number twice must do no harm.
    alerts->RemoveNotification(door);
    EXPECT_TRUE(alerts->Notifications().empty());
}

TEST_F(Notifications, AWaveAlertSaysNothingButStillStartsTheCooldown) {
    StartBattle();
    // The order matters: the silent wave alert is added first and starts the cooldown, which then
    // holds back the dwarf's warning.
    alerts->AddNotification({0.0f, 3.0f}, NotificationType::WaveBegin, 5.0f);
    alerts->AddNotification({0.0f, -3.0f}, NotificationType::Dwarf, 5.0f);
    Update();
    EXPECT_EQ(WarningCount("@UI_DwarfAttack"), 0);
}

// The bar as a barricade holds it, with the battle running.
class HealthBar : public BattleScene {
protected:
    HealthBar() {
        OpenStage(Room, LateWave);
        bar = Template::Load("Prefab/UI/ObjectHPBar").Instantiate().Get<ObjectHPBar>();
        // Gives the bar its first frame, so that the tests begin with one that has settled and is
        // hidden.
        Step();
    }
    ~HealthBar() override { Time::SetScale(1.0f); }

    // Only sends the key event; the bar reacts in the frames that the test steps afterwards.
    void HoldAlt(bool isHeld) {
        game->Send({.kind = isHeld ? platform::EventKind::KeyDown : platform::EventKind::KeyUp,
                    .key = KeyCode::LeftAlt});
    }
    float Alpha() const { return bar->Owner().Find("Bar")->Get<Sprite>()->Alpha(); }

    Ref<ObjectHPBar> bar;
};

TEST_F(HealthBar, StaysASecondOfGameTimeAfterTheLastHitThenFades) {
    EXPECT_FALSE(bar->IsShown());
    // Four hits half a second apart span two seconds, so the bar lasts only if each hit starts its
    // second again.
    for (int hit = 0; hit < 4; ++hit) {
        bar->Show();
        StepFor(0.5f);
        EXPECT_TRUE(bar->IsShown());
        EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    }
    // This makes 0.9 seconds since the last hit, with the bar still up; 0.3 more makes 1.2, and it
    // is gone.
    StepFor(0.4f);
    EXPECT_TRUE(bar->IsShown());
    StepFor(0.3f);
    EXPECT_FALSE(bar->IsShown());
}

TEST_F(HealthBar, AShowBeforeItsFirstFrameIsKept) {
    // A new barricade asks for its bar in the frame that made it.
    ObjectHPBar& fresh = *Template::Load("Prefab/UI/ObjectHPBar").Instantiate().Get<ObjectHPBar>();
    // No frame runs between making the bar and this call, so its first frame must not hide it
    // again.
    fresh.Show();
    StepFor(0.2f);
    EXPECT_TRUE(fresh.IsShown());
}

TEST_F(HealthBar, APauseKeepsABarThatIsUp) {
    bar->Show();
    StepFor(0.3f);
    Time::SetScale(0.0f);
    StepFor(5.0f);
    EXPECT_TRUE(bar->IsShown());
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    Time::SetScale(1.0f);
    // With the 0.3 seconds before the pause, 1.3 seconds of game time have now passed; the five
    // paused ones do not count.
    StepFor(1.0f);
    EXPECT_FALSE(bar->IsShown());
}

TEST_F(HealthBar, LeftAltShowsABarThatWasNeverHitUntilReleased) {
    HoldAlt(true);
    StepFor(0.3f);
    EXPECT_TRUE(bar->IsShown());
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    // Three seconds is well past the one that a hit would give, so it is the held key that keeps
    // the bar up.
    StepFor(3.0f);
    EXPECT_TRUE(bar->IsShown());
    HoldAlt(false);
    StepFor(0.3f);
    EXPECT_FALSE(bar->IsShown());
}

TEST_F(HealthBar, AlwaysShowKeepsEvenAFadedBarUpAndOpaque) {
    bar->Show();
    StepFor(2.0f);
    ASSERT_FALSE(bar->IsShown());
    bar->SetAlwaysShow(true);
    StepFor(3.0f);
    EXPECT_TRUE(bar->IsShown());
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    // The fill is a sprite of its own, so it has to come back from the fade as well.
    const Sprite& fill = *bar->Owner().Find("Bar/Fill")->Get<Sprite>();
    EXPECT_EQ(fill.GetColor(), Color::White);
}

} // namespace
} // namespace kestrune
