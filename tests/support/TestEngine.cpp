/*
 * Builds an engine over temporary folders, writes a test's JSON into one of them as templates, and
 * advances the game in frames of one sixtieth of a second.
 */
#include "support/TestEngine.h"

#include "engine/math/Math.h"
#include "platform/base/Log.h"
#include "platform/files/Files.h"

#include <gmock/gmock.h>

namespace kestrune {

TestEngine::TestEngine(const std::function<void(EngineSettings&)>& adjust) {
    const std::string build = platform::Files::ExecutableDirectory() + "/..";
    EngineSettings settings{.assetFolders = {_assets.Path(), build + "/test-assets", build + "/assets"},
                            .dataFolder = _data.Path()};
    if (adjust)
        adjust(settings);
    _engine.emplace(settings);
}

TestEngine::~TestEngine() {
    // The engine goes before the check, so that errors logged during its shutdown also fail the
    // test.
    _engine.reset();
    EXPECT_THAT(Log::TakeErrors(), testing::IsEmpty());
}

void TestEngine::WriteAsset(std::string_view path, std::string_view content) {
    ASSERT_TRUE(platform::Files::Write(_assets.PathOf(path), content));
}

const Template& TestEngine::Define(std::string_view json) {
    // The counter gives Test1, Test2 and so on, so that a later definition does not overwrite an
    // earlier one's file.
    const std::string name = "Test" + std::to_string(++_templateCount);
    WriteAsset(name + ".json", json);
    return Template::Load(name);
}

void TestEngine::RunFrames(int count) {
    for (int i = 0; i < count; ++i)
        _engine->RunFrame(FrameTime);
}

void TestEngine::RunFor(float seconds) {
    // Rounds to whole frames: 0.1 seconds runs 6, and 0.005 seconds, 0.3 of a frame, runs none.
    RunFrames(RoundHalfToEven(seconds / FrameTime));
}

} // namespace kestrune
