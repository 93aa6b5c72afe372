/*
 * Draws dots into a small image of one ink and packs it into the newest texture page, returning
 * where it lies there and where it belongs around the pen. The cursor moves right along a row,
 * then up to a new row, then to a new page; earlier pages and rows are not revisited.
 */
#include "engine/text/GlyphSheet.h"

#include <algorithm>

namespace kestrune {
namespace {

constexpr int PageSize = 512;
constexpr int Margin = 1;

Rect ToRect(int x, int y, const Image& image) {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(image.width),
            static_cast<float>(image.height)};
}

} // namespace

GlyphQuad GlyphSheet::Add(std::span<const platform::GlyphShape::Dot> dots, Pixel ink) {
    if (dots.empty())
        return {};
    const auto [leftmost, rightmost] = std::ranges::minmax(dots, {}, &platform::GlyphShape::Dot::x);
    const auto [lowest, highest] = std::ranges::minmax(dots, {}, &platform::GlyphShape::Dot::y);
    const int left = leftmost.x - Margin;
    const int bottom = lowest.y - Margin;
    // Dots from x 3 to 5 give a left edge of 2 and a width of 5: three columns and a margin on
    // each side.
    Image image = Image::Blank(rightmost.x + Margin - left + 1, highest.y + Margin - bottom + 1);
    for (const auto dot : dots)
        image.At(dot.x - left, dot.y - bottom) = ink;

    // Has to run before the cursor is used, since it may move it or add a page.
    MakeRoom(image.width, image.height);
    _pages.back()->Write(_x, _y, image.width, image.height, image.pixels);
    // Pages are held by pointer, so this texture address survives the growth of the list.
    const GlyphQuad quad{_pages.back().get(), ToRect(_x, _y, image), ToRect(left, bottom, image)};
    _x += image.width;
    _rowHeight = std::max(_rowHeight, image.height);
    return quad;
}

void GlyphSheet::MakeRoom(int width, int height) {
    // The row is ended first, because the new row's height decides whether a new page is needed.
    if (_x + width > PageSize) {
        _y += _rowHeight;
        _x = _rowHeight = 0;
    }
    if (_pages.empty() || _y + height > PageSize) {
        _pages.push_back(std::make_unique<Texture>(PageSize, PageSize));
        _x = _y = _rowHeight = 0;
    }
}

} // namespace kestrune
