#include "dictionary/utf8_line_index.h"

#include <stdexcept>

#include "dictionary/utf8_blocks_sse2.h"
#include "dictionary/utf8_sequence.h"
#include "dictionary/word_list_reader.h"

namespace dictionary {
namespace {

enum class ScalarStop { Limit, TextEnded, IllFormed };

// The reference for the vectorised blocks: checks from `p` (a sequence boundary) until
// `limit` is reached or passed, recording the offset after each break. At a U+0000 the
// rest is only checked, and `textEnd` is where the text ends.
ScalarStop IndexScalar(const std::uint8_t*& p, const std::uint8_t* limit, const std::uint8_t* end,
                       const std::uint8_t* begin, OffsetWriter& lineStarts, std::uint32_t& textEnd) {
  while (p < limit) {
    const std::uint8_t c = *p;
    if (c >= 0x80) {
      std::uint32_t value = 0;
      const int length = DecodeSequence(p, end, value);
      if (!length) return ScalarStop::IllFormed;
      p += length;
    } else if (c == '\r' || c == '\n') {
      ++p;
      if (c == '\r' && p < end && *p == '\n') ++p;
      lineStarts.Push(static_cast<std::uint32_t>(p - begin));
    } else if (c == 0) {
      textEnd = static_cast<std::uint32_t>(p - begin);
      return IsWellFormedUtf8(p + 1, end) ? ScalarStop::TextEnded : ScalarStop::IllFormed;
    } else {
      ++p;
    }
  }
  return ScalarStop::Limit;
}

}  // namespace

void Utf8LineIndex::Clear() {
  text_ = {};
  starts_ = OffsetBuffer(1, 0);
}

bool Utf8LineIndex::Build(std::span<const std::byte> text, ReadingPath path) {
  if (text.size() > UINT32_MAX) throw std::length_error("word list too large");
  Clear();
  OffsetWriter writer(starts_, text.size() / 32 + 16);  // a meaning line is rarely shorter
  writer.Push(0);
  const auto* const begin = reinterpret_cast<const std::uint8_t*>(text.data());
  const std::uint8_t* const end = begin + text.size();
  const std::uint8_t* p = begin;
  auto textEnd = static_cast<std::uint32_t>(text.size());
  for (;;) {
    const std::uint8_t* limit = end;
    if (path != ReadingPath::Scalar) {
      p = sse2::IndexBlocks(p, end, begin, writer);
      if (end - p > 16) limit = p + 16;
    }
    const ScalarStop stop = IndexScalar(p, limit, end, begin, writer, textEnd);
    if (stop == ScalarStop::IllFormed) {
      Clear();
      return false;
    }
    if (stop == ScalarStop::TextEnded || p >= end) break;
  }
  // A break that ends the text starts no further line (and an empty text has none).
  if (writer.Last() == textEnd) writer.Pop();
  writer.Push(textEnd);
  writer.Finish();
  if (starts_.capacity() > starts_.size() + starts_.size() / 4) starts_.shrink_to_fit();
  text_ = text;
  return true;
}

std::u16string Utf8LineIndex::Line(std::size_t i) const {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text_.data());
  std::uint32_t begin = starts_[i], end = starts_[i + 1];
  // A line holds no CR or LF, so what ends its range is its break (CR LF, CR or LF).
  if (end > begin && bytes[end - 1] == '\n') --end;
  if (end > begin && bytes[end - 1] == '\r') --end;
  std::u16string line;
  DecodeUtf8Strict(text_.subspan(begin, end - begin), line);
  return line;
}

}  // namespace dictionary
