/*
 * Owns SDL's video system, one window and its OpenGL ES 3.0 context, either on the desktop or
 * offscreen. Both constructors create Native first, then start video and open the window, so a
 * throw at any step still takes down what exists. PollEvent passes SDL's events through
 * TranslateEvent with the current sizes. Sizes appear in two units: points for the window and the
 * mouse, pixels for what is drawn.
 */
#include "platform/window/Window.h"

#include "platform/window/DisplayErrors.h"
#include "platform/window/EventTranslation.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

namespace kestrune::platform {
namespace {

constexpr Resolution Aspect{16, 9};
constexpr Resolution PreferredSize{1440, 810};
constexpr Resolution MinimumSize{480, 270};
constexpr Resolution CommonSizes[] = {{960, 540},   {1280, 720},  {1440, 810},
                                      {1920, 1080}, {2560, 1440}, {3840, 2160}};
constexpr int BytesPerPixel = 4;

[[noreturn]] void Fail(const std::string& problem) {
    // SDL keeps just its latest error, so this must run before another SDL call can replace it.
    throw std::runtime_error(problem + ": " + SDL_GetError());
}

bool IsSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

// Left to choose, SDL would settle for a driver that shows nothing.
std::string DesktopDrivers() {
    if (IsSet("SDL_VIDEODRIVER"))
        return SDL_getenv("SDL_VIDEODRIVER");
    if (IsSet("WAYLAND_DISPLAY"))
        return IsSet("DISPLAY") ? "x11,wayland" : "wayland";
    if (IsSet("DISPLAY"))
        return "x11";
    throw std::runtime_error("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
}

Resolution RoomOnDesktop() {
    SDL_Rect room;
    // The usable bounds leave out panels and docks. SDL can tell them only once video has started.
    return SDL_GetDisplayUsableBounds(0, &room) == 0 ? Resolution{room.w, room.h} : PreferredSize;
}

bool Fits(Resolution size, Resolution room) {
    return size.width <= room.width && size.height <= room.height;
}

std::optional<SDL_DisplayMode> FindMode(int display, Resolution size) {
    for (int i = 0; i < SDL_GetNumDisplayModes(display); ++i) {
        SDL_DisplayMode mode;
        // SDL lists the modes of one size with the best colour depth and refresh rate first, so
        // the first match will do.
        if (SDL_GetDisplayMode(display, i, &mode) == 0 && Resolution{mode.w, mode.h} == size)
            return mode;
    }
    return std::nullopt;
}

Resolution DesktopSize(int display) {
    SDL_DisplayMode mode;
    return SDL_GetDesktopDisplayMode(display, &mode) == 0 ? Resolution{mode.w, mode.h} : PreferredSize;
}

} // namespace

// Takes down whatever was set up, also when a constructor of the window throws half way.
struct Window::Native {
    // The order is fixed: the context goes before its window, and both before SDL_Quit ends the
    // video system under them.
    ~Native() {
        if (context)
            SDL_GL_DeleteContext(context);
        if (window)
            SDL_DestroyWindow(window);
        SDL_Quit();
    }

    void StartVideo(const std::string& drivers) const {
        // The override makes this choice win over SDL_VIDEODRIVER in the environment.
        // DesktopDrivers has already honoured that variable, and an offscreen window must not
        // follow it. The driver hint has to be set before SDL_Init, which reads it.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_OVERRIDE);
        // Nobody polls an offscreen surface for Quit, so its program has to stay killable.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, isOffscreen ? "1" : "0");
        // The engine itself makes a finger the primary pointer.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        // The click that brings the window to the front also counts as a click in the game.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        // SDL would otherwise hold off the screen saver from the start; SetKeepsScreenAwake does
        // so on request.
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_Init(SDL_INIT_VIDEO) != 0)
            Fail("cannot open the display");
        // An input method would swallow the keys of players who type Chinese, Japanese or Korean.
        SDL_StopTextInput();
    }

    void Open(const std::string& title, Resolution size, Uint32 flags) {
        // SDL takes these attributes into account when it creates the window and the context, so
        // they come before both.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
            SDL_GL_SetAttribute(channel, 8);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                  size.height, SDL_WINDOW_OPENGL | flags);
        if (!window)
            Fail("cannot open a window with OpenGL ES 3.0");
        context = SDL_GL_CreateContext(window);
        if (!context)
            Fail("OpenGL ES 3.0 is not available");
    }

    // SDL answers a negative number on failure; the first display then stands in.
    int Display() const { return std::max(SDL_GetWindowDisplayIndex(window), 0); }

    bool isOffscreen = false;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

Window::Window(const std::string& title) : _native(std::make_unique<Native>()) {
    SurviveDisplayErrors();
    _native->StartVideo(DesktopDrivers());
    // The room can be measured only after StartVideo, so these two calls cannot change places.
    _native->Open(title, StartSize(RoomOnDesktop()), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(_native->window, MinimumSize.width, MinimumSize.height);
    // Not every display can wait for its refresh; the FramePacer covers those.
    SDL_GL_SetSwapInterval(1);
}

Window::Window(Resolution offscreenSize) : _native(std::make_unique<Native>()) {
    // StartVideo reads this flag to decide about signal handlers, so it is set first.
    _native->isOffscreen = true;
    _native->StartVideo("offscreen");
    _native->Open("", offscreenSize, 0);
}

// Defined here because the unique_ptr needs the complete Native to delete it.
Window::~Window() = default;

Resolution Window::StartSize(Resolution room) {
    if (Fits(PreferredSize, room))
        return PreferredSize;
    // Takes the largest 16:9 size in whole steps of 16 by 9. A room of 1366 by 728 allows 85 steps
    // across and 80 up, so the window gets 1280 by 720. At least one step keeps the size above
    // zero in a tiny room.
    const int steps = std::max(std::min(room.width / Aspect.width, room.height / Aspect.height), 1);
    return {Aspect.width * steps, Aspect.height * steps};
}

bool Window::IsOffscreen() const {
    return _native->isOffscreen;
}

Resolution Window::Size() const {
    Resolution size;
    SDL_GL_GetDrawableSize(_native->window, &size.width, &size.height);
    return size;
}

std::optional<Event> Window::PollEvent() {
    SDL_Event native;
    // Events of no use to the game are passed over here, so an empty answer means that the queue
    // is drained. The sizes are asked anew for each event, as the window may have changed in
    // between.
    while (SDL_PollEvent(&native)) {
        Resolution points;
        SDL_GetWindowSize(_native->window, &points.width, &points.height);
        if (const std::optional<Event> event = TranslateEvent(native, points, Size()))
            return event;
    }
    return std::nullopt;
}

void Window::Present() {
    SDL_GL_SwapWindow(_native->window);
}

void Window::SetIcon(int width, int height, std::span<const uint8_t> pixels) {
    // Starting the product in ptrdiff_t keeps large sizes from overflowing int. A 64 by 64 icon
    // needs 16384 bytes.
    if (std::ssize(pixels) != ptrdiff_t{width} * height * BytesPerPixel)
        throw std::invalid_argument("the icon's pixels do not match its size");
    // The surface only borrows the pixels, and SDL only reads them.
    SDL_Surface* icon =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.data()), width, height,
                                           BytesPerPixel * 8, width * BytesPerPixel, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(_native->window, icon);
    // SDL has made its own copy of the icon by now, so neither this surface nor the caller's
    // pixels need to outlive the call.
    SDL_FreeSurface(icon);
}

void Window::SetKeepsScreenAwake(bool keepsAwake) {
    if (keepsAwake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

std::vector<Resolution> Window::Resolutions() const {
    if (IsOffscreen())
        return {Size()};
    const int display = _native->Display();
    const Resolution desktop = DesktopSize(display);
    std::vector<Resolution> sizes(std::begin(CommonSizes), std::end(CommonSizes));
    // On a 1920 by 1080 desktop this leaves the sizes from 960 by 540 up to 1920 by 1080. The
    // desktop's own size is then added even when it is not a common one.
    std::erase_if(sizes, [desktop](Resolution size) { return !Fits(size, desktop); });
    sizes.push_back(desktop);
    for (int i = 0; i < SDL_GetNumDisplayModes(display); ++i) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(display, i, &mode) == 0 && Fits(MinimumSize, {mode.w, mode.h}))
            sizes.push_back({mode.w, mode.h});
    }
    std::ranges::sort(sizes);
    // unique drops only neighbours, so it needs the sort. Duplicates are usual: the desktop may be
    // a common size, and SDL lists a size once per refresh rate.
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
    return sizes;
}

bool Window::IsFullScreen() const {
    // SDL's flag for desktop full screen contains this bit, so both kinds of full screen count.
    return (SDL_GetWindowFlags(_native->window) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Window::SetResolution(Resolution size, bool isFullScreen) {
    if (IsOffscreen())
        return;
    SDL_Window* window = _native->window;
    const int display = _native->Display();
    // Leaving full screen first lets the new size or mode apply to an ordinary window.
    SDL_SetWindowFullscreen(window, 0);
    if (!isFullScreen) {
        // A maximised window would not take the new size.
        SDL_RestoreWindow(window);
        SDL_SetWindowSize(window, size.width, size.height);
        SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED_DISPLAY(display),
                              SDL_WINDOWPOS_CENTERED_DISPLAY(display));
        return;
    }
    const std::optional<SDL_DisplayMode> mode = FindMode(display, size);
    // The display changes mode only for a size that it offers and that is not already the
    // desktop's. Otherwise the window covers the desktop at the desktop's size: asking for 1440 by
    // 810 on a 1920 by 1080 screen without that mode gives 1920 by 1080.
    const bool switchesMode =
        mode && size != DesktopSize(display) && SDL_SetWindowDisplayMode(window, &*mode) == 0;
    SDL_SetWindowFullscreen(window, switchesMode ? SDL_WINDOW_FULLSCREEN : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

} // namespace kestrune::platform
