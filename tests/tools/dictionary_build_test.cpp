// From the dictionary source to the four lists: parsing, its error reports, headwords
// defined twice across files, the Kurdish→Persian order, the fixed first lines and
// the Persian→Kurdish inversion.

#include <gtest/gtest.h>

#include <ostream>

#include <filesystem>
#include <string>
#include <vector>

#include "tools/wordlist/lib/dictionary_build.h"
#include "tools/wordlist/lib/dictionary_source.h"
#include "tools/wordlist/lib/list_files.h"

namespace {

using namespace wordlist;
using Lines = std::vector<std::u16string>;

std::span<const std::byte> Bytes(const std::string& s) { return std::as_bytes(std::span(s.data(), s.size())); }

DictionarySource Parse(const std::string& text, FindingLog& log) {
  DictionarySource source;
  ParseSourceFile("test.tsv", Bytes(text), source, log);
  return source;
}

WordListLines Build(const std::string& text) {
  FindingLog log;
  DictionarySource source = Parse(text, log);
  EXPECT_FALSE(log.HasErrors()) << FormatFinding(log.Kept().front());
  return BuildWordLists(source.entries);
}

TEST(DictionaryBuild, InvertsSharedPersianMeaningsIntoOneHeadwordInKurdishSpellingAndOrder) {
  WordListLines lists = Build(
      "# comment\n"
      "\n"
      "زەریا\tدریا\n"
      "ئاو\tآب\n"
      "دەریا\tدریا، آب\n"
      "ھەوا\tهوا، آب\n"
      "بە\tبه\n"
      "بھا\tبه\n"
      "بھ\tبه\n");

  EXPECT_EQ(lists[kFkf], (Lines{u"آب", u"به", u"دریا", u"هوا"}));
  // The meanings are the headwords as written, with ە and ھ, ordered with the rule
  // for ە and ھ (ھ at the end first, then ە, then ھ before a letter).
  EXPECT_EQ(lists[kFkk], (Lines{u"ئاو,دەریا,ھەوا", u"بھ,بە,بھا", u"دەریا,زەریا", u"ھەوا"}));
}

TEST(DictionaryBuild, KurdishListsFollowTheKurdishOrder) {
  WordListLines lists = Build(
      "بە\tبه\n"
      "بھا\tبها\n"
      "ئاو\tآب، آبرو\n"
      "بھ\tدو\n");

  EXPECT_EQ(lists[kKfk], (Lines{u"ئاو", u"بھ", u"بە", u"بھا"}));
  EXPECT_EQ(lists[kKff], (Lines{u"آب، آبرو", u"دو", u"به", u"بها"}));
}

TEST(DictionaryBuild, FixedFirstLinesComeFirstThenDictionaryOrder) {
  // ئ and آئین sort before ئا and آب; the fixed first lines stay first all the same.
  WordListLines lists = Build(
      "ئاوخۆر\tآب آشام\n"
      "ئ\tآئین\n"
      "ئاو\tآب، آبی\n"
      "ئائەمە\tهمین\n"
      "ئا\tآری\n");

  EXPECT_EQ(lists[kKfk], (Lines{u"ئا", u"ئائەمە", u"ئ", u"ئاو", u"ئاوخۆر"}));
  EXPECT_EQ(lists[kFkf], (Lines{u"آب", u"آب آشام", u"آئین", u"آبی", u"آری", u"همین"}));
  EXPECT_EQ(lists[kFkk].front(), u"ئاو");
}

TEST(DictionaryBuild, WithoutTheFixedHeadwordsTheOrderIsPlain) {
  WordListLines lists = Build("ئاوخۆر\tآئین\nئاو\tآبی\n");
  EXPECT_EQ(lists[kKfk], (Lines{u"ئاو", u"ئاوخۆر"}));
  EXPECT_EQ(lists[kFkf], (Lines{u"آئین", u"آبی"}));
}

TEST(DictionarySource, AcceptsMarkCrLfAndSpacesInsideEntries) {
  FindingLog log;
  DictionarySource source = Parse("\xEF\xBB\xBF" "دوو ھەزار\tدو هزار، دو  هزار\r\n   \r\n# note\r\n", log);
  ASSERT_FALSE(log.HasErrors()) << FormatFinding(log.Kept().front());
  ASSERT_EQ(source.entries.size(), 1u);
  EXPECT_EQ(source.entries[0].headword, u"دوو ھەزار");
  EXPECT_EQ(source.entries[0].meanings, (Lines{u"دو هزار", u"دو  هزار"}));
  EXPECT_EQ(source.PlaceOf(source.entries[0]), "test.tsv:1");
}

struct BadLine {
  const char* name;
  std::string line;
  Fault fault;
  std::string says;  // part of the message
};
void PrintTo(const BadLine& c, std::ostream* out) { *out << c.name; }

class MalformedEntry : public testing::TestWithParam<BadLine> {};

// The bad line is line 4, between good entries, a comment and a blank line: it is
// reported with its number and the entries around it still come through.
TEST_P(MalformedEntry, IsReportedWithItsLineNumber) {
  FindingLog log;
  DictionarySource source = Parse("ئاو\tآب\n# note\n\n" + GetParam().line + "\nنان\tنان\n", log);
  ASSERT_EQ(log.Kept().size(), 1u);
  const Finding& f = log.Kept()[0];
  EXPECT_EQ(f.line, 4u);
  EXPECT_EQ(f.file, "test.tsv");
  EXPECT_EQ(f.fault, GetParam().fault);
  EXPECT_NE(f.message.find(GetParam().says), std::string::npos) << f.message;
  EXPECT_EQ(source.entries.size(), 2u);
}

const BadLine kBadLines[] = {
    {"NoTab", "ئاو آب", Fault::NoTab, "no TAB"},
    {"TwoTabs", "ئاو\tآب\tآبی", Fault::ExtraTab, "more than one TAB"},
    {"EmptyHeadword", "\tآب", Fault::BadHeadword, "headword is empty"},
    {"EmptyMeaning", "ئاو\t", Fault::BadMeaning, "meaning is empty"},
    {"HeadwordEndsWithSpace", "ئاو \tآب", Fault::BadHeadword, "headword ends with a space"},
    {"TrailingSeparator", "ئاو\tآب، ", Fault::BadMeaning, "an empty meaning"},
    {"SeparatorTwice", "ئاو\tآب، ، آبی", Fault::BadMeaning, "an empty meaning"},
    {"CommaWithoutSpace", "ئاو\tآب،آبی", Fault::BadMeaning, "without one space after it"},
    {"CommaWithTwoSpaces", "ئاو\tآب،  آبی", Fault::BadMeaning, "begins with a space"},
    {"ArabicHehInKurdish", "هاوار\tفریاد", Fault::BadHeadword, "U+0647"},
    {"CommaInKurdish", "ئاو,ئاوی\tآب", Fault::BadHeadword, "comma (,)"},
    {"KurdishLetterInPersian", "ئاو\tآبە", Fault::BadMeaning, "Kurdish letter"},
    {"ControlCharacter", "ئاو\tآ\x01ب", Fault::ControlCharacter, "U+0001"},
    {"NulCharacter", "ئاو\tآ" + std::string(1, '\0') + "ب", Fault::ControlCharacter, "U+0000"},
    {"MalformedUtf8", "ئاو\t\xD8", Fault::SourceNotUtf8, "byte 8 of the line (0xD8) is not valid UTF-8"},
};

INSTANTIATE_TEST_SUITE_P(Table, MalformedEntry, testing::ValuesIn(kBadLines),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DictionarySource, ReportsEveryMalformedLineInOnePass) {
  FindingLog log;
  Parse("ئاو\n\tآب\nنان\tنان\nئاو\t", log);
  ASSERT_EQ(log.Kept().size(), 3u);
  EXPECT_EQ(log.Kept()[0].line, 1u);
  EXPECT_EQ(log.Kept()[1].line, 2u);
  EXPECT_EQ(log.Kept()[2].line, 4u);
  EXPECT_EQ(FormatFinding(log.Kept()[0]),
            "test.tsv line 1: error: no TAB between the Kurdish headword and its Persian meaning");
}

TEST(DictionarySource, HeadwordDefinedTwiceIsReportedWithBothPlacesAcrossFiles) {
  FindingLog log;
  DictionarySource source;
  ParseSourceFile("basics.tsv", Bytes("ئاو\tآب\nنان\tنان\n"), source, log);
  ParseSourceFile("food.tsv", Bytes("# food\nشیر\tشیر\nنان\tخوراک\n"), source, log);
  ReportDuplicateHeadwords(source, log);
  ASSERT_EQ(log.Kept().size(), 1u);
  EXPECT_EQ(log.Kept()[0].fault, Fault::DuplicateHeadword);
  EXPECT_EQ(log.Kept()[0].file, "food.tsv");
  EXPECT_NE(log.Kept()[0].message.find("defined twice: basics.tsv:2 and food.tsv:3"), std::string::npos)
      << log.Kept()[0].message;
}

// A folder stands for its *.tsv files in the order of their names, whatever order the
// file system lists them in; other files are not read.
TEST(DictionarySource, FolderIsReadInTheOrderOfTheFileNames) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::path(testing::TempDir()) / "wordlist-source-folder";
  fs::remove_all(dir);
  fs::create_directories(dir / "checks.tsv");  // a folder, not a source file
  WriteFileBytes(dir / "people.tsv", "کچ\tدختر\n");
  WriteFileBytes(dir / "basics.tsv", "ئاو\tآب\nکچ\tدوشیزه\n");
  WriteFileBytes(dir / "notes.txt", "not a source\n");

  const std::vector<fs::path> named = {dir};
  FindingLog log;
  DictionarySource source = ReadSource(SourceFiles(named), log);
  EXPECT_EQ(source.files, (std::vector<std::string>{"basics.tsv", "people.tsv"}));
  ASSERT_EQ(log.Kept().size(), 1u);
  EXPECT_NE(log.Kept()[0].message.find("basics.tsv:2 and people.tsv:1"), std::string::npos) << log.Kept()[0].message;
  fs::remove_all(dir);
}

// A source with a fault on every line (here: saved without TABs) keeps the first
// findings of the kind and counts the rest.
TEST(DictionarySource, ManyFaultsOfOneKindAreCountedNotKept) {
  std::string text;
  for (int i = 0; i < 5000; ++i) text += "ئاو آب\n";
  FindingLog log;
  Parse(text, log);
  EXPECT_EQ(log.Errors(), 5000u);
  EXPECT_EQ(log.Kept().size(), FindingLog::kKeptPerKind);
  ASSERT_EQ(log.OmittedKinds().size(), 1u);
  EXPECT_EQ(log.OmittedKinds()[0].count, 5000u - FindingLog::kKeptPerKind);
}

}  // namespace
