// From the dictionary source to the four lists: parsing, its error reports, the
// Kurdish→Persian order and the Persian→Kurdish inversion.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictionary/dictionary_build.h"
#include "dictionary/dictionary_source.h"

namespace {

using namespace dictionary;
using Lines = std::vector<std::u16string>;

// Passes the literal's UTF-8 bytes unchanged, so byte-order marks, CR LF endings, NUL bytes and
// invalid sequences in a test reach the parser exactly as written.
DictionarySource Parse(const std::string& text) {
  return ParseDictionarySource(std::as_bytes(std::span(text.data(), text.size())));
}

WordListLines Build(const std::string& text) {
  DictionarySource source = Parse(text);
  // The message is streamed only when the expectation fails, so front() is reached only when
  // problems is non-empty.
  EXPECT_TRUE(source.problems.empty()) << source.problems.front().message;
  return BuildWordLists(source.entries);
}

TEST(DictionaryBuild, InvertsSharedPersianMeaningsIntoOneHeadword) {
  WordListLines lists = Build(
      "# comment\n"
      "\n"
      "زەریا\tدریا\n"
      "ئاو\tآب\n"
      "دەریا\tدریا، آب\n"
      "ھەوا\tهوا، آب\n"
      "ئاو\tآب\n");  // a repeated headword gives its Persian meaning once

  // Each Persian meaning becomes a headword once: آب, the meaning of three Kurdish entries, is a
  // single item.
  EXPECT_EQ(lists[kFkf], (Lines{u"آب", u"دریا", u"هوا"}));
  // Item i lists the Kurdish headwords of Persian item i, comma-joined and in Persian spelling;
  // the repeated ئاو appears once, and دەریا precedes زەریا although the source has them the other
  // way round.
  EXPECT_EQ(lists[kFkk], (Lines{u"ئاو,ده\u200Cریا,هه\u200Cوا", u"ده\u200Cریا,زه\u200Cریا", u"هه\u200Cوا"}));
}

TEST(DictionaryBuild, KurdishListsFollowTheKurdishOrderAndKeepRepeatsInSourceOrder) {
  WordListLines lists = Build(
      "بە\tبه\n"
      "بھا\tبها\n"
      "ئاو\tآب\n"
      "بھ\tدو\n"
      "ئاو\tآبرو، شرف\n");

  // This is not code-unit order: بھا begins with بھ yet follows بە, and the two ئاو entries keep
  // their source order.
  EXPECT_EQ(lists[kKfk], (Lines{u"ئاو", u"ئاو", u"بھ", u"بە", u"بھا"}));
  // Meanings stay parallel to their headwords after sorting.
  EXPECT_EQ(lists[kKff], (Lines{u"آب", u"آبرو، شرف", u"دو", u"به", u"بها"}));
}

TEST(DictionaryBuild, PersianSpellingOfKurdish) {
  // ھ becomes ه, ە becomes ه followed by a zero-width non-joiner, and ێ is kept.
  EXPECT_EQ(PersianSpellingOfKurdish(u"ھەشت"), u"هه\u200Cشت");
  EXPECT_EQ(PersianSpellingOfKurdish(u"کوێستان"), u"کوێستان");
}

TEST(DictionarySource, AcceptsMarkCrLfAndSpacesInsideEntries) {
  // Only the first line is an entry; a space inside the headword and the doubled space inside the
  // second meaning are kept.
  DictionarySource source = Parse("\xEF\xBB\xBF" "دوو ھەزار\tدو هزار، دو  هزار\r\n   \r\n# note\r\n");
  ASSERT_TRUE(source.problems.empty()) << source.problems.front().message;
  ASSERT_EQ(source.entries.size(), 1u);
  EXPECT_EQ(source.entries[0].headword, u"دوو ھەزار");
  EXPECT_EQ(source.entries[0].meanings, (Lines{u"دو هزار", u"دو  هزار"}));
  EXPECT_EQ(source.entries[0].line, 1u);
}

// name becomes the test's suffix, line is the whole bad source line, and says must occur somewhere
// in the reported message.
struct BadLine {
  const char* name;
  std::string line;
  std::string says;  // part of the message
};

class MalformedEntry : public testing::TestWithParam<BadLine> {};

// The bad line is line 4, between good entries, a comment and a blank line: it is
// reported with its number and the entries around it still come through.
TEST_P(MalformedEntry, IsReportedWithItsLineNumber) {
  DictionarySource source = Parse("ئاو\tآب\n# note\n\n" + GetParam().line + "\nنان\tنان\n");
  ASSERT_EQ(source.problems.size(), 1u);
  EXPECT_EQ(source.problems[0].line, 4u);
  EXPECT_NE(source.problems[0].message.find(GetParam().says), std::string::npos) << source.problems[0].message;
  EXPECT_EQ(source.entries.size(), 2u);
}

const BadLine kBadLines[] = {
    {"NoTab", "ئاو آب", "no TAB"},
    {"TwoTabs", "ئاو\tآب\tآبی", "more than one TAB"},
    {"EmptyHeadword", "\tآب", "headword is empty"},
    {"EmptyMeaning", "ئاو\t", "meaning is empty"},
    {"HeadwordEndsWithSpace", "ئاو \tآب", "headword ends with a space"},
    {"TrailingSeparator", "ئاو\tآب، ", "an empty meaning"},
    {"SeparatorTwice", "ئاو\tآب، ، آبی", "an empty meaning"},
    {"CommaWithoutSpace", "ئاو\tآب،آبی", "without one space after it"},
    {"CommaWithTwoSpaces", "ئاو\tآب،  آبی", "begins with a space"},
    {"ArabicHehInKurdish", "هاوار\tفریاد", "U+0647"},
    {"CommaInKurdish", "ئاو,ئاوی\tآب", "comma (,)"},
    {"KurdishLetterInPersian", "ئاو\tآبە", "Kurdish letter"},
    {"ControlCharacter", "ئاو\tآ\x01ب", "U+0001"},
    {"NulCharacter", "ئاو\tآ" + std::string(1, '\0') + "ب", "U+0000"},
    {"MalformedUtf8", "ئاو\t\xD8", "byte 8 of the line (0xD8) is not valid UTF-8"},
};

INSTANTIATE_TEST_SUITE_P(Table, MalformedEntry, testing::ValuesIn(kBadLines),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DictionarySource, ReportsEveryMalformedLineInOnePass) {
  DictionarySource source = Parse("ئاو\n\tآب\nنان\tنان\nئاو\t");
  ASSERT_EQ(source.problems.size(), 3u);
  EXPECT_EQ(source.problems[0].line, 1u);
  EXPECT_EQ(source.problems[1].line, 2u);
  EXPECT_EQ(source.problems[2].line, 4u);
  // A report reads as the file name, the line number and the word error, then the message.
  EXPECT_EQ(FormatSourceProblem("kurdish-persian.tsv", source.problems[0]),
            "kurdish-persian.tsv line 1: error: no TAB between the Kurdish headword and its Persian meaning");
}

}  // namespace
