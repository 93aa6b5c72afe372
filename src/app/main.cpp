/*
 * Reads the command line, opens the window and the engine, and runs the frame loop until the
 * application is asked to quit. The options reach Play only after parsing has succeeded. Play then
 * prepares the icon, the assets and the first scene in that order, and an exception from any of
 * this ends in main's handler.
 */
#include "app/Startup.h"
#include "core/GameConstants.h"
#include "engine/Engine.h"
#include "engine/drawing/Atlas.h"
#include "engine/drawing/Texture.h"
#include "engine/system/Application.h"
#include "engine/system/Preferences.h"
#include "platform/base/Log.h"
#include "platform/files/Files.h"
#include "platform/system/FramePacer.h"
#include "platform/window/DisplayErrors.h"
#include "platform/window/Window.h"

#include <CLI/CLI.hpp>

#include <random>

namespace kestrune {
namespace {

struct Options {
    std::string data = platform::Files::PlayerDataDirectory();
    std::string assets = DefaultAssetFolder();
    bool trace = false;
};

void ShowIcon(platform::Window& window) {
    const Picture* const icon = Atlas::Require("app_icon");
    // Without the picture the window simply keeps the icon it has.
    if (!icon)
        return;
    const auto width = static_cast<int>(icon->texels.width);
    const auto height = static_cast<int>(icon->texels.height);
    std::vector<uint8_t> bytes;
    // The rows are copied from the last to the first, which turns the picture over: with a height
    // of 3 the order is 2, 1, 0.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const Pixel pixel = icon->texture->Pixels().At(static_cast<int>(icon->texels.x) + x,
                                                           static_cast<int>(icon->texels.y) + y);
            bytes.insert(bytes.end(), {pixel.r, pixel.g, pixel.b, pixel.a});
        }
    }
    window.SetIcon(width, height, bytes);
}

void Play(const Options& options) {
    Log::SetTracing(options.trace);
    // The engine keeps a pointer to the window, so the window is declared first and destroyed
    // after it.
    platform::Window window("Kestrune");
    Engine engine({.assetFolders = {options.assets},
                   .dataFolder = options.data,
                   .seed = std::random_device()(),
                   .soundOutput = SoundOutput::Device,
                   .window = &window});
    const platform::ExitWithWindow exitWithWindow([] { Preferences::Save(); });
    ShowIcon(window);
    PreloadAssets();
    StartGame();

    platform::FramePacer pacer;
    while (!Application::IsQuitRequested()) {
        const float seconds = pacer.WaitForFrame(Application::TargetFrameRate());
        // The queue is emptied before the frame runs, so that the frame sees all input up to now.
        while (const std::optional<platform::Event> event = window.PollEvent())
            engine.Send(*event);
        engine.RunFrame(seconds);
        engine.Draw();
        window.Present();
    }
}

} // namespace
} // namespace kestrune

// The handler belongs to the whole function and so also catches what the default folders in
// Options may throw.
int main(int argc, char** argv) try {
    kestrune::Options options;
    CLI::App app("Kestrune: hold the keep with traps.", "kestrune");
    app.set_version_flag("--version", "Kestrune " + kestrune::GameConstants::VersionLabel());
    app.add_option("--data", options.data, "Where saves and settings are kept")
        ->type_name("DIR")
        ->capture_default_str();
    app.add_option("--assets", options.assets, "Where the game's assets are")
        ->type_name("DIR")
        ->capture_default_str();
    app.add_flag("--trace", options.trace,
                 "Log every scene, sound, piece of music, tutorial step and explanation, for a bug report");
    // Returns from main by itself for --help, --version or a wrong argument, before a window
    // opens.
    CLI11_PARSE(app, argc, argv);

    kestrune::Play(options);
    return 0;
} catch (const std::exception& error) {
    kestrune::Log::Debug(std::string("kestrune: ") + error.what());
    return 1;
}
