#pragma once

#include "engine/data/Codec.h"

#include <string>
#include <string_view>

namespace kestrune {

// A field that names a sound effect, or is empty for none. The clip is checked and read with the file.
struct SoundName {
    std::string name;

    operator std::string_view() const { return name; }
};

template <>
struct Codec<SoundName> {
    static void Read(const Json& json, SoundName& value, JsonReader& reader);
};

} // namespace kestrune
