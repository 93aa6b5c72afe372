/*
 * Draws pictures from nothing but the words of a line. FindGenerator turns a name into a function,
 * which reads its arguments one after another, so the order of these reads is the order in the
 * line, and then mostly lets Paint ask for the colour of each pixel. The seeded ones read their
 * common arguments through Surface and build on Scatter, which has to give the same number for the
 * same cell and seed, as neighbouring pixels share cells.
 */
#include "bake/sprites/Generators.h"

#include "bake/sprites/Pixels.h"

#include <algorithm>
#include <cmath>

namespace kestrune::bake {
namespace {

using Pair = Arguments::Pair;

float Centre(int pixel) {
    return static_cast<float>(pixel) + 0.5f;
}

// 0 in the middle of the picture and 1 on the ellipse that touches its sides.
float Radius(int x, int y, Pair size) {
    // Measuring from pixel centres keeps both halves alike: a width of 4 gives -0.75, -0.25, 0.25
    // and 0.75.
    return std::hypot(Centre(x) * 2 / size.x - 1, Centre(y) * 2 / size.y - 1);
}

// A whole number of cells spans the picture, which is what makes a surface tile.
Pair CellCount(Pair size, int cell) {
    // A width of 20 and a cell of 8 give 2 cells, each stretched to 10 pixels. A cell larger than
    // the picture still counts as one.
    return {std::max(1, size.x / cell), std::max(1, size.y / cell)};
}

// Blends the random values at the four corners of the cell round the pixel, first along the row
// and then down. The remainders by the count let the last cell blend into the first, so opposite
// sides of the picture meet.
float SmoothNoise(int x, int y, Pair size, int cell, int seed) {
    const Pair count = CellCount(size, cell);
    const float u = Centre(x) * count.x / size.x, v = Centre(y) * count.y / size.y;
    const int column = static_cast<int>(u), row = static_cast<int>(v);
    // The curve is flat at 0 and at 1, so no crease shows where two cells meet.
    const auto ease = [](float t) { return t * t * (3 - 2 * t); };
    const auto along = [&](int r) {
        return std::lerp(Scatter(column, r % count.y, seed),
                         Scatter((column + 1) % count.x, r % count.y, seed), ease(u - column));
    };
    return std::lerp(along(row), along(row + 1), ease(v - row));
}

float LayeredNoise(int x, int y, Pair size, int cell, int seed) {
    constexpr float DetailShare = 0.3f;
    // The finer layer has its own seed, or it would draw on the same numbers as the coarse one. A
    // cell below 3 would divide down to 0, by which CellCount cannot divide.
    return std::lerp(SmoothNoise(x, y, size, cell, seed),
                     SmoothNoise(x, y, size, std::max(1, cell / 3), seed + 1), DetailShare);
}

Image Rect(Arguments& arguments) {
    const Pair size = arguments.Size();
    return {size.x, size.y, arguments.Colour()};
}

Image Disc(Arguments& arguments) {
    const Pair size = arguments.Size();
    const Rgba colour = arguments.Colour();
    return Paint(size.x, size.y, [&](int x, int y) { return Radius(x, y, size) <= 1 ? colour : Rgba{}; });
}

Image Ring(Arguments& arguments) {
    const int diameter = arguments.Length();
    // The second length is the thickness: 2 on a diameter of 10 leaves a hole up to radius 0.6.
    const float inner = 1 - 2.0f * arguments.Length() / diameter;
    const Rgba colour = arguments.Colour();
    return Paint(diameter, diameter, [&](int x, int y) {
        const float radius = Radius(x, y, {diameter, diameter});
        return radius <= 1 && radius > inner ? colour : Rgba{};
    });
}

// Reads points up to the end of the numbers, and returns the size of a picture that holds them.
Pair ReadPoints(Arguments& arguments, std::vector<Pair>& points) {
    Pair size{1, 1};
    do {
        points.push_back(arguments.Point());
        size = {std::max(size.x, points.back().x + 1), std::max(size.y, points.back().y + 1)};
    } while (arguments.IsAtNumber());
    return size;
}

Image Polyline(Arguments& arguments) {
    const Rgba colour = arguments.Colour();
    std::vector<Pair> points;
    const Pair size = ReadPoints(arguments, points);
    Image image(size.x, size.y);
    // The first stretch runs from the first point to itself, so a single point still draws one
    // pixel.
    Pair from = points[0];
    for (const Pair to : points) {
        // One step for each pixel of the longer axis leaves no holes in the line.
        const int steps = std::max({1, std::abs(to.x - from.x), std::abs(to.y - from.y)});
        const auto between = [&](int a, int b, int i) {
            // Rounds to the nearest pixel in whole numbers: going from 0 to 1 in 4 steps gives 0,
            // 0, 1, 1, 1.
            return (2 * (a * (steps - i) + b * i) + steps) / (2 * steps);
        };
        for (int i = 0; i <= steps; ++i)
            image.Set(between(from.x, to.x, i), between(from.y, to.y, i), colour);
        from = to;
    }
    return image;
}

Image Polygon(Arguments& arguments) {
    const Rgba colour = arguments.Colour();
    std::vector<Pair> points;
    const Pair size = ReadPoints(arguments, points);
    // Here the points are corners between pixels, not pixels, hence one less than ReadPoints
    // returns: corners at 0 and 4 span 4 pixels.
    return Paint(size.x - 1, size.y - 1, [&](int x, int y) {
        bool isInside = false;
        Pair from = points.back();
        for (const Pair to : points) {
            // Each edge that crosses the pixel's row to the right of its centre flips the answer,
            // so an odd number of crossings means inside. The first test also rules out level
            // edges, for which the division would be by zero.
            if ((from.y > y) != (to.y > y) &&
                Centre(x) < from.x + (Centre(y) - from.y) * (to.x - from.x) / (to.y - from.y))
                isInside = !isInside;
            from = to;
        }
        return isInside ? colour : Rgba{};
    });
}

Rgba SteppedAlpha(Rgba colour, float level, int steps) {
    // A level of 0.4 in 3 steps rounds to step 1, which is 33 percent.
    const int step = static_cast<int>(std::lround(std::clamp(level, 0.0f, 1.0f) * steps));
    return Faded(colour, 100 * step / steps);
}

Image Glow(Arguments& arguments) {
    const Pair size = arguments.Size();
    const Rgba colour = arguments.Colour();
    const int steps = arguments.Length();
    return Paint(size.x, size.y, [&](int x, int y) {
        // Without the limit a far corner, with a radius near 1.41, would come out at (1 - 2)
        // squared and shine like the middle.
        const float radius = std::min(1.0f, Radius(x, y, size));
        return SteppedAlpha(colour, (1 - radius * radius) * (1 - radius * radius), steps);
    });
}

// What all seeded generators take: W H COLOURS CELL SEED.
struct Surface {
    explicit Surface(Arguments& arguments)
        : size(arguments.Size()), ramp(arguments.Colours()), cell(arguments.Length()), seed(arguments.Int()) {
    }

    float Noise(int x, int y) const { return LayeredNoise(x, y, size, cell, seed); }

    template <class Function>
    Image Levels(Function levelAt) const {
        return Paint(size.x, size.y, [&](int x, int y) { return Quantise(ramp, levelAt(x, y)); });
    }

    // These are initialised in the order they stand here, which is the order the arguments are
    // read in. Moving a field would mix the arguments up.
    Pair size;
    Ramp ramp;
    int cell;
    int seed;
};

Image Noise(Arguments& arguments) {
    // Layering crowds the values round the middle; this spreads them over the whole ramp again.
    constexpr float Contrast = 1.5f;
    const Surface surface(arguments);
    return surface.Levels([&](int x, int y) { return 0.5f + (surface.Noise(x, y) - 0.5f) * Contrast; });
}

Image Liquid(Arguments& arguments) {
    constexpr float CrestSharpness = 4;
    const Surface surface(arguments);
    // The level is 1 where the noise passes 0.5 and is down to 0 at a distance of 0.25, which
    // draws bright crests along the lines of middling noise.
    return surface.Levels(
        [&](int x, int y) { return 1 - std::abs(surface.Noise(x, y) - 0.5f) * CrestSharpness; });
}

Image Smoke(Arguments& arguments) {
    constexpr int AlphaSteps = 3;
    constexpr float Raggedness = 0.5f, EdgeSharpness = 4;
    const Surface surface(arguments);
    return Paint(surface.size.x, surface.size.y, [&](int x, int y) {
        const float noise = surface.Noise(x, y);
        // Low noise eats into the edge, which makes it ragged. With noise at 0.5 the smoke ends at
        // radius 0.75, and the sharpness of 4 makes it full from radius 0.5 inwards.
        const float density = 1 - Radius(x, y, surface.size) - (1 - noise) * Raggedness;
        return SteppedAlpha(Quantise(surface.ramp, noise), density * EdgeSharpness, AlphaSteps);
    });
}

// How much nearer the nearest of the scattered points is than the next: 0 on the seam between two cells.
float SeamDistance(const Surface& surface, int x, int y) {
    const Pair count = CellCount(surface.size, surface.cell);
    const float u = Centre(x) * count.x / surface.size.x, v = Centre(y) * count.y / surface.size.y;
    float nearest = INFINITY, second = INFINITY;
    // The nearest point may lie in a neighbouring cell, so all nine cells round the pixel are
    // searched.
    for (int row = static_cast<int>(v) - 1; row <= static_cast<int>(v) + 1; ++row) {
        for (int column = static_cast<int>(u) - 1; column <= static_cast<int>(u) + 1; ++column) {
            const auto jitter = [&](int seed) {
                // Only the lookup wraps round; the distance uses the unwrapped cell, so a point
                // beyond one side matches the one at the other side.
                return Scatter(Wrap(column, count.x), Wrap(row, count.y), seed);
            };
            const float distance =
                std::hypot(column + jitter(surface.seed) - u, row + jitter(~surface.seed) - v);
            // This has to come before the nearest is updated. With 2 and 5 so far, a distance of 1
            // moves the old 2 into second place, and a distance of 3 takes second place itself.
            second = std::min(second, std::max(nearest, distance));
            nearest = std::min(nearest, distance);
        }
    }
    return second - nearest;
}

Image Cells(Arguments& arguments) {
    const Surface surface(arguments);
    return surface.Levels(
        [&](int x, int y) { return SeamDistance(surface, x, y) * (1 + surface.Noise(x, y)); });
}

// Where each stone of one course begins, from 0 to the width of the picture.
std::vector<int> Joints(const Surface& surface, int course, int stoneWidth) {
    const int count = std::max(1, surface.size.x / stoneWidth);
    std::vector<int> joints{0};
    for (int i = 1; i < count; ++i) {
        // For Scatter values from 0 to 1 a joint moves by a quarter of a stone at most, so the
        // joints stay in rising order, as the search in Masonry needs.
        const float jitter = (Scatter(i, course, surface.seed) - 0.5f) * stoneWidth / 2;
        joints.push_back(i * surface.size.x / count + static_cast<int>(jitter));
    }
    joints.push_back(surface.size.x);
    return joints;
}

// The first colour is the mortar; stones take the others, lighter along the top and darker along the bottom.
Image Masonry(Arguments& arguments) {
    constexpr float RimLight = 0.3f, StoneShare = 0.45f;
    const Surface surface(arguments);
    const int stoneWidth = arguments.Length();
    if (surface.ramp.size() < 2)
        arguments.line.Fail("masonry needs a colour for the mortar and at least one for the stones");
    const Ramp stones(surface.ramp.begin() + 1, surface.ramp.end());
    return Paint(surface.size.x, surface.size.y, [&](int x, int y) {
        const int course = y / surface.cell, top = y % surface.cell, bottom = surface.cell - 1 - top;
        const std::vector<int> joints = Joints(surface, course, stoneWidth);
        // Odd courses are shifted by half a stone and wrap round at the side.
        const int along = (x + course % 2 * stoneWidth / 2) % surface.size.x;
        // The joints begin with 0 and end with the width, so there is one on either side of any
        // pixel.
        const auto next = std::ranges::upper_bound(joints, along);
        const int left = along - next[-1], right = *next - 1 - along;
        // The end of the stone and its course pick the tone, so all pixels of one stone agree on
        // it.
        const float tone = Scatter(*next, course, ~surface.seed);
        // The last column and row of a stone are mortar, hence the "- 1": the sum is 0 on the four
        // corners of what is left. Stones with a high tone keep their corners.
        const bool isChipped = std::min(left, right - 1) + std::min(top, bottom - 1) == 0 && tone < 0.7f;
        if (bottom == 0 || right == 0 || isChipped)
            return surface.ramp[0];
        // The light is tested first, so it wins where a lit edge meets a dark one.
        const float rim = top == 0 || left == 0 ? RimLight : bottom == 1 || right == 1 ? -RimLight : 0;
        return Quantise(stones, std::lerp(surface.Noise(x, y), tone, StoneShare) + rim);
    });
}

} // namespace

Generator FindGenerator(std::string_view name) {
    static const std::map<std::string_view, Generator> generators{
        {"rect", Rect},     {"disc", Disc},   {"ring", Ring},      {"line", Polyline},
        {"poly", Polygon},  {"glow", Glow},   {"smoke", Smoke},    {"noise", Noise},
        {"liquid", Liquid}, {"cells", Cells}, {"masonry", Masonry}};
    const auto found = generators.find(name);
    return found == generators.end() ? nullptr : found->second;
}

} // namespace kestrune::bake
