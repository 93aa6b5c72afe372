/*
 * Ties the members of the campaign records to the names they have in the data, and works out what
 * each player level costs. The names are matched as text, mixed capitals included, so renaming one
 * here needs the same change in the data.
 */
#include "core/data/CampaignData.h"

#include "engine/data/Fields.h"
#include "engine/math/Math.h"

namespace kestrune {

void EnemyData::Describe(Fields& fields) {
    fields.Add("index", Index);
    fields.Add("name", Name);
    fields.Add("gold", Gold);
    fields.Add("exp", Exp);
    fields.Add("desc", Desc);
}

void StageData::Describe(Fields& fields) {
    fields.Add("uniqueID", UniqueID);
    fields.Add("name", Name);
    fields.Add("level", Level);
    fields.Add("wave", Wave);
    fields.Add("iconPosition", IconPosition);
    fields.Add("prerequisite", Prerequisite);
    fields.Add("specialRequirement", SpecialRequirement);
    fields.Add("released", Released);
    fields.Add("desc", Desc);
    fields.Add("baseEXP", BaseEXP);
    fields.Add("gemBonus", GemBonus);
    fields.Add("freeBarricadeCount", FreeBarricadeCount);
    fields.Add("isMainLevel", IsMainLevel);
    fields.Add("RootFolder", RootFolder);
    fields.Add("AlreadyDisplayed", AlreadyDisplayed);
}

// In single precision and in this order: stored experience totals stand for the levels it gives.
UserLevelData::UserLevelData(int level) {
    constexpr int FirstEasedLevel = 20;
    const auto levelAsFloat = static_cast<float>(level);
    // The product is cut to a whole number before it is multiplied by 1000, so the curve climbs in
    // steps. Level 5 gives 2.25, cut to 2, and 2000 + 12500 - 1500 = 13000.
    int exp = static_cast<int>(levelAsFloat * 0.09f * levelAsFloat) * 1000 + 2500 * level - 1500;
    if (level >= FirstEasedLevel)
        exp = RoundHalfToEven(static_cast<float>(exp) * 0.9f);
    // Whole division drops the last two digits. Level 22 comes to 96500, eased to 86850, and ends
    // at 86800.
    EXPToNextLevel = exp / 100 * 100;
    GemBonus = level >= 2 ? level : 0;
}

void UserLevelData::Describe(Fields& fields) {
    // Only the slot count is read as data; the cost and the gems come from the constructor.
    fields.Add("slotCount", SlotCount);
}

void DifficultyData::Describe(Fields& fields) {
    fields.Add("name", Name);
    fields.Add("desc", Desc);
    fields.Add("expMultiplier", EXPMultiplier);
    fields.Add("icon", Icon);
    fields.Add("unlockCondition", UnlockCondition);
}

void AchievementData::Describe(Fields& fields) {
    fields.Add("name", Name);
    fields.Add("desc", Desc);
    fields.Add("iconSpriteName", IconName);
    fields.Add("codename", CodeName);
    fields.Add("isIngameAchievement", IsIngameAchievement);
    fields.Add("isHidden", IsHidden);
}

} // namespace kestrune
