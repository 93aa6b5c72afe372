#pragma once

#include "core/data/CampaignData.h"
#include "core/data/TilesetData.h"
#include "core/data/TrapData.h"
#include "core/data/UpgradeData.h"
#include "core/types/CampaignTypes.h"
#include "core/types/UnitTypes.h"

#include <map>
#include <memory>
#include <string_view>

namespace kestrune {

// The game's twelve tables under "Meta/", read once and kept until the process ends, and the rules that are
// computed from them. Before Init every look-up answers null.
class DataManager {
public:
    static inline std::unique_ptr<const DataManager> Instance;

    // Does nothing the second time. Throws a DataError that names file and key, and then leaves no instance.
    static void Init();

    // Null for a key that the table lacks.
    static const TrapData* GetTrapData(TrapType type);
    static const ConsumableTrapData* GetConsumableTrapData(ConsumableTrapType type);
    static const EnemyData* GetEnemyData(UnitType type);
    static const StageData* GetStageData(std::string_view uniqueID);
    static const UpgradeGroupData* GetUpgradeGroupData(TrapType type);
    static const ConsumableUpgradeGroupData* GetConsumableUpgradeGroupData(ConsumableTrapType type);
    static const DifficultyData* GetDifficultyData(DifficultyType type);
    static const ScalableUpgradeData* GetScalableUpgradeData(ScalableUpgradeType type);

    // These throw for a key that the table lacks.
    static const StageData* GetStageData(int index);
    static const TilesetData* GetTilesetData(std::string_view name);
    static const UserLevelData* GetUserLevelData(int level);
    static const AchievementData* GetAchievementData(AchievementType type);

    // Whole tables, in their file's order; empty before Init.
    static const OrderedMap<TrapType, TrapData>& TrapDatas();
    static const std::vector<StageData>& GetStageDatas();
    static const OrderedMap<std::string, TilesetData>& GetTilesetDatas();
    static const OrderedMap<AchievementType, AchievementData>& GetAchievementDictionary();
    static const std::vector<std::string>& GetAllTips();
    static std::string GetRandomTip();

    static int CalcCurrentLevel(int exp);
    // The share of the current level's experience that is earned already.
    static float CalcCurrentLevelProgress(int exp);
    // The total at which the level is reached; the largest int where it would be more.
    static int CalcLevelRequiredEXP(int level);

    // The gold that the next build costs in the running battle; 0 outside one.
    static int GetTrapPrice(TrapType type);
    // The same with one trap of the kind fewer on the map.
    static int GetTrapPreviousPrice(TrapType type);
    // Mastery makes a trap cheaper by a factor or by a sum.
    static float GetTrapPriceMultiplier(TrapType type);
    static int GetTrapPriceBonus(TrapType type);
    // The surcharge for many traps of one kind, counted with `offset` more than there are.
    static int GetTrapPricePenalty(TrapType type, int originalPrice, int offset);
    // Throws for a tier that the trap lacks.
    static int GetTrapUpgradePrice(TrapType type, int tier);

private:
    DataManager() = default;

    // The instance, or empty tables.
    static const DataManager& Tables();
    static int CalcTrapPrice(TrapType type, int countOffset);

    void LoadTraps();
    void LoadConsumables();
    void LoadEnemies();
    void LoadStages();
    void LoadMastery();
    void LoadUserLevels();
    void LoadTilesets();
    void LoadTips();

    OrderedMap<TrapType, TrapData> _trapDatas;
    OrderedMap<ConsumableTrapType, ConsumableTrapData> _consumableTrapDatas;
    OrderedMap<UnitType, EnemyData> _enemyDatas;
    std::vector<StageData> _stageDatas;
    std::map<TrapType, UpgradeGroupData> _upgradeGroupDatas;
    std::map<ConsumableTrapType, ConsumableUpgradeGroupData> _consumableUpgradeGroupDatas;
    // Level 1 first.
    std::vector<UserLevelData> _userLevelDatas;
    OrderedMap<std::string, TilesetData> _tilesetDatas;
    OrderedMap<DifficultyType, DifficultyData> _difficultyDatas;
    OrderedMap<ScalableUpgradeType, ScalableUpgradeData> _scalableUpgradeData;
    std::vector<std::string> _tipDatas;
    OrderedMap<AchievementType, AchievementData> _achievementData;
};

} // namespace kestrune
