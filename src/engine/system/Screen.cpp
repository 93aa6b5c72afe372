#include "engine/system/Screen.h"

#include "engine/scene/World.h"
#include "engine/system/Application.h"
#include "platform/window/Window.h"

#include <algorithm>

namespace kestrune {
namespace {

constexpr Resolution WindowlessSizes[] = {{960, 540}, {1280, 720}, {1920, 1080}};

} // namespace

Screen::Screen(Resolution size, platform::Window* window)
    : _window(window), _width(window ? window->Size().width : size.width),
      _height(window ? window->Size().height : size.height) {}

float Screen::PixelScale() {
    return std::min(static_cast<float>(Width()) / BaseWidth, static_cast<float>(Height()) / BaseHeight);
}

Rect Screen::SafeArea() {
    return {0.0f, 0.0f, static_cast<float>(Width()), static_cast<float>(Height())};
}

std::vector<Resolution> Screen::Resolutions() {
    if (const platform::Window* window = Get()._window)
        return window->Resolutions();
    return {std::begin(WindowlessSizes), std::end(WindowlessSizes)};
}

bool Screen::IsFullScreen() {
    const Screen& screen = Get();
    return screen._window ? screen._window->IsFullScreen() : screen._isFullScreen;
}

void Screen::SetResolution(int width, int height, bool isFullScreen) {
    Screen& screen = Get();
    screen._isFullScreen = isFullScreen;
    if (screen._window)
        screen._window->SetResolution({width, height}, isFullScreen);
    else
        Application::Post([width, height] { Get().Resize(width, height); });
}

void Screen::Resize(int width, int height) {
    if (width <= 0 || height <= 0 || (width == _width && height == _height))
        return;
    _width = width;
    _height = height;
    World::Broadcast([](Component& component) { component.OnScreenResize(); });
}

} // namespace kestrune
