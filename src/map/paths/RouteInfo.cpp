/*
 * Keeps a route's checkpoint on a cell that its entrances can still reach. The constructor reads
 * the region and its marked cell from the level's grid, and each update measures the field from
 * the entrances, then keeps the marked cell or moves the checkpoint within the region.
 */
#include "map/paths/RouteInfo.h"

#include "map/Field.h"

namespace kestrune {

CheckPointInfo::CheckPointInfo(const std::vector<std::string>& raw, const RouteInfo& route)
    : _containedTiles(static_cast<int>(raw.size()), static_cast<int>(raw.at(0).size())), _route(&route) {
    _containedTiles.ForEachCell([&](Cell cell) {
        const char symbol = FieldData::SymbolAt(raw, cell);
        _containedTiles[cell] = symbol != Symbol::OutsideRegion;
        if (symbol == Symbol::Checkpoint)
            _originalCheckPoint = cell;
    });
    _currentCheckPoint = _originalCheckPoint;
}

Tile* CheckPointInfo::CurrentCheckPoint() const {
    return _currentCheckPoint ? Field::Instance->GetTile(*_currentCheckPoint) : nullptr;
}

void CheckPointInfo::UpdateCheckPoint() {
    const auto& nodes = Field::Instance->MakeIntegrationField(_route->StartingPoints, false,
                                                              Field::NoBlockedCell, this, true);
    // The original cell wins whenever it is reached, however near it is, so the checkpoint returns
    // there once the way is open again.
    if (nodes[_originalCheckPoint].IsReached()) {
        _currentCheckPoint = _originalCheckPoint;
        return;
    }
    // The first of the reached cells that lie farthest from the entrances.
    _currentCheckPoint.reset();
    _containedTiles.ForEachCell([&](Cell cell) {
        if (!_containedTiles[cell] || !nodes[cell].IsReached())
            return;
        if (!_currentCheckPoint || nodes[cell].Value > nodes[*_currentCheckPoint].Value)
            _currentCheckPoint = cell;
    });
}

} // namespace kestrune
