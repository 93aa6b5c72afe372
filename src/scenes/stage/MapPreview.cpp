/*
 * Paints a level's grid of characters into a small texture and hands it to a renderer. DrawPreview
 * gets the level's data, and a PreviewPainter shrinks the tileset's pictures into a Look, lays the
 * cells one by one and then draws portals and entrances over them as whole blocks. Where pictures
 * are missing, plain colours by character stand in. Level rows count down from the top while
 * texture rows count up from the bottom; At and BlockTexel do the conversion, so the painting
 * methods can think in cells.
 */
#include "scenes/stage/MapPreview.h"

#include "core/data/DataManager.h"
#include "engine/drawing/Atlas.h"
#include "engine/drawing/Sprite.h"
#include "engine/drawing/Texture.h"
#include "map/level/FieldData.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kestrune {
namespace {

// A cell is a little tile of this many texels a side, shrunk from the stage's own tiles, so that the picture
// reads as the stage: its floor and walls, its liquid, its gates and portals.
constexpr int TexelsPerCell = MapPreview::TexelsPerCell;
// A cell covers two of the interface's pixels before the preview is scaled, whatever its detail.
constexpr float PreviewPixelsPerUnit = 50.0f * static_cast<float>(TexelsPerCell);
// The tiles of the map are this large, and a liquid's texture repeats every four of them.
constexpr int TileTexels = 24;

using Swatch = std::array<Pixel, static_cast<size_t>(TexelsPerCell* TexelsPerCell)>;

// Takes channels from 0 to 1 and rounds to the nearest step: 0.5 becomes 127.5 + 0.5 = 128. A
// value outside that range wouldn't fit the byte.
Pixel Opaque(float r, float g, float b) {
    const auto channel = [](float value) { return static_cast<uint8_t>(value * 255.0f + 0.5f); };
    return {channel(r), channel(g), channel(b), 255};
}

// Each cast keeps the lowest eight bits, so 0x0f0b18 splits into 15, 11 and 24.
constexpr Pixel Hex(uint32_t rgb) {
    return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb), 255};
}

constexpr Pixel Black{0, 0, 0, 255};
constexpr Pixel Outline = Hex(0x0f0b18);
// The portals' swirl, from the rim inwards.
constexpr std::array PortalRamp{Hex(0x321a54), Hex(0x5f298c), Hex(0x9c42c6), Hex(0xe28af0)};
// The entrances' brass gates, from the frame inwards.
constexpr std::array GateRamp{Hex(0x5e3620), Hex(0xd69b2e), Hex(0xf7d154)};
constexpr Pixel RailSteel = Hex(0x8598b4);
constexpr Pixel RailShadow = Hex(0x333d5c);
constexpr Pixel SpikeSteel = Hex(0xc3d2de);
constexpr Pixel DoorWood = Hex(0x9a6338);
constexpr Pixel DoorWoodDark = Hex(0x472722);
constexpr Pixel AbyssColor = Hex(0x0f0b18);

// The floors are lit as the battle's light shows them, and the walls wear their cobbled rim along every
// side that faces open ground, so that the paths stand out.
constexpr float FloorLight = 1.3f;
// Walls stay at most this bright beside the lit floor, however alike the tileset paints the two.
constexpr float WallContrast = 0.5f;
constexpr Pixel WallRim = Hex(0x837b8a);
constexpr Pixel WallRimShade = Hex(0x5b546c);
// These are factors for Scaled: 0.7 keeps 70 percent of a channel's value.
constexpr float CastShadow = 0.7f;
constexpr float BankShadow = 0.6f;
constexpr float DullLiquidShade = 0.85f;
constexpr float ObstacleShade = 0.7f;

// The plain colours by level character, for a stage whose tileset has no pictures.
Pixel ColorOf(char symbol) {
    switch (symbol) {
    case '0':
        return Opaque(0.8f, 0.7f, 0.5f);
    case 'A':
    case 'B':
    case 'C':
    case 'D':
        return Opaque(1.0f, 1.0f, 0.0f);
    case '3':
    case '7':
    case '8':
    case '9':
        return Opaque(1.0f, 0.0f, 0.0f);
    case '6':
        return Opaque(0.5f, 0.5f, 0.5f);
    case '2':
        return Opaque(0.1f, 0.1f, 0.1f);
    case '>':
    case '<':
    case '^':
    case 'V':
        return Opaque(0.6f, 0.5f, 0.3f);
    // The '1' that PaintWall asks for and the '5' of PaintObstacle both end here, so plain walls
    // and plain obstacles have the same brown.
    default:
        return Opaque(0.35f, 0.2f, 0.05f);
    }
}

// Many characters share one kind of ground. PaintCell chooses the drawing by it, and neighbours
// are compared by it, so two different portal characters side by side count as the same ground.
enum class Ground { Floor, Wall, SpikedWall, Liquid, Portal, Entrance, Obstacle, Rail, Door };

Ground GroundOf(char symbol) {
    switch (symbol) {
    case '0':
    case '4':
        return Ground::Floor;
    case '2':
        return Ground::Liquid;
    case '3':
    case '7':
    case '8':
    case '9':
        return Ground::Portal;
    case '5':
        return Ground::Obstacle;
    case '6':
        return Ground::Rail;
    case '^':
    case 'V':
    case '<':
    case '>':
        return Ground::Door;
    case 'M':
    case 'W':
    case '{':
    case '}':
        return Ground::SpikedWall;
    default:
        // 'A' to 'F' are entrances, and a character that no case names is taken for a wall, so an
        // unknown one still gets painted.
        return symbol >= 'A' && symbol <= 'F' ? Ground::Entrance : Ground::Wall;
    }
}

// Spiked walls count as walls, so no rim or shadow is drawn where a plain wall meets a spiked one.
bool IsWall(Ground ground) {
    return ground == Ground::Wall || ground == Ground::SpikedWall;
}

// The clamp matters when brightening: 200 * 1.3 = 260 becomes 255 instead of overflowing the byte.
// Fractions are cut off, and the result is opaque whatever the input's alpha was.
Pixel Scaled(Pixel pixel, float factor) {
    const auto channel = [factor](uint8_t value) {
        return static_cast<uint8_t>(std::clamp(static_cast<float>(value) * factor, 0.0f, 255.0f));
    };
    return {channel(pixel.r), channel(pixel.g), channel(pixel.b), 255};
}

Swatch Flat(Pixel pixel) {
    Swatch swatch;
    swatch.fill(pixel);
    return swatch;
}

// The block of `size` texels from (x, y) of the picture, averaged down to a cell's texels.
Swatch Shrink(const Picture& picture, int x, int y, int size) {
    const Image& image = picture.texture->Pixels();
    const int left = static_cast<int>(picture.texels.x);
    const int bottom = static_cast<int>(picture.texels.y);
    // Each texel of the result averages a square of this side. With a size of 24 and 4 texels to a
    // cell it would be 6 by 6. If the division leaves a remainder, the last texels at the right
    // and top are not read, and the lower limit of 1 keeps a tiny picture from giving empty
    // squares.
    const int step = std::max(1, size / TexelsPerCell);
    Swatch swatch;
    for (int j = 0; j < TexelsPerCell; ++j) {
        for (int i = 0; i < TexelsPerCell; ++i) {
            std::array<int, 3> sum{};
            int count = 0;
            for (int v = 0; v < step; ++v) {
                for (int u = 0; u < step; ++u) {
                    const int px = left + x + i * step + u;
                    const int py = bottom + y + j * step + v;
                    // Texels outside the texture are left out of both sum and count, so they don't
                    // darken the average. The test is against the whole texture and not the
                    // picture's own rectangle within it.
                    if (px < 0 || py < 0 || px >= image.width || py >= image.height)
                        continue;
                    const Pixel& texel = image.At(px, py);
                    sum[0] += texel.r;
                    sum[1] += texel.g;
                    sum[2] += texel.b;
                    ++count;
                }
            }
            // A square that lies wholly outside has a count of 0; dividing by 1 then gives black
            // instead of a division by zero.
            const int n = std::max(count, 1);
            swatch[static_cast<size_t>(j * TexelsPerCell + i)] = {static_cast<uint8_t>(sum[0] / n),
                                                                  static_cast<uint8_t>(sum[1] / n),
                                                                  static_cast<uint8_t>(sum[2] / n), 255};
        }
    }
    return swatch;
}

// Gives nothing for an empty name, an unknown picture or one without a texture. LookOf skips
// those, so its lists hold only swatches that were really read.
std::optional<Swatch> ShrinkTile(std::string_view name) {
    const Picture* const picture = name.empty() ? nullptr : Atlas::Find(name);
    if (!picture || !picture->texture)
        return std::nullopt;
    // A square is taken from the picture's lower left corner, as long as the shorter side, so a
    // picture that isn't square is cropped and not squeezed.
    const int size =
        std::min(static_cast<int>(picture->texels.width), static_cast<int>(picture->texels.height));
    return Shrink(*picture, 0, 0, size);
}

// The same cell always takes the same of the tileset's variants.
size_t VariantOf(int column, int row, size_t count) {
    // Unsigned arithmetic lets the products wrap without harm, and the shift mixes higher bits
    // into the low ones that the remainder depends on. Of four variants, the cell at column 0, row
    // 0 takes index 0 and its right neighbour index 2.
    const auto mixed = static_cast<uint32_t>(column) * 73856093u ^ static_cast<uint32_t>(row) * 19349663u;
    return count == 0 ? 0 : (mixed ^ (mixed >> 13)) % count;
}

// What a tileset looks like in the preview's small scale.
struct Look {
    // An empty list is a normal state: the painter then falls back to plain colours.
    std::vector<Swatch> floors;
    std::vector<Swatch> walls;
    std::vector<Swatch> obstacles;
    // Not owned. It stays a picture and not a swatch because neighbouring cells show different
    // parts of it.
    const Picture* liquid = nullptr;
    bool isLiquidLuminous = false;
};

// The average weighted brightness on the scale of 0 to 255, since the weights add up to 1. An
// empty list gives 0, which DimWalls takes as nothing to dim.
float Brightness(const std::vector<Swatch>& swatches) {
    float sum = 0.0f;
    int count = 0;
    for (const Swatch& swatch : swatches) {
        for (const Pixel& pixel : swatch) {
            sum += 0.3f * static_cast<float>(pixel.r) + 0.59f * static_cast<float>(pixel.g) +
                   0.11f * static_cast<float>(pixel.b);
            ++count;
        }
    }
    return count == 0 ? 0.0f : sum / static_cast<float>(count);
}

// Compares the walls with the floors as they will be lit, since the stored floor swatches don't
// have FloorLight in them yet. Floors averaging 100 count as 130, so walls may reach 65; walls of
// 120 are scaled by 65 / 120, about 0.54. Darker walls are left as they are.
void DimWalls(Look& look) {
    const float floor = Brightness(look.floors) * FloorLight;
    const float wall = Brightness(look.walls);
    if (wall <= 0.0f || wall <= floor * WallContrast)
        return;
    const float factor = floor * WallContrast / wall;
    for (Swatch& swatch : look.walls) {
        for (Pixel& pixel : swatch)
            pixel = Scaled(pixel, factor);
    }
}

// An unknown tileset gives an empty Look, with which the whole level is painted in plain colours.
Look LookOf(std::string_view tilesetName) {
    Look look;
    const TilesetData* const tileset = DataManager::GetTilesetDatas().Find(std::string(tilesetName));
    if (!tileset)
        return look;
    for (const TileInfo& tile : tileset->FloorTiles) {
        if (auto swatch = ShrinkTile(tile.Name))
            look.floors.push_back(*swatch);
    }
    if (const auto* fills = tileset->WallTiles.Find("fill")) {
        for (const std::string& name : *fills) {
            if (auto swatch = ShrinkTile(name))
                look.walls.push_back(*swatch);
        }
    }
    for (const std::string& name : tileset->ObstacleTiles) {
        if (auto swatch = ShrinkTile(name))
            look.obstacles.push_back(*swatch);
    }
    // Has to follow both the floors and the walls, since it compares their averages.
    DimWalls(look);
    if (const auto* base = tileset->FluidTiles.Find("basetexture"); base && !base->empty()) {
        look.liquid = Atlas::Find(*base);
        look.isLiquidLuminous = tileset->IsFluidLuminous();
    }
    return look;
}

// Paints a level, cell by cell, into a texture with a black frame of one cell.
class PreviewPainter {
public:
    // The field is held by reference and must outlive the painter. Members are initialised in the
    // order of their declaration, so _stride has to stay declared before _pixels, whose size is
    // computed from it. A level of 10 by 8 cells gets a buffer of 12 by 10.
    PreviewPainter(const FieldData& field, int width, int height)
        : _field(field), _width(width), _height(height), _look(LookOf(field.Tileset)),
          _stride((width + 2) * TexelsPerCell),
          _pixels(static_cast<size_t>(_stride * (height + 2) * TexelsPerCell), Black) {}

    std::vector<Pixel> Paint() {
        for (int row = 0; row < _height; ++row) {
            for (int column = 0; column < _width; ++column) {
                if (IsInside(column, row))
                    PaintCell(column, row);
            }
        }
        // Regions come after the cells because they are drawn over the floor that PaintCell has
        // laid under them.
        PaintRegions(Ground::Portal);
        PaintRegions(Ground::Entrance);
        // The buffer is moved out, so a painter can paint only once.
        return std::move(_pixels);
    }

private:
    // Cells outside a short row stay black, as the frame.
    bool IsInside(int column, int row) const {
        // The row is tested before it is used as an index, so callers may ask about cells beyond
        // the edges.
        return row >= 0 && row < _height && column >= 0 && column < _width &&
               column < std::ssize(_field.Field[static_cast<size_t>(row)]);
    }
    char SymbolAt(int column, int row) const {
        return _field.Field[static_cast<size_t>(row)][static_cast<size_t>(column)];
    }
    // A sacrificial pit is sunk into the ground, wall or floor, and filled with the stage's liquid, as the
    // battle lays it.
    bool IsPit(int column, int row) const {
        // Pits count their rows from the bottom: in a level of 8 rows, the top row 0 is row 7 to
        // them.
        const Cell cell{_height - 1 - row, column};
        return std::ranges::any_of(_field.SacrificialPitDatas,
                                   [cell](const SacrificialPitData& pit) { return pit.Covers(cell); });
    }
    Ground GroundOfCell(int column, int row) const {
        // The pit is asked first, so it hides whatever character the level has there, for the cell
        // itself and for neighbours that look at it.
        return IsPit(column, row) ? Ground::Liquid : GroundOf(SymbolAt(column, row));
    }
    // Beyond the level lies rock.
    Ground GroundAt(int column, int row) const {
        // Thanks to this, walls at the edge get no rim on their outer side, and floor in the top
        // row lies in shadow.
        return IsInside(column, row) ? GroundOfCell(column, row) : Ground::Wall;
    }

    // A texel of a cell, (0, 0) at its bottom left; the first row is the top one.
    Pixel& At(int column, int row, int i, int j) {
        // Both formulas skip the frame. With 8 rows, row 7 starts at texture cell 1 and row 0 at
        // cell 8, leaving 0 and 9 black. Nothing is checked here, so the cell must be inside the
        // level and i and j below TexelsPerCell.
        const int x = (column + 1) * TexelsPerCell + i;
        const int y = (_height - row) * TexelsPerCell + j;
        return _pixels[static_cast<size_t>(y * _stride + x)];
    }
    void Lay(int column, int row, const Swatch& swatch) {
        for (int j = 0; j < TexelsPerCell; ++j) {
            for (int i = 0; i < TexelsPerCell; ++i)
                At(column, row, i, j) = swatch[static_cast<size_t>(j * TexelsPerCell + i)];
        }
    }
    // Darkens what is already painted, so it has to come after the cell's own colours; a second
    // call would darken the row again.
    void ShadeRow(int column, int row, int j, float factor) {
        for (int i = 0; i < TexelsPerCell; ++i)
            At(column, row, i, j) = Scaled(At(column, row, i, j), factor);
    }
    void ShadeColumn(int column, int row, int i, float factor) {
        for (int j = 0; j < TexelsPerCell; ++j)
            At(column, row, i, j) = Scaled(At(column, row, i, j), factor);
    }

    Swatch Pick(const std::vector<Swatch>& swatches, int column, int row, Pixel plain) const {
        return swatches.empty() ? Flat(plain) : swatches[VariantOf(column, row, swatches.size())];
    }
    Swatch Floor(int column, int row) const {
        if (_look.floors.empty())
            return Flat(ColorOf('0'));
        // A copy, so that the brightening doesn't build up in the shared swatch from cell to cell.
        Swatch swatch = _look.floors[VariantOf(column, row, _look.floors.size())];
        for (Pixel& pixel : swatch)
            pixel = Scaled(pixel, FloorLight);
        return swatch;
    }

    void PaintCell(int column, int row) {
        const char symbol = SymbolAt(column, row);
        const Ground ground = GroundOfCell(column, row);
        constexpr int Top = TexelsPerCell - 1;
        // Walls and liquids return at once because they finish their own edges. The others lay
        // floor first, draw on top of it and go on to the shared shadow at the end.
        switch (ground) {
        case Ground::Wall:
        case Ground::SpikedWall:
            PaintWall(column, row, ground == Ground::SpikedWall);
            return;
        case Ground::Liquid:
            PaintLiquid(column, row);
            return;
        case Ground::Obstacle:
            Lay(column, row, Floor(column, row));
            PaintObstacle(column, row);
            break;
        case Ground::Rail:
            Lay(column, row, Floor(column, row));
            PaintRail(column, row);
            break;
        case Ground::Door:
            // Without floor pictures a door gets the plain colour of its own character instead of
            // the floor's, so the cell differs from the path around it.
            Lay(column, row, _look.floors.empty() ? Flat(ColorOf(symbol)) : Floor(column, row));
            PaintDoor(column, row, symbol == '<' || symbol == '>');
            break;
        default:
            // Portals and entrances come here too: they get plain floor now, and PaintRegions
            // draws over it later.
            Lay(column, row, Floor(column, row));
            break;
        }
        // A wall above throws its shadow over the top of the floor.
        if (IsWall(GroundAt(column, row - 1)))
            ShadeRow(column, row, Top, CastShadow);
    }

    void PaintWall(int column, int row, bool hasSpikes) {
        Lay(column, row, Pick(_look.walls, column, row, ColorOf('1')));
        constexpr int Last = TexelsPerCell - 1;
        // A side is open when the neighbour isn't a wall; liquid, doors and portals count as open
        // too.
        const bool isOpenAbove = !IsWall(GroundAt(column, row - 1));
        const bool isOpenBelow = !IsWall(GroundAt(column, row + 1));
        const bool isOpenLeft = !IsWall(GroundAt(column - 1, row));
        const bool isOpenRight = !IsWall(GroundAt(column + 1, row));
        // Plain walls stay flat, since the rim's colours are meant to go with the tileset's
        // pictures.
        if (!_look.walls.empty()) {
            // Lit cobbles on top, their shaded side under them; the foot stands in the dark.
            for (int k = 0; k < TexelsPerCell; ++k) {
                if (isOpenAbove)
                    At(column, row, k, Last) = WallRim;
                if (isOpenLeft)
                    At(column, row, 0, k) = k % 2 == 0 ? WallRimShade : WallRim;
                if (isOpenRight)
                    At(column, row, Last, k) = k % 2 == 0 ? WallRimShade : WallRim;
                // The foot is the last to write the two bottom corners, so the dark line runs the
                // full width even where a side is open as well.
                if (isOpenBelow) {
                    At(column, row, k, 1) = WallRim;
                    At(column, row, k, 0) = Outline;
                }
            }
        }
        // Spikes don't depend on the wall pictures, so a plain wall can have them too.
        if (!hasSpikes)
            return;
        // Teeth along the sides that face the path.
        for (int k = 0; k < TexelsPerCell; k += 2) {
            // The step of two leaves a gap after each tooth, where the rim or the dark foot shows
            // through.
            if (isOpenBelow)
                At(column, row, k, 0) = SpikeSteel;
            if (isOpenAbove)
                At(column, row, k, Last) = SpikeSteel;
            if (isOpenLeft)
                At(column, row, 0, k) = SpikeSteel;
            if (isOpenRight)
                At(column, row, Last, k) = SpikeSteel;
        }
    }

    void PaintLiquid(int column, int row) {
        if (_look.liquid && _look.liquid->texture) {
            // The lower limit of one tile also keeps the remainders below from dividing by zero
            // when a picture has no size.
            const int width = std::max(TileTexels, static_cast<int>(_look.liquid->texels.width));
            const int height = std::max(TileTexels, static_cast<int>(_look.liquid->texels.height));
            // Neighbouring cells take neighbouring tiles of the picture, so the liquid runs on
            // across cells. In a picture 96 wide, column 5 starts at 120 % 96 = 24. Rows are
            // counted from the bottom here because the picture's are as well.
            Swatch swatch = Shrink(*_look.liquid, column * TileTexels % width,
                                   (_height - 1 - row) * TileTexels % height, TileTexels);
            if (!_look.isLiquidLuminous) {
                for (Pixel& pixel : swatch)
                    pixel = Scaled(pixel, DullLiquidShade);
            }
            Lay(column, row, swatch);
        } else {
            // A tileset with floor pictures but no liquid picture gets a dark abyss; without floor
            // pictures the plain colour fits the rest.
            Lay(column, row, Flat(_look.floors.empty() ? ColorOf('2') : AbyssColor));
        }
        // The bank's edge hangs over the liquid below any ground.
        if (GroundAt(column, row - 1) != Ground::Liquid)
            ShadeRow(column, row, TexelsPerCell - 1, BankShadow);
    }

    void PaintObstacle(int column, int row) {
        const Swatch block = Pick(_look.obstacles, column, row, ColorOf('5'));
        // Starting one texel in leaves a border of floor around the obstacle; the dark line below
        // then fills the bottom of that border except for its corners.
        for (int j = 1; j < TexelsPerCell - 1; ++j) {
            for (int i = 1; i < TexelsPerCell - 1; ++i)
                At(column, row, i, j) =
                    Scaled(block[static_cast<size_t>(j * TexelsPerCell + i)], ObstacleShade);
        }
        for (int i = 1; i < TexelsPerCell - 1; ++i)
            At(column, row, i, 0) = Outline;
    }

    void PaintRail(int column, int row) {
        // Characters don't tell a rail's direction, so the neighbours decide. A rail to the left
        // or right makes it run across; otherwise it runs up and down, as a single rail does. A
        // bend counts as running across.
        const bool isAcross =
            GroundAt(column - 1, row) == Ground::Rail || GroundAt(column + 1, row) == Ground::Rail;
        constexpr int Middle = TexelsPerCell / 2;
        for (int k = 0; k < TexelsPerCell; ++k) {
            if (isAcross) {
                At(column, row, k, Middle) = RailSteel;
                At(column, row, k, Middle - 1) = RailShadow;
            } else {
                At(column, row, Middle - 1, k) = RailSteel;
                At(column, row, Middle, k) = RailShadow;
            }
        }
    }

    // A door closes the way its arrow runs along, so its bar lies across it.
    void PaintDoor(int column, int row, bool isAcrossWay) {
        constexpr int Middle = TexelsPerCell / 2;
        for (int k = 0; k < TexelsPerCell; ++k) {
            // For '<' and '>' the way runs sideways, so the bar stands upright; for '^' and 'V' it
            // lies flat.
            if (isAcrossWay) {
                At(column, row, Middle - 1, k) = DoorWood;
                At(column, row, Middle, k) = DoorWoodDark;
            } else {
                At(column, row, k, Middle) = DoorWood;
                At(column, row, k, Middle - 1) = DoorWoodDark;
            }
        }
    }

    // Portals and gates span several cells; each block of them is drawn as one piece.
    void PaintRegions(Ground ground) {
        // One flag for each cell, at row * _width + column, so that a block is drawn once although
        // the scan meets all its cells.
        std::vector<bool> seen(static_cast<size_t>(_width * _height), false);
        for (int row = 0; row < _height; ++row) {
            for (int column = 0; column < _width; ++column) {
                if (seen[static_cast<size_t>(row * _width + column)] || GroundAt(column, row) != ground ||
                    !IsInside(column, row))
                    continue;
                int left = column;
                int right = column;
                int top = row;
                int bottom = row;
                std::vector<std::pair<int, int>> open{{column, row}};
                // Cells are marked when they are put on the list, not when they are taken off, so
                // none is listed twice.
                seen[static_cast<size_t>(row * _width + column)] = true;
                while (!open.empty()) {
                    const auto [c, r] = open.back();
                    open.pop_back();
                    left = std::min(left, c);
                    right = std::max(right, c);
                    top = std::min(top, r);
                    bottom = std::max(bottom, r);
                    // Blocks join along their sides only; two portals that touch at a corner are
                    // drawn separately.
                    for (const auto& [dc, dr] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                        const int nc = c + dc;
                        const int nr = r + dr;
                        // IsInside has to come first, since the index into seen is valid only for
                        // cells of the grid.
                        if (!IsInside(nc, nr) || GroundAt(nc, nr) != ground ||
                            seen[static_cast<size_t>(nr * _width + nc)])
                            continue;
                        seen[static_cast<size_t>(nr * _width + nc)] = true;
                        open.emplace_back(nc, nr);
                    }
                }
                // Just the bounding box is passed on, so the drawing treats a block as a rectangle
                // whatever its outline.
                if (ground == Ground::Portal)
                    PaintPortal(left, top, right, bottom);
                else
                    PaintGate(left, top, right, bottom);
            }
        }
    }

    // The texel at (x, y) of the block whose top left cell is (left, top), y counting down.
    Pixel& BlockTexel(int left, int top, int x, int y) {
        // Flips y within the cell as well: y = 0 is the top texel, which At knows as TexelsPerCell
        // - 1.
        return At(left + x / TexelsPerCell, top + y / TexelsPerCell, x % TexelsPerCell,
                  TexelsPerCell - 1 - y % TexelsPerCell);
    }

    // A round glow, brightest in the middle.
    void PaintPortal(int left, int top, int right, int bottom) {
        const int width = (right - left + 1) * TexelsPerCell;
        const int height = (bottom - top + 1) * TexelsPerCell;
        // Half the shorter side, so the glow stays round in an oblong block and floor remains
        // visible around it.
        const float radius = static_cast<float>(std::min(width, height)) * 0.5f;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // A box can reach past the end of a short row; those cells stay black.
                if (!IsInside(left + x / TexelsPerCell, top + y / TexelsPerCell))
                    continue;
                // The half texel measures from the texel's centre, which keeps the glow symmetric
                // for even and odd sizes.
                const float dx = static_cast<float>(x) + 0.5f - static_cast<float>(width) * 0.5f;
                const float dy = static_cast<float>(y) + 0.5f - static_cast<float>(height) * 0.5f;
                const float d = std::sqrt(dx * dx + dy * dy) / radius;
                if (d >= 1.0f)
                    continue;
                // The distance picks one of four colours: 0.9 gives 0.4, the dark rim at index 0,
                // and 0.1 gives 3.6, the brightest at index 3. The exact centre would give 4,
                // hence the limit in the next line.
                const auto step = static_cast<size_t>((1.0f - d) * static_cast<float>(PortalRamp.size()));
                BlockTexel(left, top, x, y) = PortalRamp[std::min(step, PortalRamp.size() - 1)];
            }
        }
    }

    // A brass gate in a dark frame, lit along its middle.
    void PaintGate(int left, int top, int right, int bottom) {
        const int width = (right - left + 1) * TexelsPerCell;
        const int height = (bottom - top + 1) * TexelsPerCell;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (!IsInside(left + x / TexelsPerCell, top + y / TexelsPerCell))
                    continue;
                // The distance to the nearest side, which is 0 on the frame.
                const int edge = std::min({x, y, width - 1 - x, height - 1 - y});
                // The bright line follows the longer side. An even height of 8 lights rows 4 and
                // 3; with an odd height both terms name the same row.
                const bool isMiddle = width >= height ? (y == height / 2 || y == (height - 1) / 2)
                                                      : (x == width / 2 || x == (width - 1) / 2);
                // The frame is tested first, so the bright line stops short of the gate's ends.
                BlockTexel(left, top, x, y) = edge == 0 ? GateRamp[0] : isMiddle ? GateRamp[2] : GateRamp[1];
            }
        }
    }

    const FieldData& _field;
    int _width;
    int _height;
    Look _look;
    int _stride;
    std::vector<Pixel> _pixels;
};

} // namespace

void MapPreview::Describe(Fields& fields) {
    fields.Add("_renderer", _renderer);
}

void MapPreview::DrawPreview(std::string_view level) {
    DrawPreview({}, level);
}

// Remembers the folder and level even when the level is empty, but then returns and leaves the
// picture shown before as it is. An empty folder selects loading by the level's name alone.
void MapPreview::DrawPreview(std::string_view rootFolder, std::string_view level) {
    _rootFolder = rootFolder;
    _level = level;
    if (_level.empty())
        return;
    DrawPreview(_rootFolder.empty() ? FieldData::Load(_level) : FieldData::Load(_rootFolder, _level));
}

void MapPreview::DrawPreview(const FieldData& fieldData) {
    _width = fieldData.Width();
    _height = fieldData.Height();
    // The same sum as in the painter, frame included; the texture and the pixel buffer have to
    // agree in size for the write.
    const int width = (_width + 2) * TexelsPerCell;
    const int height = (_height + 2) * TexelsPerCell;
    const std::vector<Pixel> pixels = PreviewPainter(fieldData, _width, _height).Paint();
    _previewTexture = std::make_shared<Texture>(width, height);
    _previewTexture->Write(0, 0, width, height, pixels);
    // Without a renderer the texture is still made and kept in _previewTexture.
    if (_renderer)
        _renderer->SetTexture(_previewTexture, {0.5f, 0.5f}, PreviewPixelsPerUnit);
}

} // namespace kestrune
