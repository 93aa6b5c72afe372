/*
 * Loads the layer numbers when the service is made, then turns names read from files into numbers
 * and masks.
 */
#include "engine/scene/Layers.h"

#include "engine/data/Resources.h"

#include <fmt/core.h>

namespace kestrune {
namespace {

constexpr std::string_view ConfigName = "Config/Layers";

} // namespace

Layers::Layers() : _numbers(Resources::Read<OrderedMap<std::string, int>>(ConfigName)) {
    for (const auto& [name, number] : _numbers) {
        // The codec below shifts 1U by this number, which is undefined outside 0 to 31.
        if (number < 0 || number >= Count)
            throw DataError(fmt::format("{}: {}: layers are 0 to 31", Resources::FileOf(ConfigName), name));
    }
}

int Layers::NumberOf(const std::string& name, const JsonReader& reader) {
    const int* number = Get()._numbers.Find(name);
    if (!number)
        reader.FailUnknown("layer", name);
    return *number;
}

void Codec<LayerSet>::Read(const Json& json, LayerSet& layers, JsonReader& reader) {
    // The list replaces the mask the field had: layers 0 and 3 give 1 | 8 = 9, and a repeated name
    // changes nothing.
    layers.mask = 0;
    for (const Json& name : reader.Items(json))
        layers.mask |= 1U << Layers::NumberOf(reader.String(name), reader);
}

} // namespace kestrune
