#pragma once

namespace kestrune::platform {

// Left alone, Xlib ends the program at the first request that the X server refuses: without a word on a
// missing GL driver, and without saving when the window is destroyed from outside. After this call the
// refused request merely fails. Call it before SDL starts.
void SurviveDisplayErrors();

// While this lives, a window that is gone ends the program at once with status 0, after `save` has run. There
// is no going back to the main loop: a GL driver may crash when a request about its window has failed.
class ExitWithWindow {
public:
    explicit ExitWithWindow(void (*save)());
    ExitWithWindow(const ExitWithWindow&) = delete;
    ExitWithWindow& operator=(const ExitWithWindow&) = delete;
    ~ExitWithWindow();
};

} // namespace kestrune::platform
