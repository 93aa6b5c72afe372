#include "platform/window/DisplayErrors.h"

#include "platform/base/Log.h"

#include <SDL.h>
#include <X11/Xlib.h>

namespace kestrune::platform {
namespace {

int OnRefusedRequest(Display* /*display*/, XErrorEvent* error) {
    Log::Trace("X error", std::to_string(error->error_code));
    if (error->error_code == BadWindow || error->error_code == BadDrawable) {
        SDL_Event quit{.type = SDL_QUIT};
        SDL_PushEvent(&quit);
    }
    return 0;
}

} // namespace

void SurviveDisplayErrors() {
    XSetErrorHandler(OnRefusedRequest);
}

} // namespace kestrune::platform
