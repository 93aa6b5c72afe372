#pragma once

#include "engine/drawing/Atlas.h"

#include <vector>

namespace kestrune {

// A field that holds several pictures. In a file it is one entry or a list of entries, each a picture's name,
// a numbered run such as "flame_{0..3}" (which may count down), or either of them held, as in "flame_0*3".
struct PictureList : std::vector<const Picture*> {};

template <>
struct Codec<PictureList> {
    static void Read(const Json& json, PictureList& pictures, JsonReader& reader);
};

} // namespace kestrune
