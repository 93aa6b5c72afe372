/*
 * Frames a square around a chosen tile, marks the neighbours that a trap occupies, and darkens the
 * screen except for a window over the tile. Show takes the trap and centre from the tile, lays out
 * frame and marks once, then switches on the cover and instruction. LateUpdate keeps those two
 * aligned with the tile on the screen, while CheckPositionInRange judges positions against the
 * frame that Show placed. Hide forgets the trap but keeps the tile.
 */
#include "ui/hud/rings/RangeHighlight.h"

#include "combat/traps/Trap.h"
#include "core/GameConstants.h"
#include "engine/drawing/Material.h"
#include "engine/drawing/SlicedSprite.h"
#include "map/Field.h"
#include "map/tiles/Tile.h"
#include "ui/hud/rings/RingPlacement.h"

#include <cmath>
#include <string>

namespace kestrune {
namespace {

// Three pixels and a bit of margin on every side of the square.
constexpr float FrameMargin = 6.5f;
// The cover's window is three tiles wide whatever the size, with a little room.
constexpr int WindowTiles = 3;
constexpr float WindowMargin = 0.03f;
// The instruction lies this far below the window's centre, in base units at zoom 1.
constexpr float DescTextDrop = 0.44f;

// The eight neighbours, clockwise from the upper left.
constexpr std::array<Cell, 8> ClockwiseNeighbors{Cell{1, -1}, Cell{1, 0},  Cell{1, 1},   Cell{0, 1},
                                                 Cell{-1, 1}, Cell{-1, 0}, Cell{-1, -1}, Cell{0, -1}};

} // namespace

void RangeHighlight::Describe(Fields& fields) {
    fields.Add("_transform", _transform);
    fields.Add("_highlightSprite", _highlightSprite);
    fields.Add("_blackCover", _blackCover);
    fields.Add("_descText", _descText);
}

// The fallback for _transform has to come first, since the sprite is looked up on it. Marks are
// found by name, counting from 1: slot 0 holds "OccupiedMark_1". Without a sprite on the cover the
// material stays null, and UpdateCover then skips the window.
void RangeHighlight::Wake() {
    if (!_transform)
        _transform = &Owner();
    if (!_highlightSprite)
        _highlightSprite = _transform->Get<SlicedSprite>();
    for (size_t i = 0; i < _occupiedMarks.size(); ++i)
        _occupiedMarks[i] = Owner().FindDescendant("OccupiedMark_" + std::to_string(i + 1));
    if (_blackCover) {
        if (auto* const sprite = _blackCover->Get<Sprite>())
            _blackCoverMaterial = &sprite->GetMaterial();
    }
}

void RangeHighlight::Show(Tile* centerTile, RangeHighlightType type, int size) {
    if (!centerTile)
        return;
    _targetTile = centerTile;
    if (IsVisible())
        return;
    Owner().SetActive(true);
    _size = size;
    _type = type;
    _targetTrap = centerTile->_installedTrap.Get();
    _transform->SetLocalPosition(centerTile->Position(), 0.0f);

    // The side is cut to a whole number: a tile width of 0.8 and size 3 would give 240 + 6.5, so
    // 246.
    if (_highlightSprite) {
        const float side =
            std::trunc(GameConstants::TileWidth * static_cast<float>(size) * 100.0f + FrameMargin);
        _highlightSprite->SetSize({side, side});
    }

    // Marks left on by an earlier showing are cleared first, because the loop below only switches
    // marks on.
    for (const Ref<Object>& mark : _occupiedMarks) {
        if (mark)
            mark->SetActive(false);
    }
    // Marks are handed out in sequence, not tied to a direction: if only the right and lower
    // neighbours are occupied, they get the first two marks. The eight adjacent cells are checked
    // whatever the size.
    size_t nextMark = 0;
    if (const Field* const field = Field::Instance.Get()) {
        for (const Cell step : ClockwiseNeighbors) {
            const Cell cell = centerTile->GetCell() + step;
            const Tile* const neighbor =
                field->isTilePositionValid(cell.row, cell.col) ? field->GetTile(cell) : nullptr;
            if (!neighbor || !neighbor->_occupyTrap || nextMark >= _occupiedMarks.size())
                continue;
            if (Object* const mark = _occupiedMarks[nextMark++].Get()) {
                mark->SetActive(true);
                mark->SetWorldPosition(neighbor->Owner().WorldPosition());
            }
        }
    }

    if (_blackCover)
        _blackCover->SetActive(true);
    // Aligns the window and text at once instead of leaving them at their former place until the
    // next LateUpdate.
    UpdateCover();
    if (_descText)
        _descText->SetActive(true);
}

void RangeHighlight::Hide() {
    _targetTrap = nullptr;
    Owner().SetActive(false);
    if (_blackCover)
        _blackCover->SetActive(false);
    if (_descText)
        _descText->SetActive(false);
}

// Expects a position in the same space as the frame's local position. The bounds are strict, so a
// point exactly on the edge is outside; size 3 reaches 1.5 tiles each way. A spawner also needs an
// existing tile there that no trap occupies.
bool RangeHighlight::CheckPositionInRange(Vector2 position) const {
    const Vector2 center = _transform ? _transform->LocalPosition() : Owner().LocalPosition();
    const float halfSize = static_cast<float>(_size) * 0.5f;
    if (std::abs(center.x - position.x) >= halfSize * GameConstants::TileWidth ||
        std::abs(center.y - position.y) >= halfSize * GameConstants::TileHeight)
        return false;
    if (_type != RangeHighlightType::Spawner)
        return true;
    const Field* const field = Field::Instance.Get();
    const Tile* const tile = field ? field->GetTile(position.x, position.y) : nullptr;
    return tile && !tile->_occupyTrap;
}

void RangeHighlight::LateUpdate() {
    UpdateCover();
}

void RangeHighlight::UpdateCover() {
    const Tile* const tile = _targetTile.Get();
    if (!tile)
        return;
    // Window and text drop scale with the zoom, so they keep their proportion to the map: at zoom
    // 2 the text lies 0.88 below the centre.
    const float zoom = RingPlacement::Zoom();
    const Vector2 screen = RingPlacement::ToInterface(tile->Position());
    const Vector2 center{GameConstants::ToIntPosition(screen.x), GameConstants::ToIntPosition(screen.y)};
    if (_blackCoverMaterial) {
        _blackCoverMaterial->SetFloat("_CenterX", center.x);
        _blackCoverMaterial->SetFloat("_CenterY", center.y);
        _blackCoverMaterial->SetFloat("_Width",
                                      zoom * (GameConstants::TileWidth * WindowTiles + WindowMargin));
        _blackCoverMaterial->SetFloat("_Height",
                                      zoom * (GameConstants::TileHeight * WindowTiles + WindowMargin));
    }
    if (_descText)
        _descText->SetLocalPosition({center.x, center.y - DescTextDrop * zoom}, 0.0f);
}

Trap* RangeHighlight::TargetTrap() const {
    return _targetTrap.Get();
}

// Replaces the trap that Show took from the tile; Hide clears it again.
void RangeHighlight::SetTargetTrap(Trap* trap) {
    _targetTrap = trap;
}

Tile* RangeHighlight::TargetTile() const {
    return _targetTile.Get();
}

} // namespace kestrune
