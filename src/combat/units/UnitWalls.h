#pragma once

namespace kestrune {

class Object;

// What a unit runs into as into a wall: the masonry and the barricades. The barricades stand on the object
// layer beside the doors, which are no walls: a door is broken down, not bounced off.
bool IsWall(const Object& object);

} // namespace kestrune
