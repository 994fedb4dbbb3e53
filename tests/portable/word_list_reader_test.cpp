// The reading rule, byte by byte: marks, line breaks, NUL, malformed UTF-8, UTF-16,
// and the 8-bit fallback; the same lines from the decoded list and from the meaning
// list that decodes a line when it is read.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tools/wordlist/lib/code_page_1256.h"
#include "dictionary/meaning_list.h"
#include "dictionary/word_list_reader.h"
#include "tested_reading_path.h"

namespace {

using wordlist::DecodeWindows1256;
using dictionary::LineStore;
using dictionary::ReadWordList;

// Views the string's bytes without copying them, so the string must outlive the span.
std::span<const std::byte> AsBytes(const std::string& bytes) { return std::as_bytes(std::span(bytes.data(), bytes.size())); }

// Reads through the decoded list on the path TestedReadingPath picks: the processor's fastest, or
// scalar when DAREVOZ_TEST_READING=scalar is set. Each line is copied into an owned string.
std::vector<std::u16string> Lines(const std::string& bytes) {
  LineStore store = ReadWordList(AsBytes(bytes), DecodeWindows1256, TestedReadingPath());
  std::vector<std::u16string> out;
  for (std::size_t i = 0; i < store.Count(); ++i) out.emplace_back(store[i]);
  return out;
}

// The same bytes are read as a meaning list on the same path, so both readers are checked against
// one expected list.
std::vector<std::u16string> MeaningLines(const std::string& bytes) {
  dictionary::MeaningList meanings;
  meanings.Read(AsBytes(bytes), DecodeWindows1256, TestedReadingPath());
  std::vector<std::u16string> out;
  for (std::size_t i = 0; i < meanings.Count(); ++i) out.push_back(meanings.Line(i));
  return out;
}

const std::string kMark = "\xEF\xBB\xBF";

// bytes is the whole file as read; lines is what both readers must give. It is empty both for a
// text with no lines and for one with malformed UTF-8.
struct Case {
  const char* name;
  std::string bytes;
  std::vector<std::u16string> lines;
};

// Shown by name in the test output, not as a dump of its bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class ReadingRule : public testing::TestWithParam<Case> {};

TEST_P(ReadingRule, GivesTheExpectedLines) {
  EXPECT_EQ(Lines(GetParam().bytes), GetParam().lines);
  EXPECT_EQ(MeaningLines(GetParam().bytes), GetParam().lines) << "as a meaning list";
}

// EF BB BF selects UTF-8 and is not part of the first line. FF FE and FE FF select UTF-16 in that
// byte order, and an odd last byte is dropped. Other starts, even the first two mark bytes alone,
// go through the 8-bit decoder. A final break ends a line without opening one, so "a\r\nb\r\n\r\n"
// gives a, b and one empty line. Malformed UTF-8 anywhere empties the list, even after a NUL has
// ended the text.
const Case kCases[] = {
    // Marks and empty data.
    {"NoBytes", "", {}},
    {"MarkAlone", kMark, {}},
    {"MarkIsNotPartOfFirstLine", kMark + "\xD8\xA6\xD8\xA7", {u"\u0626\u0627"}},
    {"ShortOfTheMarkIsEightBit", "\xEF\xBB", {u"\u00EF\u00BB"}},
    {"BrokenMarkIsEightBitFirstBytesIncluded", "\xEF\xBB\x41z", {u"\u00EF\u00BB" u"Az"}},
    {"Utf16LittleEndian", std::string("\xFF\xFE" "a\0\x26\x06\r\0\n\0b\0", 12), {u"a\u0626", u"b"}},
    {"Utf16BigEndian", std::string("\xFE\xFF\0a\x06\x26\0\n\0b", 10), {u"a\u0626", u"b"}},
    {"Utf16OddLastByteDropped", std::string("\xFF\xFE" "a\0b", 5), {u"a"}},
    {"Utf16MarkAlone", "\xFF\xFE", {}},
    // Line breaks.
    {"LastLineWithoutBreak", kMark + "a\r\nb", {u"a", u"b"}},
    {"TrailingCrLfStartsNoLine", kMark + "a\r\nb\r\n", {u"a", u"b"}},
    {"TwoTrailingCrLfGiveOneEmptyLine", kMark + "a\r\nb\r\n\r\n", {u"a", u"b", u""}},
    {"CrAlone", kMark + "a\rb", {u"a", u"b"}},
    {"LfAlone", kMark + "a\nb", {u"a", u"b"}},
    {"LfCrIsTwoBreaks", kMark + "a\n\rb", {u"a", u"", u"b"}},
    {"EmptyLinesCount", kMark + "\r\n\r\na", {u"", u"", u"a"}},
    {"SingleBreak", kMark + "\n", {u""}},
    // U+0000 ends the text.
    {"NulEndsTheText", kMark + std::string("ab\0c\r\nd", 7), {u"ab"}},
    {"NulAtStart", kMark + std::string("\0a", 2), {}},
    {"NulAfterBreak", kMark + std::string("a\r\n\0b", 5), {u"a"}},
    // Malformed UTF-8 empties the whole list.
    {"StrayContinuation", kMark + "a\r\n\x80", {}},
    {"CutSequence", kMark + "a\r\n\xD8", {}},
    {"CutThreeByteSequence", kMark + "\xE2\x80", {}},
    {"OverlongTwoBytes", kMark + "\xC0\xAF", {}},
    {"OverlongThreeBytes", kMark + "\xE0\x80\xAF", {}},
    {"OverlongFourBytes", kMark + "\xF0\x80\x80\xAF", {}},
    {"EncodedSurrogate", kMark + "\xED\xA0\x80", {}},
    {"AboveMaxCodePoint", kMark + "\xF4\x90\x80\x80", {}},
    {"InvalidLeadByte", kMark + "\xFF", {}},
    {"BadByteAfterNulStillEmpties", kMark + std::string("a\0\x80", 3), {}},
    {"FourByteBecomesSurrogatePair", kMark + "\xF0\x9F\x98\x80", {u"\U0001F600"}},
    {"LargestThreeByte", kMark + "\xEF\xBF\xBD", {u"\uFFFD"}},
    // No mark: the 8-bit code page (Windows-1256 in these tests).
    {"EightBitArabic", "\xC7\xE1\r\n\x98", {u"\u0627\u0644", u"\u06A9"}},
    {"EightBitNulEnds", std::string("a\0b", 3), {u"a"}},
};

INSTANTIATE_TEST_SUITE_P(Bytes, ReadingRule, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Empty strings are kept as lines and count in Count; Clear leaves the store empty.
TEST(LineStore, AppendAndIndex) {
  LineStore s;
  s.Append(u"ab");
  s.Append(u"");
  s.Append(u"c");
  ASSERT_EQ(s.Count(), 3u);
  EXPECT_EQ(s[0], u"ab");
  EXPECT_EQ(s[1], u"");
  EXPECT_EQ(s[2], u"c");
  s.Clear();
  EXPECT_TRUE(s.Empty());
}

// An ASCII byte keeps its value, and the three upper-half bytes check entries of the code page's
// table.
TEST(Windows1256, MapsBothHalves) {
  EXPECT_EQ(DecodeWindows1256("A\x81\xC1\xFF"), u"A\u067E\u0621\u06D2");
}

}  // namespace
