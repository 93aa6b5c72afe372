// The game's own files, damaged at random with a fixed seed, and each loaded as the game loads it, in a
// process of its own so that every load starts from fresh statics as a new start of the game does. A damaged
// table, level, wave or template gives a game or a clear error (a DataError, which names the file); a damaged
// save, cloud record or preference file gives a game and never loses the profile. A crash, a sanitizer report
// or any other error is a fault, reported with the mutation that caused it.
//
// KESTRUNE_MUTATIONS sets how many mutations each test tries, for a long run.

#include "battle/GameManager.h"
#include "battle/tutorial/TutorialManager.h"
#include "core/data/DataManager.h"
#include "core/profile/UserProfile.h"
#include "core/services/AchievementManager.h"
#include "core/services/CloudManager.h"
#include "core/settings/OptionManager.h"
#include "engine/data/Enum.h"
#include "engine/math/Random.h"
#include "engine/online/CloudStore.h"
#include "engine/system/Application.h"
#include "engine/system/Preferences.h"
#include "game/TestGame.h"
#include "map/Field.h"
#include "platform/base/DataError.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/files/Files.h"
#include "platform/files/TemporaryFolder.h"
#include "ui/hud/GameUIManager.h"
#include "ui/transitions/SceneChange.h"
#include "ui/windows/MessageBox.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>

namespace kestrune {
namespace {

namespace Files = platform::Files;

int MutationCount() {
    constexpr int Default = 40;
    const char* const asked = std::getenv("KESTRUNE_MUTATIONS");
    return asked ? std::max(1, std::atoi(asked)) : Default;
}

std::string BuiltAsset(std::string_view path) {
    return Files::Read(Files::ExecutableDirectory() + "/../assets/" + std::string(path)).value();
}

// The files of one asset folder with that extension, as "Folder/name.json".
std::vector<std::string> BuiltAssets(std::string_view folder) {
    std::vector<std::string> names;
    const std::filesystem::path root = Files::ExecutableDirectory() + "/../assets";
    for (const auto& entry : std::filesystem::directory_iterator(root / folder)) {
        if (entry.path().extension() == ".json")
            names.push_back(std::string(folder) + "/" + entry.path().filename().string());
    }
    std::ranges::sort(names);
    return names;
}

// One damage at a time to a JSON text: the file cut short, a byte flipped, emptied, or in its tree a member
// gone, a value of the wrong kind, a number out of all range, or a list or object emptied.
class Mutator {
public:
    explicit Mutator(uint64_t seed) : _random(seed) {}

    struct Mutation {
        std::string text;
        std::string description;
    };

    Mutation Mutate(std::string_view text) {
        const int kind = _random.Range(0, 10);
        const int size = static_cast<int>(text.size());
        if (kind == 0)
            return {"", "emptied"};
        if (kind == 1) {
            const int end = _random.Range(0, size);
            return {std::string(text.substr(0, static_cast<size_t>(end))), fmt::format("cut at {}", end)};
        }
        if (kind == 2) {
            std::string flipped(text);
            const int at = _random.Range(0, size);
            const int bit = _random.Range(0, 8);
            flipped[static_cast<size_t>(at)] = static_cast<char>(flipped[static_cast<size_t>(at)] ^ 1 << bit);
            return {flipped, fmt::format("bit {} of byte {} flipped", bit, at)};
        }
        Json tree = Json::Parse(text, "mutated");
        std::vector<Json*> values;
        Gather(tree, values);
        Json& target = *values[static_cast<size_t>(_random.Range(0, static_cast<int>(values.size())))];
        const std::string was = Shorten(target.Dump());
        if (kind == 3 && target.AsMembers() && !target.AsMembers()->empty()) {
            Json::Members& members = *target.AsMembers();
            const auto gone = members.begin() + _random.Range(0, static_cast<int>(members.size()));
            const std::string key = gone->key;
            members.erase(gone);
            return {tree.Dump(true), fmt::format("member \"{}\" of {} removed", key, was)};
        }
        Json replacement = Replacement(kind);
        const std::string now = replacement.Dump();
        target = std::move(replacement);
        return {tree.Dump(true), fmt::format("{} became {}", was, now)};
    }

private:
    static void Gather(Json& json, std::vector<Json*>& values) {
        values.push_back(&json);
        if (Json::Items* const items = json.AsItems())
            for (Json& item : *items)
                Gather(item, values);
        if (Json::Members* const members = json.AsMembers())
            for (Json::Member& member : *members)
                Gather(member.value, values);
    }

    static std::string Shorten(const std::string& text) {
        constexpr size_t Shown = 60;
        return text.size() > Shown ? text.substr(0, Shown) + "..." : text;
    }

    Json Replacement(int kind) {
        if (kind <= 5) {
            const std::vector<Json> wrong{Json("?"),
                                          Json(true),
                                          Json(),
                                          Json(Json::Items{}),
                                          Json(Json::Members{}),
                                          Json(Json::Members{{"?", Json(1)}})};
            return wrong[static_cast<size_t>(_random.Range(0, static_cast<int>(wrong.size())))];
        }
        const std::vector<Json> numbers{Json(INT_MAX), Json(INT_MIN), Json(int64_t{INT64_MAX}),
                                        Json(1e300),   Json(-1e300),  Json(-1),
                                        Json(0),       Json(0.5),     Json(int64_t{1} << 40)};
        return numbers[static_cast<size_t>(_random.Range(0, static_cast<int>(numbers.size())))];
    }

    RandomGenerator _random;
};

enum class Outcome {
    Plays = 0,
    // A DataError: the clear error that stops the start.
    Refused = 2,
    // An exception of another kind, an error logged, or a crash.
    Fault = 3,
    // The player's progress is gone although a good copy was there.
    Lost = 4,
};

std::string_view OutcomeName(Outcome outcome) {
    constexpr std::array Names{"plays", "", "is refused", "fails", "loses the profile"};
    return Names[static_cast<size_t>(outcome)];
}

// Runs `play` on a game of its own in a child process: the game's statics start fresh, and a crash ends only
// the child. `prepare` may write the data folder before the engine starts; `file` is the asset that may be
// named in a clear error.
Outcome RunApart(const std::string& file, const std::function<void(const std::string& data)>& prepare,
                 const std::function<Outcome(TestGame&)>& play) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0)
        return Outcome::Fault;
    if (child == 0) {
        Outcome outcome = Outcome::Fault;
        bool hasThrown = false;
        try {
            TestGame game([&](EngineSettings& settings) {
                if (prepare)
                    prepare(settings.dataFolder);
            });
            try {
                outcome = play(game);
            } catch (const DataError& error) {
                fmt::print(stderr, "refused: {}\n", error.what());
                outcome = Outcome::Refused;
                hasThrown = true;
            }
            // A battle whose level or wave file is broken tells so and goes back to the map: an error that
            // names the file is the clear one, any other a fault. A DataError that reached the frame loop
            // ends the program, and what else went wrong in its last frame is of no matter.
            const std::vector<std::string> errors = Log::TakeErrors();
            for (const std::string& error : errors)
                fmt::print(stderr, "logged: {}\n", error);
            const bool isClear = !file.empty() && std::ranges::all_of(errors, [&](const std::string& error) {
                return error.starts_with(file + ":");
            });
            if (!hasThrown && !errors.empty())
                outcome = isClear && outcome == Outcome::Plays ? Outcome::Refused : Outcome::Fault;
        } catch (const std::exception& error) {
            fmt::print(stderr, "thrown: {}\n", error.what());
            outcome = Outcome::Fault;
        }
        std::fflush(nullptr);
        _exit(static_cast<int>(outcome));
    }
    // A signal, or the exit status of a sanitizer's report, is a crash.
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return Outcome::Fault;
    const int code = WEXITSTATUS(status);
    for (const Outcome outcome : {Outcome::Plays, Outcome::Refused, Outcome::Lost})
        if (code == static_cast<int>(outcome))
            return outcome;
    return Outcome::Fault;
}

// The tables, the profile and the stage map of a game at its start.
void StartGame(TestGame& game) {
    OptionManager::Init();
    DataManager::Init();
    UserProfile::Init();
    game.Open("Title");
}

// The stage map, then that stage's battle, started and played a while: what a player would do first.
void PlayStage(TestGame& game, const StageData& stage) {
    constexpr float MapSeconds = 0.5f;
    constexpr float BattleSeconds = 2.0f;
    UserProfile::GameProfile()->TutorialProgress = static_cast<int>(TutorialType::Count);
    game.Open("Stage");
    game.RunFor(MapSeconds);
    UserProfile::SelectedStageData = &stage;
    SceneChange::ClearSceneState();
    game.Open("GamePlay");
    if (GameUIManager::Instance)
        GameUIManager::Instance->OnClickStartButton();
    game.RunFor(BattleSeconds);
}

// The player who has won every stage: a profile with something in each of its parts.
void MakeFinishedProfile() {
    constexpr int Gems = 3;
    constexpr int Runes = 2;
    UserGameProfile& game = *UserProfile::GameProfile();
    for (const StageData& stage : DataManager::GetStageDatas()) {
        game.SetStageClearInfo(stage.UniqueID, Gems, stage.BaseEXP, Runes, false);
        game.SetEXP(game.EXP() + stage.BaseEXP);
    }
    game.Gem = 40;
    game.TutorialProgress = static_cast<int>(TutorialType::Count);
    game.SetAchievementUnlockInfo(AchievementType::Bomb, DateTime());
    UserProfile::StageProfile()->NormalDeck = {TrapType::Dart, TrapType::Spike, TrapType::Tar};
    UserProfile::UpgradeProfile()->SetUpgradeLevel(TrapType::Dart, 7);
    UserProfile::Instance->Save();
}

class Mutations : public testing::Test {
protected:
    // Tries `count` mutations of texts that `pick` chooses; `load` plays each and answers how it went.
    void Try(int count, const std::function<std::pair<std::string, std::string>()>& pick,
             const std::function<Outcome(const std::string& name, const std::string& text)>& load,
             std::initializer_list<Outcome> allowed) {
        Mutator mutator(Seed);
        int refused = 0;
        for (int i = 0; i < count; ++i) {
            const auto [name, text] = pick();
            const Mutator::Mutation mutation = mutator.Mutate(text);
            const Outcome outcome = load(name, mutation.text);
            refused += outcome == Outcome::Refused ? 1 : 0;
            EXPECT_NE(std::ranges::find(allowed, outcome), allowed.end())
                << "mutation " << i << ": " << name << " with " << mutation.description << " "
                << OutcomeName(outcome);
        }
        fmt::print("{} mutations, {} refused with a clear error\n", count, refused);
    }

    static constexpr uint64_t Seed = 20261229;
};

TEST_F(Mutations, DamagedTablesGiveAGameOrAClearError) {
    const std::vector<std::string> tables = BuiltAssets("Meta");
    Try(
        MutationCount(),
        [&, next = 0]() mutable {
            const std::string& table = tables[static_cast<size_t>(next++) % tables.size()];
            return std::pair(table, BuiltAsset(table));
        },
        [](const std::string& name, const std::string& text) {
            return RunApart(name, {}, [&](TestGame& game) {
                game.WriteAsset(name, text);
                StartGame(game);
                const std::vector<StageData>& stages = DataManager::GetStageDatas();
                if (!stages.empty())
                    PlayStage(game, stages[stages.size() / 2]);
                return Outcome::Plays;
            });
        },
        {Outcome::Plays, Outcome::Refused});
}

TEST_F(Mutations, DamagedLevelsAndWavesGiveAGameOrAClearError) {
    const std::vector<std::string> levels = BuiltAssets("Level");
    const std::vector<std::string> waves = BuiltAssets("Wave");
    Try(
        MutationCount(),
        [&, next = 0]() mutable {
            const std::vector<std::string>& files = next % 2 == 0 ? levels : waves;
            const std::string& file = files[static_cast<size_t>(next++ / 2) % files.size()];
            return std::pair(file, BuiltAsset(file));
        },
        [](const std::string& name, const std::string& text) {
            return RunApart(name, {}, [&](TestGame& game) {
                game.WriteAsset(name, text);
                StartGame(game);
                // The stage that plays the file.
                const std::string stem = std::filesystem::path(name).stem().string();
                for (const StageData& stage : DataManager::GetStageDatas()) {
                    if (stage.Level == stem || stage.Wave == stem) {
                        PlayStage(game, stage);
                        break;
                    }
                }
                return Outcome::Plays;
            });
        },
        {Outcome::Plays, Outcome::Refused});
}

TEST_F(Mutations, DamagedTemplatesOfUnitsAndTrapsGiveAGameOrAClearError) {
    std::vector<std::string> templates = BuiltAssets("Prefab/Units");
    std::ranges::copy(BuiltAssets("Prefab/Traps"), std::back_inserter(templates));
    Try(
        MutationCount(),
        [&, next = 0]() mutable {
            const std::string& file = templates[static_cast<size_t>(next++) % templates.size()];
            return std::pair(file, BuiltAsset(file));
        },
        [](const std::string& name, const std::string& text) {
            return RunApart(name, {}, [&](TestGame& game) {
                game.WriteAsset(name, text);
                StartGame(game);
                PlayStage(game, *DataManager::GetStageData("Crossroads"));
                // The unit or trap of that template, on the battle's first tiles where it fits.
                const std::string stem = std::filesystem::path(name).stem().string();
                const std::string kind = stem.substr(stem.find('_') + 1);
                if (const std::optional<UnitType> unit = ParseEnum<UnitType>(kind))
                    Field::Instance->SpawnUnit(*unit, Field::GetTilePosition(4, 4), 0);
                if (const std::optional<TrapType> trap = ParseEnum<TrapType>(kind); trap && Field::Instance) {
                    constexpr int Reach = 6;
                    for (int row = 1; row < Reach; ++row)
                        for (int col = 1; col < Reach; ++col)
                            Field::Instance->InstallTrap(row, col, *trap, Direction::Down, false);
                }
                constexpr float Seconds = 2.0f;
                game.RunFor(Seconds);
                return Outcome::Plays;
            });
        },
        {Outcome::Plays, Outcome::Refused});
}

// A finished profile's save, cloud record and preference file, made by the game's own code.
class PlayerFiles : public Mutations {
protected:
    PlayerFiles() {
        const std::string folder = _folder.Path();
        const Outcome made = RunApart({}, {}, [&](TestGame& game) {
            StartGame(game);
            AchievementManager::Init();
            constexpr int AnswerFrames = 4;
            game.RunFrames(AnswerFrames);
            MakeFinishedProfile();
            // Once more, so that the backup beside the file is the same profile.
            UserProfile::Instance->Save();
            CloudManager::Export(CloudManager::SaveSlotType::SlotManual1, false);
            Preferences::SetString("Mutation", "a value of the test's own");
            Preferences::Save();
            platform::SaveStore store(UserProfile::GetSavePath(), "KEEP");
            store.Load([](const auto&) { return true; });
            for (const auto& [tag, text] : store.GetEntries())
                Files::Write(folder + "/part-" + tag, text);
            const std::string record = CloudStore::Get().Read("Save_1").value_or("");
            Files::Write(folder + "/cloud", record);
            const Json json = Json::Parse(record, "the record");
            for (const char* part : {"GameProfileString", "StageProfileString", "UpgradeProfileString"})
                Files::Write(folder + "/cloud-" + part, CloudManager::Decrypt(*json.Find(part)->AsString()));
            Files::Write(folder + "/save", Files::Read(UserProfile::GetSavePath()).value());
            Files::Write(folder + "/backup", Files::Read(UserProfile::GetSavePath() + ".backup").value());
            Files::Write(
                folder + "/preferences",
                Files::Read(Application::DataFolder() + "/" + std::string(Preferences::FileName)).value());
            Files::Write(folder + "/exp", std::to_string(UserProfile::GameProfile()->EXP()));
            return Outcome::Plays;
        });
        EXPECT_EQ(made, Outcome::Plays);
    }

    std::string Read(std::string_view name) const { return Files::Read(_folder.PathOf(name)).value_or(""); }

    platform::TemporaryFolder _folder;
};

TEST_F(PlayerFiles, ADamagedSaveLoadsOrFallsBackToTheBackupAndNeverLosesTheProfile) {
    const std::vector<std::string> tags{"gameProfile", "stageProfile", "upgradeProfile"};
    const std::string backup = Read("backup");
    const int exp = std::stoi(Read("exp"));
    ASSERT_FALSE(backup.empty());
    Try(
        MutationCount(),
        [&, next = 0]() mutable {
            const std::string& tag = tags[static_cast<size_t>(next++) % tags.size()];
            return std::pair(tag, Read("part-" + tag));
        },
        [&](const std::string& tag, const std::string& text) {
            const auto prepare = [&](const std::string& data) {
                // As the game writes it: the parts sealed in the file, the last good file beside it.
                const std::string path = data + "/SaveData.dat";
                platform::SaveStore store(path, "KEEP");
                for (const std::string& other : tags)
                    store.Set(other, other == tag ? text : Read("part-" + other));
                store.Commit();
                Files::Write(path + ".backup", backup);
            };
            return RunApart({}, prepare, [&](TestGame& game) {
                StartGame(game);
                const bool isRestored = Files::FileExists(UserProfile::GetSavePath() + ".damaged");
                if (isRestored && UserProfile::GameProfile()->EXP() != exp)
                    return Outcome::Lost;
                for (MessageBox* const box : World::FindAll<MessageBox>())
                    box->OnClickCenterButton();
                PlayStage(game, *DataManager::GetStageData("Crossroads"));
                return Outcome::Plays;
            });
        },
        {Outcome::Plays});
}

TEST_F(PlayerFiles, ADamagedCloudRecordIsImportedWholeOrRefusedAndTheProfileStays) {
    const std::string record = Read("cloud");
    const int exp = std::stoi(Read("exp"));
    ASSERT_FALSE(record.empty());
    // The record itself, and each profile part inside it as the game reads it once deciphered.
    const std::vector<std::string> targets{"record", "GameProfileString", "StageProfileString",
                                           "UpgradeProfileString"};
    Try(
        MutationCount(),
        [&, next = 0]() mutable {
            const std::string& target = targets[static_cast<size_t>(next++) % targets.size()];
            return std::pair(target, target == "record" ? record : Read("cloud-" + target));
        },
        [&](const std::string& target, const std::string& text) {
            const auto prepare = [&](const std::string& data) {
                Files::Write(data + "/SaveData.dat", Read("save"));
                Files::Write(data + "/SaveData.dat.backup", Read("backup"));
            };
            return RunApart({}, prepare, [&](TestGame& game) {
                StartGame(game);
                AchievementManager::Init();
                constexpr int AnswerFrames = 4;
                game.RunFrames(AnswerFrames);
                std::string stored = text;
                if (target != "record") {
                    Json json = Json::Parse(record, "the record");
                    json.Set(target, Json(CloudManager::Encrypt(text)));
                    stored = json.Dump();
                }
                CloudStore::Get().Write("Save_1", stored);
                if (CloudManager::Import(CloudManager::SaveSlotType::SlotManual1)) {
                    game.Open("CloudImport");
                    constexpr float ImportSeconds = 2.0f;
                    game.RunFor(ImportSeconds);
                } else if (UserProfile::GameProfile()->EXP() != exp) {
                    return Outcome::Lost;
                }
                PlayStage(game, *DataManager::GetStageData("Crossroads"));
                return Outcome::Plays;
            });
        },
        {Outcome::Plays});
}

TEST_F(PlayerFiles, ADamagedPreferenceFileGivesAGame) {
    const std::string preferences = Read("preferences");
    ASSERT_FALSE(preferences.empty());
    Try(
        MutationCount(), [&] { return std::pair(std::string(Preferences::FileName), preferences); },
        [&](const std::string& name, const std::string& text) {
            const auto prepare = [&](const std::string& data) { Files::Write(data + "/" + name, text); };
            return RunApart({}, prepare, [&](TestGame& game) {
                StartGame(game);
                PlayStage(game, *DataManager::GetStageData("Crossroads"));
                return Outcome::Plays;
            });
        },
        {Outcome::Plays});
}

} // namespace
} // namespace kestrune
