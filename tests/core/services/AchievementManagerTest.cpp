/*
 * Drives the achievement and leaderboard managers through their static hooks, in a test game whose
 * online service is a folder on disk. The fixture holds one ServicesGame, which has tables and a
 * profile from the start but signs in when a test calls StartServices, so a test can first prepare
 * the folder or act offline. Results are read from three sides: the unlock record in the profile,
 * the toasts on screen or queued, and the entries the service returns. Answers arrive while frames
 * run, so checks on the service come after AwaitAnswers.
 */
#include "battle/GameManager.h"
#include "combat/units/Unit_Critter.h"
#include "core/services/LeaderboardManager.h"
#include "core/services/ServicesGame.h"
#include "engine/online/PollTimer.h"
#include "engine/system/Preferences.h"
#include "platform/files/Files.h"
#include "ui/hud/alerts/AchievementToastPopup.h"
#include "ui/windows/AchievementWindowItem.h"

#include <gmock/gmock.h>

namespace kestrune {
namespace {

namespace Files = platform::Files;
using enum AchievementType;
using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using Manager = AchievementManager;
using Types = std::vector<AchievementType>;

class Achievements : public testing::Test {
protected:
    // Hooks tied to a battle look for GameManager::Instance, so the tests that expect toasts from
    // them call this first.
    void BeginBattle() { GameManager::Instance = &World::Create("Battle").Add<GameManager>(); }

    // Those shown since the previous call: the one on screen, then those that wait for their turn.
    Types TakeToasts() {
        // The list always begins with what is on screen and continues with the queue, so entries
        // already returned sit at its front and can be skipped by count. With 3 returned before
        // and 4 present now, the first 3 are dropped and the last is the answer. If the list has
        // shrunk from 3 to 2, the count is capped at 2 and the answer is empty rather than a range
        // that starts past its end.
        Types shown;
        for (const AchievementWindowItem* const item : World::FindAll<AchievementWindowItem>())
            shown.push_back(item->Type());
        const auto& queue = AchievementToastPopup::ReadyQueue();
        shown.insert(shown.end(), queue.begin(), queue.end());
        // A toast whose time is up has left the screen with what it showed.
        const ptrdiff_t taken = std::min(std::exchange(_toastsTaken, std::ssize(shown)), std::ssize(shown));
        return Types(shown.begin() + taken, shown.end());
    }

    // Takes a pointer to member so that achievements and scores share one path. The handler writes
    // to a local by reference, so it has to be answered before the function returns; that is what
    // the wait is for.
    std::vector<GameServices::Entry> Load(void (GameServices::*load)(GameServices::ListHandler)) {
        std::vector<GameServices::Entry> entries;
        (GameServices::Get().*load)([&](const auto& answer) { entries = answer.value(); });
        game.AwaitAnswers();
        return entries;
    }

    // The default of -1 keeps a preference that was never stored apart from a stored 0 or 1.
    static int UseGameService() { return Preferences::GetInt("UseGameService", -1); }

    ServicesGame game;

private:
    // Size of the combined list at the last TakeToasts, not a running total of toasts.
    ptrdiff_t _toastsTaken = 0;
};

TEST_F(Achievements, AreRecordedShownAndReportedOnceAndThoseOfBattlesOnlyThere) {
    game.StartServices();
    Manager::OnUnitShattered();
    EXPECT_THAT(TakeToasts(), IsEmpty());
    EXPECT_FALSE(game.IsUnlocked(IceBlast));

    BeginBattle();
    Manager::OnUnitShattered();
    EXPECT_TRUE(game.IsUnlocked(IceBlast));
    EXPECT_THAT(TakeToasts(), ElementsAre(IceBlast));
    EXPECT_THAT(Load(&GameServices::LoadAchievements),
                ElementsAre(FieldsAre(DataManager::GetAchievementData(IceBlast)->CodeName, 100, _)));

    // Clearing the profile removes the unlock, yet the same hook neither restores it nor shows it
    // again, so the once-only rule does not rest on the profile's record alone.
    UserProfile::Instance->Reset();
    Manager::OnUnitShattered();
    EXPECT_FALSE(game.IsUnlocked(IceBlast));
    EXPECT_THAT(TakeToasts(), IsEmpty());
}

TEST_F(Achievements, AreEarnedAtTheirThresholdsAndNotBefore) {
    // Clears the manager's counts first, so every call stands for one fresh battle: 49 and 49
    // demons do not add up to 98.
    const auto repeat = [](int count, auto hook, auto argument) {
        Manager::Clear();
        for (int i = 0; i < count; ++i)
            hook(argument);
    };
    // Each row gives the type, the lowest number that earns it and a function fed with that
    // number. Where the hook takes a single event, the function repeats it that many times.
    // Resourceful counts what the door lost: 98 repairs from 2 of 100 and earns nothing, 99
    // repairs from 1 of 100 and does. Grandmaster has to stand before Grandmaster2, because the
    // latter's 49 also passes 20 and would otherwise bring the former's toast.
    const std::vector<std::tuple<AchievementType, int, std::function<void(int)>>> cases = {
        {Streaker, 200, Manager::OnKillStreakEnd},
        {Cartmageddon, 20, Manager::OnCartDestroyed},
        {KKND, 50, Manager::OnBoulderDestroyed},
        {Bomb, 10, Manager::OnBombDestroyed},
        {Quarter, 4, Manager::OnHarpoonHit},
        {ReaperOfSouls, 1000, Manager::OnHarvestSoul},
        {Singularity, 20, Manager::OnBlackholeActivated},
        {Grandmaster, 20, Manager::OnMasteryLevelChanged},
        {Grandmaster2, 50, Manager::OnMasteryLevelChanged},
        {ModernWarfare, 5, [](int count) { Manager::OnBuildTrap(TrapType::Lightning, count); }},
        {HeavyDefense, 29, [](int wave) { Manager::OnWaveStarted(wave, true); }},
        {Tier3, 2, [](int tier) { Manager::OnUpgradeTrap(TrapType::Dart, tier); }},
        {Resourceful, 99, [](int lost) { Manager::OnRepairDoor(static_cast<float>(100 - lost), 100.0f); }},
        {Demonizer, 50, [&](int count) { repeat(count, Manager::OnSpawnUnit, UnitType::Demon); }},
        {Barricades, 50,
         [&](int count) { repeat(count, Manager::OnUnitDead, UnitDeathReason::CrushedByBarricade); }},
    };
    BeginBattle();
    // Numbers far above the thresholds, but with the wrong trap, flag or unit, must earn nothing.
    Manager::OnBuildTrap(TrapType::Dart, 99);
    Manager::OnWaveStarted(99, false);
    repeat(99, Manager::OnSpawnUnit, UnitType::Count);
    // One death of each reason gives two toasts. Earning them here also keeps them out of the
    // Barricades row, which uses the same hook and expects its own toast alone.
    for (const auto reason :
         {UnitDeathReason::Damage, UnitDeathReason::Fall, UnitDeathReason::CrushedByBarricade})
        Manager::OnUnitDead(reason);
    EXPECT_THAT(TakeToasts(), ElementsAre(ThisIsMadness, DeathFromAbove));

    for (const auto& [type, threshold, hook] : cases) {
        SCOPED_TRACE(EnumName(type));
        // The value below the threshold is passed twice to catch a hook that adds up what it
        // should compare: 19 carts and 19 again would make 38 and pass 20.
        hook(threshold - 1);
        hook(threshold - 1);
        EXPECT_THAT(TakeToasts(), IsEmpty());
        hook(threshold);
        EXPECT_THAT(TakeToasts(), ElementsAre(type));
    }
}

TEST_F(Achievements, JudgeAVictory) {
    // The defaults describe a victory that earns nothing, with 29 critters just short of Frogger's
    // 30, so each row names only what differs.
    struct Victory {
        std::string stage{};
        int life = 20;
        int runes = 0;
        bool breeze = false;
        int critters = 29;
        bool barricade = true;
        bool doorHit = true;
        bool boulder = true;
        int traps = 1;
        ConsumableTrapType consumable = ConsumableTrapType::Repair;
        Types earns{};
    };
    // Order matters, since an earned achievement gives no second toast: the near misses come
    // before the rows that earn. Seven runes with Breeze on do not make Hardcore, eight with it
    // off do; eleven without Breeze do not make AllRunes, ten with it do.
    const std::vector<Victory> victories = {
        {.stage = "Killbox", .life = 2, .runes = 7, .doorHit = false, .boulder = false, .traps = 0},
        {.stage = "Haphazard", .barricade = false},
        {.stage = "Tunnel"},
        {.stage = "FirstBlood"},
        {.stage = "Goldrush"},
        {.stage = "Killbox", .life = 1, .runes = 7, .breeze = true, .barricade = false, .earns = {CloseCall}},
        {.runes = 8, .earns = {Hardcore}},
        {.runes = 11},
        {.runes = 10, .breeze = true, .critters = 30, .earns = {AllRunes, Frogger}},
        {.stage = "Killbox", .barricade = false, .earns = {KillboxNoBarricade}},
        {.stage = "Haphazard", .boulder = false, .earns = {HaphazardNoBoulder}},
        {.stage = "Tunnel", .doorHit = false, .earns = {TunnelNoDoorDamage}},
        {.stage = "FirstBlood", .traps = 0, .earns = {FirstBloodNoTrap}},
        {.stage = "Goldrush", .consumable = ConsumableTrapType::Bomb, .earns = {GoldRushNoRepairKit}},
    };
    BeginBattle();
    StageData stage;
    // The profile points at this local, so changing its UniqueID in the loop changes the selected
    // stage.
    UserProfile::SelectedStageData = &stage;
    for (const Victory& victory : victories) {
        DifficultyState runes;
        for (const DifficultyType rune : EnumValues<DifficultyType>())
            runes[rune] = static_cast<int>(rune) <= victory.runes;
        // Has to follow the loop, which sets every rune up to the given rank and may have touched
        // Breeze too.
        runes[DifficultyType::Breeze] = victory.breeze;
        stage.UniqueID = victory.stage;
        Unit_Critter::CritterCount = victory.critters;
        // The consumable is not an argument of OnStageClear; the profile's deck is what sets the
        // last Goldrush row apart from the plain one.
        UserProfile::StageProfile()->ConsumableDeck = victory.consumable;

        Manager::OnStageClear(victory.life, runes, victory.barricade, victory.doorHit, victory.boulder,
                              victory.traps, 1);
        EXPECT_EQ(TakeToasts(), victory.earns) << "victory " << &victory - victories.data();
    }
}

TEST_F(Achievements, ComeFromTheServiceCompleteOnesOnlyWithItsDateAndWithoutAToast) {
    const auto put = [&](const std::string& code, const std::string& percent) {
        Files::Write(game.CloudFolder() + "/Achievements/" + code + ".txt",
                     R"({"reportTime": 1000000000, "value": )" + percent + "}");
    };
    // The folder is filled before the sign-in because the merge happens there. A value of 99 is
    // not complete, and a code without an achievement must not disturb the others.
    put(DataManager::GetAchievementData(AllClear)->CodeName, "100");
    put(DataManager::GetAchievementData(Hardcore)->CodeName, "99");
    put("NO_SUCH_THING", "100");
    game.StartServices();

    // Fatal on failure, because the next check dereferences the unlock info, which may be null.
    // The report time is in Unix seconds, and 1000000000 falls in 2001.
    ASSERT_TRUE(game.IsUnlocked(AllClear));
    EXPECT_THAT(UserProfile::GameProfile()->GetAchievementUnlockInfo(AllClear)->UnlockTime,
                testing::HasSubstr("2001"));
    EXPECT_FALSE(game.IsUnlocked(Hardcore));
    Manager::SetAchievement(AllClear);
    EXPECT_THAT(TakeToasts(), IsEmpty());
}

TEST_F(Achievements, AFirstFailedSignInIsRepeatedOnlyByTheLeaderboardButton) {
    std::optional<GameServices::LeaderboardRequest> view;
    GameServices::Get().SetLeaderboardView([&](GameServices::LeaderboardRequest request) { view = request; });
    // A file where the folder belongs makes the sign-in fail, which stores 0.
    Files::Write(game.CloudFolder(), "a file in the folder's place");
    game.StartServices();
    EXPECT_EQ(UseGameService(), 0);

    // The folder is usable again, but the stored 0 keeps an ordinary start from connecting.
    Files::Delete(game.CloudFolder());
    Manager::InitGameService(false);
    game.AwaitAnswers();
    EXPECT_FALSE(Manager::GameServiceConnected());

    // The first press only signs in and stores 1; it takes a second one to open the board.
    LeaderboardManager::ShowLeaderboard();
    game.AwaitAnswers();
    EXPECT_EQ(UseGameService(), 1);
    EXPECT_FALSE(view);

    LeaderboardManager::ShowLeaderboard();
    game.AwaitAnswers();
    EXPECT_EQ(view.value().board, "LEADERBOARD_TOTALEXP");
    view->onClose();
    EXPECT_EQ(UseGameService(), 1);

    // Two poll intervals give the game time to notice the missing folder. The preference changes
    // only when the board is closed while the service is gone; closing it while connected left the
    // 1 in place.
    Files::Rename(game.CloudFolder(), game.CloudFolder() + "-unplugged");
    game.RunFor(2.0f * PollTimer::Seconds);
    EXPECT_EQ(UseGameService(), 1) << "a later failure leaves the preference alone";
    view->onClose();
    EXPECT_EQ(UseGameService(), 0);
}

TEST_F(Achievements, ScoresGoToTheirBoardsOnlyWhileSignedIn) {
    // Reported before the sign-in, so it does not reach the board, which ends up with the 70
    // alone.
    LeaderboardManager::ReportTotalScore(900);
    game.StartServices();
    LeaderboardManager::ReportTotalScore(70);
    LeaderboardManager::ReportScore("FirstBlood", 30);
    EXPECT_THAT(Load(&GameServices::LoadScores),
                ElementsAre(FieldsAre("EXP_FirstBlood", 30, _), FieldsAre("LEADERBOARD_TOTALEXP", 70, _)));
}

} // namespace
} // namespace kestrune
