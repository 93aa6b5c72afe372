/*
 * Replaces Xlib's fatal error handler with one that logs, and that saves and exits if the window
 * is gone.
 */
#include "platform/window/DisplayErrors.h"

#include "platform/base/Log.h"

#include <X11/Xlib.h>

#include <cstdlib>

namespace kestrune::platform {
namespace {

void (*saveBeforeExit)() = nullptr;

int OnRefusedRequest(Display* /*display*/, XErrorEvent* error) {
    Log::Trace("X error", std::to_string(error->error_code));
    if (saveBeforeExit && (error->error_code == BadWindow || error->error_code == BadDrawable)) {
        saveBeforeExit();
        // _Exit runs no destructors or exit handlers, which might send further requests about the
        // lost window.
        std::_Exit(EXIT_SUCCESS);
    }
    return 0;
}

} // namespace

void SurviveDisplayErrors() {
    XSetErrorHandler(OnRefusedRequest);
}

ExitWithWindow::ExitWithWindow(void (*save)()) {
    saveBeforeExit = save;
}

ExitWithWindow::~ExitWithWindow() {
    saveBeforeExit = nullptr;
}

} // namespace kestrune::platform
