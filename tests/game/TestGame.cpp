/*
 * Registers the game's component kinds once the base engine is built, and opens scenes for tests.
 */
#include "game/TestGame.h"

#include "app/GameKinds.h"

namespace kestrune {

TestGame::TestGame(const std::function<void(EngineSettings&)>& adjust) : TestEngine(adjust) {
    AddGameKinds(ComponentKinds::Get());
}

void TestGame::Open(std::string_view scene) {
    World::LoadScene(scene);
    RunFrames();
}

} // namespace kestrune
