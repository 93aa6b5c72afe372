#pragma once

namespace kestrune {

class ComponentKinds;

// Makes the game's components known to templates and scenes.
void AddGameKinds(ComponentKinds& kinds);

} // namespace kestrune
