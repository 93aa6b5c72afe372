#pragma once

#include "engine/sound/SoundOutput.h"
#include "platform/graphics/Image.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kestrune {

namespace platform {
class Window;
struct Event;
} // namespace platform

struct EngineSettings {
    // A file in an earlier folder hides the same path in a later one.
    std::vector<std::string> assetFolders;
    // Where the player's files are kept.
    std::string dataFolder;
    uint64_t seed = 0;
    int width = 1280;
    int height = 720;
    SoundOutput soundOutput = SoundOutput::None;
    // Optional; it outlives the engine, and its size counts in place of `width` and `height`.
    platform::Window* window = nullptr;
    // When empty: the desktop's with a visible window, else English.
    std::string locale;
};

// Owns the services and puts the steps of a frame in order. It runs without a window; only drawing needs one.
class Engine {
public:
    explicit Engine(const EngineSettings& settings);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    // Queues input for the coming frames; the window's and a script's enter alike.
    void Send(const platform::Event& event);

    // Throws a DataError when the frame needed an asset that is missing or broken.
    void RunFrame(float realSeconds);

    // Both need a window. Draw leaves the picture in it, ready to be shown; Capture answers the same picture
    // in the Screen's size, whatever the window's.
    void Draw();
    Image Capture();

private:
    struct Services;

    void LoadRequestedScene();
    void TakeInput();

    std::unique_ptr<Services> _services;
};

} // namespace kestrune
