#pragma once

#include "engine/sound/SoundOutput.h"
#include "platform/graphics/Image.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kestrune {

struct EngineSettings {
    // A file in an earlier folder hides the same path in a later one.
    std::vector<std::string> assetFolders;
    // Where the player's files are kept.
    std::string dataFolder;
    uint64_t seed = 0;
    int width = 1280;
    int height = 720;
    SoundOutput soundOutput = SoundOutput::None;
};

// Owns the services and puts the steps of a frame in order. It runs without a window; only drawing needs one.
class Engine {
public:
    explicit Engine(const EngineSettings& settings);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    // Throws a DataError when the frame needed an asset that is missing or broken.
    void RunFrame(float realSeconds);

    // Both need a window. Draw leaves the picture in it, ready to be shown; Capture answers the same picture
    // in the Screen's size, whatever the window's.
    void Draw();
    Image Capture();

private:
    struct Services;

    void LoadRequestedScene();

    std::unique_ptr<Services> _services;
};

} // namespace kestrune
