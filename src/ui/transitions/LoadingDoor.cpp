#include "ui/transitions/LoadingDoor.h"

#include "ui/transitions/SceneChange.h"

namespace kestrune {

void LoadingDoor::Describe(Fields&) {}
void LoadingDoor::Wake() {}

void LoadingDoor::Transition(std::string_view sceneName) {
    if (SceneChange::IsPending())
        return;
    ClearGame();
    SceneChange::Load(sceneName);
}

void LoadingDoor::DoTransition(std::string_view sceneName) {
    _targetSceneName = sceneName;
}

void LoadingDoor::Close() {}
void LoadingDoor::Open() {}

void LoadingDoor::ClearGame() {
    SceneChange::ClearSceneState();
}

void LoadingDoor::AdjustResolution() {}

void LoadingChain::Describe(Fields&) {}
void LoadingChain::Update() {}
void LoadingChain::Launch(Vector2, Vector2, bool) {}

} // namespace kestrune
