// The texts of the tooltips: traps, tiers, waves, stages and the three kinds of mastery.
#include "battle/GameManager.h"
#include "battle/waves/SpawnManager.h"
#include "core/data/DataManager.h"
#include "core/profile/UserProfile.h"
#include "core/text/TextManager.h"
#include "map/Field.h"
#include "ui/windows/Tooltip.h"

#include <map>

namespace kestrune {
namespace {

using TM = TextManager;

std::string L(std::string_view key) {
    return TM::GetLocalizedText(key);
}

// A wave file names at most this many entrances.
constexpr int RouteCount = 10;
// Mastery opens the tiers at every fifth level, the final tiers at the fifteenth.
constexpr int LevelsPerTier = 5;
// Equal to FirstFinalTier times LevelsPerTier, 3 * 5. AppendTierLines computes the level it prints
// from those two, so the three constants have to change together.
constexpr int FinalTierLevel = 15;
constexpr int FirstFinalTier = 3;
constexpr int LastFinalTier = 4;
// In endless runs one more final-tier trap of a kind is allowed every ten waves.
constexpr int WavesPerFinalTier = 10;

// The line breaks are part of the constant, so the instruction starts a paragraph of its own below
// the description.
constexpr std::string_view InstructionColor = "\n\n^CEE7777FF";

// Keeps a number that is meant to be whole from landing a hair below it.
constexpr float PercentSlack = 0.005f;
// Half a coin, so that the cast to int rounds to the nearest amount.
constexpr float GoldSlack = 0.5f;
// Below this a bonus per level is shown with a decimal.
constexpr float SmallBonus = 0.01f;

int FinalTierLimit() {
    const GameManager* game = GameManager::Instance.Get();
    const SpawnManager* spawner = game ? game->GetSpawnManager() : nullptr;
    // The integer division raises the limit at intervals: a VisibleWave of 8 gives 9 / 10 + 1 = 1,
    // and 9 gives 10 / 10 + 1 = 2. Outside an endless run, or without a spawner, the limit is 1.
    if (spawner && spawner->_isEndlessMode)
        return (spawner->VisibleWave() + 1) / WavesPerFinalTier + 1;
    return 1;
}

int FinalTierTrapCount(TrapType type) {
    const Field* field = Field::Instance.Get();
    // Without a field nothing is built, so the limit is not reached.
    return field ? field->GetFinalTierTrapCount(type) : 0;
}

int Gems() {
    const UserGameProfile* profile = UserProfile::GameProfile();
    // Without a profile there are no gems, and any price above 0 is reported as too high.
    return profile ? profile->Gem : 0;
}

// One bonus line of a mastery text. The current level's lines have their name coloured, the next level's are
// all grey.
struct BonusStyle {
    // Used by the current level's formats only; those for the next level have no place for it.
    std::string_view color;
    bool isNextLevel;
};

// Appends one line for a bonus given as a fraction per level. For example, 0.02 over 4 steps is
// shown as 8%, and 0.005 over 3 steps as 1.5%, or as 1% when alwaysWhole is set.
void AppendPercent(std::string& text, const BonusStyle& style, std::string_view key, float perLevel,
                   int steps, bool alwaysWhole) {
    const float percent = static_cast<float>(steps) * perLevel * 100.0f + PercentSlack;
    // The choice rests on the bonus per level, not on the total, so a line keeps its form from
    // level to level.
    const bool withDecimal = !alwaysWhole && perLevel < SmallBonus;
    // The whole form is cut to an int here, since its format does not round.
    const FormatArgument value =
        withDecimal ? FormatArgument(percent) : FormatArgument(static_cast<int>(percent));
    const std::string_view format =
        style.isNextLevel ? (withDecimal ? " {0}: {1:F1}%\n" : " {0}: {1}%\n")
                          : (withDecimal ? "{2} {0}:^CFFFFFFFF {1:F1}%\n" : "{2} {0}:^CFFFFFFFF {1}%\n");
    const std::string name = L(key);
    text += FormatList(format, std::array<FormatArgument, 3>{name, value, style.color});
}

void AppendGold(std::string& text, const BonusStyle& style, float perLevel, int steps) {
    const std::string name = L("@UI_PriceDiscount");
    // A value from 1 upwards is an amount of gold per level, a smaller one a fraction of the
    // price. So 25 over 3 steps reads $75, and 0.02 over 3 steps reads 6%.
    if (perLevel >= 1.0f) {
        const int gold = static_cast<int>(static_cast<float>(steps) * perLevel + GoldSlack);
        text += style.isNextLevel ? Format(" {0}: ^CFFFFFFFF$^C999999FF{1}\n", name, gold)
                                  : Format("{2} {0}:^CFFFFFFFF ${1}\n", name, gold, style.color);
        return;
    }
    AppendPercent(text, style, "@UI_PriceDiscount", perLevel, steps, true);
}

constexpr std::string_view CooldownColor = "^C89DA7BFF";
constexpr std::string_view GoldColor = "^CDABA7BFF";
constexpr std::string_view DamageColor = "^CDA7B7BFF";

// The entries of a group's `Values` that a text knows, in the group's order.
template <class Group>
void AppendBonuses(std::string& text, const Group& group, int steps, bool isNextLevel, bool isConsumable) {
    // Keys that match no branch are passed over. A gold bonus in a consumable's group is one of
    // them, and a consumable's damage bonus is shown without decimals.
    for (const auto& [key, value] : group.Values) {
        if (key == CooldownBonusPerLevelKey)
            AppendPercent(text, {CooldownColor, isNextLevel}, "@UI_CooldownReduction", value, steps, false);
        else if (key == GoldBonusPerLevelKey && !isConsumable)
            AppendGold(text, {GoldColor, isNextLevel}, value, steps);
        else if (key == DamageBonusPerLevelKey)
            AppendPercent(text, {DamageColor, isNextLevel}, "@UI_DamageBonus", value, steps, isConsumable);
    }
}

std::string CurrentLevelLine(int level) {
    return Format("[{0}: {1}]\n", L("@UI_CurrentLevel"), level);
}

// Takes the current level and adds the one itself, so callers pass the same level as to
// CurrentLevelLine.
std::string NextLevelLine(int level) {
    return Format("\n^C999999FF[{0}: {1}]\n", L("@UI_NextLevel"), level + 1);
}

void AppendCost(std::string& text, int level, int price) {
    // The first level has a sentence of its own, which is not given the price.
    if (level == 1)
        text += Format(L("@UI_MasteryCost1"));
    else
        text += Format(L("@UI_MasteryCost"), price);
    // Added after the cost, not in place of it.
    if (Gems() < price)
        text += Format(L("@UI_CannotAfford"), price);
}

// The tiers that mastery opens: each band's first tier, and the next band that is still shut.
void AppendTierLines(std::string& text, const TrapData& trap, int level) {
    // The highest tier key open at this level: 0 at level 4, 1 at level 5, 2 at level 10. From
    // level 15 the extra one makes it 4, as both final tiers open together.
    const int opened = level / LevelsPerTier + (level >= FinalTierLevel ? 1 : 0);
    bool hasShutLine = false;
    // At level 7 this gives tier 1 as open with level 5 and tier 2 as shut with level 10. At level
    // 12 it gives tier 2 as open and tier 3 as shut, while tier 1 is passed over because a later
    // one has replaced it.
    for (int key = 1; key <= LastFinalTier; ++key) {
        if (!trap.Tiers.Contains(key))
            continue;
        // Key 4 is reached only when the trap has no tier 3; the cap then gives it the same level
        // 15 and the same number as tier 3.
        const int band = std::min(key, FirstFinalTier);
        const bool isAvailable = key == opened || (key >= FirstFinalTier && key < opened);
        if (isAvailable) {
            text += Format(L("@UI_TrapTierAvailable"), band * LevelsPerTier, band + 1);
        } else if (key > opened && !hasShutLine) {
            text += Format(L("@UI_TrapTierNotAvailable"), band * LevelsPerTier, band + 1);
            // Only the nearest shut band is announced; those after it stay unmentioned.
            hasShutLine = true;
        }
        // The two final tiers share one line.
        if (key >= FirstFinalTier)
            break;
    }
}

// A custom map keeps its record apart, unless the caller asks for the normal one.
const StageClearInfo* ClearInfo(const StageData& data, bool isNormalRecord) {
    const UserGameProfile* profile = UserProfile::GameProfile();
    if (!profile)
        return nullptr;
    return data.IsCustomMap() && !isNormalRecord ? profile->GetCustomStageClearInfo(data.UniqueID)
                                                 : profile->GetStageClearInfo(data.UniqueID);
}

void AppendClearRunes(std::string& text, const StageData& data, std::string_view separator,
                      bool isNormalRecord) {
    const StageClearInfo* info = ClearInfo(data, isNormalRecord);
    // Returns before the separator is added, so a stage without cleared runes leaves no empty line
    // at the end.
    if (!info || info->ClearRuneCount < 1)
        return;
    // The ending is passed as an argument of the sentence and is empty for exactly one rune.
    const std::string plural = info->ClearRuneCount == 1 ? std::string() : L("@UI_PluralEnding");
    text += separator;
    text += Format(L("@UI_StageClearRuneCount"), info->ClearRuneCount, plural);
}

bool IsUnlockedBy(const TrapUnlockCondition& condition, const StageData& data) {
    // An empty stage name means that no stage unlocks the item; without the first test it would
    // match a stage whose UniqueID is empty.
    return !condition.Stage.empty() && condition.Stage == data.UniqueID;
}

} // namespace

namespace TooltipText {

std::string TrapDesc(const TrapData& data) {
    return L(data.Desc) + std::string(InstructionColor) +
           L(data.InstallOnWall ? "@UI_ToolTip_WallTrapInstruction" : "@UI_ToolTip_FloorTrapInstruction");
}

std::string ConsumableDesc(const ConsumableTrapData& data) {
    return L(data.Desc) + std::string(InstructionColor) + L("@UI_ConsumableInstallationTip");
}

std::string TierDesc(const TrapTierData& data, int tierIndex, TrapType type) {
    std::string text = TM::GetText(data.Desc);
    // Tier 1 needs level 5 and tier 2 level 10; tiers 3 and 4 both need 15, where the plain
    // product would ask 20 for tier 4.
    const int requiredLevel = tierIndex < FirstFinalTier ? LevelsPerTier * tierIndex : FinalTierLevel;
    if (UserProfile::MasteryLevel(type) < requiredLevel)
        text += TM::Format("@UI_RequirementMasteryLevel", requiredLevel);
    // Independent of the mastery test, so both requirements can appear. Outside endless runs a
    // single final-tier trap of this type already reaches the limit.
    if (tierIndex >= FirstFinalTier && FinalTierTrapCount(type) >= FinalTierLimit())
        text += L("@UI_RequirementFinalTierCount");
    return text;
}

std::string WaveTitle(const WaveData& waveData, int waveIndex) {
    // A boss wave is titled without its number. Both titles end by switching the colour back to
    // white for whatever text follows.
    if (waveData.IsBossWave())
        return Format("^CFF3333FF{0} {1}^CFFFFFFFF", L("@UI_Boss"), L("@UI_Wave"));
    return Format("^CFFCC66FF{0} {1}^CFFFFFFFF", L("@UI_Wave"), waveIndex);
}

std::string WaveList(const WaveData& waveData) {
    std::string text;
    // Goes through the groups once per entrance, so that the enemies are listed under the entrance
    // they use.
    for (int route = 0; route < RouteCount; ++route) {
        // Adds up groups of the same type into one line and keeps the lines in the order of
        // UnitType, whatever the order of the groups.
        std::map<UnitType, int> counts;
        for (const SpawnData& group : waveData.Spawns) {
            // A list of routes takes precedence over the single route. The group then counts in
            // full at each entrance listed and is not divided among them.
            const bool usesRoute = group.Routes
                                       ? std::ranges::find(*group.Routes, route) != group.Routes->end()
                                       : group.Route == route;
            if (!usesRoute)
                continue;
            // A count of 0 or less stands for one enemy.
            const int count = std::max(group.Count, 1);
            if (group.Types) {
                // Each type listed gets the whole count: a count of 3 with two types adds 3 of
                // each.
                for (const UnitType type : *group.Types)
                    counts[type] += count;
            } else {
                counts[group.Type] += count;
            }
        }
        // An entrance that no group uses gets no heading.
        if (counts.empty())
            continue;
        // Routes count from 0, the entrances shown from 1.
        text += Format("^CFF3333FF{0} {1}\n", L("@UI_Entrance"), route + 1);
        for (const auto& [type, count] : counts) {
            const EnemyData* enemy = DataManager::GetEnemyData(type);
            // An enemy without a record is listed by the name of its enum value, so it does not
            // vanish from the count.
            const std::string name = enemy ? TM::GetText(enemy->Name[0]) : std::string(EnumName(type));
            text += Format("^CFFFFFFFF{0} ^C888888FFx^CFFFFFFFF {1}\n", name, count);
        }
        text += "\n";
    }
    // The blank line after the last entrance goes; a wave that names no entrance has nothing to trim.
    if (!text.empty())
        text.pop_back();
    return text;
}

std::string StageDesc(const StageData& data) {
    std::string text;
    // Empty until a line has been written, then a line break. It is put in front of a line, so the
    // text does not end with a break after its last entry.
    std::string separator;
    if (!data.SpecialRequirement.empty())
        text += Format("^CFF0000FF{0}\n\n", L("@UI_SecretLevel"));
    const std::string unlocks = L("@UI_Unlocks");
    // Callers build their line with the separator as it stands before the call; changing it
    // afterwards affects only the next line.
    const auto appendLine = [&](const std::string& line) {
        text += line;
        separator = "\n";
    };
    for (const TrapType type : EnumValues<TrapType>()) {
        const TrapData* trap = DataManager::GetTrapData(type);
        if (trap && IsUnlockedBy(trap->UnlockCondition, data))
            appendLine(Format("{0}^C00A60CFF{1}: {2}", separator, unlocks, L(trap->Name)));
    }
    for (const ConsumableTrapType type : EnumValues<ConsumableTrapType>()) {
        const ConsumableTrapData* consumable = DataManager::GetConsumableTrapData(type);
        if (consumable && IsUnlockedBy(consumable->UnlockCondition, data))
            appendLine(Format("{0}^C00A60CFF{1}: {2}", separator, unlocks, L(consumable->Name)));
    }
    for (const DifficultyType type : EnumValues<DifficultyType>()) {
        const DifficultyData* rune = DataManager::GetDifficultyData(type);
        if (rune && IsUnlockedBy(rune->UnlockCondition, data))
            appendLine(Format("{0}^CBB8811FF{1}: {2}{3}", separator, unlocks, L(rune->Name),
                              L("@UI_UnlocksRuneSuffix")));
    }
    // Prepared in advance because it either joins the barricade line below or stands alone.
    const std::string gemLine =
        data.GemBonus >= 1 ? Format("^CFF3333FF{0}", L("@UI_GemReward")) : std::string();
    if (data.FreeBarricadeCount >= 1) {
        std::string line = separator + "^C999999FF" + Format(L("@UI_FreeBarricade"), data.FreeBarricadeCount);
        // Joined with a break of its own, since the separator was already used at the start of
        // this line.
        if (!gemLine.empty())
            line += "\n" + gemLine;
        appendLine(line);
    } else if (!gemLine.empty()) {
        appendLine(separator + gemLine);
    }
    // Passes the separator on, so the rune count starts a new line only if something was written
    // through appendLine. For a custom map it comes from that map's own record.
    AppendClearRunes(text, data, separator, false);
    return text;
}

std::string StageSummary(const StageData& data) {
    std::string text = data.Desc.empty() ? std::string() : TM::GetText(data.Desc);
    // Nothing is put between the description and the rune count, so any break has to come from the
    // texts themselves.
    AppendClearRunes(text, data, {}, true);
    return text;
}

} // namespace TooltipText

// Lists the bonus held now, the tiers, then the bonus and the cost of the next level.
std::string Tooltip::GetDesc(const UpgradeGroupData& group, int level) {
    const TrapData* trap = DataManager::GetTrapData(group.Type);
    if (!trap)
        return {};
    std::string text = CurrentLevelLine(level);
    // Level 1 is the start and carries no bonus, so level n has n - 1 steps: level 5 is listed
    // with 4 steps and its next level with 5.
    if (level == 1)
        text += L("@UI_NoBonus");
    else
        AppendBonuses(text, group, level - 1, false, false);
    AppendTierLines(text, *trap, level);
    // At the top level there is no next bonus and no cost, so the text ends here.
    if (level >= group.MaxLevel) {
        text += L("@UI_MaxLevelReached");
        return text;
    }
    text += NextLevelLine(level);
    AppendBonuses(text, group, level, true, false);
    AppendCost(text, level, group.GetPrice(level));
    return text;
}

// Follows the text for traps, with the special bonus in place of the tier lines.
std::string Tooltip::GetDesc(const ConsumableUpgradeGroupData& group, int level) {
    // The level from which a consumable's mastery adds its special bonus.
    constexpr int BonusLevel = 10;
    const ConsumableTrapData* consumable = DataManager::GetConsumableTrapData(group.Type);
    if (!consumable)
        return {};
    std::string text = CurrentLevelLine(level);
    if (level == 1)
        text += L("@UI_NoBonus");
    else
        AppendBonuses(text, group, level - 1, false, true);
    // Placed before the check for the top level, so the special bonus is still shown once mastery
    // is complete.
    if (level >= BonusLevel)
        text += TM::GetText(consumable->Bonus);
    if (level >= group.MaxLevel) {
        text += L("@UI_MaxLevelReached");
        return text;
    }
    text += NextLevelLine(level);
    AppendBonuses(text, group, level, true, true);
    AppendCost(text, level, group.GetPrice(level));
    return text;
}

// Has neither a record to look up nor a top level, so the text is not empty and a next level with
// its cost is listed at any level.
std::string Tooltip::GetDesc(const ScalableUpgradeData& data, int level) {
    std::string text = CurrentLevelLine(level);
    if (level == 1)
        text += L("@UI_NoBonus");
    else
        text += Format("^CFFFFFFFF {0}\n", TM::Format(data.Desc, (level - 1) * data.IntValue));
    text += NextLevelLine(level);
    // With an IntValue of 5 at level 4, the current line gets 3 * 5 = 15 and this one 4 * 5 = 20.
    text += Format("^C999999FF {0}\n", TM::Format(data.Desc, level * data.IntValue));
    AppendCost(text, level, data.GetPrice(level));
    return text;
}

} // namespace kestrune
