/*
 * Fills the game's tables from the "Meta/" resources and publishes them in one step. Init creates
 * an object that nobody else can see yet, has its loaders read their resources into its members,
 * and moves it into Instance at the very end. The loaders share a few helpers that replace a table
 * and then complete its records, mostly with text keys derived from the record's own key.
 * Completion and checks therefore run on whole tables, after parsing.
 */
#include "core/data/DataManager.h"

#include "core/GameConstants.h"
#include "engine/data/Resources.h"
#include "engine/text/Format.h"

namespace kestrune {
namespace {

constexpr int SlotCountBeforeLevel1 = 2;

template <class Table>
void Read(Table& table, std::string_view resource) {
    table = Resources::Read<Table>(resource);
}

// A text key that the file leaves out follows from the record's own key.
template <class... Arguments>
void FillKey(std::string& key, std::string_view format, const Arguments&... arguments) {
    if (key.empty())
        key = Format(format, arguments...);
}

// Where EnumName yields "Barricade", a missing name becomes "@Barricade_Name" under the default
// formats; tables with other key patterns pass their own.
void ReadNamed(auto& table, std::string_view resource, std::string_view nameFormat = "@{0}_Name",
               std::string_view descFormat = "@{0}_Desc") {
    Read(table, resource);
    for (auto& [type, record] : table) {
        FillKey(record.Name, nameFormat, EnumName(type));
        FillKey(record.Desc, descFormat, EnumName(type));
    }
}

void ReadGroups(auto& table, std::string_view resource) {
    Read(table, resource);
    // The table's key wins over whatever "ownerTrapIndex" the record itself may hold.
    for (auto& [type, group] : table)
        group.Type = type;
}

} // namespace

void DataManager::Init() {
    // Keeping the existing object also keeps the pointers that look-ups have handed out valid.
    if (Instance)
        return;
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<DataManager> data(new DataManager());
    data->LoadTraps();
    data->LoadConsumables();
    data->LoadEnemies();
    data->LoadStages();
    data->LoadMastery();
    data->LoadUserLevels();
    data->LoadTilesets();
    ReadNamed(data->_difficultyDatas, "Meta/DifficultyData");
    ReadNamed(data->_scalableUpgradeData, "Meta/ScalableUpgradeData");
    data->LoadTips();
    ReadNamed(data->_achievementData, "Meta/AchievementData", "@Ac_{0}_Name", "@Ac_{0}_Desc");
    // An exception in a step above destroys `data` and never gets here, which is why Instance is
    // assigned last.
    Instance = std::move(data);
}

void DataManager::LoadTraps() {
    ReadNamed(_trapDatas, "Meta/TowerData");
    for (auto& [type, trap] : _trapDatas) {
        for (auto& [number, tier] : trap.Tiers) {
            // A tier's key carries both trap and number, as in "@Barricade_Tier2_Name".
            FillKey(tier.Name, "@{0}_Tier{1}_Name", EnumName(type), number);
            FillKey(tier.Desc, "@{0}_Tier{1}_Desc", EnumName(type), number);
        }
    }
}

void DataManager::LoadConsumables() {
    ReadNamed(_consumableTrapDatas, "Meta/ConsumableData", "@Consumable_{0}_Name", "@Consumable_{0}_Desc");
    for (auto& [type, consumable] : _consumableTrapDatas)
        FillKey(consumable.Bonus, "@Consumable_{0}_Bonus", EnumName(type));
}

void DataManager::LoadEnemies() {
    Read(_enemyDatas, "Meta/EnemyData");
    for (auto& [type, enemy] : _enemyDatas) {
        // Enemies carry two names, which ReadNamed with its single one cannot fill.
        FillKey(enemy.Name[0], "@{0}_Name_1", EnumName(type));
        FillKey(enemy.Name[1], "@{0}_Name_2", EnumName(type));
        FillKey(enemy.Desc, "@{0}_Desc", EnumName(type));
    }
}

void DataManager::LoadStages() {
    Read(_stageDatas, "Meta/StageData");
    // Stages form a plain list without enum keys, so the text key comes from the UniqueID.
    for (StageData& stage : _stageDatas)
        FillKey(stage.Name, "@{0}_Name", stage.UniqueID);
}

void DataManager::LoadMastery() {
    ReadGroups(_upgradeGroupDatas, "Meta/UpgradeData");
    ReadGroups(_consumableUpgradeGroupDatas, "Meta/ConsumableUpgradeData");
}

// The file lists only the levels at which the slot count changes.
void DataManager::LoadUserLevels() {
    const auto changes = Resources::Read<OrderedMap<int, UserLevelData>>("Meta/UserLevelData");
    int slotCount = SlotCountBeforeLevel1;
    for (int level = 1; level < GameConstants::MaxLevel; ++level) {
        if (const UserLevelData* change = changes.Find(level))
            slotCount = change->SlotCount;
        // The count carries over from level to level: with a single change to 3 slots at level 5,
        // levels 1 to 4 get 2 and all later ones 3. Level n lands at index n - 1, and the last
        // record is for MaxLevel - 1.
        _userLevelDatas.emplace_back(level).SlotCount = slotCount;
    }
}

void DataManager::LoadTilesets() {
    constexpr std::string_view Resource = "Meta/TilesetData";
    Read(_tilesetDatas, Resource);
    // The table is parsed already; this reader serves to report a failed check against the right
    // file.
    JsonReader reader(Resources::FileOf(Resource));
    for (const auto& [name, tileset] : _tilesetDatas) {
        const JsonReader::Step step(reader, name);
        tileset.Check(reader);
    }
}

void DataManager::LoadTips() {
    constexpr std::string_view Resource = "Meta/TipData";
    Read(_tipDatas, Resource);
    if (_tipDatas.empty())
        JsonReader(Resources::FileOf(Resource)).Fail("there must be at least one tip");
}

} // namespace kestrune
