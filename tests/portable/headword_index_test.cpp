// The headword index: its ranges, and the exact and folded searches giving with it the
// answers the passes over the list give, over a list as large as the program was
// designed for.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "lookup/headword_index.h"
#include "lookup/headword_search.h"
#include "lookup/matcher.h"

namespace {

using dictionary::LineStore;
using Kind = lookup::Match::Kind;

TEST(HeadwordIndex, RangesOfBeginningsAndWholeKeys) {
  LineStore s;
  // Keys: folded, marks, non-joiners and spaces dropped.
  for (auto w : {u"کتاب", u"کتاب\u200Cفروشی", u"كتاب درسی", u"ab", u"", u"\u064E"}) s.Append(w);
  lookup::HeadwordIndex index;
  index.Build(s);
  ASSERT_EQ(index.Count(), s.Count());
  EXPECT_EQ(index.Beginning(u"کتاب").Size(), 3u);
  EXPECT_EQ(index.Equal(u"کتاب").Size(), 1u);
  EXPECT_EQ(index.Equal(u"کتابفروشی").Size(), 1u);
  EXPECT_EQ(index.ItemAt(index.Equal(u"کتابدرسی").first), 2u);
  EXPECT_TRUE(index.Beginning(u"کتابه").Empty());
  EXPECT_EQ(index.Equal(u"").Size(), 2u) << "an empty line and a line of marks alone";
  EXPECT_GT(index.HeldBytes(), 0u);
  index.Clear();
  EXPECT_FALSE(index.Built());
}

// A list of random words over the letters the lists use, with the marks, spaces and
// non-joiners that make the folded search differ from the exact one.
LineStore RandomList(std::mt19937& random, std::size_t count) {
  const std::u16string letters = u"ابپتجچحخدرڕزژسشعغفڤقکگلڵمنوۆھەیێهیکآ";
  const std::u16string extras = u" \u200C\u064E";
  LineStore s;
  std::u16string word;
  for (std::size_t i = 0; i < count; ++i) {
    word.clear();
    const std::size_t length = 1 + random() % 9;
    for (std::size_t k = 0; k < length; ++k) {
      word += letters[random() % letters.size()];
      if (random() % 8 == 0) word += extras[random() % extras.size()];
    }
    s.Append(word);
  }
  return s;
}

// A text to look for: an item's beginning written with other letters of its class,
// marks and spaces, or a random text.
std::u16string Query(std::mt19937& random, const LineStore& items) {
  std::u16string text(items[random() % items.Count()]);
  text.resize(1 + random() % text.size());
  for (char16_t& c : text) {
    switch (random() % 10) {
      case 0: c = c == u'ە' ? u'ه' : c == u'ێ' ? u'ی' : c == u'ڕ' ? u'ر' : c; break;
      case 1: c = c == u'\u200C' ? u' ' : c; break;
      case 2: c = u'ا'; break;
      default: break;
    }
  }
  if (random() % 4 == 0) text += u"ه";
  return text;
}

TEST(HeadwordIndex, GivesTheAnswersOfThePassesOverAFullSizeList) {
  std::mt19937 random(17);
  const LineStore items = RandomList(random, 55936);
  lookup::HeadwordIndex index;
  index.Build(items);
  int hits = 0, misses = 0;
  for (int q = 0; q < 3000; ++q) {
    const std::u16string text = Query(random, items);
    const int start = static_cast<int>(random() % items.Count()) - 1;
    const lookup::Match passes = lookup::FindHeadword(items, text, start);
    const lookup::Match indexed = lookup::FindHeadword(items, index, text, start);
    ASSERT_EQ(indexed.index, passes.index) << "query " << q;
    ASSERT_EQ(indexed.kind, passes.kind) << "query " << q;
    (passes.Found() ? hits : misses)++;
  }
  EXPECT_GT(hits, 1000);
  EXPECT_GT(misses, 100);
}

TEST(HeadwordSearch, MakesTheIndexWhenTheSearchByStemIsFirstNeeded) {
  LineStore items;
  for (auto w : {u"آب", u"کتاب", u"خانه"}) items.Append(w);
  lookup::HeadwordSearch search;
  EXPECT_EQ(search.Find(items, u"کتا", 0, lookup::Language::Persian).kind, Kind::Exact);
  EXPECT_FALSE(search.Index().Built()) << "a hit needs no index";
  const lookup::Match match = search.Find(items, u"کتاب‌ها", 0, lookup::Language::Persian);
  EXPECT_EQ(match.kind, Kind::Stem);
  EXPECT_EQ(match.index, 1);
  EXPECT_TRUE(search.Index().Built());
  search.Forget();
  EXPECT_FALSE(search.Index().Built());
}

}  // namespace
