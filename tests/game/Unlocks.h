#pragma once

#include "core/data/DataManager.h"
#include "core/profile/UserProfile.h"

namespace kestrune {

// Gives the profile what the tables ask before a trap, a consumable or a rune is open: the first clear of its
// stage, with one gem, and the experience of its level. What the profile holds already is left as it is.
inline void MeetUnlockCondition(const TrapUnlockCondition& condition) {
    UserGameProfile& profile = *UserProfile::GameProfile();
    if (!condition.Stage.empty() && !profile.IsStageCleared(condition.Stage))
        profile.SetStageClearInfo(condition.Stage, 1, 0, 0, false);
    if (profile.Level() < condition.Level)
        profile.SetEXP(DataManager::CalcLevelRequiredEXP(condition.Level));
}

inline void Unlock(TrapType type) {
    MeetUnlockCondition(DataManager::GetTrapData(type)->UnlockCondition);
}
inline void Unlock(ConsumableTrapType type) {
    MeetUnlockCondition(DataManager::GetConsumableTrapData(type)->UnlockCondition);
}
inline void Unlock(DifficultyType type) {
    MeetUnlockCondition(DataManager::GetDifficultyData(type)->UnlockCondition);
}

} // namespace kestrune
