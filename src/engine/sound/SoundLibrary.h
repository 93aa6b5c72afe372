#pragma once

#include "engine/data/NameMap.h"
#include "platform/audio/Mixer.h"

#include <string>
#include <string_view>

namespace kestrune {

struct SoundClip {
    std::string name;
    float seconds = 0.0f;
    platform::Mixer::Buffer buffer = 0;
    int playCount = 0;
};

// The WAV files of one asset folder, each read at its first use and kept until it is forgotten. They are read
// without a mixer too, so that a broken file shows with every output.
class SoundLibrary {
public:
    SoundLibrary(std::string folder, platform::Mixer* mixer) : _folder(std::move(folder)), _mixer(mixer) {}

    // Null when there is no such file; throws a DataError for a broken one.
    SoundClip* Find(std::string_view name);
    // The same, but logs an error for an unknown name that is not empty.
    SoundClip* FindOrComplain(std::string_view name);

    std::string FileOf(std::string_view name) const { return _folder + "/" + std::string(name) + ".wav"; }

    // Lets go of every clip that is not needed, with its samples in the mixer; the next Find reads it again.
    template <class IsNeeded>
    void ForgetUnless(IsNeeded isNeeded) {
        std::erase_if(_clips, [&](const auto& entry) {
            if (isNeeded(entry.second))
                return false;
            if (_mixer)
                _mixer->Discard(entry.second.buffer);
            return true;
        });
    }

private:
    std::string _folder;
    platform::Mixer* _mixer;
    NameMap<SoundClip> _clips;
};

} // namespace kestrune
