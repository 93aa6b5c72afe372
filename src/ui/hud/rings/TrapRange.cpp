/*
 * Fits a frame around a trap's sight rectangle and puts a cursor on a spawner's rally tile. Init
 * only measures and places, so Show must follow it to make the frame visible, and a trap that
 * changes needs Init again.
 */
#include "ui/hud/rings/TrapRange.h"

#include "combat/traps/Trap.h"
#include "combat/traps/Trap_Spawner.h"
#include "engine/drawing/SlicedSprite.h"
#include "map/tiles/Tile.h"

#include <cmath>

namespace kestrune {
namespace {

// Two pixels of margin on every side.
constexpr float FrameMargin = 4.0f;

} // namespace

void TrapRange::Describe(Fields& fields) {
    fields.Add("_sprite", _sprite);
}

void TrapRange::Wake() {
    if (!_sprite)
        _sprite = Owner().Get<SlicedSprite>();
    _cursorTransform = Owner().Find("Cursor");
    Owner().SetActive(false);
}

void TrapRange::Init(kestrune::Trap& trap) {
    _trap = &trap;
    const Vector2 leftTop = trap._sightLeftTop;
    const Vector2 rightBottom = trap._sightRightBottom;
    if (_sprite) {
        // The order of the corners does not matter for the size. A width of 1.5 units gives 1.5 *
        // 100 + 4 = 154 pixels.
        _sprite->SetSize({std::trunc(std::abs(leftTop.x - rightBottom.x) * 100.0f + FrameMargin),
                          std::trunc(std::abs(leftTop.y - rightBottom.y) * 100.0f + FrameMargin)});
    }
    const Vector2 position = trap.Position();
    Owner().SetLocalPosition(
        {position.x + (leftTop.x + rightBottom.x) / 2.0f, position.y + (leftTop.y + rightBottom.y) / 2.0f});

    if (!_cursorTransform)
        return;
    const auto* const spawner = dynamic_cast<const Trap_Spawner*>(&trap);
    const Tile* const rallyTile = spawner ? spawner->_rallyPointTile.Get() : nullptr;
    // Also hides a cursor left from an earlier trap when this one is no spawner or has no rally
    // tile.
    _cursorTransform->SetActive(rallyTile != nullptr);
    if (rallyTile)
        _cursorTransform->SetWorldPosition(rallyTile->Owner().WorldPosition());
}

kestrune::Trap* TrapRange::Trap() const {
    return _trap.Get();
}

SlicedSprite* TrapRange::Frame() const {
    return _sprite.Get();
}

void TrapRange::Show() {
    if (!IsVisible())
        Owner().SetActive(true);
}

void TrapRange::Hide() {
    if (IsVisible())
        Owner().SetActive(false);
}

} // namespace kestrune
