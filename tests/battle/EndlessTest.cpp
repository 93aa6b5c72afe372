#include "BattleScene.h"

#include "core/text/TextManager.h"
#include "platform/base/Log.h"
#include "ui/hud/bar/WaveBar.h"

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <cstdio>
#include <numeric>
#include <set>

namespace kestrune {
namespace {

using ::testing::Contains;

// Three halls, each to its own exit; the title seeds the waves.
constexpr std::string_view ThreeHalls = R"({{
    "title": "{}",
    "startGold": 700,
    "route": [["A", "7"], ["B", "8"], ["C", "9"]],
    "field": ["111111111",
              "A00000007",
              "111111111",
              "B00000008",
              "111111111",
              "C00000009",
              "111111111"]
}})";

// A hall wide enough for a crowd, its entrance well inside the walls.
constexpr std::string_view CrowdHall = R"({
    "title": "Crowded Hall",
    "startGold": 700,
    "route": [["A", "7"]],
    "field": ["1111111111111111",
              "1000000000000001",
              "1000000000000001",
              "1000000000000001",
              "1000000000000001",
              "1000A00000000701",
              "1000000000000001",
              "1000000000000001",
              "1000000000000001",
              "1000000000000001",
              "1111111111111111"]
})";

constexpr std::string_view NoWaves = R"({"waves": [{"spawn": [{"type": 0}]}]})";

constexpr std::array SpecialKinds{UnitType::Dwarf, UnitType::Drummer, UnitType::Wizard, UnitType::Horseman};
constexpr std::array StrongKinds{UnitType::Druid, UnitType::Warrior_Veteran, UnitType::Journeyman,
                                 UnitType::HeavyArmor, UnitType::Brute};

bool IsSpecial(UnitType type) {
    return std::ranges::find(SpecialKinds, type) != SpecialKinds.end();
}

// A wave as one line, for comparing runs.
std::string Written(const WaveData& wave) {
    std::string text = fmt::format("{}:", wave.Wave);
    for (const SpawnData& group : wave.Spawns) {
        std::vector<std::string_view> kinds;
        for (const UnitType type : group.Types.value_or(std::vector<UnitType>{group.Type}))
            kinds.push_back(EnumName(type));
        text += fmt::format(" [{} x{} every {:.4f}/{:.4f} on {}]", fmt::join(kinds, ","), group.Count,
                            group.Interval, group.TypeInterval,
                            fmt::join(group.Routes.value_or(std::vector<int>{}), ","));
    }
    return text;
}

class Endless : public BattleScene {
protected:
    Endless() : BattleScene(false) {}

    void OpenEndless(std::string_view title = "Three Halls") {
        UserProfile::StageProfile()->_difficultyState[DifficultyType::Infinity] = true;
        OpenStage(fmt::format(ThreeHalls, title), NoWaves);
        ASSERT_NE(spawner, nullptr);
        ASSERT_TRUE(spawner->_isEndlessMode);
    }

    ~Endless() override { UserProfile::StageProfile()->_difficultyState[DifficultyType::Infinity] = false; }

    std::vector<std::string> WrittenWaves() const {
        std::vector<std::string> lines;
        for (const WaveData& wave : spawner->StageData().Waves)
            lines.push_back(Written(wave));
        return lines;
    }

    // What every generated wave must be, whatever the draws.
    static void ExpectWellFormed(const WaveData& wave, int routeCount) {
        const int n = wave.Wave;
        const float factor = SpawnManager::getDifficultyFactor(n);
        SCOPED_TRACE(Written(wave));
        EXPECT_FALSE(wave.IsBossWave());
        EXPECT_EQ(wave.PostDelay, 15.0f);
        ASSERT_FALSE(wave.Spawns.empty());
        bool isRegularSeen = false;
        bool isKingSeen = false;
        for (const SpawnData& group : wave.Spawns) {
            EXPECT_FALSE(group.IsOffsetGroup());
            ASSERT_TRUE(group.Routes.has_value());
            const std::vector<int>& routes = *group.Routes;
            if (n <= 3) {
                EXPECT_EQ(routes, std::vector<int>{0});
            }
            if (n >= 10) {
                EXPECT_GE(routes.size(), 1U);
                EXPECT_LT(routes.size(), static_cast<size_t>(routeCount));
            }
            for (const int route : routes)
                EXPECT_TRUE(route >= 0 && route < routeCount);
            if (group.Types) {
                // Regular groups follow the special ones and come before the king.
                EXPECT_FALSE(isKingSeen);
                isRegularSeen = true;
                EXPECT_TRUE(!group.Types->empty() && group.Types->size() <= 3);
                for (const UnitType type : *group.Types) {
                    EXPECT_FALSE(IsSpecial(type));
                    if (factor >= 10.0f) {
                        EXPECT_THAT(StrongKinds, Contains(type));
                    }
                }
                if (factor <= 2.33f) {
                    EXPECT_FLOAT_EQ(group.Interval, 0.3f);
                }
            } else if (group.Type == UnitType::King) {
                isKingSeen = true;
                EXPECT_FLOAT_EQ(group.Interval, 1.0f);
            } else {
                EXPECT_TRUE(IsSpecial(group.Type));
                EXPECT_FALSE(isRegularSeen);
            }
        }
        EXPECT_TRUE(isRegularSeen);
        // Below the factor of 1.5 the king always comes, and nobody special.
        if (factor < 1.5f) {
            EXPECT_TRUE(isKingSeen);
            EXPECT_FALSE(wave.Spawns.front().Type != UnitType::Count && IsSpecial(wave.Spawns.front().Type));
        }
    }
};

TEST_F(Endless, TheDifficultyFactorGrowsWithTheWaveNumber) {
    EXPECT_FLOAT_EQ(SpawnManager::getDifficultyFactor(1), 1.054f);
    EXPECT_FLOAT_EQ(SpawnManager::getDifficultyFactor(4), 1.264f);
    EXPECT_FLOAT_EQ(SpawnManager::getDifficultyFactor(10), 1.9f);
    EXPECT_NEAR(SpawnManager::getDifficultyFactor(42), 10.156f, 1e-3f);
}

// The first eleven waves stand in the column from the start, and the same title always brings the same ones.
TEST_F(Endless, TheSameTitleBringsTheSameWavesAndAnotherTitleOthers) {
    OpenEndless();
    ASSERT_EQ(spawner->WaveCount(), 11);
    const std::vector<std::string> first = WrittenWaves();
    for (const WaveData& wave : spawner->StageData().Waves)
        ExpectWellFormed(wave, 3);

    // Wave 1: two or three groups of the first route, and the king's retinue of nine last.
    const WaveData& wave1 = spawner->StageData().Waves.front();
    ASSERT_TRUE(wave1.Spawns.size() == 3 || wave1.Spawns.size() == 4);
    EXPECT_EQ(wave1.Spawns.back().Type, UnitType::King);
    EXPECT_EQ(wave1.Spawns.back().Count, 9);
    // The list of waves has grown by many waves since the first bars were made, and every bar still reads its
    // own wave.
    const std::vector<WaveBar*> bars = World::FindAll<WaveBar>();
    EXPECT_EQ(bars.size(), 11U);
    for (const WaveBar* const bar : bars) {
        ASSERT_NE(bar->Data(), nullptr);
        EXPECT_EQ(bar->Data()->Wave, bar->WaveIndex());
    }

    Open();
    EXPECT_EQ(WrittenWaves(), first);
    OpenEndless("Four Halls");
    EXPECT_NE(WrittenWaves(), first);
}

// The first waves draw from a pool of peasants, adventurers and warriors; by the third a marksman has joined
// it as its last entry, which the draw's open upper end never reaches.
TEST_F(Endless, TheFirstWavesDrawOnlyTheWeakestKindsAndNeverThePoolsLastEntry) {
    const std::set<UnitType> weakest{UnitType::Peasant, UnitType::Adventurer, UnitType::Warrior};
    for (int title = 0; title < 20; ++title) {
        OpenEndless(fmt::format("Hall {}", title));
        for (int n = 1; n <= 3; ++n) {
            for (const SpawnData& group : spawner->StageData().Waves.at(static_cast<size_t>(n - 1)).Spawns) {
                for (const UnitType type : group.Types.value_or(std::vector<UnitType>{}))
                    EXPECT_TRUE(weakest.contains(type)) << "wave " << n << ": " << EnumName(type);
            }
        }
    }
}

// Killing everyone as they come and calling each wave early, the run goes past wave 45: a new wave joins the
// column at every call, the factor rises from the fifth, every tenth brings the tier message, none is the
// last. At its end it is scored and saved.
TEST_F(Endless, RunsPastWave45AndIsScoredAndSavedAtItsEnd) {
    constexpr int LastWave = 46;
    OpenEndless();
    manager->SetLife(1000);
    manager->NextWave();
    std::vector<float> factors;
    int kills = 0;
    // The waves announced, and those whose announcement came with the tier message.
    std::vector<int> announced;
    std::vector<int> withTierMessage;
    bool isFinalWaveShown = false;
    const std::string tierMessage = TextManager::GetLocalizedText("@UI_EndlessTierLimitIncrease");
    const std::string finalWave = TextManager::GetLocalizedText("@UI_FinalWave");
    const auto readMessages = [&] {
        const std::vector<GameUIManager::Message>& messages = hud->Messages();
        for (size_t i = 0; i < messages.size(); ++i) {
            isFinalWaveShown = isFinalWaveShown || messages[i].text == finalWave;
            int number = 0;
            if (std::sscanf(messages[i].text.c_str(), "Wave %d", &number) != 1)
                continue;
            if (!announced.empty() && number <= announced.back())
                continue;
            announced.push_back(number);
            if (i > 0 && messages[i - 1].text == tierMessage)
                withTierMessage.push_back(number);
        }
    };
    ASSERT_TRUE(StepUntil(
        [&] {
            readMessages();
            for (Unit* const unit : Units()) {
                if (unit->Side() == SideType::Enemy && !unit->IsDead()) {
                    unit->Dead(UnitDeathReason::Damage);
                    ++kills;
                }
            }
            if (spawner->WaveSkipEnabled() && !spawner->_shouldFastForwardToNextWave)
                manager->NextWave();
            if (static_cast<size_t>(spawner->CurrentWave()) >= factors.size())
                factors.push_back(manager->DifficultyFactor());
            return spawner->CurrentWave() >= LastWave;
        },
        3600.0f));
    EXPECT_TRUE(Log::TakeErrors().empty());
    EXPECT_EQ(hud->Result(), nullptr);
    EXPECT_GT(kills, 1000);

    // The battle itself tells of the first; the run then announces each one after it.
    std::vector<int> expectedAnnouncements(LastWave);
    std::iota(expectedAnnouncements.begin(), expectedAnnouncements.end(), 1);
    EXPECT_EQ(announced, expectedAnnouncements);
    // Eleven at the start and one more at each announcement; the column always shows the eleven to come.
    EXPECT_EQ(spawner->WaveCount(), 11 + LastWave - 1);
    // The list of waves has grown by many waves since the first bars were made, and every bar still reads its
    // own wave.
    const std::vector<WaveBar*> bars = World::FindAll<WaveBar>();
    EXPECT_EQ(bars.size(), 11U);
    for (const WaveBar* const bar : bars) {
        ASSERT_NE(bar->Data(), nullptr);
        EXPECT_EQ(bar->Data()->Wave, bar->WaveIndex());
    }
    for (const WaveData& wave : spawner->StageData().Waves)
        ExpectWellFormed(wave, 3);
    EXPECT_EQ(withTierMessage, (std::vector<int>{10, 20, 30, 40}));
    EXPECT_FALSE(isFinalWaveShown);
    // The factor that each wave index started with: 1 until the fifth wave is announced.
    ASSERT_GE(factors.size(), 6U);
    EXPECT_EQ(factors[4], 1.0f);
    EXPECT_FLOAT_EQ(factors[5], 1.264f);
    EXPECT_FLOAT_EQ(manager->DifficultyFactor(), SpawnManager::getDifficultyFactor(LastWave - 1));

    const int exp = manager->EXP();
    EXPECT_GT(exp, 0);
    manager->SetLife(0);
    ASSERT_NE(hud->Result(), nullptr);
    EXPECT_TRUE(hud->Result()->isEndless);
    ReloadProfile();
    const StageClearInfo* const record = UserProfile::GameProfile()->GetStageClearInfo("TestStage");
    ASSERT_NE(record, nullptr);
    EXPECT_GE(record->MaxEndlessEXP, exp);
}

// Six hundred enemies of every kind the waves bring, alive at once and pressing on together: the battle plays
// on, and counts them all out again.
TEST_F(Endless, ABattleSurvives600LivingUnits) {
    constexpr int Crowd = 600;
    constexpr std::array Kinds{
        UnitType::Peasant,  UnitType::Adventurer, UnitType::Warrior,    UnitType::Knight,
        UnitType::Priest,   UnitType::Thief,      UnitType::Wizard,     UnitType::Dwarf,
        UnitType::Marksman, UnitType::King,       UnitType::Druid,      UnitType::Drummer,
        UnitType::Horseman, UnitType::HeavyArmor, UnitType::Journeyman, UnitType::Brute};
    OpenStage(CrowdHall, NoWaves);
    manager->SetLife(10000);
    for (int i = 0; i < Crowd; ++i)
        spawner->SpawnUnit(Kinds[static_cast<size_t>(i) % Kinds.size()], 0);
    EXPECT_EQ(manager->AliveEnemyUnitCount, Crowd);
    StepFor(3.0f);
    // Each unit counts itself out once, whether it dies or walks through the portal.
    const auto living = std::ranges::count_if(
        Units(), [](const Unit* unit) { return unit->Side() == SideType::Enemy && !unit->IsDead(); });
    EXPECT_GT(living, Crowd / 2);
    EXPECT_EQ(manager->AliveEnemyUnitCount, living);
    EXPECT_LT(manager->Life(), 10000);
    KillEnemies();
    StepFor(5.0f);
    EXPECT_EQ(manager->AliveEnemyUnitCount, 0);
    EXPECT_TRUE(Log::TakeErrors().empty());
}

} // namespace
} // namespace kestrune
