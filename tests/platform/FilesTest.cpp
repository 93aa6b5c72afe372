#include "platform/files/Files.h"

#include "platform/files/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace kestrune::platform {
namespace {

TEST(Files, AWriteReplacesTheFileOrLeavesNoTrace) {
    const TemporaryFolder folder;
    const std::string file = folder.PathOf("deep/file");
    const std::string binary("a\0b", 3);
    EXPECT_TRUE(Files::Write(file, "old and longer"));
    EXPECT_TRUE(Files::Write(file, binary));
    EXPECT_EQ(Files::Read(file), binary);

    EXPECT_FALSE(Files::Write(folder.PathOf("deep"), "a directory is in the way"));
    EXPECT_FALSE(Files::Write(file + "/below", "a file is in the way"));
    EXPECT_EQ(Files::Read(folder.PathOf("deep")), std::nullopt);
    EXPECT_EQ(std::ranges::distance(std::filesystem::recursive_directory_iterator(folder.Path())), 2);
}

TEST(Files, SettingAsideNeverOverwritesAnEarlierOne) {
    const TemporaryFolder folder;
    const std::string file = folder.PathOf("file");
    Files::Write(file, "first");
    const auto first = Files::SetAside(file);
    Files::Write(file, "second");
    const auto second = Files::SetAside(file);
    EXPECT_FALSE(Files::FileExists(file));
    EXPECT_EQ(Files::Read(first.value()), "first");
    EXPECT_EQ(Files::Read(second.value()), "second");
}

} // namespace
} // namespace kestrune::platform
