/*
 * Lays the sprites out in rows on one sheet, with one zoom for all of them. Arrange only works out
 * corners and the size of the sheet, so DrawContactSheet can try it again with smaller zooms, from
 * 8 down to 1, before it paints anything. The corners keep the order of the sprites, which is how
 * a picture finds its place.
 */
#include "bake/sprites/ContactSheet.h"

#include "bake/common/Label.h"
#include "bake/sprites/Pixels.h"

#include <algorithm>

namespace kestrune::bake {
namespace {

constexpr int SheetWidth = 1500, TallestSheet = 1300;
constexpr int LargestZoom = 8, Gap = 10, LabelScale = 2;
constexpr int CaptionHeight = (LabelHeight + 2) * LabelScale;
constexpr Rgba Paper{34, 32, 42, 255}, Backdrop{62, 60, 74, 255};
constexpr Rgba SpriteInk{235, 230, 210, 255}, PartInk{130, 150, 180, 255};

struct Layout {
    int zoom = 1;
    int width = 0, height = 0;
    std::vector<std::array<int, 2>> corners;
};

Layout Arrange(std::span<const Sprite* const> sprites, int zoom) {
    Layout layout{.zoom = zoom};
    int x = Gap, y = Gap;
    for (const Sprite* sprite : sprites) {
        const int width = std::max(sprite->image.Width() * zoom, LabelWidth(sprite->name, LabelScale)) + Gap;
        // A row breaks only when something already stands in it; a sprite wider than the sheet
        // gets a row and widens the sheet instead.
        if (x > Gap && x + width > SheetWidth) {
            x = Gap;
            // The height so far already includes the gap under the tallest sprite, so the next row
            // begins there.
            y = layout.height;
        }
        layout.corners.push_back({x, y});
        x += width;
        layout.width = std::max(layout.width, x);
        layout.height = std::max(layout.height, y + CaptionHeight + sprite->image.Height() * zoom + Gap);
    }
    return layout;
}

} // namespace

Image DrawContactSheet(std::span<const Sprite* const> sprites) {
    Layout layout = Arrange(sprites, LargestZoom);
    while (layout.zoom > 1 && (layout.width > SheetWidth || layout.height > TallestSheet))
        layout = Arrange(sprites, layout.zoom - 1);

    Image sheet(layout.width, layout.height, Paper);
    for (size_t i = 0; i < sprites.size(); ++i) {
        const Sprite& sprite = *sprites[i];
        const auto [left, top] = layout.corners[i];
        const int zoom = layout.zoom;
        // Whole-number division repeats each pixel: at zoom 3, columns 0 to 2 all read column 0.
        const Image enlarged =
            Paint(sprite.image.Width() * zoom, sprite.image.Height() * zoom,
                  [&](int x, int y) { return sprite.image.Get(x / zoom, y / zoom).Over(Backdrop); });
        DrawLabel(sheet, left, top, sprite.name, sprite.isExported ? SpriteInk : PartInk, LabelScale);
        sheet.Draw(enlarged, left, top + CaptionHeight);
    }
    return sheet;
}

} // namespace kestrune::bake
