/*
 * Init picks the frame and opening pictures by the gate's size, sets the opening's depth and
 * starts the endless flicker of the light. Tile::Tileset must be set by then.
 */
#include "map/objects/Gate.h"

#include "core/data/TilesetData.h"
#include "engine/math/Random.h"
#include "map/tiles/Tile.h"

namespace kestrune {

void Gate::Describe(Fields& fields) {
    VisualObject::Describe(fields);
    fields.Add("_gateSprite", _gateSprite);
    fields.Add("_entranceSrite", _entranceSrite);
    fields.Add("_lightSprite", _lightSprite);
    fields.Add("_gateSize", _gateSize);
}

void Gate::Init(std::string_view /*themeName*/, Tile& parentTile, int gateIndex) {
    StartRoutine(Coroutine_Bling());
    _gateSprite->SetPicture(Tile::Tileset->GetGateTileName(_gateSize));
    _entranceSrite->SetPicture(Tile::Tileset->GetEntranceTileName(_gateSize));
    // The opening keeps its template's depth whatever row the gate stands on.
    Object& opening = _entranceSrite->Owner();
    // Cancels the gate's own depth: at gate depth 3, an opening at 1 becomes -2 locally and 1 in
    // the world. The gate must already have its depth, and a second Init would subtract it again.
    opening.SetLocalZ(opening.LocalZ() - Owner().WorldZ());
    _parentTile = &parentTile;
    _gateIndex = gateIndex;
}

Routine Gate::Coroutine_Bling() {
    constexpr float FlickerInterval = 0.06f;
    while (true) {
        _lightSprite->SetColor(Color::White.WithAlpha(Random::Range(0.9f, 1.0f)));
        co_await Wait(FlickerInterval);
    }
}

} // namespace kestrune
