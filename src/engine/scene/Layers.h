#pragma once

#include "engine/Service.h"
#include "engine/data/Codec.h"
#include "engine/data/OrderedMap.h"

#include <cstdint>
#include <string>

namespace kestrune {

// The names that files use for the 32 layers, from "Config/Layers". Cameras choose by layer what they draw,
// physics what touches and what a query sees.
class Layers : public Service<Layers> {
public:
    static constexpr int Count = 32;

    Layers();

    // Fails for a name that the configuration lacks.
    static int NumberOf(const std::string& name, const JsonReader& reader);

private:
    OrderedMap<std::string, int> _numbers;
};

// A field that holds a mask with one bit per layer; in a file, a list of layer names.
struct LayerSet {
    uint32_t mask = 0;
};

template <>
struct Codec<LayerSet> {
    static void Read(const Json& json, LayerSet& layers, JsonReader& reader);
};

} // namespace kestrune
