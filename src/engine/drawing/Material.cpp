/*
 * Maps the names of material parameters to fields. Reading and writing share one lookup, so they
 * accept the same names.
 */
#include "engine/drawing/Material.h"

#include <stdexcept>
#include <string>

namespace kestrune {
namespace {

// The deduced types let this serve both callers: a const material gives a reference that can only
// be read. The material's kind is not checked, so a parameter can be set before the kind that uses
// it.
auto& Parameter(auto& material, std::string_view name) {
    if (name == "_FlowX")
        return material.flow.x;
    if (name == "_FlowY")
        return material.flow.y;
    if (name == "_CenterX")
        return material.holeCenter.x;
    if (name == "_CenterY")
        return material.holeCenter.y;
    if (name == "_Width")
        return material.holeSize.x;
    if (name == "_Height")
        return material.holeSize.y;
    if (name == "_Radius")
        return material.holeRadius;
    throw std::invalid_argument("unknown material parameter \"" + std::string(name) + "\"");
}

} // namespace

void Material::SetFloat(std::string_view name, float value) {
    Parameter(*this, name) = value;
}

float Material::GetFloat(std::string_view name) const {
    return Parameter(*this, name);
}

} // namespace kestrune
