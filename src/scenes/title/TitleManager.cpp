#include "scenes/title/TitleManager.h"

#include "combat/units/DynamicObstacleManager.h"
#include "combat/units/Formula.h"
#include "core/data/DataManager.h"
#include "core/profile/UserProfile.h"
#include "core/services/AchievementManager.h"
#include "core/settings/OptionManager.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/sound/Sound.h"
#include "ui/transitions/SceneTransition.h"

namespace kestrune {
namespace {

constexpr std::string_view SpawnRoutine = "Coroutine_Spawn";
constexpr std::string_view NextScene = "Stage";

} // namespace

void TitleManager::Describe(Fields& fields) {
    fields.Add("_cameraManager", _cameraManager);
    fields.Add("_field", _field);
    fields.Add("_lava", _lava);
}

void TitleManager::Start() {
    OptionManager::Init();
    DataManager::Init();
    UserProfile::Init();
    Formula::Init();
    AchievementManager::Init();
    // The demonstration would be a din of traps; the stage map gives the player's own setting back.
    if (!Sound::AreEffectsMuted())
        Sound::SetEffectsMuted(true);
    BuildMap();
}

void TitleManager::Update() {
    if (_isFinished || !Input::IsButtonDown())
        return;
    _isFinished = true;
    StopRoutine(SpawnRoutine);
    SceneTransition::Transition(NextScene);
}

// The units of the demonstration keep apart by the positions of the frame before.
void TitleManager::LateUpdate() {
    DynamicObstacleManager::ClearUnitPosition();
}

void TitleManager::BuildMap() {
    constexpr std::array Tilesets{"stone", "mines", "prison", "ash", "ice"};
    // From the map's bottom left limit to the part that the logo stands over.
    constexpr Vector2 ViewShift{-1.1013f, -1.9803f};
    _field->InitWithTilemap("level_logostage", Random::Pick(Tilesets));
    _cameraManager->SetScreenSize(_field->WorldSize(), 0.0f, 0.0f, 0.0f, 0.0f);
    _cameraManager->Move(ViewShift);
    if (_lava)
        _lava->ShowUnder(*_field);
}

} // namespace kestrune
