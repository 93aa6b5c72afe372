/*
 * Keeps a list of renderers and, on each Draw, gathers those to show, sorts them and hands them to
 * the canvas one by one. Every renderer's _slot equals its index in the list, so Remove needs no
 * search and the sort has a last tie-break.
 */
#include "engine/drawing/Scenery.h"

#include "engine/drawing/Canvas.h"
#include "engine/drawing/Mask.h"
#include "engine/drawing/Renderer.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>

namespace kestrune {

void Scenery::Add(Renderer& renderer) {
    renderer._slot = _renderers.size();
    _renderers.push_back(&renderer);
}

void Scenery::Remove(Renderer& renderer) {
    _renderers[renderer._slot] = nullptr;
    // The list is closed up once more than half of it is gaps: with 4 slots the third removal does
    // it, as 3 * 2 > 4. The survivors keep their creation order.
    if (++_gapCount * 2 > _renderers.size())
        CloseGaps();
}

void Scenery::CloseGaps() {
    std::erase(_renderers, nullptr);
    for (size_t slot = 0; slot < _renderers.size(); ++slot)
        _renderers[slot]->_slot = slot;
    _gapCount = 0;
}

void Scenery::Draw(Canvas& canvas, uint32_t layers) {
    _turns.clear();
    for (const Renderer* renderer : _renderers) {
        if (!renderer || !renderer->IsLive() || !renderer->Owner().IsOnLayers(layers))
            continue;
        // A depth that is not a number would break the sort.
        if (const float z = renderer->Owner().WorldZ(); !std::isnan(z))
            _turns.push_back({renderer->SortingOrder(), z, renderer->_slot});
    }

    std::sort(_turns.begin(), _turns.end(), [](const Turn& a, const Turn& b) {
        if (a.order != b.order)
            return a.order < b.order;
        // Slots are unique, so no two turns tie and std::sort, which is not stable, still gives
        // the same order each time.
        return a.z != b.z ? a.z > b.z : a.slot < b.slot;
    });

    for (const Turn& turn : _turns) {
        Renderer& renderer = *_renderers[turn.slot];
        canvas.Prepare(renderer, _maskCount > 0 ? Mask::AreaFor(renderer.Owner()) : std::nullopt);
        World::Guard(renderer, [&] { renderer.Draw(canvas); });
    }
}

} // namespace kestrune
