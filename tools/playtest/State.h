#pragma once

#include "platform/base/Json.h"

#include <string>
#include <string_view>

namespace kestrune {
class Object;
}

// What a script can ask about the running game.
namespace kestrune::playtest::State {

// A plain key such as "scene", or one about a named thing such as "y:Letter_0". Fails for an unknown key.
Json Read(std::string_view key);

// Every plain key with its value.
Json Summary();

// `comparison` is one of == != < <= > >=. Texts can only be equal or not.
bool Holds(const Json& value, std::string_view comparison, std::string_view expected);

// The active object that a name, or a path such as "Options/Close", means; null when there is none.
Object* FindObject(std::string_view path);
// The same, but none is a Failure.
Object& RequireObject(std::string_view path);

} // namespace kestrune::playtest::State
