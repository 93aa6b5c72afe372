#include "ui/transitions/SceneChange.h"

#include "battle/GameManager.h"
#include "battle/effects/EffectManager.h"
#include "battle/effects/particles/ParticleManager.h"
#include "combat/units/Unit_Critter.h"
#include "core/services/AchievementManager.h"
#include "engine/scene/World.h"
#include "map/Field.h"
#include "map/paths/RouteInfo.h"
#include "ui/hud/GameUIManager.h"
#include "ui/hud/NotificationManager.h"
#include "ui/windows/MessageBox.h"

namespace kestrune::SceneChange {
namespace {

Ref<Component> leaving;

} // namespace

bool IsPending() {
    return leaving || World::Get().IsSceneRequested();
}

void Begin(Component& transition) {
    leaving = &transition;
    transition.Owner().KeepAcrossScenes();
}

void ClearSceneState() {
    GameUIManager::Instance = nullptr;
    Field::Instance = nullptr;
    EffectManager::Instance = nullptr;
    GameManager::Instance = nullptr;
    NotificationManager::Instance = nullptr;
    RouteInfo::Clear();
    MessageBox::Clear();
    AchievementManager::Clear();
    Unit_Critter::CritterCount = 0;
    ParticleManager::Clear();
}

void Load(std::string_view sceneName) {
    leaving = nullptr;
    World::LoadScene(sceneName);
}

} // namespace kestrune::SceneChange
