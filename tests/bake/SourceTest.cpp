/*
 * Checks that SplitLines drops comments and blank lines yet remembers where each line stood: the
 * one line left is the third, and ToInt's complaint says so.
 */
#include "bake/common/Source.h"

#include <gmock/gmock.h>

namespace kestrune::bake {
namespace {

TEST(Source, ComplaintsNameTheLineInTheFileDespiteCommentsAndBlanks) {
    const auto lines = SplitLines("// a comment\n\n  size 12x // wide\n", "door.txt");
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_THAT(lines[0].words, testing::ElementsAre("size", "12x"));
    EXPECT_THAT([&] { lines[0].ToInt(lines[0].Word(1)); },
                testing::ThrowsMessage<SourceError>(testing::StartsWith("door.txt:3: \"12x\"")));
}

} // namespace
} // namespace kestrune::bake
