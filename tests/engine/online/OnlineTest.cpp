/*
 * Drives sign-in, scores, achievements and the key store against a plain folder on disk that plays
 * the cloud. The tests write, rename and delete files there themselves, then let frames or a whole
 * poll interval pass, since answers come on a later frame and outside changes are noticed by
 * polling. The last test starts engines of its own to check the settings.
 */
#include "engine/online/CloudStore.h"
#include "engine/online/GameServices.h"
#include "engine/online/OnlineSettings.h"
#include "engine/online/PollTimer.h"
#include "platform/files/Files.h"
#include "platform/files/KeyFolder.h"
#include "support/TestEngine.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

namespace kestrune {
namespace {

namespace Files = platform::Files;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::Gt;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Optional;
using testing::Pair;
using Entries = std::optional<std::vector<GameServices::Entry>>;

class Online : public testing::Test {
protected:
    void SignIn() {
        services.SignIn();
        engine.RunFrames(2);
    }

    void AwaitPoll() { engine.RunFor(PollTimer::Seconds + 0.1f); }

    Entries Load(void (GameServices::*load)(GameServices::ListHandler)) {
        // The outer optional tells whether the handler ran at all, the inner one whether it was
        // given a list; value() throws if no answer came within the frames.
        std::optional<Entries> answer;
        (services.*load)([&](const Entries& entries) { answer = entries; });
        EXPECT_FALSE(answer) << "answered within the call";
        engine.RunFrames();
        return answer.value();
    }

    // Comes first because members are initialised in this order, and cloud asks the engine for its
    // data folder.
    TestEngine engine;
    GameServices& services = GameServices::Get();
    CloudStore& store = CloudStore::Get();
    const std::string cloud = engine.DataFolder() + "/Cloud";
};

TEST_F(Online, SignInFollowsTheCloudFolderAndIsAnsweredLater) {
    using enum SignInStatus;
    std::vector<std::pair<SignInStatus, std::string>> heard;
    services.Subscribe(
        [&](SignInStatus status, const std::string& error) { heard.emplace_back(status, error); });

    Files::Write(cloud, "a file in the folder's place");
    SignIn();
    EXPECT_FALSE(services.IsSignedIn());
    EXPECT_THAT(std::exchange(heard, {}),
                ElementsAre(Pair(Authenticating, ""), Pair(NotAvailable, HasSubstr(cloud))));

    Files::Delete(cloud);
    // Two requests with no frame between them are answered as one: this call changes nothing yet,
    // and the list below holds each status once.
    services.SignIn();
    EXPECT_FALSE(services.IsSignedIn());
    EXPECT_THAT(heard, IsEmpty());
    SignIn();
    EXPECT_TRUE(services.IsSignedIn());
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre(Pair(Authenticating, ""), Pair(Authenticated, "")));

    Files::Rename(cloud, cloud + "-unplugged");
    AwaitPoll();
    EXPECT_FALSE(services.IsSignedIn());
    EXPECT_THAT(heard, ElementsAre(Pair(NotAvailable, HasSubstr(cloud))));
}

TEST_F(Online, KeepsTheBestOfWhatIsReportedWhileSignedIn) {
    // Reported before signing in and therefore dropped: had the 900 been kept, it would beat the
    // 170 expected below.
    services.ReportScore("Board", 900);
    EXPECT_EQ(Load(&GameServices::LoadScores), std::nullopt);

    SignIn();
    // The middle value is the highest, so neither the first nor the last may win; as progress, 170
    // is held at 100.
    for (const int value : {40, 170, 60}) {
        services.ReportScore("Board", value);
        services.ReportProgress("Feat", value);
    }
    EXPECT_THAT(Load(&GameServices::LoadScores), Optional(ElementsAre(FieldsAre("Board", 170, Gt(0)))));
    EXPECT_THAT(Load(&GameServices::LoadAchievements), Optional(ElementsAre(FieldsAre("Feat", 100, Gt(0)))));
}

TEST_F(Online, TakesTheFolderAsOutsideInput) {
    SignIn();
    const std::string folder = cloud + "/Achievements/";
    Files::Write(folder + "Torn.txt", R"({"value": 10)");
    Files::Write(folder + "Null.txt", "null");
    Files::Write(folder + "Wide.txt", R"({"value": 99999999999})");
    // Valid JSON, but the trailing spaces push it over the largest text size.
    Files::Write(folder + "Huge.txt",
                 R"({"value": 100})" + std::string(platform::KeyFolder::MaxTextSize, ' '));
    Files::Write(folder + "Early (copy).txt", R"({"value": 100})");
    // An unknown field is passed over and a time before zero is read as 0, so this entry still
    // counts.
    Files::Write(folder + "Early.txt", R"({"value": 100, "reportTime": -9000000000000000000, "more": 1})");
    // Opening a pipe that nobody writes to blocks, so a load that tried to read it would never
    // return.
    ASSERT_EQ(mkfifo((folder + "Pipe.txt").c_str(), 0600), 0);
    services.ReportProgress("Torn", 5);

    EXPECT_THAT(Load(&GameServices::LoadAchievements),
                Optional(ElementsAre(FieldsAre("Early", 100, 0), FieldsAre("Torn", 5, Gt(0)))));
    EXPECT_FALSE(store.Write("../Escaped", "text"));
}

TEST_F(Online, RaisesOnlyTheChangesOfOthers) {
    using enum CloudChangeReason;
    std::vector<std::pair<CloudChangeReason, std::vector<std::string>>> heard;
    const auto take = [&] {
        AwaitPoll();
        return std::exchange(heard, {});
    };
    // A second writer on the same folder, in the role of another device.
    platform::KeyFolder other(cloud + "/Store");
    other.Write("A", "one");
    store.Subscribe([&](CloudChangeReason reason, const auto& keys) { heard.emplace_back(reason, keys); });
    EXPECT_THAT(take(), ElementsAre(Pair(InitialSync, ElementsAre("A"))));

    ASSERT_TRUE(store.Write("B", "ours"));
    other.Write("A", "one");
    EXPECT_THAT(take(), IsEmpty());

    ASSERT_TRUE(store.Write("A", "own"));
    other.Write("A", "two");
    Files::Delete(cloud + "/Store/B.txt");
    EXPECT_THAT(take(), ElementsAre(Pair(ServerChange, ElementsAre("A", "B"))));

    EXPECT_FALSE(store.Write("A", std::string(platform::KeyFolder::MaxTextSize + 1, 'x')));
    EXPECT_THAT(take(), ElementsAre(Pair(QuotaViolation, ElementsAre("A"))));
    EXPECT_EQ(store.Read("A"), "two");

    Files::Rename(cloud, cloud + "-old");
    // A missing folder raises nothing by itself; only when one is back at that path does the store
    // report AccountChange.
    EXPECT_THAT(take(), IsEmpty());
    other.Write("A", "new");
    EXPECT_THAT(take(), ElementsAre(Pair(AccountChange, ElementsAre("A"))));
}

TEST(OnlineSettings, RefusesABadKeyAndKeepsAnEmptyFolderOffline) {
    const platform::TemporaryFolder assets;
    const auto withKey = [&](std::string_view key) {
        Files::Write(assets.PathOf("Config/Services.json"), fmt::format(R"({{"cipherKey": "{}"}})", key));
        return [&](EngineSettings& settings) { settings.assetFolders.front() = assets.Path(); };
    };
    // Five characters are refused, and so are six in lower case, though the same six in capitals
    // pass below.
    for (const std::string_view key : {"", "ABCDE", "abcdef"})
        EXPECT_THAT([&] { TestEngine engine(withKey(key)); },
                    testing::ThrowsMessage<DataError>(HasSubstr("Config/Services.json: cipherKey")));

    const TestEngine engine(withKey("ABCDEF"));
    EXPECT_FALSE(GameServices::Get().IsAvailable());
    EXPECT_FALSE(CloudStore::Get().Write("A", "text"));
}

} // namespace
} // namespace kestrune
