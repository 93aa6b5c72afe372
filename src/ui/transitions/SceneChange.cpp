#include "ui/transitions/SceneChange.h"

#include "battle/GameManager.h"
#include "battle/effects/EffectManager.h"
#include "battle/effects/particles/ParticleManager.h"
#include "battle/tutorial/TutorialManager.h"
#include "combat/units/Unit_Critter.h"
#include "core/services/AchievementManager.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/sound/Sound.h"
#include "map/Field.h"
#include "map/paths/RouteInfo.h"
#include "ui/hud/GameUIManager.h"
#include "ui/hud/alerts/NotificationManager.h"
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
    TutorialManager::OnSceneChange();
    // A battle left while paused or slowed would otherwise carry its clock into the next scene, whose
    // transition waits on scaled time and would never finish.
    Time::SetScale(1.0f);
    Sound::SetEffectPitch(1.0f);
}

void Load(std::string_view sceneName) {
    leaving = nullptr;
    World::LoadScene(sceneName);
}

} // namespace kestrune::SceneChange
