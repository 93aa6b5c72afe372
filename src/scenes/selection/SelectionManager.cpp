#include "scenes/selection/SelectionManager.h"

#include "core/data/DataManager.h"
#include "core/profile/UserProfile.h"
#include "engine/scene/World.h"

#include <vector>

namespace kestrune {

void SelectionManager::Describe(Fields& fields) {
    fields.AddHandler<&SelectionManager::OnClickNext>("OnClickNext", *this);
}

void SelectionManager::Start() {
    DataManager::Init();
    UserProfile::Init();
}

void SelectionManager::OnClickNext() {
    UserStageProfile& profile = *UserProfile::StageProfile();
    const std::vector<TrapType> chosen = profile.Deck();
    profile.ClearTrap();
    for (const TrapType trap : chosen) {
        if (trap != TrapType::Count)
            profile.AddTrap(trap);
    }
    UserProfile::Instance->Save();
    // Straight into the battle: this road clears nothing that a transition would.
    World::LoadScene("GamePlay");
}

} // namespace kestrune
