/*
 * Reads a library of clips from a JSON resource and keeps each loaded library in ClipLibraries, so
 * that a name is read only once. Fields of type `const ClipLibrary*` get theirs through the Codec,
 * which calls Load.
 */
#include "engine/animation/ClipLibrary.h"

#include "engine/data/Resources.h"

#include <algorithm>

namespace kestrune {

ClipLibrary::ClipLibrary(std::string_view name) {
    JsonReader reader(Resources::FileOf(name));
    const Json file = Resources::ReadJson(name);
    for (const auto& [clipName, description] : reader.Members(file)) {
        const JsonReader::Step step(reader, clipName);
        AnimationClip& clip = _clips.emplace_back();
        clip.name = clipName;
        Codec<AnimationClip>::Read(description, clip, reader);
        // Follows the reading of all fields, as loopFrom and the events are measured against the
        // number of frames.
        clip.Check(reader);
    }
    if (_clips.empty())
        reader.Fail("needs at least one clip");
}

const ClipLibrary& ClipLibrary::Load(std::string_view name) {
    NameMap<ClipLibrary>& loaded = ClipLibraries::Get()._loaded;
    const auto found = loaded.find(name);
    // The library is built before it is entered, so a constructor that throws leaves no entry
    // behind.
    return found != loaded.end() ? found->second : loaded.emplace(name, ClipLibrary(name)).first->second;
}

const AnimationClip* ClipLibrary::Find(std::string_view name) const {
    const auto found = std::ranges::find(_clips, name, &AnimationClip::name);
    return found == _clips.end() ? nullptr : &*found;
}

void Codec<const ClipLibrary*>::Read(const Json& json, const ClipLibrary*& value, JsonReader& reader) {
    // A JSON null leaves the pointer null, which Animator treats as having no clips.
    value = nullptr;
    if (json.IsNull())
        return;
    const std::string& name = reader.String(json);
    if (!Resources::Has(name))
        reader.FailUnknown("clip library", name);
    value = &ClipLibrary::Load(name);
}

} // namespace kestrune
