#include "engine/system/Screen.h"

#include "engine/scene/World.h"
#include "engine/system/Application.h"
#include "engine/system/Preferences.h"
#include "platform/window/Window.h"

#include <algorithm>

namespace kestrune {
namespace {

constexpr Resolution WindowlessSizes[] = {{960, 540}, {1280, 720}, {1920, 1080}};

// The size and mode that the player last chose, which the next start takes again.
constexpr std::string_view WidthKey = "ScreenWidth";
constexpr std::string_view HeightKey = "ScreenHeight";
constexpr std::string_view FullScreenKey = "FullScreen";

} // namespace

Screen::Screen(Resolution size, platform::Window* window)
    : _window(window), _width(window ? window->Size().width : size.width),
      _height(window ? window->Size().height : size.height) {
    RestoreChosenSize();
}

void Screen::RestoreChosenSize() {
    if (!Preferences::Has(WidthKey) || !Preferences::Has(HeightKey))
        return;
    const Resolution chosen{Preferences::GetInt(WidthKey), Preferences::GetInt(HeightKey)};
    const bool isFullScreen = Preferences::GetInt(FullScreenKey) == 1;
    // Another display may be attached by now: only a size that this one offers is taken again.
    const std::vector<Resolution> offered = Resolutions();
    if (std::ranges::find(offered, chosen) == offered.end())
        return;
    _isFullScreen = isFullScreen;
    if (_window) {
        _window->SetResolution(chosen, isFullScreen);
        return;
    }
    _width = chosen.width;
    _height = chosen.height;
}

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
    Preferences::SetInt(WidthKey, width);
    Preferences::SetInt(HeightKey, height);
    Preferences::SetInt(FullScreenKey, isFullScreen ? 1 : 0);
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
