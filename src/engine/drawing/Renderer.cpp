/*
 * Puts each renderer on the scenery's list for exactly as long as it lives, and names the fields
 * all renderers share.
 */
#include "engine/drawing/Renderer.h"

#include "engine/drawing/Scenery.h"

namespace kestrune {

Renderer::Renderer() {
    Scenery::Get().Add(*this);
}

Renderer::~Renderer() {
    Scenery::Get().Remove(*this);
}

void Renderer::Describe(Fields& fields) {
    fields.Add("order", _sortingOrder);
    fields.Add("material", _material.kind);
    fields.Add("glow", _glows);
}

} // namespace kestrune
