// Type-ahead in the headword list, driven by an injected clock.

#include <gtest/gtest.h>

#include "lookup/type_ahead.h"

namespace {

using dictionary::LineStore;
using lookup::TypeAhead;

// Each test gets a fresh list and a fresh TypeAhead, so the prefix and the time of the last key
// start empty. Items 0 and 1 are the two Arabic words, then ab at 2, abc at 3, b at 4 and the
// emoji followed by x at 5.
class TypeAheadTest : public testing::Test {
 protected:
  void SetUp() override {
    for (auto w : {u"\u0626\u0627", u"\u0626\u0627\u0626\u06D5\u0645\u06D5", u"ab", u"abc", u"b",
                   u"\U0001F600x"})
      items.Append(w);
  }
  // The second argument is the tick count in milliseconds when the key comes; the list is passed
  // on every call, not kept.
  std::optional<int> Type(char16_t c, std::uint32_t t) { return ahead.Type(c, t, items); }

  LineStore items;
  TypeAhead ahead;
};

// The first key must reach item 0, which FindPrefix with start 0 tries only last. The third key
// makes the prefix longer than item 0, so item 1 answers.
TEST_F(TypeAheadTest, SearchesFromTheTopSoItemZeroIsReached) {
  EXPECT_EQ(Type(u'\u0626', 1000), 0);
  EXPECT_EQ(Type(u'\u0627', 1100), 0);
  EXPECT_EQ(Type(u'\u0626', 1200), 1);
}

TEST_F(TypeAheadTest, PrefixGrowsWithinThePause) {
  EXPECT_EQ(Type(u'a', 1000), 2);
  EXPECT_EQ(Type(u'b', 1499), 2);
  EXPECT_EQ(Type(u'c', 1998), 3);
  EXPECT_EQ(ahead.Prefix(), u"abc");
}

// The pause is measured from the previous key: 500 ms exactly starts the new prefix "b", which is
// item 4, while the 499 ms gaps above keep growing it.
TEST_F(TypeAheadTest, PauseOfFiveHundredMsStartsAfresh) {
  Type(u'a', 1000);
  EXPECT_EQ(Type(u'b', 1500), 4);
  EXPECT_EQ(ahead.Prefix(), u"b");
}

// Ticks are unsigned 32-bit, so 0x10 minus 0xFFFFFF00 wraps to 0x110, 272 ms, which is under the
// pause.
TEST_F(TypeAheadTest, TickCountWrapIsNoPause) {
  Type(u'a', 0xFFFFFF00u);
  EXPECT_EQ(Type(u'b', 0x00000010u), 2);  // 0x110 ms later
  EXPECT_EQ(ahead.Prefix(), u"ab");
}

TEST_F(TypeAheadTest, NoMatchChangesNothingButKeepsThePrefix) {
  EXPECT_EQ(Type(u'a', 1000), 2);
  EXPECT_EQ(Type(u'z', 1100), std::nullopt);
  EXPECT_EQ(ahead.Prefix(), u"az");
  EXPECT_EQ(Type(u'b', 1700), 4);  // after a pause, afresh
}

TEST_F(TypeAheadTest, BackspaceRemovesLastAndEmptySelectsItemZero) {
  Type(u'a', 1000);
  Type(u'b', 1100);
  EXPECT_EQ(Type(TypeAhead::kBackspace, 1200), 2);
  EXPECT_EQ(Type(TypeAhead::kBackspace, 1300), 0);
  EXPECT_EQ(Type(TypeAhead::kBackspace, 1400), 0);  // stays empty
  EXPECT_EQ(ahead.Prefix(), u"");
}

TEST_F(TypeAheadTest, BackspaceAfterPauseSelectsItemZero) {
  Type(u'b', 1000);
  EXPECT_EQ(Type(TypeAhead::kBackspace, 2000), 0);
}

// A lone high surrogate answers nothing until its low half comes, and one backspace removes both
// halves, which empties the prefix.
TEST_F(TypeAheadTest, SurrogatePairIsOneCharacter) {
  std::u16string smile = u"\U0001F600";
  EXPECT_EQ(Type(smile[0], 1000), std::nullopt);  // waits for the second half
  EXPECT_EQ(Type(smile[1], 1001), 5);
  EXPECT_EQ(Type(TypeAhead::kBackspace, 1002), 0);
  EXPECT_EQ(ahead.Prefix(), u"");
}

TEST_F(TypeAheadTest, ReachesAFoldedMatch) {
  // Heh typed for ae: "ئائه" finds "ئائەمە".
  for (char16_t c : std::u16string_view(u"\u0626\u0627\u0626")) Type(c, 1000);
  EXPECT_EQ(Type(u'\u0647', 1100), 1);
  EXPECT_EQ(Type(u'z', 1200), std::nullopt);
}

TEST_F(TypeAheadTest, EnterAndEscapeAreAppended) {
  Type(u'a', 1000);
  EXPECT_EQ(Type(u'\r', 1100), std::nullopt);
  EXPECT_EQ(ahead.Prefix(), u"a\r");
}

TEST_F(TypeAheadTest, EmptyListStillAnswersItemZero) {
  LineStore empty;
  EXPECT_EQ(ahead.Type(TypeAhead::kBackspace, 1000, empty), 0);
  EXPECT_EQ(ahead.Type(u'a', 1100, empty), std::nullopt);
}

TEST(PassesToList, OnlyBackspaceEnterEscape) {
  EXPECT_TRUE(lookup::PassesToList(0x08));
  EXPECT_TRUE(lookup::PassesToList(u'\r'));
  EXPECT_TRUE(lookup::PassesToList(0x1B));
  EXPECT_FALSE(lookup::PassesToList(u'a'));
  EXPECT_FALSE(lookup::PassesToList(u'\u0626'));
}

}  // namespace
