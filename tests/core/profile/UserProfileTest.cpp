/*
 * Exercises the saved profile through its whole life: saving, loading, migrating old data, and
 * recovering from damaged, unwritable or interrupted files. A typical test stores something, calls
 * Restart to load it as a new run would, and then looks at the game, stage and upgrade parts and
 * at the message boxes. The three parts live in one file with a backup beside it, and must always
 * belong to the same save. DataManager has to be ready before UserProfile::Init.
 */
#include "core/profile/UserProfile.h"

#include "battle/GameManager.h"
#include "core/data/DataManager.h"
#include "engine/math/Random.h"
#include "game/TestGame.h"
#include "platform/files/Files.h"
#include "ui/windows/MessageBox.h"

#include <gmock/gmock.h>

#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <filesystem>

namespace kestrune {
namespace {

namespace Files = platform::Files;
using testing::ElementsAre;
using testing::HasSubstr;

class Profile : public testing::Test {
protected:
    // Members are constructed before this body runs, so _game exists when the tables are loaded.
    // UserProfile::Init is left to the tests, since some must put a file in place first.
    Profile() { DataManager::Init(); }

    // These look the profile up on each call because Restart replaces it. A reference kept across
    // a Restart would belong to the old instance.
    static UserGameProfile& Game() { return *UserProfile::GameProfile(); }
    static UserStageProfile& Stage() { return *UserProfile::StageProfile(); }
    static UserUpgradeProfile& Upgrades() { return *UserProfile::UpgradeProfile(); }
    static std::string Path() { return UserProfile::GetSavePath(); }

    // As the next run of the game would.
    static void Restart() {
        // Dropping the instance does not save it, so whatever is found afterwards came from the
        // file.
        UserProfile::Instance.reset();
        UserProfile::Init();
    }

    // Writes the parts as raw text through the real store, so the file itself is sound and just
    // its contents are put to the test.
    static void Store(const platform::SaveStore::Entries& entries) {
        platform::SaveStore store(Path(), "KEEP");
        for (const auto& [tag, text] : entries)
            store.Set(tag, text);
        // ASSERT needs a void function and leaves this helper alone, not the calling test.
        ASSERT_TRUE(store.Commit());
    }

    // What the player is told, closing each box.
    std::vector<std::string> TakeNotices() {
        // The boxes are searched for again after each click and frame, because closing one may
        // bring up the next and the old pointers may no longer hold.
        std::vector<std::string> notices;
        for (auto boxes = World::FindAll<MessageBox>(); !boxes.empty();
             boxes = World::FindAll<MessageBox>()) {
            notices.push_back(boxes.front()->Message());
            boxes.front()->OnClickCenterButton();
            _game.RunFrames();
        }
        return notices;
    }

    // Marks all three parts with one number.
    static void SaveMarked(int mark) {
        Game().Gem = mark;
        // Mark 59 gives 5 Tar traps and Hex level 10. As 9 and 50 share no factor, the pair
        // repeats only after 450 marks, so parts from two neighbouring saves cannot match.
        Stage().NormalDeck.assign(static_cast<size_t>(mark % 9), TrapType::Tar);
        Upgrades().SetUpgradeLevel(TrapType::Hex, mark % 50 + 1);
        UserProfile::Instance->Save();
    }

    // Derives the other two parts from the gems; a mismatch means that the parts come from
    // different saves.
    static void ExpectWhole() {
        EXPECT_EQ(std::ssize(Stage().NormalDeck), Game().Gem % 9);
        EXPECT_EQ(Upgrades().GetRealUpgradeLevel(TrapType::Hex), Game().Gem % 50 + 1);
    }

    TestGame _game;
};

TEST_F(Profile, KeepsProgressButNotRunesAndPaysEachLevelOnce) {
    UserProfile::Init();
    Game().SetEXP(4500);
    Game().SetAchievementUnlockInfo(AchievementType::Bomb, {2026, 3, 9, 17, 5, 0});
    Stage()._difficultyState[DifficultyType::Trinity] = true;
    for (int i = 0; i < 4; ++i)
        Stage().AddTrap(TrapType::Harvester);
    UserProfile::Instance->Save();

    Restart();
    // 4500 points reach level 3. Level 2 pays two gems and level 3 pays three, and loading must
    // not pay them again.
    EXPECT_EQ(Game().Gem, 2 + 3);
    EXPECT_EQ(Game().LastEXP(), 0);
    EXPECT_EQ(Stage().DeckSize(), DataManager::GetUserLevelData(3)->SlotCount);
    // The Trinity rune was on while the traps were added, so they went to its deck. Runes are not
    // kept, so Deck() is the normal one again and empty. Of the four traps added, Trinity takes
    // three.
    EXPECT_TRUE(Stage().Deck().empty());
    EXPECT_EQ(Stage().TrinityDeck.size(), 3U);
    const std::string& time = Game().GetAchievementUnlockInfo(AchievementType::Bomb)->UnlockTime;
    EXPECT_EQ(time, "2026-03-09 17:05:00");
    EXPECT_EQ(DateTime::Parse(time), (DateTime{2026, 3, 9, 17, 5, 0}));
    // The file is encrypted, so its field names must not be legible.
    EXPECT_THAT(Files::Read(Path()).value(), testing::Not(HasSubstr("EXP")));
    EXPECT_THAT(TakeNotices(), testing::IsEmpty());
}

TEST_F(Profile, AResultGainsOnlyWhatItAddsToTheBest) {
    using Gains = UserGameProfile::Gains;
    UserGameProfile game;
    EXPECT_EQ(game.SetStageClearInfo("A", 2, 500, 3, false), (Gains{500, 2}));
    EXPECT_EQ(game.SetStageClearInfo("A", 1, 400, 1, false), (Gains{0, 0}));
    // Only the improvement counts: 600 - 500 points and 3 - 2 gems.
    EXPECT_EQ(game.SetStageClearInfo("A", 3, 600, 0, false), (Gains{100, 1}));
    // Endless mode has its own best, so 50 points are a full gain although the normal best is 600.
    EXPECT_EQ(game.SetStageClearInfo("A", 0, 50, 0, true), (Gains{50, 0}));
    // The three-gem result was reached without runes, so gemWithRune stays at 2, and the later run
    // with one rune does not lower clearRuneCount.
    EXPECT_EQ(ToJson(*game.GetStageClearInfo("A")),
              R"({"gem":3,"maxEXP":600,"clearRuneCount":3,"gemWithRune":2,"maxEndlessEXP":50})");
}

TEST_F(Profile, RunesAreRememberedByStageAndPurityHalvesMasteryInBattle) {
    UserProfile::Init();
    // SaveDifficulty takes no stage name; it files the runes under the selected stage, so that has
    // to be set first.
    UserProfile::SelectedStageData = DataManager::GetStageData("FirstBlood");
    Upgrades().SetUpgradeLevel(TrapType::Dart, 5);
    Stage()._difficultyState[DifficultyType::Purity] = true;
    Stage().SaveDifficulty();
    Stage().LoadDifficulty("Elsewhere");
    EXPECT_EQ(Stage().CalcExpRatio(), 1.0f);
    Stage().LoadDifficulty("FirstBlood");
    EXPECT_EQ(Stage().CalcExpRatio(), DataManager::GetDifficultyData(DifficultyType::Purity)->EXPMultiplier);

    EXPECT_EQ(Upgrades().GetUpgradeLevel(TrapType::Dart), 5);
    GameManager::Instance = &World::Create("Battle").Add<GameManager>();
    // 5 / 2 is rounded down to 2, but a mastery of 1 stays 1 instead of falling to 0. Outside the
    // battle the full level counts, as checked before.
    EXPECT_EQ(Upgrades().GetUpgradeLevel(TrapType::Dart), 2);
    EXPECT_EQ(Upgrades().GetUpgradeLevel(TrapType::Spike), 1);
}

TEST_F(Profile, MigratesFromEveryOldVersion) {
    // Gems for levels 2 and 3, the three of the cleared stage, and that stage's bonus.
    const int earned = 2 + 3 + 3 + DataManager::GetStageData("FirstBlood")->GemBonus;
    for (int version = 0; version <= 4; ++version) {
        SCOPED_TRACE(version);
        Store({{"gameProfile",
                R"({"DataTypeVersion": )" + std::to_string(version) + R"(, "EXP": 5000, "Gem": 77,
                   "LastRewardedLevel": 3,
                   "StageClearInfo": {"FirstBlood": {"gem": 3, "maxEXP": 4000, "maxEndlessEXP": 600}}})"},
               {"stageProfile", R"({"NormalDeck": [21, 8]})"},
               {"upgradeProfile", R"({"UpgradeLevel": {"Dart": 3}})"}});
        Restart();
        EXPECT_EQ(Game().DataTypeVersion, 4);
        // Before version 4 the points are recomputed from the best results, 4000 + 600, and the
        // stored 5000 is dropped.
        EXPECT_EQ(Game().EXP(), version < 4 ? 4600 : 5000);
        // Below version 3 masteries are reset and the gems are granted in full. Version 3 keeps
        // Dart at 3 and has three gems fewer for it. Version 4 is current, so its 77 stays as
        // stored.
        EXPECT_EQ(Game().Gem, version < 3 ? earned : version == 3 ? earned - 3 : 77);
        EXPECT_EQ(Upgrades().GetRealUpgradeLevel(TrapType::Dart), version < 3 ? 1 : 3);
        // Number 21 means Harvester from version 3 on and becomes an empty slot before that; 8 is
        // Dart in all of them.
        EXPECT_THAT(Stage().NormalDeck,
                    ElementsAre(version < 3 ? TrapType::Count : TrapType::Harvester, TrapType::Dart));
    }
}

TEST_F(Profile, WhatIsBoughtAfterAResetSurvivesTheNextStart) {
    UserProfile::Init();
    UserProfile::Instance->Reset();
    Upgrades().SetUpgradeLevel(TrapType::Dart, 4);
    Stage().AddTrap(TrapType::Harvester);
    UserProfile::Instance->Save();
    Restart();
    // If Reset left an old DataTypeVersion in the profile, this start would migrate it and set the
    // mastery back to 1.
    EXPECT_EQ(Upgrades().GetRealUpgradeLevel(TrapType::Dart), 4);
    EXPECT_THAT(Stage().NormalDeck, ElementsAre(TrapType::Harvester));
}

TEST_F(Profile, StrangeStoredValuesDoNoHarm) {
    Store({{"gameProfile",
            R"({"DataTypeVersion": 3, "EXP": -5, "Gem": 2147483647, "LastRewardedLevel": -2147483648,
               "RuneNotifyStates": null, "StageClearInfo": {"FirstBlood": {"gem": 2147483647, "maxEXP": 2147483647,
               "maxEndlessEXP": 2147483647}, "Other": null}})"},
           {"stageProfile", R"({"NormalDeck": [99, -1, 8], "TrinityDeck": null, "ConsumableDeck": 40})"},
           {"upgradeProfile", R"({"UpgradeLevel": {"Dart": 2147483647, "Spike": -3, "Catapult": 2}})"}});
    UserProfile::Init();
    // Version 3 makes the points be recomputed. The two largest ints add up beyond the range, so
    // the sum must stop at INT_MAX instead of turning negative.
    EXPECT_EQ(Game().EXP(), INT_MAX);
    // An unknown trap number becomes an empty slot and keeps its place, so Dart stays third.
    EXPECT_THAT(Stage().NormalDeck, ElementsAre(TrapType::Count, TrapType::Count, TrapType::Dart));
    EXPECT_EQ(Stage().ConsumableDeck, ConsumableTrapType::Count);
    EXPECT_EQ(Upgrades().GetRealUpgradeLevel(TrapType::Spike), 1);
    EXPECT_THAT(TakeNotices(), testing::IsEmpty());
}

TEST_F(Profile, EveryTruncationAndFlippedByteIsSetAsideForTheBackup) {
    UserProfile::Init();
    // The second save turns the first into the backup. The file then holds 8 and the backup 7,
    // which tells them apart after loading.
    SaveMarked(7);
    SaveMarked(8);
    const std::string good = Files::Read(Path()).value();
    const std::string backup = Files::Read(Path() + ".backup").value();
    // Writes both files anew each time, because the previous restart may have changed them.
    // Deleting the damaged copy at the end keeps it from satisfying the next check.
    const auto expectRestored = [&](const std::string& damaged) {
        Files::Write(Path(), damaged);
        Files::Write(Path() + ".backup", backup);
        Restart();
        ASSERT_EQ(Game().Gem, 7);
        ASSERT_EQ(Files::Read(Path() + ".damaged"), damaged);
        ASSERT_THAT(TakeNotices(), ElementsAre(HasSubstr("backup was loaded")));
        Files::Delete(Path() + ".damaged");
    };

    // The cipher is asked about every byte, the whole game about a sample.
    const platform::SaveCipher cipher("KEEP");
    ASSERT_TRUE(cipher.Open(good));
    for (size_t i = 0; i < good.size(); ++i) {
        std::string flipped = good;
        // Flips one bit, a different one from byte to byte: bit 2 for i = 10.
        flipped[i] = static_cast<char>(flipped[i] ^ 1 << i % 8);
        // The cut lengths run from the empty file to one byte short.
        for (const std::string& damaged : {flipped, good.substr(0, i)}) {
            ASSERT_FALSE(cipher.Open(damaged)) << i;
            if (i % 53 == 0)
                expectRestored(damaged);
        }
    }
}

TEST_F(Profile, WithoutAGoodBackupItStartsAfreshAndKeepsBothFiles) {
    // The file opens properly, but a null part makes the whole save unusable, so the 5 gems beside
    // it are not taken over.
    Store({{"gameProfile", R"({"DataTypeVersion": 4, "Gem": 5})"}, {"stageProfile", "null"}});
    const std::string nonsense = Files::Read(Path()).value();
    Files::Write(Path() + ".backup", "rubbish");
    UserProfile::Init();
    EXPECT_EQ(Game().Gem, 0);
    EXPECT_THAT(TakeNotices(), ElementsAre(HasSubstr("starts afresh")));
    EXPECT_EQ(Files::Read(Path() + ".damaged"), nonsense);
    EXPECT_EQ(Files::Read(Path() + ".backup.damaged"), "rubbish");
}

TEST_F(Profile, AFailedWriteKeepsTheOldFileAndIsToldOnce) {
    UserProfile::Init();
    SaveMarked(3);
    // A folder in the temporary file's place stops even root.
    const std::string obstacle = Path() + "." + std::to_string(getpid()) + ".tmp";
    Files::CreateDirectory(obstacle);
    SaveMarked(4);
    // Two failures in a row give one message, and the failure after it was closed gives none.
    SaveMarked(5);
    EXPECT_THAT(TakeNotices(), ElementsAre(HasSubstr("cannot be saved")));
    SaveMarked(6);
    EXPECT_THAT(TakeNotices(), testing::IsEmpty());

    std::filesystem::remove(obstacle);
    Restart();
    // The last save that succeeded, not one of the marks that existed in memory alone.
    EXPECT_EQ(Game().Gem, 3);
}

TEST_F(Profile, AKillAtAnyMomentLeavesAWholeProfile) {
    UserProfile::Init();
    SaveMarked(0);
    for (int kill = 0; kill < 200; ++kill) {
        const int before = Game().Gem;
        std::array<int, 2> progress{};
        ASSERT_EQ(pipe(progress.data()), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child reports each finished save.
        while (child == 0) {
            // The byte is sent after the save returns, so the parent never counts an unfinished
            // one.
            SaveMarked(Game().Gem + 1);
            if (write(progress[1], ".", 1) != 1)
                _exit(1);
        }
        // While the parent held this end open, the pipe would never report its end and the
        // counting loop below would block forever.
        close(progress[1]);
        char dot = 0;
        // Waits for the first finished save, so the kill falls into the steady run of saves and
        // not into the child's start. The delay is random to hit different moments.
        int finished = static_cast<int>(read(progress[0], &dot, 1));
        usleep(static_cast<useconds_t>(Random::Range(0, 6000)));
        ::kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        // With the child dead, this drains the bytes it had sent and stops at the end of the pipe.
        while (read(progress[0], &dot, 1) == 1)
            ++finished;
        close(progress[0]);

        Restart();
        ASSERT_GE(finished, 1);
        // The child may die after a save is complete but before its byte is sent. With 3 bytes
        // counted, the file may therefore hold 3 or 4 saves more than before.
        ASSERT_THAT(Game().Gem - before, testing::AnyOf(finished, finished + 1));
        ExpectWhole();
        ASSERT_THAT(TakeNotices(), testing::IsEmpty());
    }
}

TEST(ProfileWithoutFolder, PlaysOnAndSaysSo) {
    TestGame game([](EngineSettings& settings) {
        // A folder cannot be created below a regular file, so no save can succeed here, even for
        // root.
        Files::Write(settings.dataFolder + "/file", "");
        settings.dataFolder += "/file/below";
    });
    game.Open("Title");
    game.RunFor(1.0f);
    // An ASSERT, because the next line takes the first box without checking that there is one.
    ASSERT_EQ(World::FindAll<MessageBox>().size(), 1U);
    EXPECT_THAT(World::FindAll<MessageBox>().front()->Message(), HasSubstr("cannot be saved"));
    EXPECT_EQ(UserProfile::GameProfile()->Level(), 1);
}

} // namespace
} // namespace kestrune
