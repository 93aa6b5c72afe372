/*
 * Packs the exported sprites onto as few growing squares as it needs and writes the index beside
 * them. Slots, each a sprite with its margin, are sorted once; then every page takes the longest
 * run from the front that fits, and the rest goes on to the next. Placing writes the positions
 * into the slots, and both the drawing and the index entries read them from there.
 */
#include "bake/sprites/Atlas.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>
#include <stdexcept>

namespace kestrune::bake {
namespace {

// Each sprite is surrounded by copies of its edge pixels, so that sampling never picks up a neighbour.
constexpr int Margin = 1;
constexpr int SmallestSide = 64;

struct Slot {
    const Sprite* sprite = nullptr;
    int width = 0, height = 0;
    int x = 0, y = 0;
};

// Places slots, tallest first, in rows on a square; returns how many fit.
size_t PlaceInRows(std::span<Slot> slots, int side) {
    int x = 0, y = 0, nextRow = 0;
    for (size_t i = 0; i < slots.size(); ++i) {
        Slot& slot = slots[i];
        // On a side of 64, widths 34 and 20 bring x to 54; a third of 12 would reach 66, so it
        // starts the next row.
        if (x + slot.width > side) {
            x = 0;
            y = nextRow;
        }
        if (slot.width > side || y + slot.height > side)
            return i;
        slot.x = x;
        slot.y = y;
        x += slot.width;
        nextRow = std::max(nextRow, y + slot.height);
    }
    return slots.size();
}

// The page is cut to the area its slots cover, so it may be smaller than the square they were
// placed on.
Image DrawPage(std::span<const Slot> slots) {
    int width = 0, height = 0;
    for (const Slot& slot : slots) {
        width = std::max(width, slot.x + slot.width);
        height = std::max(height, slot.y + slot.height);
    }
    Image page(width, height);
    for (const Slot& slot : slots) {
        const Image& image = slot.sprite->image;
        for (int y = 0; y < slot.height; ++y) {
            for (int x = 0; x < slot.width; ++x) {
                page.Set(slot.x + x, slot.y + y,
                         image.Get(std::clamp(x - Margin, 0, image.Width() - 1),
                                   std::clamp(y - Margin, 0, image.Height() - 1)));
            }
        }
    }
    return page;
}

// The position skips the margin and names the sprite's own first pixel. Without a pivot the middle
// is taken, rounded down: 15 wide gives 7.
std::string IndexEntry(const Slot& slot, size_t page) {
    const Sprite& sprite = *slot.sprite;
    const int width = sprite.image.Width(), height = sprite.image.Height();
    const auto pivot = sprite.pivot.value_or(std::array{width / 2, height / 2});
    const std::string border =
        sprite.border ? fmt::format(R"(, "border": [{}])", fmt::join(*sprite.border, ", ")) : "";
    return fmt::format(
        R"(  "{}": {{"page": {}, "x": {}, "y": {}, "width": {}, "height": {}, "pivot": [{}]{}}})",
        sprite.name, page, slot.x + Margin, slot.y + Margin, width, height, fmt::join(pivot, ", "), border);
}

} // namespace

Atlas PackAtlas(const std::vector<Sprite>& sprites, int largestSide) {
    std::vector<Slot> slots;
    for (const Sprite& sprite : sprites) {
        if (sprite.isExported)
            slots.push_back({&sprite, sprite.image.Width() + 2 * Margin, sprite.image.Height() + 2 * Margin});
    }
    // Slots of equal height keep the order of the sprites, so the same input gives the same pages.
    std::ranges::stable_sort(slots, std::greater(), &Slot::height);

    Atlas atlas;
    std::vector<std::string> pageNames, entries;
    for (std::span rest(slots); !rest.empty();) {
        int side = std::min(SmallestSide, largestSide);
        while (side < largestSide && PlaceInRows(rest, side) < rest.size())
            side = std::min(2 * side, largestSide);
        // Placing once more leaves the slots with positions for the side finally chosen, not for a
        // smaller one tried before.
        const std::span placed = rest.first(PlaceInRows(rest, side));
        if (placed.empty()) {
            throw std::runtime_error(
                fmt::format("{}: \"{}\" is larger than a page", rest[0].sprite->file, rest[0].sprite->name));
        }
        // The page is not yet in the list, so the size of the list is its number; entries must be
        // made before it is added.
        for (const Slot& slot : placed)
            entries.push_back(IndexEntry(slot, atlas.pages.size()));
        pageNames.push_back('"' + PageName(atlas.pages.size()) + '"');
        atlas.pages.push_back(DrawPage(placed));
        rest = rest.subspan(placed.size());
    }
    std::ranges::sort(entries);
    atlas.index = fmt::format("{{\"pages\": [{}], \"sprites\": {{\n{}\n}}}}\n", fmt::join(pageNames, ", "),
                              fmt::join(entries, ",\n"));
    return atlas;
}

std::string PageName(size_t page) {
    return fmt::format("Sprites_{}.png", page);
}

} // namespace kestrune::bake
