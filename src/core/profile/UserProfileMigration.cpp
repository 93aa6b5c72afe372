/*
 * Brings a loaded profile to the current data version by entering a switch at its stored version
 * and falling through the later steps. Resetting upgrades or experience changes what the gem
 * balance is made of, so it is recomputed each time.
 */
#include "core/profile/UserProfile.h"

#include "engine/math/Math.h"

#include <algorithm>

namespace kestrune {
namespace {

// One stage with a MaxEXP of 300 and a MaxEndlessEXP of 200 adds 500; custom maps add nothing.
int SumOfBestResults(const UserGameProfile& game) {
    int64_t exp = 0;
    for (const auto& [id, info] : game.StageClearInfo)
        exp += int64_t{info.MaxEXP} + info.MaxEndlessEXP;
    return Saturate(exp);
}

} // namespace

void UserProfile::RecomputeGems() {
    _gameProfile.Gem = _gameProfile.CalcTotalGemCount() - _upgradeProfile.CalcSpentGemCount();
}

// Each step brings the profile to the next version.
void UserProfile::ProcessDataMigration() {
    switch (_gameProfile.DataTypeVersion) {
    case 0:
        if (_gameProfile.LastRewardedLevel == 0 && _gameProfile.EXP() != 0)
            UpdateLevel();
        else
            RecomputeGems();
        [[fallthrough]];
    case 1:
        _upgradeProfile.ResetUpgradeLevel();
        RecomputeGems();
        [[fallthrough]];
    case 2:
        _upgradeProfile.ResetUpgradeLevel();
        RecomputeGems();
        // Count marks an empty slot, so the other traps keep their places in the deck.
        for (auto* deck : {&_stageProfile.NormalDeck, &_stageProfile.TrinityDeck})
            std::ranges::replace(*deck, TrapType::Harvester, TrapType::Count);
        [[fallthrough]];
    case 3:
        _gameProfile.SetEXP(SumOfBestResults(_gameProfile));
        RecomputeGems();
        _gameProfile.DataTypeVersion = UserGameProfile::CurrentDataTypeVersion;
        break;
    default:
        break;
    }
}

} // namespace kestrune
