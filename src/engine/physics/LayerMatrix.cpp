/*
 * Builds the symmetric table of touching layers from the config.
 */
#include "engine/physics/LayerMatrix.h"

#include "engine/data/Resources.h"

namespace kestrune {
namespace {

constexpr std::string_view ConfigName = "Config/Physics";

struct Config {
    OrderedMap<std::string, LayerSet> touches;

    void Describe(Fields& fields) { fields.Add("touches", touches); }
};

} // namespace

LayerMatrix::LayerMatrix() {
    const JsonReader reader(Resources::FileOf(ConfigName));
    for (const auto& [name, others] : Resources::Read<Config>(ConfigName).touches) {
        const auto layer = static_cast<size_t>(Layers::NumberOf(name, reader));
        _masks[layer] |= others.mask;
        // The mirrored half: if layer 2 lists layers 1 and 3, its mask is binary 1010, and masks 1
        // and 3 each gain bit 2.
        for (size_t other = 0; other < _masks.size(); ++other)
            _masks[other] |= (others.mask >> other & 1U) << layer;
    }
}

} // namespace kestrune
