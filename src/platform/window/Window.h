#pragma once

#include "platform/window/Event.h"
#include "platform/window/Resolution.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kestrune::platform {

// The surface that the game draws on, with an OpenGL ES 3.0 context that is current for as long as it lives.
// Both constructors throw a std::runtime_error that names the cause when there is no display or no GL.
class Window {
public:
    // A resizable window on the desktop. From now on SIGTERM and SIGINT arrive as Quit events.
    explicit Window(const std::string& title);
    // An invisible surface that needs no display and never changes its size.
    explicit Window(Resolution offscreenSize);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    // 1440 x 810 where that fits into `room`, else the largest 16:9 size that does.
    static Resolution StartSize(Resolution room);

    bool IsOffscreen() const;
    Resolution Size() const;

    // The next event that is waiting, if any.
    std::optional<Event> PollEvent();
    // Shows what was drawn.
    void Present();

    // Four bytes to a pixel (red, green, blue, alpha), top row first.
    void SetIcon(int width, int height, std::span<const uint8_t> pixels);
    void SetKeepsScreenAwake(bool keepsAwake);

    // The sizes worth offering on this display, smallest first.
    std::vector<Resolution> Resolutions() const;
    bool IsFullScreen() const;
    // The size that results arrives as a Resize event. A full screen of a size that the display lacks takes
    // the desktop's.
    void SetResolution(Resolution size, bool isFullScreen);

private:
    struct Native;

    std::unique_ptr<Native> _native;
};

} // namespace kestrune::platform
