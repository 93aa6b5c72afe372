#pragma once

#include "bake/common/Job.h"
#include "bake/sound/Clip.h"

namespace kestrune::bake::sound {

// For each source file, writes <kind>-<file>.png with every clip's waveform and spectrogram, and
// <kind>-<file>.txt with their lengths, peaks, loudness and offsets.
void WriteSoundSheets(const Job& job, std::string_view kind, const std::vector<Clip>& clips);

} // namespace kestrune::bake::sound
