/*
 * Checks how preferences live from one run of the game to the next. A Preferences object stands
 * for one run: it reads the file of its folder when it is made, the static functions work on it
 * while it lives, and it writes changes when it is destroyed. The tests therefore use blocks to
 * end one run before the next begins, and look at the file directly where its content matters.
 */
#include "engine/system/Preferences.h"

#include "platform/files/Files.h"
#include "platform/files/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace kestrune {
namespace {

namespace Files = platform::Files;

class PreferencesTest : public testing::Test {
protected:
    // Must stay above the file path, which is built from it: members are initialised in the order
    // of their declaration.
    platform::TemporaryFolder folder;
    const std::string file = folder.PathOf(Preferences::FileName);
};

TEST_F(PreferencesTest, KeepsEveryKindOfValueUntilTheNextRunWithoutASave) {
    // Begins with text that looks like an escape. If the percent sign were not escaped itself, it
    // would come back as the letter A. The loop adds every byte, including zero and those that are
    // not valid UTF-8 on their own.
    std::string everyByte = "%41";
    for (int byte = 0; byte < 256; ++byte)
        everyByte += static_cast<char>(byte);
    {
        const Preferences firstRun(folder.Path());
        Preferences::SetInt("int", INT32_MIN);
        Preferences::SetFloat("float", 0.1f);
        // A float without a fraction must still be read back as a float and not as an integer.
        Preferences::SetFloat("whole", 1.0f);
        Preferences::SetString("bytes", everyByte);
    }
    // The first run ended with its block and wrote its values there, without a call to Save.
    const Preferences secondRun(folder.Path());
    EXPECT_EQ(Preferences::GetInt("int"), INT32_MIN);
    EXPECT_EQ(Preferences::GetFloat("float"), 0.1f);
    EXPECT_EQ(Preferences::GetFloat("whole"), 1.0f);
    EXPECT_EQ(Preferences::GetString("bytes"), everyByte);
    // A value of another kind counts as missing, so the fallback is returned.
    EXPECT_EQ(Preferences::GetInt("bytes", 7), 7);
    EXPECT_EQ(Preferences::GetString("missing", "fallback"), "fallback");
}

TEST_F(PreferencesTest, DeletionsReachTheFile) {
    Files::Write(file, R"({"a": 1, "b": 2})");
    const Preferences preferences(folder.Path());
    Preferences::Delete("a");
    // A deletion holds in memory at once, but reaches the file only with the next save.
    EXPECT_FALSE(Preferences::Has("a"));
    Preferences::Save();
    EXPECT_THAT(*Files::Read(file), AllOf(testing::HasSubstr("b"), Not(testing::HasSubstr("a"))));
    Preferences::DeleteAll();
    Preferences::Save();
    // An empty store is written as an empty object; the file is not removed.
    EXPECT_EQ(Files::Read(file), "{}\n");
}

TEST_F(PreferencesTest, SetsADamagedFileAsideAndStartsEmpty) {
    // An empty file, one cut short, one that is no object, a value of an unknown kind, an
    // incomplete escape and an integer too large for 32 bits. One bad value rejects the whole
    // file, even where a is sound.
    const std::vector<std::string> damaged{"",
                                           R"({"a": 1, "b)",
                                           "[1]",
                                           R"({"a": 1, "b": [2]})",
                                           R"({"a": 1, "b": "%4"})",
                                           R"({"a": 99999999999})"};
    for (const std::string& content : damaged) {
        Files::Write(file, content);
        const Preferences preferences(folder.Path());
        EXPECT_FALSE(Preferences::Has("a")) << content;
    }
    // The folder must hold exactly the six damaged texts, so no file set aside replaced an earlier
    // one and no new file was written.
    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        kept.push_back(*Files::Read(entry.path()));
    EXPECT_THAT(kept, testing::UnorderedElementsAreArray(damaged));
}

TEST_F(PreferencesTest, AFailedWriteKeepsTheValuesForTheNextTry) {
    // A file stands where the data folder belongs, so the folder cannot be created and the save
    // fails.
    const std::string obstacle = folder.PathOf("data");
    Files::Write(obstacle, "a file where the folder should be");
    const Preferences preferences(obstacle);
    Preferences::SetInt("level", 2);
    EXPECT_FALSE(Preferences::Save());

    Files::Delete(obstacle);
    // Nothing was set again in between, so this save writes the value kept from the failed one and
    // creates the folder as well.
    EXPECT_TRUE(Preferences::Save());
    EXPECT_TRUE(Files::FileExists(obstacle + "/" + std::string(Preferences::FileName)));
}

} // namespace
} // namespace kestrune
