/*
 * Looks a clip up by name and, at its first use, decodes its file, uploads the samples and keeps
 * the entry.
 */
#include "engine/sound/SoundLibrary.h"

#include "engine/data/Resources.h"
#include "platform/base/Log.h"

namespace kestrune {

SoundClip* SoundLibrary::Find(std::string_view name) {
    if (const auto found = _clips.find(name); found != _clips.end())
        return &found->second;

    const std::string file = FileOf(name);
    // A missing file leaves no entry, so the next call looks for it again.
    if (!Resources::HasFile(file))
        return nullptr;
    const auto wave = platform::Wave::Decode(Resources::ReadFile(file), file);
    // Without a mixer the buffer is 0, but the length is still needed for a voice to run out.
    const SoundClip clip{
        .name = std::string(name), .seconds = wave.Seconds(), .buffer = _mixer ? _mixer->Upload(wave) : 0};
    return &_clips.emplace(clip.name, clip).first->second;
}

SoundClip* SoundLibrary::FindOrComplain(std::string_view name) {
    if (name.empty())
        return nullptr;
    SoundClip* clip = Find(name);
    if (!clip)
        Log::Error(FileOf(name) + ": no such sound");
    return clip;
}

} // namespace kestrune
