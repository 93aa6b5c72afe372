#pragma once

#include "engine/data/Codec.h"
#include "platform/window/KeyCode.h"

namespace kestrune {

// A key is stored as its plain number. A number that is no key is kept, and never goes down.
template <>
struct Codec<KeyCode> {
    static void Read(const Json& json, KeyCode& key, JsonReader& reader) {
        int number = static_cast<int>(key);
        Codec<int>::Read(json, number, reader);
        key = static_cast<KeyCode>(number);
    }

    static Json Write(KeyCode key) { return Json(static_cast<int>(key)); }
};

} // namespace kestrune
