// Finding the headword for a typed text: the search order, letter case, and the folded
// search over a few real Kurdish and Persian headwords.

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "lookup/matcher.h"

namespace {

using dictionary::LineStore;
using lookup::FindHeadword;
using Kind = lookup::Match::Kind;

// Builds a list in the given order; the matcher's results are indexes into this order.
LineStore Store(std::initializer_list<std::u16string_view> lines) {
  LineStore s;
  for (auto l : lines) s.Append(l);
  return s;
}

// ---- The search order and letter case, on lists made for each case ----

struct Case {
  const char* name;
  std::vector<std::u16string> items;
  std::u16string text;
  // The search begins at item start + 1, wraps past the end to item 0 and reaches start itself
  // last; -1 or a value past the end begins at item 0.
  int start;
  // Index of the item found, or -1 when kind is NotFound or NothingToSeek.
  int expected;
  Kind kind;
};

// Lets gtest print a failing parameter by its name instead of dumping its bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class FindContract : public testing::TestWithParam<Case> {};

// The same answer by passes over the list and with the headword index.
void ExpectEither(const LineStore& s, std::u16string_view text, int start, int expected, Kind kind) {
  // The index is built once per call, and both searches must agree on both index and kind, so any
  // difference between the two paths fails here.
  lookup::HeadwordIndex index;
  index.Build(s);
  for (bool indexed : {false, true}) {
    const lookup::Match match = indexed ? FindHeadword(s, index, text, start) : FindHeadword(s, text, start);
    EXPECT_EQ(match.index, expected) << (indexed ? "with the index" : "by passes");
    EXPECT_EQ(match.kind, kind) << (indexed ? "with the index" : "by passes");
  }
}

// Each case gets a fresh list appended in table order, so the item numbers in the table are the
// indexes the search returns.
TEST_P(FindContract, AnswersTheFirstMatchInSearchOrder) {
  LineStore s;
  for (const auto& i : GetParam().items) s.Append(i);
  ExpectEither(s, GetParam().text, GetParam().start, GetParam().expected, GetParam().kind);
}

// Code units that make no character on their own.
const std::u16string kLoneHigh(1, char16_t{0xD801});
// A lone high and a lone low surrogate: each must match itself exactly while the letter placed
// between them still folds its case.
const std::u16string kLoneLow(1, char16_t{0xDC00});

// Matching is by prefix and by search order. From start 0 in ExactItemHasNoPrecedence, abc at item
// 1 wins over the equal ab at item 2, and of repeated headwords the first of the run is returned.
// Letter case is ignored within the exact kind. In the folded search each typed space stands for
// one headword space or non-joiner. So two typed spaces match a non-joiner and a space, three are
// too many, and a single space never covers two headword spaces.
const Case kCases[] = {
    {"StartZeroSkipsItemZero", {u"ab", u"abc", u"x"}, u"ab", 0, 1, Kind::Exact},
    {"ItemZeroOnlyAsLastResort", {u"ab", u"x", u"y"}, u"ab", 0, 0, Kind::Exact},
    {"StartMinusOneSearchesFromTop", {u"ab", u"abc"}, u"ab", -1, 0, Kind::Exact},
    {"WrapsRoundToTheTop", {u"ab", u"x", u"y"}, u"a", 1, 0, Kind::Exact},
    {"EndsAtStartItself", {u"x", u"ab", u"y"}, u"a", 1, 1, Kind::Exact},
    {"ExactItemHasNoPrecedence", {u"x", u"abc", u"ab"}, u"ab", 0, 1, Kind::Exact},
    {"NoMatch", {u"ab", u"cd"}, u"e", 0, -1, Kind::NotFound},
    {"PrefixLongerThanEveryItem", {u"ab", u"abc"}, u"abcd", 0, -1, Kind::NotFound},
    {"EmptyItemsNeverMatch", {u"", u"", u"a"}, u"a", 0, 2, Kind::Exact},
    {"RepeatedHeadwordsFirstOfRun", {u"x", u"ab", u"ab", u"ab"}, u"ab", 0, 1, Kind::Exact},
    {"EmptyTextSeeksNothing", {u"ab", u"abc"}, u"", 0, -1, Kind::NothingToSeek},
    {"StartBeyondEndSearchesFromTop", {u"ab", u"abc"}, u"ab", 7, 0, Kind::Exact},
    {"EmptyList", {}, u"a", 0, -1, Kind::NotFound},
    // A text of nothing but ignored marks seeks nothing, even where headwords begin with it.
    {"TatweelAloneSeeksNothing", {u"x", u"\u0640\u0628"}, u"\u0640", 0, -1, Kind::NothingToSeek},
    {"NonJoinerAloneSeeksNothing", {u"x", u"\u200C\u0628"}, u"\u200C", 0, -1, Kind::NothingToSeek},
    {"MarksAloneSeekNothing", {u"x", u"\u064E\u0640\u0628"}, u"\u064E\u0640", 0, -1, Kind::NothingToSeek},
    // Letter case, by simple case folding.
    {"CaseIgnoredAscii", {u"x", u"Hello"}, u"hEL", 0, 1, Kind::Exact},
    {"CaseIgnoredLatin1", {u"x", u"\u00C9t\u00E9"}, u"\u00E9T\u00C9", 0, 1, Kind::Exact},
    {"MultiplicationSignIsNotALetter", {u"x", u"\u00F7"}, u"\u00D7", 0, -1, Kind::NotFound},
    {"LatinExtended", {u"x", u"\u0100b\u0101d"}, u"\u0101B\u0100", 0, 1, Kind::Exact},  // Ābād
    {"YWithDiaeresis", {u"x", u"\u0178"}, u"\u00FF", 0, 1, Kind::Exact},  // Ÿ ÿ
    {"GreekFinalSigma", {u"x", u"\u03A3\u039F\u03A6\u039F\u03A3"}, u"\u03C3\u03BF\u03C6\u03BF\u03C2", 0, 1, Kind::Exact},
    {"Cyrillic", {u"x", u"\u041C\u043E\u0441\u043A\u0432\u0430"}, u"\u043C\u041E\u0421\u041A", 0, 1, Kind::Exact},
    {"KelvinSign", {u"x", u"\u212A"}, u"k", 0, 1, Kind::Exact},
    {"LongS", {u"x", u"\u017Fa"}, u"SA", 0, 1, Kind::Exact},
    {"CapitalSharpS", {u"x", u"\u1E9E"}, u"\u00DF", 0, 1, Kind::Exact},
    {"DottedCapitalIHasNoSimpleFolding", {u"x", u"\u0130"}, u"i", 0, -1, Kind::NotFound},
    // Characters beyond the Basic Multilingual Plane, written as surrogate pairs.
    {"SurrogatePair", {u"x", u"\U0001F600\u0626\u0627"}, u"\U0001F600", 0, 1, Kind::Exact},
    {"CaseBeyondTheBmp", {u"x", u"\U00010428\U0001042F"}, u"\U00010400\U00010407", 0, 1, Kind::Exact},  // Deseret
    {"CaseBeyondTheBmpInTheFoldedSearch", {u"x", u"\U00010428\u06D5"}, u"\U00010400\u0647", 0, 1, Kind::Folded},
    {"SurrogatePairInTheFoldedSearch", {u"x", u"\U0001F600\u0626\u0627\u0626\u06D5"}, u"\U0001F600\u0626\u0627\u0626\u0647",
     0, 1, Kind::Folded},
    {"OtherPairIsNoMatch", {u"x", u"\U0001F600"}, u"\U0001F601", 0, -1, Kind::NotFound},
    {"LoneSurrogatesCompareAsTheyAre", {u"x", kLoneHigh + u"a" + kLoneLow}, kLoneHigh + u"A" + kLoneLow, 0, 1, Kind::Exact},
    // Runs of spaces against spaces and non-joiners.
    {"TwoTypedSpacesForNonJoinerAndSpace", {u"x", u"a\u200C b"}, u"a  b", 0, 1, Kind::Folded},
    {"TypedSpacesEndingTheText", {u"x", u"a\u200C b"}, u"a  ", 0, 1, Kind::Folded},
    {"TooManyTypedSpaces", {u"x", u"a\u200C b"}, u"a   ", 0, -1, Kind::NotFound},
    {"EveryHeadwordSpaceMustBeTyped", {u"x", u"a  b"}, u"a b", 0, -1, Kind::NotFound},
    {"NonJoinerAtTheStartOfAHeadword", {u"x", u"\u200Cab"}, u" a", 0, 1, Kind::Folded},
    {"MarksAtTheStartOfAHeadword", {u"x", u"\u064Eab"}, u"ab", 0, 1, Kind::Folded},
};

// The name generator turns each case's name into the test's suffix, so the names must be unique
// identifiers.
INSTANTIATE_TEST_SUITE_P(Table, FindContract, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The folded search over real headwords ----

// A few headwords of each direction, in the order the program would hold them.
const std::u16string_view kKurdish[] = {
    u"\u0626\u0627",  // 0 ئا
    u"\u0626\u0627\u0626\u06D5\u0645\u06D5",  // 1 ئائەمە
    u"\u0626\u0627\u06BE\u06D5\u0646\u06AF",  // 2 ئاھەنگ
    u"\u0628\u06D5\u06B5\u06CE",  // 3 بەڵێ
    u"\u0695\u06C6\u0698",  // 4 ڕۆژ
    u"\u06A4\u06CC\u0632\u0627",  // 5 ڤیزا
    u"\u06A9\u0648\u0631\u062F\u06CC",  // 6 کوردی
    u"\u06BE\u06D5\u0648\u0644\u06CE\u0631",  // 7 ھەولێر
    u"\u062F\u06D5 \u06BE\u06D5\u0632\u0627\u0631",  // 8 دە ھەزار
    u"\u0626\u06CE\u0648\u0627\u0631\u06D5 \u0628\u0627\u0634",  // 9 ئێوارە باش
};

// Items 10 and 11 differ only in their first letter, Arabic kaf against keheh, so a folded hit on
// 10 and an exact hit on 11 can be told apart; item 7 carries marks that the folded search passes
// over.
const std::u16string_view kPersian[] = {
    u"\u0622\u0628",  // 0 آب
    u"\u0622\u0628 \u0622\u0634\u0627\u0645",  // 1 آب آشام
    u"\u0645\u062B\u0627\u0646\u0647",  // 2 مثانه
    u"\u06A9\u062A\u0627\u0628 \u062F\u0631\u0633\u06CC",  // 3 کتاب درسی
    u"\u06A9\u062A\u0627\u0628\u200C\u0641\u0631\u0648\u0634\u06CC",  // 4 کتاب<ZWNJ>فروشی
    u"\u0645\u06CC\u200C\u062F\u0627\u0646\u0645",  // 5 می<ZWNJ>دانم
    u"\u0627\u0633\u0628",  // 6 اسب
    u"\u0645\u064F\u0639\u064E\u0644\u0650\u0651\u0645",  // 7 مُعَلِّم
    u"\u06F1\u06F3\u06F9\u06F9",  // 8 ۱۳۹۹
    u"\u06CC\u06A9",  // 9 یک
    u"\u0643\u062A\u0627\u0628\u062E\u0627\u0646\u0647",  // 10 كتابخانه
    u"\u06A9\u062A\u0627\u0628\u062E\u0627\u0646\u0647",  // 11 کتابخانه
};

// A case over a fixed headword list, with start, expected and kind meaning what they mean in Case.
struct FixtureCase {
  const char* name;
  std::u16string_view text;
  int start;
  int expected;
  Kind kind;
};

// Most cases type one Kurdish letter as a Persian or Arabic keyboard gives it, or add marks,
// tatweel or joiners that the folded search drops. From start 0, item 0 is tried last, so ئا finds
// ئائەمە at 1 before its own item 0.
const FixtureCase kKurdishCases[] = {
    {"ExactSearchAsBefore", u"\u0626\u0627", 0, 1, Kind::Exact},  // ئا
    {"HehForAe", u"\u0626\u0627\u0626\u0647", 0, 1, Kind::Folded},  // ئائه
    {"HehForHehDoachashmee", u"\u0626\u0627\u0647", 0, 2, Kind::Folded},  // ئاه
    {"TehMarbutaForAe", u"\u0626\u0627\u0626\u0629\u0645\u0629", 0, 1, Kind::Folded},  // ئائةمة
    {"YehForYehWithSmallV", u"\u0628\u06D5\u06B5\u06CC", 0, 3, Kind::Folded},  // بەڵی
    {"ArabicYeh", u"\u06A9\u0648\u0631\u062F\u064A", 0, 6, Kind::Folded},  // کوردي
    {"AlefMaksura", u"\u06A9\u0648\u0631\u062F\u0649", 0, 6, Kind::Folded},  // کوردى
    {"ArabicKaf", u"\u0643\u0648\u0631\u062F\u06CC", 0, 6, Kind::Folded},  // كوردی
    {"WawForOe", u"\u0695\u0648\u0698", 0, 4, Kind::Folded},  // ڕوژ
    {"RehForRehWithSmallV", u"\u0631\u06C6\u0698", 0, 4, Kind::Folded},  // رۆژ
    {"LamForLamWithSmallV", u"\u0628\u06D5\u0644\u06CE", 0, 3, Kind::Folded},  // بەلێ
    {"FehForVeh", u"\u0641\u06CC\u0632\u0627", 0, 5, Kind::Folded},  // فیزا
    {"PersianLayoutWholeWord", u"\u0647\u06D5\u0648\u0644\u06CC\u0631", 0, 7, Kind::Folded},  // هەولیر
    {"SpaceStaysASpace", u"\u062F\u0647 \u0647\u06D5\u0632\u0627\u0631", 0, 8, Kind::Folded},  // ده هەزار
    {"TypedFathatan", u"\u06A9\u064B\u0648\u0631\u062F\u06CC", 0, 6, Kind::Folded},  // کًوردی
    {"TypedDamma", u"\u06A9\u064F\u0648\u0631\u062F\u06CC", 0, 6, Kind::Folded},  // کُوردی
    {"TypedWavyHamzaBelow", u"\u06A9\u065F\u0648\u0631\u062F\u06CC", 0, 6, Kind::Folded},  // کٟوردی
    {"TypedSuperscriptAlef", u"\u06A9\u0670\u0648\u0631\u062F\u06CC", 0, 6, Kind::Folded},  // کٰوردی
    {"TypedTatweel", u"\u06A9\u0640\u0648\u0631\u062F\u06CC", 0, 6, Kind::Folded},  // کـوردی
    {"TypedJoiner", u"\u06A9\u200D\u0648\u0631\u062F\u06CC", 0, 6, Kind::Folded},  // ک<ZWJ>وردی
    {"TypedNonJoiner", u"\u06A9\u200C\u0648\u0631\u062F\u06CC", 0, 6, Kind::Folded},  // ک<ZWNJ>وردی
    {"NoHeadword", u"\u0626\u0627x", 0, -1, Kind::NotFound},  // ئاx
    {"EmptyText", u"", 0, -1, Kind::NothingToSeek},
    {"OnlyIgnoredMarks", u"\u064E\u0640\u200C", 0, -1, Kind::NothingToSeek},  // َـ<ZWNJ>
};

// FoldedSearchWrapsRound starts after item 5, passes the end and finds item 4. کتابخ matches item
// 10 only by folding its kaf, yet the exact hit at 11 is returned. مثال shares مثا with item 2 but
// finds nothing, since only prefixes count.
const FixtureCase kPersianCases[] = {
    {"AlefForAlefWithMadda", u"\u0627\u0628", 0, 1, Kind::Folded},  // اب
    {"AlefWithMaddaForAlef", u"\u0622\u0633\u0628", 0, 6, Kind::Folded},  // آسب
    {"AlefWithHamzaAbove", u"\u0623\u0633\u0628", 0, 6, Kind::Folded},  // أسب
    {"AlefWithHamzaBelow", u"\u0625\u0633\u0628", 0, 6, Kind::Folded},  // إسب
    {"AlefWasla", u"\u0671\u0633\u0628", 0, 6, Kind::Folded},  // ٱسب
    {"MarksInTheHeadword", u"\u0645\u0639\u0644\u0645", 0, 7, Kind::Folded},  // معلم
    {"EuropeanDigits", u"1399", 0, 8, Kind::Folded},  // 1399
    {"ArabicIndicDigits", u"\u0661\u0663\u0669\u0669", 0, 8, Kind::Folded},  // ١٣٩٩
    {"SpaceForNonJoiner", u"\u06A9\u062A\u0627\u0628 \u0641", 0, 4, Kind::Folded},  // کتاب ف
    {"NothingForNonJoiner", u"\u06A9\u062A\u0627\u0628\u0641", 0, 4, Kind::Folded},  // کتابف
    {"NonJoinerTypedIsExact", u"\u06A9\u062A\u0627\u0628\u200C\u0641", 0, 4, Kind::Exact},  // کتاب<ZWNJ>ف
    {"SpaceForNonJoinerInAnotherWord", u"\u0645\u06CC \u062F\u0627\u0646\u0645", 0, 5, Kind::Folded},  // می دانم
    {"NothingForNonJoinerInAnotherWord", u"\u0645\u06CC\u062F\u0627\u0646\u0645", 0, 5, Kind::Folded},  // میدانم
    {"HeadwordSpaceIsNotIgnored", u"\u06A9\u062A\u0627\u0628\u062F", 0, -1, Kind::NotFound},  // کتابد
    {"ExactHitLaterBeatsFoldedHitEarlier", u"\u06A9\u062A\u0627\u0628\u062E", 0, 11, Kind::Exact},  // کتابخ
    {"FoldedSearchKeepsTheOrder", u"\u0643\u062A\u0627\u0628 ", 0, 3, Kind::Folded},  // كتاب<space>
    {"FoldedSearchWrapsRound", u"\u0643\u062A\u0627\u0628 \u0641", 5, 4, Kind::Folded},  // كتاب ف
    {"FoldedSearchFromTheTopReachesItemZero", u"\u0627\u0628", -1, 0, Kind::Folded},  // اب
    {"FoldedSearchEndsAtTheStartItself", u"\u0643\u062A\u0627\u0628 \u0641", 4, 4, Kind::Folded},  // كتاب ف
    {"MissingWordFindsNoNeighbour", u"\u0645\u062B\u0627\u0644", 0, -1, Kind::NotFound},  // مثال
};

void PrintTo(const FixtureCase& c, std::ostream* out) { *out << c.name; }

// Same as Store, over a table held as a span.
LineStore StoreOf(std::span<const std::u16string_view> lines) {
  LineStore s;
  for (auto l : lines) s.Append(l);
  return s;
}

class KurdishHeadwords : public testing::TestWithParam<FixtureCase> {};
class PersianHeadwords : public testing::TestWithParam<FixtureCase> {};

// Missed() is true only for NotFound, so a NothingToSeek case is neither found nor missed;
// ExpectEither then checks index and kind by both searches.
void Expect(const LineStore& list, const FixtureCase& c) {
  const lookup::Match match = FindHeadword(list, c.text, c.start);
  EXPECT_EQ(match.Found(), c.expected >= 0);
  EXPECT_EQ(match.Missed(), c.kind == Kind::NotFound);
  ExpectEither(list, c.text, c.start, c.expected, c.kind);
}

// The list is rebuilt for every case, so nothing carries over from one case to the next.
TEST_P(KurdishHeadwords, TypedTextSelects) { Expect(StoreOf(kKurdish), GetParam()); }
TEST_P(PersianHeadwords, TypedTextSelects) { Expect(StoreOf(kPersian), GetParam()); }

INSTANTIATE_TEST_SUITE_P(Table, KurdishHeadwords, testing::ValuesIn(kKurdishCases),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Table, PersianHeadwords, testing::ValuesIn(kPersianCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Long texts ----

TEST(FindHeadword, MillionCharacterTextCompletes) {
  // Every item is shorter than the million-unit text, so nothing can match; the first two units,
  // aa, match item 1 but not item 0, since a is too short to begin with aa.
  LineStore s = Store({u"a", u"aa", u"b"});
  std::u16string huge(1'000'000, u'a');
  EXPECT_EQ(FindHeadword(s, huge, 0).kind, Kind::NotFound);
  EXPECT_EQ(FindHeadword(s, huge.substr(0, 2), 0).index, 1);
}

TEST(FindHeadword, LongTextsFoldedBeyondTheLocalBuffer) {
  // A headword and a typed text both longer than the matcher's own buffer: the folded
  // text is kept on the heap, and the marks between the letters are passed over.
  const std::size_t n = lookup::kLocalLength + 50;
  LineStore s = Store({u"x", std::u16string(n, u'\u06D5')});
  std::u16string typed;
  for (std::size_t i = 0; i < n; ++i) typed += u"\u0647\u064E";
  // Each typed ه folds to ە and each fatha is dropped, so the folded text equals the n-unit
  // headword exactly.
  EXPECT_EQ(FindHeadword(s, typed, 0).index, 1);
  // One unit longer than the headword, so no prefix match is possible.
  EXPECT_EQ(FindHeadword(s, typed + u"\u0647", 0).kind, Kind::NotFound);
}

}  // namespace
