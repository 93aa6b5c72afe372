// Stand-in bodies, to be replaced.
#include "battle/waves/WaveData.h"

namespace kestrune {

void SpawnData::Describe(Fields&) {}
void WaveData::Describe(Fields&) {}
void WaveData::GenerateRouteCache() {}
float WaveData::WaveLength() const {
    return 0.0f;
}
void StageWaveData::Describe(Fields&) {}
void StageWaveData::GenerateRouteCache() {}
StageWaveData StageWaveData::Parse(std::string_view, const std::string&) {
    return {};
}

} // namespace kestrune
