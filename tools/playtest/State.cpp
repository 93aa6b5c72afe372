/*
 * Turns text keys into values read from the running game and judges such values against words from
 * a script. Keys live in two tables, one for plain keys and one for keys that carry a name after a
 * colon; Read searches both, while Summary walks the plain table alone. Objects are found by path,
 * and a reader that needs one throws a Failure when it is absent or inactive.
 */
#include "playtest/State.h"

#include "engine/controls/Controls.h"
#include "engine/data/OrderedMap.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/Sprite.h"
#include "engine/math/Math.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/sound/MixMeter.h"
#include "engine/sound/Sound.h"
#include "engine/system/Screen.h"
#include "engine/text/TextMesh.h"
#include "playtest/Battle.h"
#include "playtest/Command.h"

#include <fmt/core.h>

namespace kestrune::playtest::State {
namespace {

// The component may sit on a child, so the path can name a whole button to read its label. A
// missing object fails earlier, in RequireObject, with its own message.
template <class T>
T& RequireComponent(std::string_view path) {
    T* const component = RequireObject(path).GetInChildren<T>();
    if (!component)
        throw Failure(fmt::format("\"{}\" has nothing that this key could read", path));
    return *component;
}

// In base-screen pixels, for an object of the interface.
Vector2 PixelPosition(std::string_view path) {
    // World positions count from the middle of the screen, hence the half screen added: an object
    // at (0, 0) reads as half the base width and height.
    return RequireObject(path).WorldPosition() * PixelsPerUnit +
           Vector2{Screen::BaseWidth, Screen::BaseHeight} * 0.5f;
}

// The name of what a tap on an object of the interface would reach, "nothing" when nothing would.
Json Taker(std::string_view path) {
    // This is the object's own position, not its collider's middle, which Script's presses aim at.
    const Vector2 place = RequireObject(path).WorldPosition();
    if (!Camera::Interface())
        throw Failure("there is no interface to tap");
    const Object* const taker = Controls::ObjectAt(Camera::Interface()->WorldToScreen(place));
    return Json(taker ? std::string(taker->Name()) : std::string("nothing"));
}

const OrderedMap<std::string_view, Json (*)()> PlainKeys{
    {"scene", [] { return Json(World::SceneName()); }},
    {"time", [] { return Json(static_cast<float>(Time::UnscaledNow())); }},
    {"timeScale", [] { return Json(Time::Scale()); }},
    {"objects", [] { return Json(static_cast<int>(World::ObjectCount())); }},
    {"soundPeak", [] { return Json(Sound::Meter().TakePeak()); }},
    {"music", [] { return Json(std::string(Sound::PlayingMusic())); }},
    {"gold", [] { return Battle::Read("gold"); }},
    {"life", [] { return Battle::Read("life"); }},
    {"wave", [] { return Battle::Read("wave"); }},
    {"enemies", [] { return Battle::Read("enemies"); }},
    {"outcome", [] { return Battle::Read("outcome"); }},
    {"exp", [] { return Battle::Read("exp"); }},
    {"gems", [] { return Battle::Read("gems"); }},
    {"level", [] { return Battle::Read("level"); }},
    {"tutorial", [] { return Battle::Read("tutorial"); }},
};

const OrderedMap<std::string_view, Json (*)(std::string_view)> NamedKeys{
    {"played", [](std::string_view clip) { return Json(Sound::PlayCount(clip)); }},
    {"active", [](std::string_view path) { return Json(FindObject(path) != nullptr); }},
    {"x", [](std::string_view path) { return Json(PixelPosition(path).x); }},
    {"y", [](std::string_view path) { return Json(PixelPosition(path).y); }},
    {"alpha", [](std::string_view path) { return Json(RequireComponent<Sprite>(path).Alpha()); }},
    {"text", [](std::string_view path) { return Json(RequireComponent<TextMesh>(path).Text()); }},
    {"taker", Taker},
};

} // namespace

Json Read(std::string_view key) {
    // `text:Panel/Title` splits into the reader `text` and the path `Panel/Title`; later colons
    // stay in the name. Without a colon the whole key is looked up, and the test for npos then
    // refuses a bare `text`.
    const size_t colon = key.find(':');
    if (const auto* read = PlainKeys.Find(key))
        return (*read)();
    if (const auto* read = NamedKeys.Find(key.substr(0, colon)); read && colon != std::string_view::npos)
        return (*read)(key.substr(colon + 1));
    throw Failure(fmt::format("unknown key \"{}\"", key));
}

Json Summary() {
    Json summary;
    // Every plain key is really read, so a summary also takes `soundPeak` and starts it again from
    // silence.
    for (const auto& [key, read] : PlainKeys)
        summary.Set(key, read());
    return summary;
}

bool Holds(const Json& value, std::string_view comparison, std::string_view expected) {
    const std::string text = value.AsString() ? *value.AsString() : value.Dump();
    if (comparison == "==" || comparison == "!=") {
        // Numbers compare by value, so 5 equals `5.0`; anything else compares as text, so a label
        // `5` does not.
        const bool isEqual = value.IsNumber() ? value.Number() == ToNumber(expected) : text == expected;
        return isEqual == (comparison == "==");
    }
    // Ordering turns both sides into numbers, which lets a label that reads `120` be compared with
    // 200.
    const double difference = ToNumber(text) - ToNumber(expected);
    if (comparison == "<" || comparison == "<=")
        return difference < 0.0 || (difference == 0.0 && comparison == "<=");
    if (comparison == ">" || comparison == ">=")
        return difference > 0.0 || (difference == 0.0 && comparison == ">=");
    throw Failure(fmt::format("unknown comparison \"{}\"", comparison));
}

// Splits at the last slash and finds the part before it by recursion: `A/B/C` is C below B below
// A, with every step active.
Object* FindObject(std::string_view path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string_view::npos)
        return World::Find(path);
    const Object* const scope = FindObject(path.substr(0, slash));
    Object* const object = scope ? scope->FindDescendant(path.substr(slash + 1)) : nullptr;
    // If the descendant found is inactive the answer is null; no other one of that name is sought.
    return object && object->IsActive() ? object : nullptr;
}

Object& RequireObject(std::string_view path) {
    Object* const object = FindObject(path);
    if (!object)
        throw Failure(fmt::format("there is no active object \"{}\"", path));
    return *object;
}

} // namespace kestrune::playtest::State
