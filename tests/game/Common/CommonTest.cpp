/*
 * Checks the text helpers of Vantor::Common against literal inputs and results, with weight on
 * edge cases such as empty pieces, overlapping matches and numbers out of range. The tests share
 * no state, so each stands alone.
 */
#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Common/Common.h"

namespace {

using Vantor::Common::joinStrings;
using Vantor::Common::replaceString;
using Vantor::Common::splitString;

struct SplitCase {
    std::string text;
    std::string delimiter;
    std::vector<std::string> pieces;
};

TEST(VantorCommon, SplitKeepsEveryEmptyPieceAndTheRest)
{
    // N delimiters give N + 1 pieces, so ",," gives three empty ones and even an empty text gives
    // one.
    const std::vector<SplitCase> cases{
        {"", ",", {""}},
        {"a", ",", {"a"}},
        {"a,", ",", {"a", ""}},
        {",,", ",", {"", "", ""}},
        {"a,,b", ",", {"a", "", "b"}},
        {"1001|2005|3003", "|", {"1001", "2005", "3003"}},
        {"a<>b<>", "<>", {"a", "b", ""}},
    };
    for (const SplitCase& c : cases)
        EXPECT_EQ(splitString(c.text, c.delimiter), c.pieces) << '"' << c.text << '"';
}

TEST(VantorCommon, JoinIsTheInverseOfSplit)
{
    EXPECT_EQ(joinStrings({}, ","), "");
    // An empty list and a list of one empty piece join to the same text, so the round trip holds
    // from text to pieces and back, not the other way.
    EXPECT_EQ(joinStrings({""}, ","), "");
    EXPECT_EQ(joinStrings({"", ""}, ","), ",");
    EXPECT_EQ(joinStrings({"id", "isGet", "isUse"}, ","), "id,isGet,isUse");
    for (const std::string text : {"", "a,", ",,", "a,,b,c"})
        EXPECT_EQ(joinStrings(splitString(text, ","), ","), text);
}

TEST(VantorCommon, ReplaceResumesBehindTheReplacement)
{
    EXPECT_EQ(replaceString("a-b-c", "-", "--"), "a--b--c");
    EXPECT_EQ(replaceString("one\\ntwo\\n", "\\n", "\n"), "one\ntwo\n");
    EXPECT_EQ(replaceString("\r\rx\r", "\r", ""), "x");
    // The first "aa" becomes "b" and the search goes on at the third "a", which is too short to
    // match.
    EXPECT_EQ(replaceString("aaa", "aa", "b"), "ba");
    EXPECT_EQ(replaceString("abc", "x", "y"), "abc");
}

TEST(VantorCommon, StoiReadsTheLeadingNumberLikeScanf)
{
    // Text without a leading number reads as 0, and a number beyond int is held at INT_MAX or
    // INT_MIN.
    const std::vector<std::pair<std::string, int>> cases{
        {"2001", 2001}, {"12abc", 12},  {"  -7x", -7},        {"+5", 5},
        {"0042", 42},   {"abc", 0},     {"", 0},              {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(Vantor::Common::stoi(text), value) << '"' << text << '"';
}

TEST(VantorCommon, ToStringWritesDecimalText)
{
    enum LocationType : int { WHALE_ON_TV = 1108 };
    EXPECT_EQ(Vantor::Common::to_string(-3), "-3");
    EXPECT_EQ(Vantor::Common::to_string(3725L), "3725");
    // This value is above INT_MAX, so a detour through int would change the text.
    EXPECT_EQ(Vantor::Common::to_string(4000000000U), "4000000000");
    EXPECT_EQ(Vantor::Common::to_string(WHALE_ON_TV), "1108");
}

} // namespace
