/*
 * Checks writing files, setting them aside and choosing the player's data folder, on the real file
 * system and environment. The file tests each work in a temporary folder of their own, while the
 * last test changes environment variables of the whole process and puts them back at the end.
 */
#include "platform/files/Files.h"

#include "platform/files/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include <pwd.h>
#include <unistd.h>

namespace kestrune::platform {
namespace {

TEST(Files, AWriteReplacesTheFileOrLeavesNoTrace) {
    const TemporaryFolder folder;
    const std::string file = folder.PathOf("deep/file");
    // The length is given because the text would otherwise end at the null byte. It is shorter
    // than what it replaces, so a rest of the old content would show.
    const std::string binary("a\0b", 3);
    EXPECT_TRUE(Files::Write(file, "old and longer"));
    EXPECT_TRUE(Files::Write(file, binary));
    EXPECT_EQ(Files::Read(file), binary);

    EXPECT_FALSE(Files::Write(folder.PathOf("deep"), "a directory is in the way"));
    EXPECT_FALSE(Files::Write(file + "/below", "a file is in the way"));
    EXPECT_EQ(Files::Read(folder.PathOf("deep")), std::nullopt);
    // Just the folder and its file are left; a leftover from one of the failed writes would raise
    // the count.
    EXPECT_EQ(std::ranges::distance(std::filesystem::recursive_directory_iterator(folder.Path())), 2);
}

TEST(Files, SettingAsideNeverOverwritesAnEarlierOne) {
    const TemporaryFolder folder;
    const std::string file = folder.PathOf("file");
    Files::Write(file, "first");
    const auto first = Files::SetAside(file);
    Files::Write(file, "second");
    // The same name is set aside twice, so the second call has to find another place for it.
    const auto second = Files::SetAside(file);
    EXPECT_FALSE(Files::FileExists(file));
    EXPECT_EQ(Files::Read(first.value()), "first");
    EXPECT_EQ(Files::Read(second.value()), "second");
}

// The saves stay in one place whatever the environment says: $XDG_DATA_HOME when it is absolute, else $HOME,
// else the user's home from the system, never the folder the game was started from.
TEST(Files, ThePlayersFolderFollowsTheEnvironmentAndElseTheUsersHome) {
    // Copies the value, since setenv may invalidate the pointer from getenv, and keeps an unset
    // variable apart from an empty one.
    const auto keep = [](const char* name) {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    const std::optional<std::string> data = keep("XDG_DATA_HOME");
    const std::optional<std::string> home = keep("HOME");
    const passwd* const user = getpwuid(getuid());
    if (!user || !user->pw_dir)
        GTEST_SKIP() << "the system names no home for this user";
    // Copied out now, as a later getpwuid may overwrite the record that user points to.
    const std::string system = std::string(user->pw_dir) + "/.local/share/kestrune";

    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(Files::PlayerDataDirectory(), "/data/kestrune");
    setenv("XDG_DATA_HOME", "relative", 1);
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(Files::PlayerDataDirectory(), "/home/player/.local/share/kestrune");
    unsetenv("XDG_DATA_HOME");
    unsetenv("HOME");
    EXPECT_EQ(Files::PlayerDataDirectory(), system);
    setenv("HOME", "", 1);
    EXPECT_EQ(Files::PlayerDataDirectory(), system);

    for (const auto& [name, value] : {std::pair{"XDG_DATA_HOME", data}, std::pair{"HOME", home}}) {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
}

} // namespace
} // namespace kestrune::platform
