#pragma once

// What a map is made of. Files hold these values and names: append, never reorder or rename.
namespace kestrune {

enum class Direction { Down, Left, Up, Right, Count };

enum class TileType { Floor, Wall, Lava, Portal, Door, Obstacle, Rail, SpikedWall, SacrificialPit, Count };

// The station on a rail tile.
enum class RailType { None, Enter, Exit };

enum class DecorationType { Torch, Boulder, SacrificalPitIndicator, Count };

} // namespace kestrune
