/*
 * Serves the game's data tables through static calls that all lead to one shared instance. Lookups
 * by key give null for a missing entry, while those by index or level expect a valid one. Before
 * the instance exists, lists come back empty, pointers null and player levels at their start.
 * Experience is turned into a level by walking the level costs from the first one up.
 */
#include "core/data/DataManager.h"

#include "core/GameConstants.h"
#include "engine/math/Math.h"
#include "engine/math/Random.h"

#include <algorithm>
#include <cstdint>

namespace kestrune {
namespace {

template <class Key, class Value>
const Value* FindIn(const std::map<Key, Value>& table, Key key) {
    // The pointer leads into the map itself, so it holds only as long as the entry does.
    const auto found = table.find(key);
    return found == table.end() ? nullptr : &found->second;
}

struct Standing {
    int level;
    float progress;
};

// The sums pass 32 bits from level 417 on.
Standing StandingAt(const std::vector<UserLevelData>& levels, int exp) {
    int64_t reachedAt = 0;
    int level = 1;
    for (const UserLevelData& data : levels) {
        // With costs of 1000 and 3500 for the first two levels, 1500 experience is level 2 with
        // 500 / 3500 done, about 0.14. Exactly 1000 is already level 2, at zero progress.
        if (exp < reachedAt + data.EXPToNextLevel)
            return {level, static_cast<float>(exp - reachedAt) / static_cast<float>(data.EXPToNextLevel)};
        reachedAt += data.EXPToNextLevel;
        ++level;
    }
    // Experience beyond the last record stays at the highest level with a full bar.
    return {GameConstants::MaxLevel - 1, 1.0f};
}

} // namespace

const DataManager& DataManager::Tables() {
    // One lasting empty set, so that references handed out without an instance do not dangle.
    static const DataManager empty;
    return Instance ? *Instance : empty;
}

const TrapData* DataManager::GetTrapData(TrapType type) {
    return Tables()._trapDatas.Find(type);
}

const ConsumableTrapData* DataManager::GetConsumableTrapData(ConsumableTrapType type) {
    return Tables()._consumableTrapDatas.Find(type);
}

const EnemyData* DataManager::GetEnemyData(UnitType type) {
    return Tables()._enemyDatas.Find(type);
}

const StageData* DataManager::GetStageData(std::string_view uniqueID) {
    const auto found = std::ranges::find(GetStageDatas(), uniqueID, &StageData::UniqueID);
    return found == GetStageDatas().end() ? nullptr : &*found;
}

const UpgradeGroupData* DataManager::GetUpgradeGroupData(TrapType type) {
    return FindIn(Tables()._upgradeGroupDatas, type);
}

const ConsumableUpgradeGroupData* DataManager::GetConsumableUpgradeGroupData(ConsumableTrapType type) {
    return FindIn(Tables()._consumableUpgradeGroupDatas, type);
}

const DifficultyData* DataManager::GetDifficultyData(DifficultyType type) {
    return Tables()._difficultyDatas.Find(type);
}

const ScalableUpgradeData* DataManager::GetScalableUpgradeData(ScalableUpgradeType type) {
    return Tables()._scalableUpgradeData.Find(type);
}

const StageData* DataManager::GetStageData(int index) {
    // Indices count from 0; one outside the list throws.
    return Instance ? &Instance->_stageDatas.at(static_cast<size_t>(index)) : nullptr;
}

const TilesetData* DataManager::GetTilesetData(std::string_view name) {
    return Instance ? &Instance->_tilesetDatas.At(name) : nullptr;
}

const UserLevelData* DataManager::GetUserLevelData(int level) {
    // Levels count from 1, so level 1 is the first record. Level 0 wraps to a huge index and
    // throws.
    return Instance ? &Instance->_userLevelDatas.at(static_cast<size_t>(level) - 1) : nullptr;
}

const AchievementData* DataManager::GetAchievementData(AchievementType type) {
    return Instance ? &Instance->_achievementData.At(type) : nullptr;
}

const OrderedMap<TrapType, TrapData>& DataManager::TrapDatas() {
    return Tables()._trapDatas;
}

const std::vector<StageData>& DataManager::GetStageDatas() {
    return Tables()._stageDatas;
}

const OrderedMap<std::string, TilesetData>& DataManager::GetTilesetDatas() {
    return Tables()._tilesetDatas;
}

const OrderedMap<AchievementType, AchievementData>& DataManager::GetAchievementDictionary() {
    return Tables()._achievementData;
}

const std::vector<std::string>& DataManager::GetAllTips() {
    return Tables()._tipDatas;
}

std::string DataManager::GetRandomTip() {
    return Instance ? Random::Pick(Instance->_tipDatas) : std::string();
}

int DataManager::CalcCurrentLevel(int exp) {
    // The missing instance is handled here because an empty list would fall through to the highest
    // level.
    return Instance ? StandingAt(Instance->_userLevelDatas, exp).level : 1;
}

float DataManager::CalcCurrentLevelProgress(int exp) {
    return Instance ? StandingAt(Instance->_userLevelDatas, exp).progress : 0.0f;
}

int DataManager::CalcLevelRequiredEXP(int level) {
    const std::vector<UserLevelData>& levels = Tables()._userLevelDatas;
    int64_t total = 0;
    // Adds up the levels below the wanted one: level 1 needs 0, level 3 the costs of levels 1 and
    // 2. A level past the table gets the sum of the whole table.
    for (int64_t i = 0; i + 1 < level && i < std::ssize(levels); ++i)
        total += levels[static_cast<size_t>(i)].EXPToNextLevel;
    // The sum stays in 64 bits until this point, as the high levels do not fit in an int.
    return Saturate(total);
}

} // namespace kestrune
