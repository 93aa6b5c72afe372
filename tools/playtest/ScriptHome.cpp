#include "engine/controls/Controls.h"
#include "engine/controls/HitBox.h"
#include "engine/drawing/Camera.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/system/Application.h"
#include "engine/system/Screen.h"
#include "playtest/Script.h"
#include "playtest/State.h"
#include "scenes/stage/StageButton.h"
#include "scenes/stage/StageManager.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace kestrune::playtest {
namespace {

using namespace std::string_view_literals;

// What a player taps to put a box, page or window away, first to last. On the stage map a box's right button
// is its "no" (stay in the game, decline the offer); in a battle its left one is the "yes" that leaves the
// battle or skips the tutorial.
constexpr std::array MapAnswers{
    "MessageBox/RightButton"sv, "MessageBox/CenterButton"sv, "LevelupBox/Window/Close"sv,
    "CloudSaveWindow/Close"sv,  "CloudImportWindow/Close"sv, "TutorialWindow"sv,
};
constexpr std::array BattleAnswers{
    "GameOverMenu/Done/Face"sv,  "GameOverMenu/Leave"sv,      "MessageBox/LeftButton"sv,
    "MessageBox/CenterButton"sv, "LevelupBox/Window/Close"sv, "PauseMenu/Exit"sv,
    "TutorialWindow"sv,
};
constexpr std::array Transitions{"SceneTransition"sv, "LoadingTransition"sv};
// The scenes that a tap anywhere moves on: the splash and the title to the map, the credits to the title.
constexpr std::array TappedScenes{"Splash"sv, "Title"sv, "Credits"sv};
constexpr std::string_view MapScene = "Stage";
constexpr std::string_view BattleScene = "GamePlay";
constexpr std::string_view PauseButton = "Pause";
// Longer than the hold that opens the pause menu.
constexpr float PauseMenuHold = 0.8f;
// Where the title takes its tap, below its logo, in base pixels.
constexpr Vector2 TitleTap{240.0f, 60.0f};

// Time for what a tap opens or closes to settle before the next look.
constexpr float Settle = 0.6f;
constexpr float TransitionStep = 0.2f;

bool IsInTransition() {
    for (const std::string_view name : Transitions)
        if (State::FindObject(name))
            return true;
    return false;
}

StageManager* Map() {
    const std::vector<StageManager*> maps = World::FindAll<StageManager>();
    return maps.empty() ? nullptr : maps.front();
}

} // namespace

std::optional<Vector2> Script::PressableStageButton() const {
    StageManager* const map = Map();
    if (!map || map->IsMapBlocked() || !Camera::Interface())
        return std::nullopt;
    for (const Ref<StageButton>& button : map->StageButtons()) {
        const HitBox* const box = button ? button->Owner().GetInChildren<HitBox>() : nullptr;
        if (!box || !Camera::Interface()->View().Contains(box->WorldCenter()))
            continue;
        const Vector2 point = Camera::Interface()->WorldToScreen(box->WorldCenter());
        if (Controls::ObjectAt(point) == &box->Owner())
            return point;
    }
    return std::nullopt;
}

void Script::Home(Command& command) {
    const float seconds = command.Number();
    const double deadline = Time::RealNow() + double{seconds};
    // The fallbacks on the map take turns, so that a quit box that the back key opens is answered between
    // them.
    int fallbacks = 0;
    while (Time::RealNow() < deadline) {
        // The player closed the game on the way: they start it again, and this line goes on from its splash.
        if (Application::IsQuitRequested())
            _restart(_line - 1);
        if (IsInTransition()) {
            _player.Wait(TransitionStep);
            continue;
        }
        const std::string_view scene = World::SceneName();
        if (scene == MapScene && PressableStageButton())
            return;
        const auto answer = [&](const auto& answers) {
            for (const std::string_view name : answers) {
                if (const std::optional<Vector2> point = IsAnswerable(name)) {
                    _player.Tap(*point);
                    return true;
                }
            }
            return false;
        };
        if (std::ranges::find(TappedScenes, scene) != TappedScenes.end())
            _player.Tap(Player::ToScreen(TitleTap));
        else if (scene == MapScene && !answer(MapAnswers)) {
            // Nothing to answer: a window that the back key closes, or the map dragged away from its buttons.
            if (fallbacks++ % 2 == 0)
                _player.Key(KeyCode::Escape);
            else if (State::FindObject(fmt::format("StageButton_{}", StageManager::FirstStageID)))
                BringIntoView(fmt::format("StageButton_{}", StageManager::FirstStageID));
        } else if (scene == BattleScene && !answer(BattleAnswers)) {
            // The back key closes what lies over the battle; once it runs, a long press on the pause button
            // opens the menu that leaves it, where the back key only pauses.
            if (fallbacks++ % 2 == 0 || !IsPressable(PauseButton))
                _player.Key(KeyCode::Escape);
            else
                PressObject(PauseButton, PauseMenuHold);
        }
        _player.Wait(Settle);
    }
    throw Failure(fmt::format("the stage map is not back after {} s: {}", seconds, State::Summary().Dump()));
}

} // namespace kestrune::playtest
