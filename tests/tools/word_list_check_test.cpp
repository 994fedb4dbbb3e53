// Writing and checking word lists: the writer's bytes and refusals, one broken list
// per kind of fault, the pairing of headwords and meanings, and a clean set that
// loads exactly as it was checked.

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/wordlist/lib/code_page_1256.h"
#include "tools/wordlist/lib/word_list_check.h"
#include "dictionary/word_list_reader.h"
#include "tools/wordlist/lib/findings.h"
#include "tools/wordlist/lib/word_list_writer.h"

namespace {

using namespace wordlist;
using Lines = std::vector<std::u16string>;

// UTF-8 encoding of the byte order mark U+FEFF. The writer starts each list with it, and a list
// without it gets MissingMark.
const std::string kMark = "\xEF\xBB\xBF";

std::span<const std::byte> Bytes(const std::string& s) { return std::as_bytes(std::span(s.data(), s.size())); }

// Loads the bytes with the program's own reader, passing DecodeWindows1256, and copies each line
// out so the result compares directly with the lines that were written.
Lines Read(const std::string& bytes) {
  dictionary::LineStore store = dictionary::ReadWordList(Bytes(bytes), DecodeWindows1256);
  Lines out;
  for (std::size_t i = 0; i < store.Count(); ++i) out.emplace_back(store[i]);
  return out;
}

// --- The writer ---

TEST(WordListWriter, WritesMarkAndCrLfBetweenLinesOnly) {
  // Lines are joined by CR LF, with no break after the last one, and an empty middle line is kept.
  // The character beyond the BMP, a surrogate pair in UTF-16, comes out as one four-byte UTF-8
  // sequence.
  EXPECT_EQ(WriteWordList(Lines{u"ئا", u"", u"\U0001F600"}), kMark + "ئا\r\n\r\n\xF0\x9F\x98\x80");
  // An empty list is written as the mark alone.
  EXPECT_EQ(WriteWordList(Lines{}), kMark);
}

// Lines the writer must refuse, with a piece of its invalid_argument message. That message numbers
// lines from 1.
struct Unwritable {
  const char* name;
  Lines lines;
  std::string says;
};
void PrintTo(const Unwritable& c, std::ostream* out) { *out << c.name; }

class WriterRefuses : public testing::TestWithParam<Unwritable> {};

// The test fails if WriteWordList returns. Only invalid_argument is caught, so any other exception
// also fails it.
TEST_P(WriterRefuses, NamingTheLine) {
  try {
    WriteWordList(GetParam().lines);
    FAIL() << "written";
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find(GetParam().says), std::string::npos) << e.what();
  }
}

// An empty last line is refused while an empty middle line is written. With breaks only between
// lines, an empty last line would leave the file ending in CR LF, which the checker reports as
// BreakAfterLastLine.
const Unwritable kUnwritable[] = {
    {"CarriageReturn", {u"a", u"b\rc"}, "line 2 of the word list: it contains a carriage return"},
    {"LineFeed", {u"a\n"}, "line 1 of the word list: it contains a line feed"},
    {"Nul", {u"a", u"b", std::u16string(1, u'\0')}, "line 3 of the word list: it contains a NUL"},
    {"LoneSurrogate", {u"a", std::u16string(1, char16_t(0xD800))}, "line 2 of the word list: it contains a broken"},
    {"EmptyLastLine", {u"a", u""}, "line 2 of the word list: it is the last line and empty"},
    {"OnlyAnEmptyLine", {u""}, "line 1 of the word list: it is the last line and empty"},
};

INSTANTIATE_TEST_SUITE_P(Table, WriterRefuses, testing::ValuesIn(kUnwritable),
                         [](const auto& info) { return std::string(info.param.name); });

// --- One list ---

struct Expected {
  // A finding reduced to fault, line and severity. Severity defaults to Error, and the defaulted
  // == lets whole vectors of findings be compared.
  Fault fault;
  std::size_t line;
  Severity severity = Severity::Error;
  bool operator==(const Expected&) const = default;
};

struct BrokenList {
  const char* name;
  std::string bytes;
  std::vector<Expected> findings;
};
void PrintTo(const BrokenList& c, std::ostream* out) { *out << c.name; }

// Prints the fault as its number, so a mismatch names each finding readably.
void PrintTo(const Expected& e, std::ostream* os) { *os << "fault " << int(e.fault) << " at line " << e.line; }

class ListCheck : public testing::TestWithParam<BrokenList> {};

TEST_P(ListCheck, FindsExactlyTheFaults) {
  FindingLog log;
  // The file name only labels the findings. The bytes alone decide what is found.
  CheckWordList("KFK.txt", Bytes(GetParam().bytes), log);
  std::vector<Expected> found;
  for (const auto& f : log.Kept()) found.push_back({f.fault, f.line, f.severity});
  EXPECT_EQ(found, GetParam().findings);
}

// 255 characters: the LongestAllowed row shows a line of this length passes, while LongLine, at
// 256, gets a warning.
const std::string k255(255, 'a');
constexpr Severity kWarning = Severity::Warning;

const BrokenList kBrokenLists[] = {
    {"Clean", kMark + "a\r\nb\r\nc", {}},
    {"NoMark", "a\r\nb", {{Fault::MissingMark, 1}}},
    {"NoMarkEmptyFile", "", {{Fault::MissingMark, 1}, {Fault::EmptyList, 0, kWarning}}},
    {"Utf16", "\xFF\xFE" "a", {{Fault::NotUtf8, 1}}},
    {"LoneCr", kMark + "a\r\nb\rc", {{Fault::LoneCr, 2}}},
    {"LoneLf", kMark + "a\r\nb\nc", {{Fault::LoneLf, 2}}},
    {"LfCrIsTwoLoneBreaks", kMark + "a\n\rb", {{Fault::LoneLf, 1}, {Fault::EmptyLine, 2, kWarning}, {Fault::LoneCr, 2}}},
    {"BreakAfterLastLine", kMark + "a\r\nb\r\n", {{Fault::BreakAfterLastLine, 2}}},
    {"EmptyLastLine", kMark + "a\r\nb\r\n\r\n", {{Fault::EmptyLine, 3, kWarning}, {Fault::BreakAfterLastLine, 3}}},
    {"LoneLfAfterLastLine", kMark + "a\n", {{Fault::LoneLf, 1}, {Fault::BreakAfterLastLine, 1}}},
    {"MalformedUtf8", kMark + "a\r\nb\xC0\xAF\r\nc", {{Fault::BadUtf8, 2}}},
    {"CutUtf8AtEnd", kMark + "a\r\n\xD8", {{Fault::BadUtf8, 2}}},
    {"Nul", kMark + "a\r\nb\r\nc" + std::string(1, '\0') + "d", {{Fault::Nul, 3}}},
    {"EmptyLine", kMark + "a\r\n\r\nb", {{Fault::EmptyLine, 2, kWarning}}},
    {"LongLine", kMark + "a\r\n" + k255 + "b", {{Fault::LongLine, 2, kWarning}}},
    {"LongestAllowed", kMark + "a\r\n" + k255, {}},
    {"CharactersNotCodeUnitsCount", kMark + [] {
       // 255 characters, each of four UTF-8 bytes and two UTF-16 code units (510 units in all). No
       // LongLine warning, because the limit counts characters.
       std::string s;
       for (int i = 0; i < 255; ++i) s += "\xF0\x9F\x98\x80";  // each one character, two code units
       return s;
     }(), {}},
    {"MarkAlone", kMark, {{Fault::EmptyList, 0, kWarning}}},
};

INSTANTIATE_TEST_SUITE_P(Table, ListCheck, testing::ValuesIn(kBrokenLists),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ListCheck, SaysWhatIsWrongInPlainWords) {
  std::string bytes = kMark;
  for (int i = 1; i <= 16; ++i) bytes += "a\r\n";
  bytes += "b\nc";
  FindingLog log;
  CheckWordList("KFF.txt", Bytes(bytes), log);
  ASSERT_EQ(log.Kept().size(), 1u);
  EXPECT_EQ(FormatFinding(log.Kept()[0]),
            "KFF.txt line 17: error: the line ends with a lone line feed (LF); lines must be separated by CR LF");
}

TEST(ListCheck, ReportsTheByteOfMalformedUtf8) {
  FindingLog log;
  CheckWordList("FKF.txt", Bytes(kMark + "a\r\n\xD8\xA7\xFF"), log);
  ASSERT_EQ(log.Kept().size(), 1u);
  EXPECT_NE(log.Kept()[0].message.find("byte 3 of the line (0xFF)"), std::string::npos) << log.Kept()[0].message;
}

TEST(ListCheck, PlacesANulByCharactersNotBytes) {
  FindingLog log;
  // Two letters of two bytes each and one character of four, then the NUL.
  CheckWordList("KFK.txt", Bytes(kMark + "a\r\n\xD8\xA7\xD8\xA8\xF0\x9F\x98\x80" + std::string(1, '\0') + "b"), log);
  ASSERT_EQ(log.Kept().size(), 1u);
  EXPECT_NE(log.Kept()[0].message.find("character 4 is a NUL"), std::string::npos) << log.Kept()[0].message;
}

// A list saved with LF breaks has a finding on every line: the first ones are kept,
// the rest counted, and the summary names the kind.
TEST(ListCheck, ManyFindingsOfOneKindAreCountedAndSummarised) {
  std::string bytes = kMark;
  // 10000 lines ending in a lone LF, plus the final b, make the 10001 lines CheckWordList returns
  // and 10000 errors.
  for (int i = 0; i < 10000; ++i) bytes += "a\n";
  bytes += "b";
  FindingLog log;
  EXPECT_EQ(CheckWordList("KFK.txt", Bytes(bytes), log), 10001u);
  EXPECT_EQ(log.Errors(), 10000u);
  // Only kKeptPerKind findings are kept, and the last kept one sits on line kKeptPerKind, so the
  // kept ones are the first in line order. The printed 9980 equals 10000 minus kKeptPerKind, so
  // this test expects that constant to be 20.
  EXPECT_EQ(log.Kept().size(), FindingLog::kKeptPerKind);
  EXPECT_EQ(log.Kept().back().line, FindingLog::kKeptPerKind);

  char* text = nullptr;
  std::size_t size = 0;
  // open_memstream gives a FILE that writes into a growing malloc'd buffer. text and size are
  // valid after fclose, and the buffer is released with free.
  std::FILE* out = open_memstream(&text, &size);
  log.Print(out);
  std::fclose(out);
  std::string printed(text, size);
  std::free(text);
  EXPECT_NE(printed.find("KFK.txt: 9980 more lone line feeds (LF) not shown\n"), std::string::npos) << printed;
}

// --- The set of four ---

using FileSet = std::array<std::optional<std::string>, kListCount>;

// Writes the lists with WriteWordLists and puts each file into an optional slot, so a test can
// reset one slot to stand for a list that cannot be read.
FileSet Written(const WordListLines& lists) {
  FileSet set;
  WordListFiles files = WriteWordLists(lists);
  std::copy(files.begin(), files.end(), set.begin());
  return set;
}

TEST(SetCheck, CleanSetPassesAndLoadsAsChecked) {
  // The middle meaning list holds an empty line and a meaning of over 300 characters. Both give
  // warnings, not errors. The ZWNJ and the comma in the last list check that they pass through
  // writing and reading unchanged.
  WordListLines lists = {{
      {u"ئا", u"ئائەمە", u"ب"},
      {u"آری، بله", u"", u"همین، این یکی" + std::u16string(300, u'\u0627')},
      {u"آب", u"آب آشام"},
      {u"ئاو", u"ئاوخۆر,ده\u200Cریا"},
  }};
  FileSet set = Written(lists);
  SetCheck check = CheckWordLists(set);
  EXPECT_FALSE(check.findings.HasErrors());
  EXPECT_EQ(check.findings.Kept().size(), 2u);  // the empty and the long meaning

  for (std::size_t i = 0; i < kListCount; ++i) {
    // The written bytes, read back by the program's reader, must give exactly the checked lines,
    // and lineCounts must match each list's length.
    EXPECT_EQ(Read(*set[i]), lists[i]) << kListFileNames[i];
    EXPECT_EQ(check.lineCounts[i], lists[i].size());
  }
}

TEST(SetCheck, EveryHeadwordNeedsAMeaningOnTheSameLine) {
  WordListLines lists = {{{u"a", u"b", u"c"}, {u"1", u"2"}, {u"x"}, {u"1", u"2", u"3", u"4"}}};
  SetCheck check = CheckWordLists(Written(lists));
  const auto& found = check.findings.Kept();
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].file, "KFK.txt");
  EXPECT_EQ(found[0].line, 3u);
  EXPECT_EQ(found[0].fault, Fault::NoPartner);
  EXPECT_EQ(found[1].file, "FKK.txt");
  EXPECT_EQ(found[1].line, 2u);
  EXPECT_EQ(FormatFinding(found[1]),
            "FKK.txt line 2: error: this meaning has no headword: FKF.txt has only 1 line; line i of FKK.txt is "
            "the meaning of line i of FKF.txt");
}

TEST(SetCheck, MissingListIsAnErrorAndItsPartnerIsNotCompared) {
  FileSet set = Written({{{u"a"}, {u"1"}, {u"x"}, {u"1"}}});
  // Resetting the slot makes FKK.txt absent. The only finding is the missing-list error, and no
  // line count is recorded for it.
  set[kFkk].reset();
  SetCheck check = CheckWordLists(set);
  ASSERT_EQ(check.findings.Kept().size(), 1u);
  EXPECT_EQ(FormatFinding(check.findings.Kept()[0]), "FKK.txt: error: the list is missing or cannot be read");
  EXPECT_FALSE(check.lineCounts[kFkk]);
}

}  // namespace
