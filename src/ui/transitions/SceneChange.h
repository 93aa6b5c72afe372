#pragma once

#include <string_view>

namespace kestrune {

class Component;

// What the transitions have in common: one at a time leads away from a scene, and each clears that scene's
// static state before it loads the next.
namespace SceneChange {

// True from a transition's start until its scene has loaded. Requests in between are ignored, or a double
// click would start two and the second would clear the new scene's state.
bool IsPending();

// Keeps the transition's object across the load.
void Begin(Component& transition);

// Also sets the time scale and the pitch of the effects back to 1.
void ClearSceneState();
void Load(std::string_view sceneName);

} // namespace SceneChange
} // namespace kestrune
