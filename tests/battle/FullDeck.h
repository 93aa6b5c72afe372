#pragma once

#include "core/data/DataManager.h"
#include "core/data/TrapData.h"
#include "core/profile/UserProfile.h"

namespace kestrune {

// Fills the player's deck with every trap that is open to them, so that the battle does not open the load-out
// window at its start: that window covers the map, and once opened it also forbids the restore.
inline void FillDeck() {
    UserStageProfile& profile = *UserProfile::StageProfile();
    profile.Deck().clear();
    for (int i = 0; i < static_cast<int>(TrapType::Count) && std::ssize(profile.Deck()) < profile.DeckSize();
         ++i) {
        const auto type = static_cast<TrapType>(i);
        const TrapData* const data = DataManager::GetTrapData(type);
        if (data && data->ParentTrap == TrapType::Count && data->UnlockCondition.IsUnlocked())
            profile.Deck().push_back(type);
    }
}

} // namespace kestrune
