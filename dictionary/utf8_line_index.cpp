#include "dictionary/utf8_line_index.h"

#include "dictionary/word_list_reader.h"

namespace dictionary {
namespace {

bool Continuation(std::uint8_t c) { return (c & 0xC0) == 0x80; }

// Length of a well-formed multi-byte sequence at p, or 0.
int SequenceLength(const std::uint8_t* p, const std::uint8_t* end) {
  const std::uint8_t c = *p;
  if (c >= 0xC2 && c <= 0xDF) return end - p >= 2 && Continuation(p[1]) ? 2 : 0;
  if (c >= 0xE0 && c <= 0xEF) {
    std::uint8_t lo = c == 0xE0 ? 0xA0 : 0x80, hi = c == 0xED ? 0x9F : 0xBF;
    return end - p >= 3 && p[1] >= lo && p[1] <= hi && Continuation(p[2]) ? 3 : 0;
  }
  if (c >= 0xF0 && c <= 0xF4) {
    std::uint8_t lo = c == 0xF0 ? 0x90 : 0x80, hi = c == 0xF4 ? 0x8F : 0xBF;
    return end - p >= 4 && p[1] >= lo && p[1] <= hi && Continuation(p[2]) && Continuation(p[3]) ? 4 : 0;
  }
  return 0;
}

}  // namespace

void Utf8LineIndex::Clear() {
  bytes_ = {};
  starts_.clear();
  ends_.clear();
}

bool Utf8LineIndex::Index(std::span<const std::byte> data) {
  Clear();
  std::size_t mark = 0;
  if (DetectEncoding(data, &mark) != Encoding::Utf8) return false;
  const auto* const begin = reinterpret_cast<const std::uint8_t*>(data.data());
  const std::uint8_t* const end = begin + data.size();
  const std::uint8_t* p = begin + mark;
  auto at = [&](const std::uint8_t* q) { return static_cast<std::uint32_t>(q - begin); };

  std::uint32_t lineStart = at(p);
  bool lineOpen = false;
  bool ended = false;  // after a U+0000 the bytes are only checked
  while (p < end) {
    const std::uint8_t c = *p;
    if (c >= 0x80) {
      const int length = SequenceLength(p, end);
      if (!length) {
        Clear();
        return true;  // ill-formed: no lines
      }
      p += length;
      lineOpen = true;
      continue;
    }
    ++p;
    if (ended) continue;
    if (c == '\r' || c == '\n') {
      starts_.push_back(lineStart);
      ends_.push_back(at(p - 1));
      if (c == '\r' && p < end && *p == '\n') ++p;
      lineStart = at(p);
      lineOpen = false;
    } else if (c == 0) {
      if (lineOpen) {
        starts_.push_back(lineStart);
        ends_.push_back(at(p - 1));
      }
      lineOpen = false;
      ended = true;
    } else {
      lineOpen = true;
    }
  }
  if (lineOpen && !ended) {
    starts_.push_back(lineStart);
    ends_.push_back(at(end));
  }
  bytes_ = data;
  return true;
}

std::u16string Utf8LineIndex::Line(std::size_t i) const {
  std::u16string out;
  DecodeUtf8Strict(bytes_.subspan(starts_[i], ends_[i] - starts_[i]), out);
  return out;
}

}  // namespace dictionary
