#include "app/Startup.h"
#include "engine/Engine.h"
#include "engine/scene/ComponentKinds.h"
#include "platform/base/Log.h"
#include "platform/files/Files.h"
#include "platform/files/TemporaryFolder.h"
#include "platform/window/Window.h"
#include "playtest/Script.h"
#include "playtest/scenes/EffectSheet.h"
#include "playtest/scenes/MapTour.h"
#include "playtest/scenes/RunePanelSheet.h"
#include "playtest/scenes/Showcase.h"
#include "playtest/scenes/WindowSheet.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace kestrune::playtest {
namespace {

struct Options {
    std::string script;
    uint64_t seed = 1;
    std::string data;
    std::string assets = DefaultAssetFolder();
    std::string size = "1280x720";
    std::string out = ".";
    bool touch = false;
};

EngineSettings SettingsFor(const Options& options, const platform::TemporaryFolder& freshData) {
    const Size size = ToSize(options.size);
    EngineSettings settings{.assetFolders = {options.assets},
                            .dataFolder = options.data.empty() ? freshData.Path() : options.data,
                            .seed = options.seed,
                            .width = size.width,
                            .height = size.height,
                            .soundOutput = SoundOutput::Loopback};
    // The scenes that only tests use.
    const std::string testAssets = platform::Files::ExecutableDirectory() + "/../test-assets";
    if (platform::Files::DirectoryExists(testAssets))
        settings.assetFolders.push_back(testAssets);
    return settings;
}

void Play(const Options& options) {
    const platform::TemporaryFolder freshData;
    // Opened for the first picture: most runs never need GL.
    std::optional<platform::Window> surface;
    std::optional<Engine> engine(SettingsFor(options, freshData));
    StartGame();
    ComponentKinds::Get().Add<Showcase>("Showcase");
    ComponentKinds::Get().Add<MapTour>("MapTour");
    ComponentKinds::Get().Add<EffectSheet>("EffectSheet");
    ComponentKinds::Get().Add<WindowSheet>("WindowSheet");
    ComponentKinds::Get().Add<RunePanelSheet>("RunePanelSheet");

    const auto takeShot = [&](const std::string& name) {
        if (!surface)
            surface.emplace(Resolution{16, 16});
        const std::string file = std::filesystem::path(options.out) / name;
        if (!engine->Capture().SavePng(file))
            throw Failure(file + " cannot be written");
    };
    Player player(*engine, options.touch, options.seed);
    player.RunFrame();
    Script(player, takeShot).RunFile(options.script);

    engine.reset();
    if (!Log::TakeErrors().empty())
        throw Failure("the game logged an error at its end");
}

} // namespace
} // namespace kestrune::playtest

int main(int argc, char** argv) try {
    kestrune::playtest::Options options;
    CLI::App app("Plays Kestrune from a script, without a window and as fast as it runs.");
    app.add_option("script", options.script, "One command a line; see docs/PLAYTEST.md")->required();
    app.add_option("--seed", options.seed, "Seeds the game and the monkey")->capture_default_str();
    app.add_option("--data", options.data, "The player's data folder; a fresh one by default");
    app.add_option("--assets", options.assets, "The asset folder");
    app.add_option("--size", options.size, "The screen, WIDTHxHEIGHT")->capture_default_str();
    app.add_option("--out", options.out, "The folder for pictures")->capture_default_str();
    app.add_flag("--touch", options.touch, "Play with fingers instead of the mouse");
    CLI11_PARSE(app, argc, argv);

    kestrune::playtest::Play(options);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "playtest: {}\n", error.what());
    return 1;
}
