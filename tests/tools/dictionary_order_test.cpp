// The dictionary order: pairs of words that must sort one before the other.

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "tools/wordlist/lib/dictionary_order.h"

namespace {

using wordlist::CompareInDictionaryOrder;
using wordlist::DictionaryOrderOf;
using wordlist::OrderRule;

struct Pair {
  const char* name;
  std::u16string first;
  std::u16string second;
  OrderRule rule = OrderRule::Plain;
};
void PrintTo(const Pair& c, std::ostream* out) { *out << c.name; }

class OrderPair : public testing::TestWithParam<Pair> {};

TEST_P(OrderPair, FirstComesBeforeSecond) {
  const Pair& p = GetParam();
  EXPECT_LT(CompareInDictionaryOrder(p.first, p.second, p.rule), 0);
  EXPECT_GT(CompareInDictionaryOrder(p.second, p.first, p.rule), 0);
}

constexpr OrderRule kKurdish = OrderRule::Kurdish;

const Pair kPairs[] = {
    // The characters before the alphabet.
    {"SpaceBeforeZwnj", u"\u0627 \u0628", u"\u0627\u200C\u0628"},
    {"ZwnjBeforeHamza", u"\u0627\u200C", u"\u0627\u0621"},
    {"HamzaBeforeAlefMadda", u"\u0621", u"\u0622"},
    {"AlefMaddaBeforeAlefHamza", u"\u0622", u"\u0623"},
    {"AlefHamzaBeforeWawHamza", u"\u0623", u"\u0624"},
    {"WawHamzaBeforeYehHamza", u"\u0624", u"\u0626"},
    {"YehHamzaBeforeAlef", u"\u0626", u"\u0627"},
    // The Persian alphabet, where it differs from code-point order.
    {"PehAfterBeh", u"\u0628", u"\u067E"},
    {"PehBeforeTeh", u"\u067E", u"\u062A"},
    {"TchehAfterJeem", u"\u062C", u"\u0686"},
    {"TchehBeforeHah", u"\u0686", u"\u062D"},
    {"JehAfterZain", u"\u0632", u"\u0698"},
    {"JehBeforeSeen", u"\u0698", u"\u0633"},
    {"GafAfterQaf", u"\u0642", u"\u06AF"},
    {"GafBeforeLam", u"\u06AF", u"\u0644"},
    {"HehBeforeWaw", u"\u0647", u"\u0648"},
    // The letters Persian lacks, and keheh, after waw in code-point order.
    {"KehehAfterWaw", u"\u0648", u"\u06A9"},
    {"ReWithSmallVAfterWaw", u"\u0648", u"\u0695"},
    {"VehBeforeKeheh", u"\u06A4", u"\u06A9"},
    {"LamWithSmallVBeforeOWithSmallV", u"\u06B5", u"\u06C6"},
    {"FarsiYehBeforeYehWithSmallV", u"\u06CC", u"\u06CE"},
    {"UnrankedAfterEveryRanked", u"\u06CE", u"a"},
    {"UnrankedByCodePoint", u"1", u"a"},
    // Marks that do not count.
    {"FathaIgnored", u"\u0628\u064E\u0627", u"\u0628\u0628"},
    {"KasraIgnored", u"\u0628\u0650\u0627", u"\u0628\u0628"},
    {"TanwinIgnored", u"\u0628\u064B\u0627", u"\u0628\u0628"},
    {"TatweelIgnored", u"\u0628\u0640\u0627", u"\u0628\u0628"},
    {"OnlyMarksDifferTheShorterFirst", u"\u0628", u"\u0628\u064E"},
    // A shadda writes its letter twice.
    {"ShaddaDoublesTheLetter", u"\u0628\u0627", u"\u0628\u0651"},
    {"ShaddaDoublesTheLetterNotTheMark", u"\u0628\u0627", u"\u0628\u064E\u0651"},
    {"ShaddaRanksLikeTheLetterTwice", u"\u0628\u0651", u"\u0628\u0628\u0627"},
    // A word before every longer word that begins with it.
    {"PrefixFirst", u"\u0626\u0627", u"\u0626\u0627\u0626\u06D5\u0645\u06D5"},
    {"PrefixBeforeSpace", u"\u0627", u"\u0627 "},
    {"EmptyFirst", u"", u" "},
    // Kurdish headwords: ھ ranks as ه, ە as ه and ZWNJ.
    {"KurdishEndingWithHehFirst", u"\u0628\u06BE", u"\u0628\u06D5", kKurdish},
    {"KurdishHehAndSpaceBeforeE", u"\u0628\u06BE \u06A9", u"\u0628\u06D5", kKurdish},
    {"KurdishEBeforeHehAndLetter", u"\u0628\u06D5\u0632", u"\u0628\u06BE\u0627", kKurdish},
    {"KurdishHehRanksBeforeWaw", u"\u0628\u06BE", u"\u0628\u0648", kKurdish},
    {"KurdishERanksBeforeWaw", u"\u0628\u06D5", u"\u0628\u0648", kKurdish},
    {"KurdishEBeforeFarsiYeh", u"\u06D5", u"\u06CC", kKurdish},
    // Without the Kurdish rule ە and ھ are ordinary unranked characters.
    {"PlainKurdishLettersByCodePoint", u"\u0628\u06BE\u0627", u"\u0628\u06D5", OrderRule::Plain},
    {"PlainAeAfterWaw", u"\u0628\u0648", u"\u0628\u06D5", OrderRule::Plain},
};

INSTANTIATE_TEST_SUITE_P(Table, OrderPair, testing::ValuesIn(kPairs),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DictionaryOrder, OnlyEqualWordsTie) {
  EXPECT_EQ(CompareInDictionaryOrder(u"\u0628\u0627", u"\u0628\u0627", OrderRule::Plain), 0);
  // The same ranks, different code units: still ordered, so sorting is reproducible.
  EXPECT_NE(CompareInDictionaryOrder(u"\u0628\u0651", u"\u0628\u0628", OrderRule::Plain), 0);
  EXPECT_NE(CompareInDictionaryOrder(u"\u06D5", u"\u0647\u200C", OrderRule::Kurdish), 0);
}

TEST(DictionaryOrder, SortKeepsEqualWordsInTheirOrder) {
  const std::vector<std::u16string> words = {u"\u0628", u"\u0627", u"\u0628", u"\u0627"};
  EXPECT_EQ(DictionaryOrderOf(words, OrderRule::Plain), (std::vector<std::size_t>{1, 3, 0, 2}));
}

TEST(DictionaryOrder, SortSettlesEqualRanksByCodeUnits) {
  const std::vector<std::u16string> words = {u"\u0628\u0651", u"\u0628\u0628", u"\u0628\u064E\u0628"};
  EXPECT_EQ(DictionaryOrderOf(words, OrderRule::Plain), (std::vector<std::size_t>{1, 2, 0}));
}

}  // namespace
