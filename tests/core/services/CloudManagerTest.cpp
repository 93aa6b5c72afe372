/*
 * Follows a save from the profile through the cipher and JSON into the cloud folder and back.
 * Single-game tests write slot files directly and check what export, import and the automatic slot
 * make of them. The SharedCloud tests run whole games as child processes that share one cloud
 * folder, while each computer keeps its own data folder between runs. An import there has two
 * steps: Import loads the slot beside the current profile, and the CloudImport scene then puts it
 * in force.
 */
#include "core/services/CloudManager.h"

#include "battle/tutorial/TutorialManager.h"
#include "core/services/ServicesGame.h"
#include "core/services/TextCipher.h"
#include "core/text/TextManager.h"
#include "engine/online/PollTimer.h"
#include "platform/files/Files.h"
#include "ui/hud/alerts/AchievementToastPopup.h"
#include "ui/transitions/SceneTransition.h"
#include "ui/windows/MessageBox.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kestrune {
namespace {

namespace Files = platform::Files;
using namespace std::string_literals;
using enum CloudManager::SaveSlotType;

// Builds a slot's text as the game would store it. The experience stands in the open beside the
// three encrypted profiles, so it can differ from what the game profile says; an empty object is a
// valid profile.
std::string Record(int exp, std::string_view game = "{}", std::string_view stage = "{}",
                   std::string_view upgrade = "{}") {
    return ToJson(CloudManager::CloudSaveData{exp, CloudManager::Encrypt(game), CloudManager::Encrypt(stage),
                                              CloudManager::Encrypt(upgrade)});
}

// Closes the message box and answers its text; empty when there is none.
std::string TakeMessage(TestGame& game) {
    const std::vector<MessageBox*> boxes = World::FindAll<MessageBox>();
    if (boxes.empty())
        return {};
    // Copied before the click, which closes the box; the frames after it let the box go, so the
    // next call does not find it again.
    std::string message = boxes.front()->Message();
    boxes.front()->OnClickCenterButton();
    game.RunFrames();
    return message;
}

TEST(TextCipher, WorksOnUtf16UnitsAndItsResultSurvivesJson) {
    // U+1F600 is the units D83D DE00, which C and D turn into D87E DE44, that is U+2FA44.
    const std::string plain = "A\u00E9\U0001F600\uD55CFa";
    // Each UTF-16 unit is XORed with the key's next letter, and the key starts over after F. A
    // with A gives 0, E9 with B (42) gives AB, D55C with E (45) gives D519, F with F gives 0, and
    // the final a (61) meets A (41) and gives 20, a space. The s suffix is needed because a plain
    // literal would end at the first NUL.
    const std::string scrambled = "\0\u00AB\U0002FA44\uD519\0 "s;
    EXPECT_EQ(ApplyTextCipher(plain, "ABCDEF"), scrambled);

    const Json stored = Json::Parse(Json(scrambled).Dump(), "test");
    // XOR undoes itself, so the same call with the same key also decrypts.
    EXPECT_EQ(ApplyTextCipher(*stored.AsString(), "ABCDEF"), plain);
    EXPECT_EQ(ApplyTextCipher("", "ABCDEF"), "");
    // Half a pair, written as if it were a character.
    EXPECT_EQ(ApplyTextCipher(ApplyTextCipher("\xED\xA0\xBD", "ABCDEF"), "ABCDEF"), "\uFFFD\uFFFD\uFFFD");
}

TEST(CloudManager, TellsThePlayerWhetherTheExportWasStored) {
    ServicesGame game;
    const std::string notAvailable = TextManager::GetLocalizedText("@UI_CloudSave_NotAvailable");
    CloudManager::BackupCurrentProgress();
    EXPECT_FALSE(CloudManager::LoadSaveData(SlotRestore)) << "before the sign-in";
    CloudManager::Export(SlotManual1, true);
    EXPECT_EQ(TakeMessage(game), notAvailable);

    game.StartServices();
    // The restore slot now exists, although the only backup was requested before the sign-in.
    EXPECT_TRUE(CloudManager::LoadSaveData(SlotRestore));
    // A file in place of the store folder makes every write below it fail.
    Files::Write(game.CloudFolder() + "/Store", "a file in the folder's place");
    CloudManager::Export(SlotManual1, true);
    EXPECT_EQ(TakeMessage(game), notAvailable);
    // Neither failure may raise a box: the automatic slot is exported without the flag, and the
    // restore slot stays silent even with it.
    CloudManager::Export(SlotAuto, false);
    CloudManager::Export(SlotRestore, true);
    EXPECT_EQ(TakeMessage(game), "");

    Files::Delete(game.CloudFolder() + "/Store");
    CloudManager::Export(SlotManual1, true);
    EXPECT_EQ(TakeMessage(game), TextManager::GetLocalizedText("@UI_CloudSave_Success"));
    EXPECT_THAT(CloudStore::Get().Read("Save_1").value(), testing::EndsWith(R"("IsValid":true})"));
}

TEST(CloudManager, ImportsOnlyAWholeProfileAndMendsItsStrangeEntries) {
    ServicesGame game;
    game.StartServices();
    const auto import = [](const std::string& text) {
        CloudStore::Get().Write("Save_1", text);
        return CloudManager::Import(SlotManual1);
    };
    // Odd entries are mended instead of refused: a null map is accepted, and deck numbers outside
    // the trap types become Count while the 1 stays.
    const std::string strange = Record(0, R"({"StageClearInfo": null})", R"({"NormalDeck": [1, 99, -1]})");
    ASSERT_TRUE(import(strange));
    EXPECT_THAT(CloudManager::CloudStageProfile()->NormalDeck,
                testing::ElementsAre(TrapType{1}, TrapType::Count, TrapType::Count));

    // Each text is broken in one way: empty, not an object, cut by its last character, one of the
    // three profiles unreadable, a field of the wrong type, or half a surrogate pair.
    for (const std::string& broken :
         {""s, "null"s, "[]"s, strange.substr(0, strange.size() - 1), Record(0, ""), Record(0, "{}", "null"),
          Record(0, "{}", "{}", "{"), Record(0, R"({"EXP": "much"})"),
          R"({"GameProfileString": "\ud83d", "StageProfileString": "x", "UpgradeProfileString": "x"})"s}) {
        // A good import comes first each time, so the check below proves that a failed one clears
        // all three cloud profiles and leaves no mixture of old and new.
        ASSERT_TRUE(import(strange));
        EXPECT_FALSE(import(broken)) << broken;
        EXPECT_FALSE(CloudManager::CloudGameProfile() || CloudManager::CloudStageProfile() ||
                     CloudManager::CloudUpgradeProfile());
    }
}

TEST(CloudManager, OverwritesAChangedAutomaticSlotOnlyWhenItIsBehindOrBroken) {
    ServicesGame game;
    const std::string file = game.CloudFolder() + "/Store/Save_Auto.txt";
    UserProfile::GameProfile()->SetEXP(100);
    Files::Write(file, Record(1));
    game.StartServices();
    EXPECT_EQ(Files::Read(file), Record(1)) << "the initial synchronisation does not count";

    // The local experience is 100. A slot with 101 is ahead and one with 100 is level, so both
    // stay; 99 is behind and the bare brace cannot be read, so both are replaced.
    for (const auto& [text, stays] :
         {std::pair(Record(101), true), {Record(100), true}, {Record(99), false}, {"{", false}}) {
        Files::Write(file, text);
        // Two intervals, so that at least one poll sees the changed file.
        game.RunFor(2.0f * PollTimer::Seconds);
        EXPECT_EQ(Files::Read(file) == text, stays) << text;
        EXPECT_GE(CloudManager::LoadSaveData(SlotAuto).value().EXP, 100);
    }
}

// Two computers whose games share a cloud folder. Each run of a game is a process of its own.
class SharedCloud : public testing::Test {
protected:
    // The settings go into an asset folder that Play puts in front of the others, so both
    // computers get the same cloud folder and key.
    SharedCloud() {
        Json config;
        config.Set("cloudFolder", Json(_root.PathOf("shared")));
        // Capitals that the profile's JSON is rich in, for many NULs.
        config.Set("cipherKey", Json("LLLSSS"));
        Files::Write(_root.PathOf("assets/Config/Services.json"), config.Dump());
    }

    void RunOn(std::string_view computer, const std::function<void(ServicesGame&)>& play) {
        // Output still buffered here would be copied by the fork and printed by both processes.
        std::fflush(nullptr);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // An exception must not leave this block, or the child would carry on as a second test
            // runner.
            EXPECT_NO_THROW(Play(computer, play));
            std::fflush(nullptr);
            // Ends the child without running destructors, so the folder in _root stays for the
            // parent and later runs. It does not flush either, hence the flush before it.
            _exit(HasFailure() ? 1 : 0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // Zero means a normal exit with code 0; a failed check and a crash both give something
        // else.
        EXPECT_EQ(status, 0) << "the run on the " << computer << " failed";
    }

    // Touches the game, stage and upgrade profiles, so ExpectProgress notices if one of them is
    // not carried over. The level of 7 must match there.
    static void SetProgress(int exp, const std::string& stage, TrapType trap) {
        UserProfile::GameProfile()->SetEXP(exp);
        UserProfile::GameProfile()->LastPlayedStageID = stage;
        UserProfile::StageProfile()->NormalDeck = {trap};
        UserProfile::UpgradeProfile()->SetUpgradeLevel(trap, 7);
        UserProfile::Instance->Save();
    }

    static void ExpectProgress(int exp, const std::string& stage, TrapType trap) {
        EXPECT_EQ(UserProfile::GameProfile()->EXP(), exp);
        EXPECT_EQ(UserProfile::GameProfile()->LastPlayedStageID, stage);
        EXPECT_THAT(UserProfile::StageProfile()->NormalDeck, testing::ElementsAre(trap));
        EXPECT_EQ(UserProfile::UpgradeProfile()->GetUpgradeLevel(trap), 7);
    }

    static void ApplyImport(ServicesGame& game) {
        SceneTransition::Transition("CloudImport");
        game.RunFor(5.0f);
        EXPECT_EQ(World::SceneName(), "Stage");
    }

private:
    void Play(std::string_view computer, const std::function<void(ServicesGame&)>& play) {
        ServicesGame game([&](EngineSettings& settings) {
            // The folder is named after the computer and outlives the process, so a later run on
            // the same computer finds its saved profile.
            settings.dataFolder = _root.PathOf(computer);
            Files::CreateDirectory(settings.dataFolder);
            settings.assetFolders.insert(settings.assetFolders.begin(), _root.PathOf("assets"));
        });
        play(game);
    }

    platform::TemporaryFolder _root;
};

TEST_F(SharedCloud, CarriesAProfileAcrossAndTheBackupBringsTheOldOneBack) {
    // Has letters of the cipher key, a character beyond Latin and a surrogate pair, to strain the
    // cipher and the storage.
    const std::string wide = "LLLSSS \uD55C \U0001F600";
    RunOn("desktop", [&](ServicesGame& game) {
        game.StartServices();
        UserProfile::GameProfile()->TutorialProgress = static_cast<int>(TutorialType::Start);
        SetProgress(5000, wide, TrapType::Lightning);
        CloudManager::Export(SlotManual1, true);
    });
    RunOn("laptop", [&](ServicesGame& game) {
        game.StartServices();
        SetProgress(40, "FirstBlood", TrapType::Dart);
        ASSERT_TRUE(CloudManager::Import(SlotManual1));
        // Import alone leaves the running profile as it was. The backup has to be taken now,
        // before the scene replaces it.
        ExpectProgress(40, "FirstBlood", TrapType::Dart);
        CloudManager::BackupCurrentProgress();
        ApplyImport(game);
        EXPECT_EQ(TutorialManager::CurrentTutorialIndex, TutorialType::Start);
    });
    RunOn("laptop", [&](ServicesGame& game) {
        ExpectProgress(5000, wide, TrapType::Lightning);
        game.StartServices();
        // Proves that the stored text really holds NULs, so the import that follows shows that
        // they survive the trip.
        EXPECT_THAT(CloudManager::LoadSaveData(SlotRestore).value().GameProfileString,
                    testing::Contains('\0'));
        ASSERT_TRUE(CloudManager::Import(SlotRestore));
        ApplyImport(game);
    });
    RunOn("laptop", [](ServicesGame&) { ExpectProgress(40, "FirstBlood", TrapType::Dart); });
}

TEST_F(SharedCloud, MergesAchievementsBothWaysAtSignIn) {
    using enum AchievementType;
    // Each run ends before its sign-in is answered.
    RunOn("desktop", [](ServicesGame&) { AchievementManager::SetAchievement(AllClear); });
    RunOn("laptop", [](ServicesGame&) { AchievementManager::SetAchievement(DungeonMaster); });

    // The laptop has not signed in yet, so this run can only hand over AllClear.
    RunOn("desktop", [](ServicesGame& game) {
        game.StartServices();
        EXPECT_FALSE(game.IsUnlocked(DungeonMaster));
    });
    // The laptop goes first: it fetches AllClear and hands over DungeonMaster, which the desktop
    // can then fetch.
    for (const std::string_view computer : {"laptop", "desktop"}) {
        RunOn(computer, [](ServicesGame& game) {
            game.StartServices();
            EXPECT_THAT(AchievementToastPopup::ReadyQueue(), testing::IsEmpty());
        });
        // A second run without a sign-in, so both unlocks must come from the profile saved on that
        // computer.
        RunOn(computer, [](ServicesGame& game) {
            EXPECT_TRUE(game.IsUnlocked(AllClear));
            EXPECT_TRUE(game.IsUnlocked(DungeonMaster));
        });
    }
}

} // namespace
} // namespace kestrune
