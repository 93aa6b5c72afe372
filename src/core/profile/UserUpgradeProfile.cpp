/*
 * Holds the bought upgrade levels in one table per kind and derives from them the level that the
 * rules use and the gems spent.
 */
#include "core/profile/UserUpgradeProfile.h"

#include "battle/GameManager.h"
#include "core/data/DataManager.h"
#include "core/profile/UserProfile.h"
#include "engine/math/Math.h"

#include <algorithm>

namespace kestrune {
namespace {

// Far beyond what all the gems in the game could buy.
constexpr int HighestStoredLevel = 10000;

template <class Kind>
void ResetTable(std::map<Kind, int>& table) {
    table.clear();
    for (const Kind kind : EnumValues<Kind>())
        table[kind] = 1;
}

// A stored 0 becomes 1. The cap also bounds the loop in SpentOn, which walks through every bought
// level.
void ClampLevels(auto& table) {
    for (auto& [kind, level] : table)
        level = Clamp(level, 1, HighestStoredLevel);
}

template <class Kind, class Data>
int64_t SpentOn(UserUpgradeProfile& profile, const Data* (*getData)(Kind)) {
    int64_t spent = 0;
    for (const Kind kind : EnumValues<Kind>()) {
        // A kind without data costs nothing. Level 3 adds the prices for 2, 1 and 0, as the test
        // lowers the level before the body uses it.
        for (int level = getData(kind) ? profile.GetUpgradeLevel(kind) : 0; level-- > 0;)
            spent += Data::GetPrice(level);
    }
    return spent;
}

} // namespace

void UserUpgradeProfile::Describe(Fields& fields) {
    fields.Add("UpgradeLevel", UpgradeLevel);
    fields.Add("ConsumableUpgradeLevel", ConsumableUpgradeLevel);
    fields.Add("ScalableUpgradeLevel", ScalableUpgradeLevel);
}

void UserUpgradeProfile::Sanitize() {
    ClampLevels(UpgradeLevel);
    ClampLevels(ConsumableUpgradeLevel);
    ClampLevels(ScalableUpgradeLevel);
}

void UserUpgradeProfile::ResetUpgradeLevel() {
    ResetTable(UpgradeLevel);
    ResetTable(ConsumableUpgradeLevel);
    ResetTable(ScalableUpgradeLevel);
}

int UserUpgradeProfile::GetUpgradeLevel(TrapType type) {
    const int level = GetRealUpgradeLevel(type);
    // A forced level is taken as it is, without the halving for Purity, and applies to traps
    // alone.
    if (UserProfile::IsMasteryForced())
        return UserProfile::ForceMasteryLevel;
    return Effective(level);
}

int UserUpgradeProfile::Effective(int level) {
    const UserStageProfile* stage = UserProfile::StageProfile();
    const bool isPure = GameManager::Instance && stage && stage->_difficultyState[DifficultyType::Purity];
    // Integer division takes level 7 to 3; level 1 would give 0, so 1 is the floor.
    return isPure ? std::max(level / 2, 1) : level;
}

int UserUpgradeProfile::CalcSpentGemCount() {
    return Saturate(SpentOn(*this, DataManager::GetUpgradeGroupData) +
                    SpentOn(*this, DataManager::GetConsumableUpgradeGroupData) +
                    SpentOn(*this, DataManager::GetScalableUpgradeData));
}

} // namespace kestrune
