#pragma once

#include "core/types/CampaignTypes.h"
#include "core/types/TrapTypes.h"

#include <map>

namespace kestrune {

class Fields;

// The mastery levels of traps and consumables, and the levels of the account upgrades. All start at 1.
class UserUpgradeProfile {
public:
    UserUpgradeProfile() { ResetUpgradeLevel(); }

    // The level that the rules use: halved in a battle under the Purity rune.
    int GetUpgradeLevel(TrapType type);
    int GetUpgradeLevel(ConsumableTrapType type) { return Effective(GetRealUpgradeLevel(type)); }
    int GetUpgradeLevel(ScalableUpgradeType type) { return Effective(GetRealUpgradeLevel(type)); }

    // The level that was bought.
    int GetRealUpgradeLevel(auto type) { return Table(type).try_emplace(type, 1).first->second; }
    void SetUpgradeLevel(auto type, int value) { Table(type)[type] = value; }
    void ResetUpgradeLevel();

    int CalcSpentGemCount();

    void Describe(Fields& fields);
    // Brings stored levels into the range that the rules can compute with.
    void Sanitize();

private:
    static int Effective(int level);

    std::map<TrapType, int>& Table(TrapType) { return UpgradeLevel; }
    std::map<ConsumableTrapType, int>& Table(ConsumableTrapType) { return ConsumableUpgradeLevel; }
    std::map<ScalableUpgradeType, int>& Table(ScalableUpgradeType) { return ScalableUpgradeLevel; }

    std::map<TrapType, int> UpgradeLevel;
    std::map<ConsumableTrapType, int> ConsumableUpgradeLevel;
    std::map<ScalableUpgradeType, int> ScalableUpgradeLevel;
};

} // namespace kestrune
