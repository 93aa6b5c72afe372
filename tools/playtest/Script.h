#pragma once

#include "playtest/Command.h"
#include "playtest/Player.h"

#include <functional>
#include <optional>
#include <string>

namespace kestrune {
class Object;
}

namespace kestrune::playtest {

// Carries out a script's commands on the running game. docs/PLAYTEST.md lists them.
class Script {
public:
    // `takeShot` writes a picture of the screen to the file it is given; `restart` ends the game and starts
    // it again, and goes on with the line after the one it is given.
    Script(Player& player, std::function<void(const std::string&)> takeShot, std::function<void(int)> restart)
        : _player(player), _takeShot(std::move(takeShot)), _restart(std::move(restart)) {}

    // Runs the lines after `lastDone`. Throws a Failure that names the file and the line.
    void RunFile(const std::string& path, int lastDone = 0);

private:
    void Run(Command& command);

    void Wait(Command& command);
    void Hover(Command& command);
    void Tap(Command& command);
    void Hold(Command& command);
    void Drag(Command& command);
    void Pinch(Command& command);
    void Wheel(Command& command);
    void Key(Command& command);
    void Press(Command& command);
    void PressIfShown(Command& command);
    void Train(Command& command);
    // Turns the wheel over a window's list until that item can be tapped.
    void WheelIntoView(const std::string& name);
    // Taps the interface object, or holds it that long; fails if something else would take the tap.
    void PressObject(std::string_view name, float holdSeconds);
    void PressObject(const Object& object, float holdSeconds);
    void LoadOut(Command& command);
    void Bring(Command& command);
    // Drags the view until the interface object lies towards the middle of the screen or the view stops;
    // answers whether a tap reaches it then.
    bool BringIntoView(const std::string& name);
    // Where a tap would reach one of the stage map's buttons now, if anywhere.
    std::optional<Vector2> PressableStageButton() const;
    // Whether a tap on the object's middle would reach it now.
    bool IsPressable(std::string_view name) const;
    // Where a tap reaches the object or any part of it, if anywhere: the middle of its first collider.
    std::optional<Vector2> IsAnswerable(std::string_view name) const;
    void Focus(Command& command);
    void Resize(Command& command);
    void Monkey(Command& command);
    void Scene(Command& command);
    void Expect(Command& command);
    void Until(Command& command);
    void PrintState(Command& command);
    void Shot(Command& command);
    void OpenBattle(Command& command);
    void Build(Command& command);
    void Spawn(Command& command);
    void AddBuff(Command& command);
    void StartBattle(Command& command);
    void TapTile(Command& command);
    void Deck(Command& command);
    void Mastery(Command& command);
    void Consumable(Command& command);
    void Level(Command& command);
    void Seen(Command& command);
    void Arrive(Command& command);
    void Finish(Command& command);
    // Backs out of wherever the game is, as a player who wants the stage map would.
    void Home(Command& command);
    void Restart(Command& command);
    // As a player who closed the game starts it again.
    void RestartIfQuit(Command& command);

    Player& _player;
    std::function<void(const std::string&)> _takeShot;
    std::function<void(int)> _restart;
    int _line = 0;
};

} // namespace kestrune::playtest
