// The vectorised reading agrees with the scalar one, above all where a 16-byte block
// ends: each case puts its bytes at every place around the first two block edges, in a
// text of Arabic letters, spaces and line breaks, as the lists have.

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>

#include "dictionary/reading_path.h"
#include "dictionary/utf8_line_index.h"
#include "reading_paths_agree.h"

namespace {

using dictionary::ReadingPath;

const std::string kMark = "\xEF\xBB\xBF";
// Two Arabic letters and a space: five bytes, so the blocks cut it at every place.
const std::string kWords = "\xD8\xA6\xD8\xA7 \xD9\x87\xDB\x95\xD8\xB1\r\n\xDA\xA9 abc \xDB\x8E";

struct EdgeCase {
  const char* name;
  std::string bytes;
};

void PrintTo(const EdgeCase& c, std::ostream* out) { *out << c.name; }

const EdgeCase kEdgeCases[] = {
    {"TwoByteSequence", "\xD8\xA6"},
    {"CrLf", "\r\n"},
    {"CrAlone", "\rx"},
    {"LfAlone", "\nx"},
    {"LfCr", "\n\r"},
    {"CrBeforeArabic", "\r\xD8\xA6"},
    {"EmptyLines", "\r\n\r\n\r\n"},
    {"ThreeByteZwnj", "\xE2\x80\x8C"},
    {"FourByteSequence", "\xF0\x9F\x98\x80"},
    {"Nul", std::string("\0", 1)},
    {"NulThenIllFormed", std::string("\0\xD8", 2)},
    {"StrayContinuation", "\x80"},
    {"LeadWithoutContinuation", "\xD8 "},
    {"LeadBeforeBreak", "\xD8\r\n"},
    {"TwoLeadsInARow", "\xD8\xD8\xA6"},
    {"OverlongC0", "\xC0\xAF"},
    {"OverlongC1", "\xC1\xBF"},
    {"OverlongThreeBytes", "\xE0\x80\xAF"},
    {"EncodedSurrogate", "\xED\xA0\x80"},
    {"AboveMaxCodePoint", "\xF4\x90\x80\x80"},
    {"InvalidLeadFF", "\xFF"},
    {"ControlCharacter", "\x01"},
};

class AtBlockEdges : public testing::TestWithParam<EdgeCase> {};

TEST_P(AtBlockEdges, EveryPathGivesTheScalarLines) {
  std::string filler;
  while (filler.size() < 64) filler += kWords;
  for (std::size_t at = 10; at <= 36; ++at) {
    for (const std::size_t tail : {std::size_t{0}, std::size_t{1}, std::size_t{40}}) {
      const std::string bytes = kMark + filler.substr(0, at) + GetParam().bytes + filler.substr(0, tail);
      EXPECT_EQ(reading_paths::Disagreement(std::as_bytes(std::span(bytes.data(), bytes.size()))), "")
          << "at byte " << at << ", " << tail << " bytes after";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Bytes, AtBlockEdges, testing::ValuesIn(kEdgeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The result itself, for a few of the cases above: the scalar path is the reference,
// but it is checked too.
TEST(AtBlockEdges, KnownLines) {
  const std::string sixteen = "abcdefghijklmno";  // 15 bytes: what follows stands at the edge
  struct Known {
    std::string bytes;
    reading_paths::Lines lines;
  } cases[] = {
      {sixteen + "\xD8\xA6" + sixteen + sixteen, {u"abcdefghijklmno\u0626abcdefghijklmnoabcdefghijklmno"}},
      {sixteen + "\r\n" + sixteen + sixteen, {u"abcdefghijklmno", u"abcdefghijklmnoabcdefghijklmno"}},
      {sixteen + "\r\r\n" + sixteen + sixteen, {u"abcdefghijklmno", u"", u"abcdefghijklmnoabcdefghijklmno"}},
      {sixteen + sixteen + std::string("x\0", 2) + sixteen, {u"abcdefghijklmnoabcdefghijklmnox"}},
      {sixteen + sixteen + sixteen + "\x80", {}},
  };
  for (const auto& c : cases)
    for (const ReadingPath path : {ReadingPath::Vector, ReadingPath::Sse2Only, ReadingPath::Scalar}) {
      const std::string bytes = kMark + c.bytes;
      EXPECT_EQ(reading_paths::Decoded(std::as_bytes(std::span(bytes.data(), bytes.size())), path), c.lines);
    }
}

// A long text of every kind of byte the blocks take, checked as a whole.
TEST(AtBlockEdges, LongMixedText) {
  std::string bytes = kMark;
  for (int i = 0; i < 300; ++i) bytes += kWords.substr(0, static_cast<std::size_t>(i % 29));
  EXPECT_EQ(reading_paths::Disagreement(std::as_bytes(std::span(bytes.data(), bytes.size()))), "");
}

// Positions are 32-bit: a text of 4 GiB or more is refused, not wrapped. (Only a 64-bit
// build can be handed one; the bytes past the mark are never touched.)
TEST(ReadingLimits, TextOf4GiBIsRefused) {
  if constexpr (sizeof(std::size_t) > 4) {
    const std::string mark = kMark;
    const auto huge = std::span(reinterpret_cast<const std::byte*>(mark.data()), (std::size_t{1} << 32) + 3);
    for (const ReadingPath path : {ReadingPath::Vector, ReadingPath::Sse2Only, ReadingPath::Scalar}) {
      EXPECT_THROW(dictionary::ReadWordList(huge, wordlist::DecodeWindows1256, path), std::length_error);
      dictionary::Utf8LineIndex index;
      EXPECT_THROW(index.Build(huge.subspan(3), path), std::length_error);
    }
  } else {
    GTEST_SKIP() << "a 32-bit build cannot hold such a text";
  }
}

TEST(ReadingPath, VectorisedWhereThereIsSse2) {
#if defined(__x86_64__)
  EXPECT_EQ(dictionary::FastestReadingPath(), ReadingPath::Vector);
#elif !defined(__i386__)
  EXPECT_EQ(dictionary::FastestReadingPath(), ReadingPath::Scalar);
#endif
}

}  // namespace
