/*
 * Runs a script line by line: the first word picks a method from a table, and that method takes
 * its arguments from the same Command. Gestures go to the player, readings to State and battle
 * verbs to Battle. Before an object is pressed by name, the hit test must show that a tap on its
 * collider's middle would land there, so nothing is pressed through a cover. Errors rise as a
 * Failure, to which RunFile adds the file, the line number and the line's text. `_line` is set
 * before each line runs, because a restart hands it on as the place to continue from.
 */
#include "playtest/Script.h"

#include "core/profile/UserProfile.h"
#include "core/types/TrapTypes.h"
#include "engine/controls/Controls.h"
#include "engine/controls/HitBox.h"
#include "engine/controls/ScrollArea.h"
#include "engine/data/OrderedMap.h"
#include "engine/drawing/Camera.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/system/Application.h"
#include "engine/system/Screen.h"
#include "platform/files/Files.h"
#include "playtest/Battle.h"
#include "playtest/State.h"
#include "ui/hud/bar/BuildButton.h"
#include "ui/transitions/SceneChange.h"
#include "ui/windows/loadout/LoadOutMenu.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace kestrune::playtest {
namespace {

// The test that Expect and Until share, taken from the next three words of the command. Fail
// reports the value kept by the latest Holds, so Holds has to be called first.
struct Condition {
    explicit Condition(Command& command)
        : key(command.Word()), comparison(command.Word()), expected(command.Word()) {}

    // Some keys change by being read (`soundPeak` starts again from silence), so each reading is judged once
    // and a failure shows the very value that was compared.
    bool Holds() {
        last = State::Read(key);
        return State::Holds(last, comparison, expected);
    }
    void Fail() const { throw Failure(fmt::format("{} is {}", key, last.Dump())); }

    // Members are initialized in the order they are declared here, whatever the constructor's list
    // says. These three must therefore stay in the order in which a script writes the words, or
    // `gold >= 100` would be taken apart wrongly.
    std::string key;
    std::string comparison;
    std::string expected;
    Json last;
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
        // Set before the line runs, since the verbs that restart the game read it while they run.
        _line = number;
        try {
            // The Command is built inside the try, so a Failure from taking the line apart is
            // reported with its place too. A line that leaves nothing to read is passed over.
            if (Command command(line); !command.IsAtEnd())
                Run(command);
        } catch (const Failure& failure) {
            throw Failure(fmt::format("{}:{}: {}: {}", path, number, line, failure.what()));
        }
    }
}

void Script::Run(Command& command) {
    // Built once, on the first call. The methods share one signature so that they fit in the
    // table, and those without arguments simply ignore the command.
    static const OrderedMap<std::string_view, void (Script::*)(Command&)> verbs{
        {"wait", &Script::Wait},
        {"hover", &Script::Hover},
        {"tap", &Script::Tap},
        {"hold", &Script::Hold},
        {"drag", &Script::Drag},
        {"pinch", &Script::Pinch},
        {"wheel", &Script::Wheel},
        {"key", &Script::Key},
        {"press", &Script::Press},
        {"focus", &Script::Focus},
        {"resize", &Script::Resize},
        {"monkey", &Script::Monkey},
        {"scene", &Script::Scene},
        {"expect", &Script::Expect},
        {"until", &Script::Until},
        {"state", &Script::PrintState},
        {"shot", &Script::Shot},
        {"battle", &Script::OpenBattle},
        {"build", &Script::Build},
        {"start", &Script::StartBattle},
        {"spawn", &Script::Spawn},
        {"buff", &Script::AddBuff},
        {"tile", &Script::TapTile},
        {"deck", &Script::Deck},
        {"mastery", &Script::Mastery},
        {"seen", &Script::Seen},
        {"restart", &Script::Restart},
        {"restart-if-quit", &Script::RestartIfQuit},
        {"consumable", &Script::Consumable},
        {"level", &Script::Level},
        {"arrive", &Script::Arrive},
        {"finish", &Script::Finish},
        {"home", &Script::Home},
        {"loadout", &Script::LoadOut},
        {"bring", &Script::Bring},
        {"press-if-shown", &Script::PressIfShown},
        {"train", &Script::Train},
    };
    // Taking the verb off the command here leaves just the arguments for the method.
    const auto* verb = verbs.Find(command.Word());
    if (!verb)
        throw Failure("unknown command");
    (this->**verb)(command);
    // This is checked after the verb has run, so a line with a surplus word has already had its
    // effect on the game when it fails.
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
    // The point gets its own statement because C++ leaves the order in which a call's arguments
    // are evaluated open, and the seconds could otherwise be read before the point.
    const Vector2 point = Player::ToScreen(command.Point());
    _player.Hold(point, command.Number());
}

void Script::Drag(Command& command) {
    // Read in a statement of its own for the same reason: the start must leave the command before
    // the end does.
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
    // `press Pause` taps and `press Pause 2` holds for two seconds; a hold of zero means a tap to
    // PressObject.
    const std::string name = command.Word();
    // With a time it is held that long, as a long press of the pause button is.
    PressObject(name, command.IsAtEnd() ? 0.0f : command.Number());
}

void Script::PressIfShown(Command& command) {
    // As a player taps a button only where it shows, such as a mastery step that the gems cover.
    const std::string name = command.Word();
    // An object that is absent, off the screen or covered is passed over without a failure. The
    // name has been read by then, so Run finds no words left over.
    if (State::FindObject(name) && IsPressable(name))
        PressObject(name, 0.0f);
}

void Script::PressObject(std::string_view name, float holdSeconds) {
    PressObject(State::RequireObject(name), holdSeconds);
}

// Aims at the middle of the first collider found for the object, and touches nothing until the
// collider, the view and the hit test have all been checked. IsPressable makes the same checks but
// answers false where this throws, so the two have to change together.
void Script::PressObject(const Object& object, float holdSeconds) {
    const HitBox* const box = object.GetInChildren<HitBox>();
    if (!box || !Camera::Interface())
        throw Failure("it cannot be pressed");
    const Vector2 point = Camera::Interface()->WorldToScreen(box->WorldCenter());
    if (!Camera::Interface()->View().Contains(box->WorldCenter()))
        throw Failure("it is off the screen");
    const Object* const taker = Controls::ObjectAt(point);
    // Compared with the collider's owner and not with `object`, as the collider may sit on a
    // child.
    if (taker != &box->Owner())
        throw Failure(fmt::format("{} would take the press", taker ? taker->Path() : "nothing"));
    if (holdSeconds <= 0.0f)
        _player.Tap(point);
    else
        _player.Hold(point, holdSeconds);
}

void Script::Bring(Command& command) {
    if (!BringIntoView(command.Word()))
        throw Failure("dragging does not bring it where a tap reaches it");
}

// Each round measures how far the object is from the middle and drags the opposite way. On a
// screen 1000 wide, an object at x 900 is 400 off, more than the 300 allowed; the step is clamped
// from -400 to -350, so the drag runs from 500 to 150. If the view follows the drag exactly, the
// object lands at 550 and the next round stops.
bool Script::BringIntoView(const std::string& name) {
    const Vector2 screen{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    const Vector2 middle = screen * 0.5f;
    // Towards the middle of the screen, where no bar or drawer of the map covers it; the map stops at its
    // edges, so what lies by an edge is as far in as it gets.
    constexpr float Margin = 0.3f;
    // A drag starts in the middle, so with this share it ends between 0.15 and 0.85 of the screen
    // and stays clear of the borders.
    constexpr float Reach = 0.35f;
    constexpr int MaxDrags = 12;
    constexpr float Settle = 0.5f;
    // Finds the object anew at each call, so an object that goes away between drags ends in a
    // Failure and not in a stale pointer.
    const auto position = [&] {
        const HitBox* const box = State::RequireObject(name).GetInChildren<HitBox>();
        if (!box || !Camera::Interface())
            throw Failure("it has no collider to bring into view");
        return Camera::Interface()->WorldToScreen(box->WorldCenter());
    };
    for (int drag = 0; drag < MaxDrags; ++drag) {
        const Vector2 at = position();
        const Vector2 off = at - middle;
        if (std::abs(off.x) < screen.x * Margin && std::abs(off.y) < screen.y * Margin)
            break;
        const Vector2 step{std::clamp(-off.x, -screen.x * Reach, screen.x * Reach),
                           std::clamp(-off.y, -screen.y * Reach, screen.y * Reach)};
        _player.Drag(middle, middle + step);
        _player.Wait(Settle);
        // Less than a pixel of movement means that the view has stopped, and further drags would
        // change nothing.
        if ((position() - at).Length() < 1.0f)
            break;
    }
    // Being near the middle is not required: an object that stopped by an edge still counts if a
    // tap reaches it.
    return IsPressable(name);
}

namespace {

// A place on the screen where the wheel reaches that list: one of its items that a tap would reach.
std::optional<Vector2> WheelPlace(const Object& object, const ScrollArea& list) {
    // Tries the object's own collider, then its children depth first, and takes the first place
    // that serves. Whatever takes the tap there need not be this object; it is enough that it
    // belongs to the same list.
    if (const HitBox* const box = object.Get<HitBox>(); box && Camera::Interface()) {
        const Vector2 at = Camera::Interface()->WorldToScreen(box->WorldCenter());
        const Object* const taker = Controls::ObjectAt(at);
        if (Camera::Interface()->View().Contains(box->WorldCenter()) && taker &&
            taker->GetInParents<ScrollArea>() == &list)
            return at;
    }
    for (const Object* const child : object.Children()) {
        if (const std::optional<Vector2> place = WheelPlace(*child, list))
            return place;
    }
    return std::nullopt;
}

} // namespace

// Every turn looks up the item, its list and a place for the pointer again, since scrolling moves
// them all. Running out of turns is not reported here: Train and LoadOut press the item straight
// afterwards, and PressObject fails if it still cannot be reached.
void Script::WheelIntoView(const std::string& name) {
    constexpr float Settle = 0.3f;
    constexpr int MaxTurns = 24;
    // As a player scrolls a list: the wheel over one of its items that shows.
    for (int turn = 0; turn < MaxTurns && !IsPressable(name); ++turn) {
        const Object* const found = State::FindObject(name);
        const HitBox* const box = found ? found->GetInChildren<HitBox>() : nullptr;
        const ScrollArea* const list = found ? found->GetInParents<ScrollArea>() : nullptr;
        if (!box || !list || !Camera::Interface())
            throw Failure(fmt::format("there is no {} in a list, or it is still locked", name));
        const std::optional<Vector2> place = WheelPlace(list->Owner(), *list);
        if (!place)
            throw Failure("no part of its list shows");
        // Just the sign counts. With the item at y 100 and the pointer at y 300 the distance is
        // -200, which turns the wheel by -1; zero or more turns it by 1.
        const float below = Camera::Interface()->WorldToScreen(box->WorldCenter()).y - place->y;
        _player.Hover(*place);
        _player.Wheel(below < 0.0f ? -1.0f : 1.0f);
        _player.Wait(Settle);
    }
}

// Presses its way up to the wanted mastery level. A trap already at or above that level needs no
// press, so the line can be repeated, but the window must be open even then.
void Script::Train(Command& command) {
    const std::optional<TrapType> trap = ParseEnum<TrapType>(command.Word());
    if (!trap || *trap == TrapType::Count)
        throw Failure("no such trap");
    // The fraction is cut off, so 3.7 asks for level 3.
    const int target = static_cast<int>(command.Number());
    if (!UserProfile::Instance || !State::FindObject("UpgradeWindow"))
        throw Failure("the mastery window is not open");
    UserUpgradeProfile& mastery = *UserProfile::Instance->UpgradeProfile();
    if (mastery.GetRealUpgradeLevel(*trap) >= target)
        return;
    constexpr float BetweenTaps = 0.3f;
    const std::string cell = fmt::format("Cell_{}", EnumName(*trap));
    WheelIntoView(cell);
    PressObject(cell, 0.0f);
    _player.Wait(BetweenTaps);
    // The level is read from the profile again after every press. A press that leaves it unchanged
    // ends in a Failure, so the loop cannot go on forever.
    while (mastery.GetRealUpgradeLevel(*trap) < target) {
        const int before = mastery.GetRealUpgradeLevel(*trap);
        PressObject("Plus", 0.0f);
        _player.Wait(BetweenTaps);
        if (mastery.GetRealUpgradeLevel(*trap) == before)
            throw Failure(
                fmt::format("mastery stays at level {}: the gems do not cover the next step", before));
    }
}

// The words may mix traps with at most one consumable, in any order; the traps are pressed in the
// order given.
void Script::LoadOut(Command& command) {
    std::vector<TrapType> traps;
    std::optional<ConsumableTrapType> consumable;
    // All words are read and checked before the first tap, so a misspelt name fails while the
    // window is still untouched.
    while (!command.IsAtEnd()) {
        const std::string word = command.Word();
        if (const std::optional<TrapType> trap = ParseEnum<TrapType>(word); trap && *trap != TrapType::Count)
            traps.push_back(*trap);
        else if (const std::optional<ConsumableTrapType> kind = ParseEnum<ConsumableTrapType>(word);
                 kind && *kind != ConsumableTrapType::Count && !consumable)
            consumable = *kind;
        else
            throw Failure(fmt::format("\"{}\" is no trap or consumable, or a second consumable", word));
    }
    constexpr float Settle = 0.8f;
    constexpr float BetweenTaps = 0.3f;
    // The window opens by itself while the deck has room; otherwise its tab opens it.
    if (!State::FindObject("LoadOutMenu")) {
        PressObject("LoadOutWidget", 0.0f);
        _player.Wait(Settle);
    }
    const LoadOutMenu* const menu = State::RequireObject("LoadOutMenu").Get<LoadOutMenu>();
    if (!menu)
        throw Failure("the load-out window is not open");
    PressObject("Reset", 0.0f);
    _player.Wait(BetweenTaps);
    for (const TrapType trap : traps) {
        const std::string cell = fmt::format("LoadOutTrap_{}", EnumName(trap));
        WheelIntoView(cell);
        PressObject(cell, 0.0f);
        _player.Wait(BetweenTaps);
    }
    // Without a consumable on the line, its column is not touched.
    if (consumable) {
        const auto& column = menu->ConsumableButtons();
        const auto wanted = std::ranges::find_if(
            column, [&](const auto& button) { return button->ConsumableType() == *consumable; });
        if (wanted == column.end())
            throw Failure(fmt::format("the load-out offers no {}", EnumName(*consumable)));
        // The place in the column is what the cursor is compared with: with the wanted button at 3
        // and the cursor at 1, Down is pressed until the cursor reads 3.
        const int target = static_cast<int>(wanted - column.begin());
        for (int steps = 0; menu->ConsumableCursor() != target; ++steps) {
            // A cursor that never arrives must not loop forever. With five buttons, six presses
            // are made before this gives up.
            if (steps > std::ssize(column))
                throw Failure("the consumable column does not move");
            // By the window's own arrows: a name alone would find the first of several.
            const Object* const arrow = menu->Owner().Find(
                menu->ConsumableCursor() < target ? "Panel/Consumables/Down" : "Panel/Consumables/Up");
            if (!arrow)
                throw Failure("the load-out has no arrows in its consumable column");
            PressObject(*arrow, 0.0f);
            _player.Wait(Settle);
        }
    }
    PressObject("Done", 0.0f);
    _player.Wait(Settle);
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

// Judges a single reading of the present state and runs no frame; Until is the one that waits.
void Script::Expect(Command& command) {
    if (Condition condition(command); !condition.Holds())
        condition.Fail();
}

// Takes the condition, the seconds and then the optional answers. The condition is judged before
// any frame runs, so one that holds already costs no time, and once more after the last pass, even
// if the deadline went by during it.
void Script::Until(Command& command) {
    Condition condition(command);
    const double deadline = Time::RealNow() + double{command.Number()};
    // `answering OBJECT...`: whatever of these shows up on the way, a box's button or a page that a tap
    // closes, is pressed as a player would press it once it has settled.
    std::vector<std::string> answers;
    if (!command.IsAtEnd()) {
        if (command.Word() != "answering")
            throw Failure("only \"answering OBJECT...\" may follow the seconds");
        while (!command.IsAtEnd())
            answers.push_back(command.Word());
        if (answers.empty())
            throw Failure("answering what?");
    }
    constexpr float Settle = 0.6f;
    bool holds = condition.Holds();
    // The deadline is looked at just between passes, and a pass that answers something waits twice
    // for 0.6 s, so the whole can run over by more than a second.
    for (; !holds && Time::RealNow() < deadline; holds = condition.Holds()) {
        _player.RunFrame();
        // The order of the names is their priority. One is answered per pass; then the condition
        // is read again and the search starts from the first name.
        for (const std::string& answer : answers) {
            if (!State::FindObject(answer) || !IsAnswerable(answer))
                continue;
            _player.Wait(Settle);
            // Asked again after the wait, since the object may have moved, been covered or gone,
            // and the tap must go to where it is now.
            if (const std::optional<Vector2> point = IsAnswerable(answer))
                _player.Tap(*point);
            _player.Wait(Settle);
            break;
        }
    }
    if (!holds)
        condition.Fail();
}

std::optional<Vector2> Script::IsAnswerable(std::string_view name) const {
    // A page or box answers a tap anywhere on itself, so a tap that reaches any part of it will do.
    const Object* const object = State::FindObject(name);
    const HitBox* const box = object ? object->GetInChildren<HitBox>() : nullptr;
    if (!box || !Camera::Interface() || !Camera::Interface()->View().Contains(box->WorldCenter()))
        return std::nullopt;
    const Vector2 point = Camera::Interface()->WorldToScreen(box->WorldCenter());
    // Climbs from whatever takes the tap through its parents. A label inside a box may take the
    // tap and the box still counts, whereas IsPressable accepts nothing but the collider's own
    // object.
    for (const Object* taker = Controls::ObjectAt(point); taker; taker = taker->Parent())
        if (taker == object)
            return point;
    return std::nullopt;
}

// Looks at the present moment and never throws for a missing object. When nothing takes the tap,
// the null from the hit test cannot equal the owner's address, so the answer is false.
bool Script::IsPressable(std::string_view name) const {
    const Object* const object = State::FindObject(name);
    const HitBox* const box = object ? object->GetInChildren<HitBox>() : nullptr;
    if (!box || !Camera::Interface() || !Camera::Interface()->View().Contains(box->WorldCenter()))
        return false;
    return Controls::ObjectAt(Camera::Interface()->WorldToScreen(box->WorldCenter())) == &box->Owner();
}

void Script::PrintState(Command&) {
    fmt::print("{}\n", State::Summary().Dump());
}

void Script::Shot(Command& command) {
    _takeShot(command.Word());
}

// The battle verbs hand over the same command, so Run's check for surplus words holds for them as
// well.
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

void Script::Finish(Command&) {
    Battle::Finish(_player);
}

void Script::Seen(Command&) {
    Battle::Seen(_player);
}

// Run looks for surplus words only after the verb, by which time the restart would have been
// called, so this verb looks first.
void Script::Restart(Command& command) {
    if (!command.IsAtEnd())
        throw Failure("too many arguments");
    _restart(_line);
}

// Without a request to quit this does nothing and the script simply goes on.
void Script::RestartIfQuit(Command&) {
    if (Application::IsQuitRequested())
        _restart(_line);
}

} // namespace kestrune::playtest
