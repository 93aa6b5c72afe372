#include "BenchBattle.h"
#include "DrawPicture.h"
#include "platform/window/Window.h"
#include "ui/hud/GameUIManager.h"
#include "ui/windows/loadout/LoadOutMenu.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

namespace kestrune {
namespace {

// Drawing one frame of the 500-unit battle, with its head-up display and bloom, in a window as large as
// BareDraw's, up to the moment the picture is finished. The battle's own step between the frames is not
// counted. At most 1.5 x BareDraw.
void DrawFrame(benchmark::State& state) {
    constexpr int WalkerCount = 500;
    // Longer than any window's hide.
    constexpr int CloseFrames = 60;
    platform::Window window(Resolution{DrawPicture::Width, DrawPicture::Height});
    BenchBattle::Battle battle(WalkerCount, {.window = &window});
    if (const std::string missing = battle.SetUp(); !missing.empty()) {
        state.SkipWithError(missing.c_str());
        return;
    }
    GameManager::Instance->SetBloomState(true);
    // The stage offers the load-out at its start; a player closes it before playing on.
    if (LoadOutMenu* const loadOut = GameUIManager::Instance->_loadOutMenu.Get();
        loadOut && loadOut->IsWindowVisible()) {
        loadOut->HideWindow();
        for (int frame = 0; frame < CloseFrames; ++frame)
            battle.Step();
    }
    const auto drawFrame = [&] {
        battle.GetEngine().Draw();
        glFinish();
    };
    // The driver compiles its shaders in the first frame.
    drawFrame();
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        battle.Step();
        state.ResumeTiming();
        drawFrame();
    }
    if (glGetError() != GL_NO_ERROR)
        state.SkipWithError("GL reported an error");
}
BENCHMARK(DrawFrame)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kestrune
