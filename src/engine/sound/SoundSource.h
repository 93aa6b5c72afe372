#pragma once

#include "engine/scene/Component.h"
#include "engine/sound/Sound.h"
#include "engine/sound/SoundName.h"

namespace kestrune {

// A sound effect that a template chooses and code sets off.
class SoundSource : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Add("clip", _clip);
        fields.Add("volume", _volume);
        fields.Add("pitch", _pitch);
    }

    // Plays the clip once, to its end, whatever becomes of the object.
    void Play() const { Sound::Play(_clip, _volume, _pitch); }

private:
    SoundName _clip;
    float _volume = 1.0f;
    float _pitch = 1.0f;
};

} // namespace kestrune
