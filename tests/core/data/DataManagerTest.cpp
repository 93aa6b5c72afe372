/*
 * Loads the data tables, partly from assets the tests write themselves, and checks the values
 * computed from them: levels, prices, gems and tiles. An asset has to be written before
 * DataManager::Init reads it, and UserProfile::Init comes after that. Prices also depend on the
 * current battle and field, which the price test builds by hand. The expected numbers are exact,
 * so a change in rounding or in floating-point precision shows up.
 */
#include "core/data/DataManager.h"

#include "battle/GameManager.h"
#include "core/GameConstants.h"
#include "core/profile/UserProfile.h"
#include "game/TestGame.h"
#include "map/Field.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <climits>

namespace kestrune {
namespace {

TEST(DataManager, TheExperienceTableIsThatOfSinglePrecision) {
    const TestGame game;
    DataManager::Init();
    // reachedAt is the sum of toNext over the levels below: level 4 starts at 1000 + 3500 + 6000 =
    // 10500. The steps do not always grow: level 20 needs 76000, less than level 19 with 78000.
    const struct {
        int level;
        int toNext;
        int reachedAt;
    } cases[] = {{1, 1000, 0},        {2, 3500, 1000},       {3, 6000, 4500},         {4, 9500, 10500},
                 {5, 13000, 20000},   {10, 32500, 121000},   {19, 78000, 583500},     {20, 76000, 661500},
                 {21, 81000, 737500}, {50, 313600, 6011700}, {100, 1033600, 37627900}};
    for (const auto& [level, toNext, reachedAt] : cases) {
        EXPECT_EQ(DataManager::GetUserLevelData(level)->EXPToNextLevel, toNext) << level;
        EXPECT_EQ(DataManager::CalcLevelRequiredEXP(level), reachedAt) << level;
        EXPECT_EQ(DataManager::CalcCurrentLevel(reachedAt), level);
        // One point short of the next level still counts as this one: 1000 + 3500 - 1 = 4499 is
        // level 2.
        EXPECT_EQ(DataManager::CalcCurrentLevel(reachedAt + toNext - 1), level);
        EXPECT_EQ(DataManager::CalcCurrentLevelProgress(reachedAt + toNext / 2), 0.5f);
    }
    EXPECT_EQ(DataManager::GetUserLevelData(1000)->EXPToNextLevel, 83248600);

    // This sum holds levels 30, 60, 120 and 190, where double precision gives other values.
    EXPECT_EQ(DataManager::CalcLevelRequiredEXP(417), 2145278200);
    // The sum for level 418 no longer fits an int and is held at INT_MAX.
    EXPECT_EQ(DataManager::CalcLevelRequiredEXP(418), INT_MAX);
    // The held value must not count as reached, or INT_MAX points would give level 418 and the
    // levels above it as well.
    EXPECT_EQ(DataManager::CalcCurrentLevel(INT_MAX), 417);
}

TEST(DataManager, ABrokenTableNamesFileAndKeyAndStopsTheStart) {
    // Messages are compared by their beginning, so the wording after the file and key may vary.
    const struct {
        const char* table;
        const char* content;
        const char* message;
    } cases[] = {
        {"TowerData", R"({"Dart": {"price": "cheap"}})", "Meta/TowerData.json: Dart/price: expected a whole"},
        {"TowerData", R"({"Catapult": {}})", R"(Meta/TowerData.json: unknown key "Catapult")"},
        {"EnemyData", R"({"King": {"name": ["@One"]}})",
         "Meta/EnemyData.json: King/name: expected a list of 2"},
        {"TilesetData", R"({"bare": {"floor": [{}], "obstacle": ["a"]}})",
         "Meta/TilesetData.json: bare/gate: "},
        {"TipData", "[]", "Meta/TipData.json: there must be"},
        {"AchievementData", "{", "Meta/AchievementData.json: parse error"},
    };
    for (const auto& [table, content, message] : cases) {
        // A new game for each case keeps one broken table from spoiling the next.
        TestGame game;
        game.WriteAsset(std::string("Meta/") + table + ".json", content);
        EXPECT_THAT([&] { game.Open("Title"); },
                    testing::ThrowsMessage<DataError>(testing::StartsWith(message)));
        // A failed load must leave no trap data behind, whichever table was at fault.
        EXPECT_EQ(DataManager::GetTrapData(TrapType::Dart), nullptr);
    }
}

TEST(DataManager, KeepsTheFilesOrderAndFillsInTextKeysAndSlots) {
    TestGame game;
    game.WriteAsset("Meta/TowerData.json",
                    R"({"Tar": {"name": "@Own"}, "Spike": {"tiers": {"4": {}, "2": {}}}})");
    game.WriteAsset("Meta/UserLevelData.json", R"({"3": {"slotCount": 7}})");
    DataManager::Init();
    // Tar stands first in the file and tier 4 before tier 2. Sorting by key or number would put
    // another entry at begin(). A tier without a name gets a text key built from its trap and
    // number.
    EXPECT_EQ(DataManager::TrapDatas().begin()->second.Name, "@Own");
    EXPECT_EQ(DataManager::GetTrapData(TrapType::Spike)->Tiers.begin()->second.Name, "@Spike_Tier4_Name");
    EXPECT_EQ(DataManager::GetTrapData(TrapType::Dart), nullptr);
    EXPECT_EQ(DataManager::GetConsumableTrapData(ConsumableTrapType::Count), nullptr);
    EXPECT_EQ(DataManager::GetUserLevelData(2)->SlotCount, 2);
    // A slot count holds from its level upwards until another one is given, so level 1000 still
    // has the 7 of level 3, while level 2 is untouched.
    EXPECT_EQ(DataManager::GetUserLevelData(1000)->SlotCount, 7);
}

TEST(Prices, FollowMasteryCrowdingAndFreeBarricades) {
    TestGame game;
    game.WriteAsset("Meta/TowerData.json", R"({"Spike": {"price": 100, "tiers": {"2": {"price": 200},
        "3": {"price": 200}}}, "Dart": {"price": 75}, "Tar": {"price": 25}, "Barricade": {"price": 150},
        "Blade": {"price": 100, "parentTrap": "Spike"}})");
    game.WriteAsset("Meta/UpgradeData.json", R"({"Spike": {"values": {"goldBonusPerLevel": 0.02}},
        "Barricade": {"values": {"goldBonusPerLevel": 2}}})");
    DataManager::Init();
    UserProfile::Init();
    EXPECT_EQ(DataManager::GetTrapPrice(TrapType::Spike), 0) << "outside a battle";

    using enum TrapType;
    // These types are placed on the map below and need a prefab for it. Blade has none because its
    // case builds none.
    for (const TrapType type : {Spike, Dart, Tar, Barricade}) {
        game.WriteAsset(fmt::format("Prefab/Traps/Trap_{}.json", EnumName(type)),
                        fmt::format(R"({{"components": {{"Trap": {{"_type": "{}"}}}}}})", EnumName(type)));
    }
    game.Make(R"({"extends": "Prefab/Terrain/Field"})").Get<Field>()->Init("level_logostage");
    GameManager::Instance = &World::Create("Battle").Add<GameManager>();
    // Leaves that many on the map, in its top rows.
    const auto build = [&field = *Field::Instance](TrapType type, int count) {
        // Goes over both rows whatever the count, so traps from the previous case are cleared. The
        // count may be at most twice the field's width; anything above would be cut off silently
        // and give a wrong price.
        for (int i = 0; i < 2 * field.Width(); ++i) {
            const Cell cell{field.Height() - 1 - i / field.Width(), i % field.Width()};
            field.RemoveTrap(cell.row, cell.col);
            if (i < count)
                field.InstallTrap(cell.row, cell.col, type, Direction::Down, false);
        }
    };
    // Mastery 11 is ten steps of 0.02, so Spike falls from 100 to 80; with six on the map crowding
    // adds 20 again. Thirty add just 50, so the surcharge has a limit. Blade uses its parent's
    // bonus: 25 steps halve its 100. Barricade takes 2 gold per step, 150 - 10 = 140, and is not
    // raised by the nine on the map. Count is no trap and costs 0.
    const struct {
        TrapType type;
        int mastery;
        int onMap;
        int price;
    } cases[] = {{Spike, 11, 4, 80}, {Spike, 11, 6, 100}, {Spike, 1, 30, 150},    {Dart, 1, 5, 83},
                 {Tar, 9, 5, 27},    {Blade, 26, 0, 50},  {Barricade, 6, 9, 140}, {Count, 1, 0, 0}};
    for (const auto& [type, mastery, onMap, price] : cases) {
        UserProfile::UpgradeProfile()->SetUpgradeLevel(type, mastery);
        build(type, onMap);
        EXPECT_EQ(DataManager::GetTrapPrice(type), price) << EnumName(type) << " x " << onMap;
    }

    build(Dart, 5);
    // The fifth Dart raised the price to 83; the previous price is the 75 that applied before it.
    EXPECT_EQ(DataManager::GetTrapPreviousPrice(Dart), 75);
    GameManager::Instance->SetFreeBarricadeCount(1);
    EXPECT_EQ(DataManager::GetTrapPrice(Barricade), 0);
    Field::Instance->AddFinalTierTrapCount(Spike, 2);
    EXPECT_EQ(DataManager::GetTrapUpgradePrice(Spike, 2), 200);
    // Two traps of the final tier double the listed 200 of tier 3, while the step to tier 2 keeps
    // its price.
    EXPECT_EQ(DataManager::GetTrapUpgradePrice(Spike, 3), 400);
}

TEST(Gems, FollowTheLifeThatIsLeft) {
    TestGame game;
    game.WriteAsset("Meta/ScalableUpgradeData.json", R"({"LifeBonus": {"intValue": 1}})");
    DataManager::Init();
    UserProfile::Init();
    for (const auto& [full, three, two] :
         {std::array{20, 19, 10}, {25, 24, 12}, {30, 28, 15}, {45, 43, 22}}) {
        // Full life is 20 at level 1 and grows by intValue per level, so level 6 gives 25.
        UserProfile::UpgradeProfile()->SetUpgradeLevel(ScalableUpgradeType::LifeBonus, full - 19);
        // The limits fit 95 and 50 percent of full life, with halves rounded to the even number:
        // 28.5 gives 28 and 12.5 gives 12. One life below a limit costs a gem, and no life gives
        // none.
        for (const auto& [life, gems] : {std::pair{three, 3}, {three - 1, 2}, {two, 2}, {two - 1, 1}, {0, 0}})
            EXPECT_EQ(GameConstants::CalcGemCount(life), gems) << life << " of " << full;
    }
    DifficultyState& runes = UserProfile::StageProfile()->_difficultyState;
    runes[DifficultyType::Blood] = true;
    EXPECT_EQ(GameConstants::CalcGemCount(1), 3);
    // Blood gives three gems even without life left.
    EXPECT_EQ(GameConstants::CalcGemCount(0), 3);
    runes[DifficultyType::Breeze] = true;
    // Blood is still on here, so Breeze wins over it and gives one gem, however much life is left.
    EXPECT_EQ(GameConstants::CalcGemCount(40), 1);
    EXPECT_EQ(GameConstants::CalcGemCount(0), 1);
}

TEST(TilesetData, PicksTheCommonFloorHalfOfTheTimeAndFallsBackToSmallGates) {
    const TilesetData tileset{.FloorTiles = {{"common"}, {"a"}, {"b"}},
                              .GateTiles = {{1, {"small"}}},
                              .WallTiles = {{"corner", {"corner"}}, {"1", {"edge"}}},
                              .AbyssTiles = {{"corner", {}}}};
    std::map<std::string, int> counts;
    for (int i = 0; i < 2000; ++i)
        ++counts[tileset.GetFloorTileName().Name];
    // The first floor tile takes half of the draws and the others share the rest: 1000, 500 and
    // 500 of 2000. The standard deviation is about 22, so a tolerance of 100 makes a chance
    // failure very unlikely.
    EXPECT_NEAR(counts["common"], 1000, 100);
    EXPECT_NEAR(counts["b"], 500, 100);
    // There is no gate list for size 3, so the one for size 1 serves.
    EXPECT_EQ(tileset.GetGateTileName(3), "small");
    EXPECT_EQ(tileset.GetWallTileName(-1), "corner");
    EXPECT_EQ(tileset.GetWallTileName(4), "edge");
    EXPECT_THROW(tileset.GetWallTileName(6), std::out_of_range);
    // A list that exists but is empty gives null, whereas the missing wall list above throws.
    EXPECT_EQ(tileset.GetAbyssCornerTileName(), nullptr);
}

} // namespace
} // namespace kestrune
