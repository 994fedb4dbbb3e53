// The prefix search contract the lookup and the type-ahead rely on.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lookup/prefix_find.h"

namespace {

using dictionary::LineStore;
using lookup::FindPrefix;

// Appends each line in order, so an item's index is its place in the list; only the
// million-character test builds its store this way.
LineStore Store(std::initializer_list<std::u16string_view> lines) {
  LineStore s;
  for (auto l : lines) s.Append(l);
  return s;
}

// start is the item the search begins after, and expected is the index answered, or -1 when no
// item matches.
struct Case {
  const char* name;
  std::vector<std::u16string> items;
  std::u16string prefix;
  int start;
  int expected;
};

class FindContract : public testing::TestWithParam<Case> {};

TEST_P(FindContract, AnswersTheFirstMatchInSearchOrder) {
  LineStore s;
  for (const auto& i : GetParam().items) s.Append(i);
  EXPECT_EQ(FindPrefix(s, GetParam().prefix, GetParam().start), GetParam().expected);
}

// The search tries start+1 to the end, wraps to the top and ends with start itself; a start of -1
// or past the end searches from the top. In WrapsRoundToTheTop, start 1 with prefix "a" tries y at
// 2, then ab at 0, and answers 0. In EndsAtStartItself, start 1 tries y at 2 and x at 0 before its
// own ab at 1.
const Case kCases[] = {
    {"StartZeroSkipsItemZero", {u"ab", u"abc", u"x"}, u"ab", 0, 1},
    {"ItemZeroOnlyAsLastResort", {u"ab", u"x", u"y"}, u"ab", 0, 0},
    {"StartMinusOneSearchesFromTop", {u"ab", u"abc"}, u"ab", -1, 0},
    {"WrapsRoundToTheTop", {u"ab", u"x", u"y"}, u"a", 1, 0},
    {"EndsAtStartItself", {u"x", u"ab", u"y"}, u"a", 1, 1},
    {"ExactItemHasNoPrecedence", {u"x", u"abc", u"ab"}, u"ab", 0, 1},
    {"CaseIgnoredAscii", {u"x", u"Hello"}, u"hEL", 0, 1},
    {"CaseIgnoredLatin1", {u"x", u"\u00C9t\u00E9"}, u"\u00E9T\u00C9", 0, 1},
    {"MultiplicationSignIsNotALetter", {u"x", u"\u00F7"}, u"\u00D7", 0, -1},
    {"NoMatch", {u"ab", u"cd"}, u"e", 0, -1},
    {"PrefixLongerThanEveryItem", {u"ab", u"abc"}, u"abcd", 0, -1},
    {"EmptyItemsNeverMatch", {u"", u"", u"a"}, u"a", 0, 2},
    {"RepeatedHeadwordsFirstOfRun", {u"x", u"ab", u"ab", u"ab"}, u"ab", 0, 1},
    {"EmptyPrefixAnswersNothing", {u"ab", u"abc"}, u"", 0, -1},
    {"StartBeyondEndSearchesFromTop", {u"ab", u"abc"}, u"ab", 7, 0},
    {"EmptyList", {}, u"a", 0, -1},
    {"ArabicByCodeUnit", {u"\u0626\u0627", u"\u0626\u0627\u0626\u06D5\u0645\u06D5"}, u"\u0626\u0627", 0, 1},
    {"ZwnjIsAnOrdinaryCharacter", {u"x", u"\u0647\u200C", u"\u0647"}, u"\u0647\u200C", 0, 1},
};

INSTANTIATE_TEST_SUITE_P(Table, FindContract, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A prefix longer than every item must still answer -1. Its first two characters then find "aa" at
// 1, since a start of 0 tries item 0 last.
TEST(FindPrefix, MillionCharacterPrefixCompletes) {
  LineStore s = Store({u"a", u"aa", u"b"});
  std::u16string huge(1'000'000, u'a');
  EXPECT_EQ(FindPrefix(s, huge, 0), -1);
  EXPECT_EQ(FindPrefix(s, huge.substr(0, 2), 0), 1);
}

}  // namespace
