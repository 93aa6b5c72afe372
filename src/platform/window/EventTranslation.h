#pragma once

#include "platform/window/Event.h"
#include "platform/window/Resolution.h"

#include <optional>

union SDL_Event;

namespace kestrune::platform {

// For Window alone: our event for one of the library's, or none where the game has no use for it. On a dense
// display the window has more `pixels` than the `points` that the mouse is measured in.
std::optional<Event> TranslateEvent(const SDL_Event& native, Resolution points, Resolution pixels);

} // namespace kestrune::platform
