/*
 * Reads a sound name, null as empty, and preloads its clip so that an unknown one fails here.
 */
#include "engine/sound/SoundName.h"

#include "engine/sound/Sound.h"

namespace kestrune {

void Codec<SoundName>::Read(const Json& json, SoundName& value, JsonReader& reader) {
    value.name = json.IsNull() ? std::string() : reader.String(json);
    if (!value.name.empty() && !Sound::Preload(value.name))
        reader.FailUnknown("sound", value.name);
}

} // namespace kestrune
