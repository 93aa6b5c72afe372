#pragma once

#include "support/TestEngine.h"

namespace kestrune {

// A test engine that knows the game's components. The game's statics outlive it, so such tests run one to a
// process, as CTest runs them.
class TestGame : public TestEngine {
public:
    explicit TestGame(const std::function<void(EngineSettings&)>& adjust = {});

    // Loads the scene and runs its first frame.
    void Open(std::string_view scene);
};

} // namespace kestrune
