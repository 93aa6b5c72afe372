#pragma once

#include "engine/Engine.h"
#include "engine/scene/ComponentKinds.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "platform/files/TemporaryFolder.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kestrune {

// An engine without a window over the built assets and a fresh data folder. An error that is logged and not
// taken with Log::TakeErrors fails the test.
class TestEngine {
public:
    static constexpr float FrameTime = 1.0f / 60.0f;

    // `adjust` may change the settings, or prepare files in their folders, before the engine starts.
    explicit TestEngine(const std::function<void(EngineSettings&)>& adjust = {});
    TestEngine(const TestEngine&) = delete;
    TestEngine& operator=(const TestEngine&) = delete;
    ~TestEngine();

    Engine* operator->() { return &*_engine; }
    const std::string& DataFolder() const { return _data.Path(); }

    // Lays a file over the assets; the path has its extension.
    void WriteAsset(std::string_view path, std::string_view content);
    // Loads the JSON as a template, or makes an object from it.
    const Template& Define(std::string_view json);
    Object& Make(std::string_view json) { return Define(json).Instantiate(); }

    void RunFrames(int count = 1);
    void RunFor(float seconds);

private:
    platform::TemporaryFolder _assets;
    platform::TemporaryFolder _data;
    std::optional<Engine> _engine;
    int _templateCount = 0;
};

} // namespace kestrune
