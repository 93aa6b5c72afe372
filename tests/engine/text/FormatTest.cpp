/*
 * Checks how numbers are written in each style and how placeholders are filled. Bad placeholders
 * must stay in the text and be logged without spoiling the rest.
 */
#include "engine/text/Format.h"

#include "platform/base/Log.h"

#include <gtest/gtest.h>

namespace kestrune {
namespace {

// Halves round away from zero, judged by the decimal digits and not the binary value: 2.675f is
// stored slightly below 2.675 and still gives 2.68. A result of zero loses its minus sign, and D2
// does not count the sign as a digit.
TEST(Format, WritesNumbersInEveryStyle) {
    const struct {
        FormatArgument number;
        const char* style;
        const char* text;
    } cases[] = {{0.1f, "", "0.1"},
                 {100.0f, "", "100"},
                 {-7, "D2", "-07"},
                 {123, "D2", "123"},
                 {2.5f, "F0", "3"},
                 {-2.5f, "F0", "-3"},
                 {2.675f, "F2", "2.68"},
                 {-0.04f, "F1", "0.0"},
                 {3, "F1", "3.0"},
                 {999.995f, "N2", "1,000.00"},
                 {-123456, "N0", "-123,456"},
                 {1234567, "#,#", "1,234,567"},
                 {0, "#,#", ""},
                 {1.96f, "0.#", "2"},
                 {0.25f, "0.#", "0.3"}};
    for (const auto& [number, style, text] : cases)
        EXPECT_EQ(FormatNumber(number, style), text) << style;
}

TEST(Format, FillsPlaceholdersAndShowsBadOnesAsTheyAre) {
    EXPECT_EQ(Format("{2:D2} {0}{0} {{{3:F1}}}", "a", std::string("unused"), 5, 0.25f), "05 aa {0.3}");
    EXPECT_TRUE(Log::TakeErrors().empty());
    // D2 is bad here because the argument is a float. After each one the good placeholder must
    // still be filled, with exactly one error logged.
    for (const std::string bad : {"{1}", "{x}", "{}", "{0:Q}", "{0:D2}", "{0", "}"}) {
        EXPECT_EQ(Format(bad + " {0}", 1.5f), bad + " 1.5");
        EXPECT_EQ(Log::TakeErrors().size(), 1U) << bad;
    }
}

} // namespace
} // namespace kestrune
