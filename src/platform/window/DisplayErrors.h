#pragma once

namespace kestrune::platform {

// Left alone, Xlib ends the program at the first request that the X server refuses: without a word on a
// missing GL driver, and without saving when the window is destroyed from outside. After this call the
// refused request merely fails, and a window that is gone counts as closed. Call it before SDL starts.
void SurviveDisplayErrors();

} // namespace kestrune::platform
