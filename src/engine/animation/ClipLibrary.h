#pragma once

#include "engine/Service.h"
#include "engine/animation/AnimationClip.h"
#include "engine/data/NameMap.h"

#include <span>
#include <string_view>
#include <vector>

namespace kestrune {

// The clips of one figure, machine or family of effects: a JSON resource such as "Animation/Knight" that maps
// each clip's name to its description. Libraries and clips stay where they are while the engine runs.
class ClipLibrary {
public:
    // Read at the first request and kept. Throws a DataError that names the file and the clip.
    static const ClipLibrary& Load(std::string_view name);

    // Null for an unknown name.
    const AnimationClip* Find(std::string_view name) const;
    // In the order of the file; never empty.
    std::span<const AnimationClip> Clips() const { return _clips; }

private:
    explicit ClipLibrary(std::string_view name);

    std::vector<AnimationClip> _clips;
};

// Owns the libraries that have been read.
class ClipLibraries : public Service<ClipLibraries> {
    friend class ClipLibrary;

    NameMap<ClipLibrary> _loaded;
};

// A field that names a library's resource, or is null.
template <>
struct Codec<const ClipLibrary*> {
    static void Read(const Json& json, const ClipLibrary*& value, JsonReader& reader);
};

} // namespace kestrune
