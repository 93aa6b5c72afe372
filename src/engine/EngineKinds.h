#pragma once

namespace kestrune {

class ComponentKinds;

// Makes the engine's own components known to templates.
void AddEngineKinds(ComponentKinds& kinds);

} // namespace kestrune
