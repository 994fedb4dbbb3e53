// The rules of the shipped dictionary beyond the source format: one table of entries
// that break a spelling rule, the checks on the lists built from the source, the
// Persian word lists, and the core concepts.

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "tools/wordlist/lib/core_concepts.h"
#include "tools/wordlist/lib/dictionary_build.h"
#include "tools/wordlist/lib/dictionary_source.h"
#include "tools/wordlist/lib/orthography.h"
#include "tools/wordlist/lib/persian_spelling.h"

namespace {

using namespace wordlist;

// Views the string's characters as raw bytes without copying them, so the span borrows s and is
// valid only while s lives.
std::span<const std::byte> Bytes(const std::string& s) { return std::as_bytes(std::span(s.data(), s.size())); }

// Parses text as a source file named test.tsv and expects no errors from it, printing the first
// kept finding when there is one. The source is returned even when there were errors.
DictionarySource Parse(const std::string& text) {
  FindingLog log;
  DictionarySource source;
  ParseSourceFile("test.tsv", Bytes(text), source, log);
  EXPECT_FALSE(log.HasErrors()) << FormatFinding(log.Kept().front());
  return source;
}

// Collects the fault of each kept finding in the log's order, so tests compare both the kinds of
// fault and their order.
std::vector<Fault> FaultsOf(const FindingLog& log) {
  std::vector<Fault> out;
  for (const auto& f : log.Kept()) out.push_back(f.fault);
  return out;
}

// One table row: a whole source line, headword and meaning split by a tab, and the faults
// CheckOrthography should report for it, in order. An empty list means the line is clean.
struct Misspelt {
  const char* name;
  std::string entry;
  std::vector<Fault> faults;
};
void PrintTo(const Misspelt& c, std::ostream* out) { *out << c.name; }

class SpellingRule : public testing::TestWithParam<Misspelt> {};

// The entry stands on line 2, after a clean one.
TEST_P(SpellingRule, IsReportedOnItsLine) {
  DictionarySource source = Parse("ئاو\tآب\n" + GetParam().entry + "\n");
  FindingLog log;
  CheckOrthography(source, log);
  EXPECT_EQ(FaultsOf(log), GetParam().faults);
  for (const auto& f : log.Kept()) EXPECT_EQ(f.line, 2u) << f.message;
}

// Each row breaks one rule and expects exactly one fault. The Clean row shows that a ZWNJ inside a
// word and meanings joined by the Persian comma pass.
const Misspelt kMisspelt[] = {
    {"Clean", "صفحەکلیل\tصفحه‌کلید، کیبورد", {}},
    {"ArabicYehInPersian", "کتێب\tكتاب", {Fault::ArabicLetter}},
    {"ArabicKafInKurdish", "كتێب\tکتاب", {Fault::ArabicLetter}},
    {"AlefMaksura", "مووسا\tموسى", {Fault::ArabicLetter}},
    {"TehMarbuta", "مەدرەسە\tمدرسة", {Fault::ArabicLetter}},
    {"Tatweel", "نان\tنـان", {Fault::Tatweel}},
    {"VowelMark", "نان\tنَان", {Fault::VowelMark}},
    {"LatinLetter", "ئینتەرنێت\tinternet", {Fault::LatinLetter}},
    {"TwoSpaces", "نانی بەیانی\tصبحانه  خوردن", {Fault::StraySpace}},
    {"ZwnjBesideSpace", "کتێبەکان\tکتاب‌ ها", {Fault::BadZwnj}},
    {"ZwnjAtTheEnd", "خانە\tخانه\u200C", {Fault::BadZwnj}},
    {"KurdishLetterInPersian", "گوڵ\tگوڵ", {Fault::KurdishLetterInPersian}},
    {"GlossInParentheses", "دڵگیر\tدلپذیر (خوشایند)", {Fault::Gloss}},
    {"RepeatedMeaning", "ئاو\tآب، آب", {Fault::RepeatedAlternative}},
};

INSTANTIATE_TEST_SUITE_P(Table, SpellingRule, testing::ValuesIn(kMisspelt),
                         [](const auto& info) { return std::string(info.param.name); });

// With only ئا and ئاوخۆر, the built lists lack a fixed line in two files.
TEST(BuiltLists, MustBeginWithTheirFixedFirstLines) {
  FindingLog log;
  CheckBuiltLists(BuildWordLists(Parse("ئا\tآری\nئاوخۆر\tآب آشام\n").entries), log);
  // ئائەمە and آب are missing: the second line of KFK and the first of FKF.
  ASSERT_EQ(FaultsOf(log), (std::vector<Fault>{Fault::MissingFirstLine, Fault::MissingFirstLine}));
  // Findings come KFK first, then FKF, each on the line where the fixed entry belongs.
  EXPECT_EQ(log.Kept()[0].file, "KFK.txt");
  EXPECT_EQ(log.Kept()[0].line, 2u);
  EXPECT_EQ(log.Kept()[1].file, "FKF.txt");
  EXPECT_EQ(log.Kept()[1].line, 1u);

  FindingLog clean;
  // Adding ئائەمە and ئاو puts every fixed first line in place, so no error is left.
  CheckBuiltLists(BuildWordLists(Parse("ئا\tآری\nئائەمە\tهمین\nئاو\tآب\nئاوخۆر\tآب آشام\n").entries), clean);
  EXPECT_FALSE(clean.HasErrors()) << FormatFinding(clean.Kept().front());
}

TEST(BuiltLists, EveryKurdishMeaningIsAHeadwordAsWritten) {
  WordListLines lists = BuildWordLists(Parse("ئا\tآری\nئائەمە\tهمین\nئاو\tآب\nئاوخۆر\tآب آشام\n").entries);
  lists[kFkk][2] = u"ئائه\u200Cمه,ئاو";  // the old spelling of a headword
  FindingLog log;
  CheckBuiltLists(lists, log);
  ASSERT_EQ(FaultsOf(log), (std::vector<Fault>{Fault::KurdishMeaningNotHeadword}));
  EXPECT_EQ(log.Kept()[0].line, 3u);
}

TEST(PersianWords, ReadsHunspellAndAllowlistFormsAndJoinsZwnjParts) {
  PersianWords words;
  // The first list has a count line (3), a flag suffix after a slash (/12) and a CR LF ending.
  // Size 4 and the checks below show that the count line is skipped and the flags are cut off. The
  // second list's mark, comment and blank line are skipped too.
  words.AddList("3\nصفحه\nکلید/12\nکتاب\r\n");
  words.AddList("\xEF\xBB\xBF# reviewed\n\nبیست\n");
  EXPECT_EQ(words.Size(), 4u);
  EXPECT_TRUE(words.Knows(u"کلید"));
  EXPECT_TRUE(words.Knows(u"بیست"));
  EXPECT_TRUE(words.Knows(u"صفحه\u200Cکلید"));  // each part is known
  // A ZWNJ compound is known only if each part is. Here کلیدها is not a known part.
  EXPECT_FALSE(words.Knows(u"صفحه\u200Cکلیدها"));
  EXPECT_FALSE(words.Knows(u"3"));
  EXPECT_FALSE(words.Knows(u"# reviewed"));
}

TEST(PersianWords, SpellingRateCountsWordTypesOnceAndTheAllowlistApart) {
  PersianWords listed, allowed;
  listed.AddList("آب\nشیرین\nکتاب\n");
  allowed.AddList("سی\nها\n");
  SpellingReport report = CheckPersianSpelling(
      Parse("ئاو\tآب\nئاوی شیرین\tآب شیرین، آب شرین\nسی\tسی\nکتێبەکان\tکتاب\u200Cها\n"), listed, allowed);
  EXPECT_EQ(report.wordTypes, 5u);  // آب، شیرین، شرین، سی، کتاب‌ها
  EXPECT_EQ(report.knownToList, 2u);
  EXPECT_EQ(report.known, 4u);  // سی from the allowlist, کتاب‌ها from both
  EXPECT_EQ(report.unknown, (std::vector<std::u16string>{u"شرین"}));
}

TEST(CoreConcepts, EveryMissingHeadwordIsAnErrorOnTheConceptsLine) {
  FindingLog log;
  auto concepts = ParseCoreConcepts("core.tsv",
                                    "# list\n"
                                    "water\tئاو\tآب\n"
                                    "bread\tنان\tنان\n"
                                    "fire\tئاگر\tآتش\n"
                                    "broken line\tئاو\n",
                                    log);
  ASSERT_EQ(concepts.size(), 3u);
  CoverageReport report = CheckCoverage(
      "core.tsv", concepts, BuildWordLists(Parse("ئاو\tآب\nنان\tخوراک\n").entries), log);
  EXPECT_EQ(report.concepts, 3u);
  EXPECT_EQ(report.present, 1u);
  std::vector<std::pair<Fault, std::size_t>> found;
  for (const auto& f : log.Kept()) found.emplace_back(f.fault, f.line);
  EXPECT_EQ(found, (std::vector<std::pair<Fault, std::size_t>>{{Fault::BadCoverageLine, 5},
                                                                {Fault::MissingConcept, 3},
                                                                {Fault::MissingConcept, 4},
                                                                {Fault::MissingConcept, 4}}));
  EXPECT_NE(log.Kept()[1].message.find("\"bread\": the Persian headword \"نان\" is missing"), std::string::npos)
      << log.Kept()[1].message;
}

}  // namespace
