#include "app/Startup.h"
#include "engine/Engine.h"
#include "engine/scene/ComponentKinds.h"
#include "platform/base/Log.h"
#include "platform/files/Files.h"
#include "platform/files/TemporaryFolder.h"
#include "platform/window/Window.h"
#include "playtest/Recording.h"
#include "playtest/Script.h"
#include "playtest/scenes/EffectSheet.h"
#include "playtest/scenes/MapTour.h"
#include "playtest/scenes/RunePanelSheet.h"
#include "playtest/scenes/Showcase.h"
#include "playtest/scenes/WindowSheet.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace kestrune::playtest {
namespace {

struct Options {
    std::string script;
    uint64_t seed = 1;
    std::string data;
    std::string assets = DefaultAssetFolder();
    std::string size = "1280x720";
    std::string out = ".";
    std::string record;
    bool touch = false;
    // A restarted run goes on after this line of its script.
    int lastDone = 0;
    // The fresh data folder of the run that restarted, which this one deletes at its end.
    bool ownsData = false;
};

// Deletes a data folder that an earlier run of the same script made fresh.
class InheritedFolder {
public:
    explicit InheritedFolder(std::string path) : _path(std::move(path)) {}
    InheritedFolder(const InheritedFolder&) = delete;
    InheritedFolder& operator=(const InheritedFolder&) = delete;
    ~InheritedFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

private:
    std::string _path;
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

// Starts this program again on the same data folder, as a player who quit and launched the game again would,
// and goes on with the script after `line`. Only a new process starts the game's statics afresh.
[[noreturn]] void StartAgain(const Options& options, const std::string& dataFolder, int line) {
    std::vector<std::string> words{
        "playtest",       options.script,      "--seed",   std::to_string(options.seed),
        "--data",         dataFolder,          "--assets", options.assets,
        "--size",         options.size,        "--out",    options.out,
        "--resume-after", std::to_string(line)};
    if (options.touch)
        words.emplace_back("--touch");
    if (options.data.empty() || options.ownsData)
        words.emplace_back("--owns-data");
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    std::fflush(nullptr);
    execv("/proc/self/exe", arguments.data());
    throw Failure(fmt::format("the program cannot start again: {}", std::strerror(errno)));
}

void Play(const Options& options) {
    const platform::TemporaryFolder freshData;
    std::optional<InheritedFolder> inherited;
    if (options.ownsData)
        inherited.emplace(options.data);
    // Opened for the first picture: most runs never need GL.
    std::optional<platform::Window> surface;
    std::optional<Engine> engine(SettingsFor(options, freshData));
    StartGame();
    ComponentKinds::Get().Add<Showcase>("Showcase");
    ComponentKinds::Get().Add<MapTour>("MapTour");
    ComponentKinds::Get().Add<EffectSheet>("EffectSheet");
    ComponentKinds::Get().Add<WindowSheet>("WindowSheet");
    ComponentKinds::Get().Add<RunePanelSheet>("RunePanelSheet");
    std::optional<Recording> recording;
    if (!options.record.empty())
        recording.emplace(options.record);

    const auto takeShot = [&](const std::string& name) {
        if (!surface)
            surface.emplace(Resolution{16, 16});
        const std::string file = std::filesystem::path(options.out) / name;
        if (!engine->Capture().SavePng(file))
            throw Failure(file + " cannot be written");
    };
    const auto quit = [&] {
        if (recording)
            std::exchange(recording, std::nullopt)->Finish();
        engine.reset();
        if (!Log::TakeErrors().empty())
            throw Failure("the game logged an error at its end");
    };
    // After a restart the monkey's moves are new ones: the first run's again would only close the game again.
    constexpr int LineBits = 32;
    Player player(*engine, options.touch, options.seed ^ static_cast<uint64_t>(options.lastDone) << LineBits);
    const auto restart = [&](int line) {
        if (!std::filesystem::is_regular_file(options.script))
            throw Failure("restart needs a script that is a file");
        // As the window's close button ends the program: the frame that takes it runs to its end.
        player.Quit();
        quit();
        const std::string dataFolder = options.data.empty() ? freshData.Path() : options.data;
        // The folders outlive this process, whose destructors do not run: the next run deletes a fresh one.
        StartAgain(options, dataFolder, line);
    };
    player.RunFrame();
    Script(player, takeShot, restart).RunFile(options.script, options.lastDone);
    quit();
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
    app.add_option("--record", options.record, "Writes the mix to this WAV file, up to the end or a restart");
    // For the run that `restart` starts.
    app.add_option("--resume-after", options.lastDone)->group("");
    app.add_flag("--owns-data", options.ownsData)->group("");
    CLI11_PARSE(app, argc, argv);

    kestrune::playtest::Play(options);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "playtest: {}\n", error.what());
    return 1;
}
