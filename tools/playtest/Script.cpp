#include "playtest/Script.h"

#include "engine/controls/Controls.h"
#include "engine/controls/HitBox.h"
#include "engine/data/OrderedMap.h"
#include "engine/drawing/Camera.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "platform/files/Files.h"
#include "playtest/Battle.h"
#include "playtest/State.h"
#include "ui/transitions/SceneChange.h"

#include <fmt/core.h>

#include <sstream>

namespace kestrune::playtest {
namespace {

struct Condition {
    explicit Condition(Command& command)
        : key(command.Word()), comparison(command.Word()), expected(command.Word()) {}

    bool Holds() const { return State::Holds(State::Read(key), comparison, expected); }
    void Require() const {
        if (!Holds())
            throw Failure(fmt::format("{} is {}", key, State::Read(key).Dump()));
    }

    std::string key;
    std::string comparison;
    std::string expected;
};

} // namespace

void Script::RunFile(const std::string& path, int lastDone) {
    const std::optional<std::string> text = platform::Files::Read(path);
    if (!text)
        throw Failure(path + ": the script cannot be read");
    std::istringstream lines(*text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (number <= lastDone)
            continue;
        _line = number;
        try {
            if (Command command(line); !command.IsAtEnd())
                Run(command);
        } catch (const Failure& failure) {
            throw Failure(fmt::format("{}:{}: {}: {}", path, number, line, failure.what()));
        }
    }
}

void Script::Run(Command& command) {
    static const OrderedMap<std::string_view, void (Script::*)(Command&)> verbs{
        {"wait", &Script::Wait},       {"hover", &Script::Hover},
        {"tap", &Script::Tap},         {"hold", &Script::Hold},
        {"drag", &Script::Drag},       {"pinch", &Script::Pinch},
        {"wheel", &Script::Wheel},     {"key", &Script::Key},
        {"press", &Script::Press},     {"focus", &Script::Focus},
        {"resize", &Script::Resize},   {"monkey", &Script::Monkey},
        {"scene", &Script::Scene},     {"expect", &Script::Expect},
        {"until", &Script::Until},     {"state", &Script::PrintState},
        {"shot", &Script::Shot},       {"battle", &Script::OpenBattle},
        {"build", &Script::Build},     {"start", &Script::StartBattle},
        {"spawn", &Script::Spawn},     {"buff", &Script::AddBuff},
        {"tile", &Script::TapTile},    {"deck", &Script::Deck},
        {"mastery", &Script::Mastery}, {"seen", &Script::Seen},
        {"restart", &Script::Restart}, {"consumable", &Script::Consumable},
        {"level", &Script::Level},     {"arrive", &Script::Arrive},
    };
    const auto* verb = verbs.Find(command.Word());
    if (!verb)
        throw Failure("unknown command");
    (this->**verb)(command);
    if (!command.IsAtEnd())
        throw Failure("too many arguments");
}

void Script::Wait(Command& command) {
    _player.Wait(command.Number());
}

void Script::Hover(Command& command) {
    _player.Hover(Player::ToScreen(command.Point()));
}

void Script::Tap(Command& command) {
    _player.Tap(Player::ToScreen(command.Point()));
}

void Script::Hold(Command& command) {
    const Vector2 point = Player::ToScreen(command.Point());
    _player.Hold(point, command.Number());
}

void Script::Drag(Command& command) {
    const Vector2 from = Player::ToScreen(command.Point());
    _player.Drag(from, Player::ToScreen(command.Point()));
}

void Script::Pinch(Command& command) {
    _player.Pinch(command.Number());
}

void Script::Wheel(Command& command) {
    _player.Wheel(command.Number());
}

void Script::Key(Command& command) {
    const std::optional<KeyCode> key = ParseKeyName(command.Word());
    if (!key)
        throw Failure("unknown key");
    _player.Key(*key);
}

void Script::Press(Command& command) {
    const HitBox* const box = State::RequireObject(command.Word()).GetInChildren<HitBox>();
    if (!box || !Camera::Interface())
        throw Failure("it cannot be pressed");
    const Vector2 point = Camera::Interface()->WorldToScreen(box->WorldCenter());
    if (!Camera::Interface()->View().Contains(box->WorldCenter()))
        throw Failure("it is off the screen");
    const Object* const taker = Controls::ObjectAt(point);
    if (taker != &box->Owner())
        throw Failure(fmt::format("{} would take the press", taker ? taker->Path() : "nothing"));
    // With a time it is held that long, as a long press of the pause button is.
    if (command.IsAtEnd())
        _player.Tap(point);
    else
        _player.Hold(point, command.Number());
}

void Script::Focus(Command& command) {
    const std::string change = command.Word();
    if (change != "lost" && change != "gained")
        throw Failure("the focus is \"lost\" or \"gained\"");
    _player.Focus(change == "gained");
}

void Script::Resize(Command& command) {
    const Size size = ToSize(command.Word());
    _player.Resize(size.width, size.height);
}

void Script::Monkey(Command& command) {
    _player.Monkey(command.Number());
}

void Script::Scene(Command& command) {
    SceneChange::ClearSceneState();
    World::LoadScene(command.Word());
    _player.RunFrame();
}

void Script::Expect(Command& command) {
    Condition(command).Require();
}

void Script::Until(Command& command) {
    const Condition condition(command);
    const double deadline = Time::RealNow() + double{command.Number()};
    while (!condition.Holds() && Time::RealNow() < deadline)
        _player.RunFrame();
    condition.Require();
}

void Script::PrintState(Command&) {
    fmt::print("{}\n", State::Summary().Dump());
}

void Script::Shot(Command& command) {
    _takeShot(command.Word());
}

void Script::OpenBattle(Command& command) {
    Battle::Open(command, _player);
}

void Script::Build(Command& command) {
    Battle::Build(command, _player);
}

void Script::Spawn(Command& command) {
    Battle::Spawn(command, _player);
}

void Script::AddBuff(Command& command) {
    Battle::AddBuff(command, _player);
}

void Script::StartBattle(Command&) {
    Battle::Start(_player);
}

void Script::TapTile(Command& command) {
    Battle::TapTile(command, _player);
}

void Script::Deck(Command& command) {
    Battle::Deck(command, _player);
}

void Script::Mastery(Command& command) {
    Battle::Mastery(command, _player);
}

void Script::Level(Command& command) {
    Battle::Level(command, _player);
}

void Script::Consumable(Command& command) {
    Battle::Consumable(command, _player);
}

void Script::Arrive(Command& command) {
    Battle::Arrive(command, _player);
}

void Script::Seen(Command&) {
    Battle::Seen(_player);
}

void Script::Restart(Command& command) {
    if (!command.IsAtEnd())
        throw Failure("too many arguments");
    _restart(_line);
}

} // namespace kestrune::playtest
