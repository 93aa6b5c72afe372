/*
 * Changes one layer in place, its picture, its position or both. FindModifier turns a name into a
 * function; most of these go through Resample, which moves pixels, or Recolour, which leaves them
 * where they are. Paint finishes the new picture before it replaces the old one, so the functions
 * can keep reading the old pixels and their neighbours. Several read beyond the sides and count on
 * Image::Get to give a transparent pixel there.
 */
#include "bake/sprites/Modifiers.h"

#include "bake/sprites/Pixels.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kestrune::bake {
namespace {

using Pair = Arguments::Pair;

// Fills a picture of the given size from the old one: `sourceOf(x, y)` tells where each pixel comes from.
template <class Function>
void Resample(Layer& layer, Pair size, Function sourceOf) {
    layer.image = Paint(size.x, size.y, [&](int x, int y) {
        const Pair source = sourceOf(x, y);
        return layer.image.Get(source.x, source.y);
    });
}

// Replaces each visible pixel by `colourOf(colour, x, y)`, under the pixel's own opacity.
template <class Function>
void Recolour(Layer& layer, Function colourOf) {
    layer.image = Paint(layer.image.Width(), layer.image.Height(), [&](int x, int y) {
        const Rgba old = layer.image.Get(x, y);
        // Clear pixels stay clear, so colouring never spreads beyond what is drawn.
        if (old.a == 0)
            return old;
        // The function sees the colour as opaque, so Swap also finds the colours of
        // half-transparent pixels.
        Rgba colour = colourOf(Rgba{old.r, old.g, old.b, 255}, x, y);
        // The two opacities multiply: 128 over 128 gives 64.
        colour.a = static_cast<uint8_t>(colour.a * old.a / 255);
        return colour;
    });
}

Pair SizeOf(const Layer& layer) {
    return {layer.image.Width(), layer.image.Height()};
}

bool IsSolid(const Layer& layer, int x, int y) {
    return layer.image.Get(x, y).a > 127;
}

// Adds clear pixels, `before` at the left and top and `after` at the right and bottom. The
// position moves back by as much, so the old pixels stay where they were.
void Grow(Layer& layer, Pair before, Pair after) {
    const Pair size = SizeOf(layer);
    Resample(layer, {size.x + before.x + after.x, size.y + before.y + after.y}, [&](int x, int y) {
        return Pair{x - before.x, y - before.y};
    });
    layer.x -= before.x;
    layer.y -= before.y;
}

// Adds to the position, so several of these in a row add up.
void At(Layer& layer, Arguments& arguments) {
    layer.x += arguments.Int();
    layer.y += arguments.Int();
}

void FlipX(Layer& layer, Arguments&) {
    Resample(layer, SizeOf(layer), [&](int x, int y) { return Pair{layer.image.Width() - 1 - x, y}; });
}

void FlipY(Layer& layer, Arguments&) {
    Resample(layer, SizeOf(layer), [&](int x, int y) { return Pair{x, layer.image.Height() - 1 - y}; });
}

// The optional argument is the number of pixels on the axis that both halves share.
void MirrorX(Layer& layer, Arguments& arguments) {
    const Pair size = SizeOf(layer);
    // A width of 5 with 1 shared pixel gives 9, and column 5 reads column 3. The limit keeps the
    // result from becoming narrower than the original.
    const int width = 2 * size.x - (arguments.IsAtNumber() ? std::min(size.x, arguments.Length()) : 0);
    Resample(layer, {width, size.y}, [&](int x, int y) { return Pair{x < size.x ? x : width - 1 - x, y}; });
}

void MirrorY(Layer& layer, Arguments& arguments) {
    const Pair size = SizeOf(layer);
    const int height = 2 * size.y - (arguments.IsAtNumber() ? std::min(size.y, arguments.Length()) : 0);
    Resample(layer, {size.x, height}, [&](int x, int y) { return Pair{x, y < size.y ? y : height - 1 - y}; });
}

void Turn(Layer& layer, Arguments& arguments) {
    const int degrees = arguments.Int();
    const float angle = static_cast<float>(degrees) * std::numbers::pi_v<float> / 180;
    const float sine = std::sin(angle), cosine = std::cos(angle);
    const Pair old = SizeOf(layer);
    // The size of the upright box round the turned picture, along one axis.
    const auto extent = [&](int along, int across) {
        const int length = static_cast<int>(std::lround(std::abs(along * cosine) + std::abs(across * sine)));
        // A free turn grows evenly on both sides, or its centre would jump by half a pixel.
        return degrees % 90 == 0 ? length : length + Wrap(length - along, 2);
    };
    const Pair size{extent(old.x, old.y), extent(old.y, old.x)};
    // Goes from each new pixel back to the old one, so the turned picture has no holes. Positive
    // degrees turn anticlockwise: at 90 the old top is on the left.
    Resample(layer, size, [&](int x, int y) {
        const float u = x - (size.x - 1) / 2.0f, v = y - (size.y - 1) / 2.0f;
        return Pair{static_cast<int>(std::floor(u * cosine - v * sine + old.x / 2.0f)),
                    static_cast<int>(std::floor(u * sine + v * cosine + old.y / 2.0f))};
    });
    // Half of the growth goes to each side, which keeps the centre in place.
    layer.x -= (size.x - old.x) / 2;
    layer.y -= (size.y - old.y) / 2;
}

void Resize(Layer& layer, Arguments& arguments) {
    const Pair old = SizeOf(layer), size = arguments.Size();
    Resample(layer, size, [&](int x, int y) {
        // Reads at the middle of each new pixel: from 4 columns to 2, these are columns 1 and 3.
        return Pair{(2 * x + 1) * old.x / (2 * size.x), (2 * y + 1) * old.y / (2 * size.y)};
    });
}

void Crop(Layer& layer, Arguments& arguments) {
    const Pair corner = arguments.Point();
    // The position stays, so the cut piece moves to where the old corner was.
    Resample(layer, arguments.Size(), [&](int x, int y) { return Pair{corner.x + x, corner.y + y}; });
}

void Pad(Layer& layer, Arguments& arguments) {
    const int margin = arguments.Length();
    Grow(layer, {margin, margin}, {margin, margin});
}

void Tile(Layer& layer, Arguments& arguments) {
    const Pair old = SizeOf(layer);
    Resample(layer, arguments.Size(), [&](int x, int y) { return Pair{x % old.x, y % old.y}; });
}

void Roll(Layer& layer, Arguments& arguments) {
    const Pair size = SizeOf(layer), shift = arguments.Point();
    Resample(layer, size, [&](int x, int y) {
        // Going back from the new pixel means subtracting, so a positive shift moves the picture
        // right and down. With a shift of 1 and a width of 8, column 0 reads column 7.
        return Pair{Wrap(x - shift.x, size.x), Wrap(y - shift.y, size.y)};
    });
}

void Swap(Layer& layer, Arguments& arguments) {
    const Ramp from = arguments.Colours();
    const Ramp to = arguments.Colours();
    Recolour(layer, [&](Rgba colour, int, int) {
        const auto found = std::ranges::find(from, colour);
        // Colours are matched by their place in the ramp, so the ramps can differ in length: the
        // second of 4 asks for level 0.375. A colour that is not in the first ramp stays.
        return found == from.end() ? colour : Quantise(to, (found - from.begin() + 0.5f) / from.size());
    });
}

void Fill(Layer& layer, Arguments& arguments) {
    // The capture reads the argument once; reading it inside the body would take a new one for
    // each pixel.
    Recolour(layer, [colour = arguments.Colour()](Rgba, int, int) { return colour; });
}

void Alpha(Layer& layer, Arguments& arguments) {
    Recolour(layer, [percent = arguments.Int()](Rgba colour, int, int) { return Faded(colour, percent); });
}

void Shade(Layer& layer, Arguments& arguments) {
    const int steps = arguments.Int();
    Recolour(layer, [&](Rgba colour, int, int) { return arguments.palette.Shade(colour, steps); });
}

void Speckle(Layer& layer, Arguments& arguments) {
    const int steps = arguments.Int();
    // The share is given in percent, between the steps and the seed.
    const float share = arguments.Int() / 100.0f;
    const int seed = arguments.Int();
    Recolour(layer, [&](Rgba colour, int x, int y) {
        return arguments.palette.Shade(colour, Scatter(x, y, seed) < share ? steps : 0);
    });
}

void Gradient(Layer& layer, Arguments& arguments) {
    const Ramp ramp = arguments.Colours();
    // Measured at the middle of each row: 4 rows run from 0.125 to 0.875.
    Recolour(layer, [&](Rgba, int, int y) { return Quantise(ramp, (y + 0.5f) / layer.image.Height()); });
}

// Shades each pixel near the silhouette by the way its nearest edge faces; the light is at the top left.
void Bevel(Layer& layer, Arguments& arguments) {
    const int depth = arguments.Length();
    const int steps = arguments.Int();
    Recolour(layer, [&](Rgba colour, int x, int y) {
        const auto isOpen = [&](int dx, int dy) { return IsSolid(layer, x + dx, y + dy) ? 0 : 1; };
        // Looks outwards in four directions at once, and the first distance that meets an open
        // side decides.
        for (int reach = 1; reach <= depth; ++reach) {
            // Up and down weigh twice as much as left and right, so at a corner where they
            // disagree the vertical side wins.
            const int lit = 2 * isOpen(0, -reach) + isOpen(-reach, 0);
            const int dark = 2 * isOpen(0, reach) + isOpen(reach, 0);
            if (lit + dark > 0) {
                // An edge above, alone or with the left, gets all the steps. The left alone, or
                // above together with the right, differs by 1 and gets half, rounded away from
                // zero: 3 becomes 2 and -3 becomes -2.
                const int change = std::abs(lit - dark) > 1 ? steps : (steps + steps % 2) / 2;
                return arguments.palette.Shade(colour, lit == dark ? 0 : lit > dark ? change : -change);
            }
        }
        return colour;
    });
}

void Outline(Layer& layer, Arguments& arguments) {
    const Rgba colour = arguments.Colour();
    // Makes room first, as the line would otherwise be lost where the picture touches its sides.
    Grow(layer, {1, 1}, {1, 1});
    layer.image = Paint(layer.image.Width(), layer.image.Height(), [&](int x, int y) {
        const bool touches = IsSolid(layer, x - 1, y) || IsSolid(layer, x + 1, y) ||
                             IsSolid(layer, x, y - 1) || IsSolid(layer, x, y + 1);
        // Diagonal neighbours do not count, so the line leaves outer corners open.
        return touches && !IsSolid(layer, x, y) ? colour : layer.image.Get(x, y);
    });
}

void Shadow(Layer& layer, Arguments& arguments) {
    const Pair shift = arguments.Point();
    const Rgba colour = arguments.Colour();
    // Grows only on the sides the shadow falls to: a shift of 2 and -1 adds two columns at the
    // right and one row at the top.
    Grow(layer, {std::max(0, -shift.x), std::max(0, -shift.y)}, {std::max(0, shift.x), std::max(0, shift.y)});
    Image result = Paint(layer.image.Width(), layer.image.Height(), [&](int x, int y) {
        return IsSolid(layer, x - shift.x, y - shift.y) ? colour : Rgba{};
    });
    // The picture is drawn last, so the shadow lies beneath it.
    result.Draw(layer.image, 0, 0);
    layer.image = std::move(result);
}

} // namespace

Modifier FindModifier(std::string_view name) {
    // Built once, on the first call; the keys are views of literals, which last as long as the
    // program.
    static const std::map<std::string_view, Modifier> modifiers{
        {"at", At},           {"flipx", FlipX},       {"flipy", FlipY},
        {"mirrorx", MirrorX}, {"mirrory", MirrorY},   {"turn", Turn},
        {"resize", Resize},   {"crop", Crop},         {"pad", Pad},
        {"tile", Tile},       {"roll", Roll},         {"swap", Swap},
        {"fill", Fill},       {"alpha", Alpha},       {"shade", Shade},
        {"speckle", Speckle}, {"gradient", Gradient}, {"bevel", Bevel},
        {"outline", Outline}, {"shadow", Shadow}};
    const auto found = modifiers.find(name);
    return found == modifiers.end() ? nullptr : found->second;
}

} // namespace kestrune::bake
