#include "dictionary/word_list_reader.h"

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "dictionary/utf8_blocks_sse2.h"
#include "dictionary/utf8_sequence.h"

namespace dictionary {
namespace {

std::uint8_t At(std::span<const std::byte> d, std::size_t i) { return static_cast<std::uint8_t>(d[i]); }

bool StartsWith(std::span<const std::byte> d, std::initializer_list<std::uint8_t> mark) {
  if (d.size() < mark.size()) return false;
  std::size_t i = 0;
  for (std::uint8_t b : mark)
    if (At(d, i++) != b) return false;
  return true;
}

std::u16string DecodeUtf16(std::span<const std::byte> bytes, bool bigEndian) {
  // An odd last byte cannot form a code unit; it is dropped.
  std::u16string out(bytes.size() / 2, u'\0');
  for (std::size_t i = 0; i < out.size(); ++i) {
    std::uint8_t a = At(bytes, 2 * i), b = At(bytes, 2 * i + 1);
    out[i] = static_cast<char16_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
  }
  return out;
}

enum class ScalarStop { Limit, TextEnded, IllFormed };

// The reference: strict UTF-8 decoding and line cutting in one pass, from `p` (a
// sequence boundary) until `limit` is reached or passed (at a sequence boundary), the
// text ends at a U+0000, or a sequence is ill-formed. The breaks are not copied, so
// the lines come out side by side; at each break the next line's start is recorded.
ScalarStop DecodeScalar(const std::uint8_t*& p, const std::uint8_t* limit, const std::uint8_t* end, char16_t*& out,
                        const char16_t* outBegin, OffsetWriter& lineStarts) {
  char16_t* o = out;
  ScalarStop stop = ScalarStop::Limit;
  while (p < limit) {
    const std::uint8_t c = *p;
    // Two-byte sequences first: they carry the Arabic script.
    if (c >= 0xC2 && c <= 0xDF && end - p >= 2 && (p[1] & 0xC0) == 0x80) {
      *o++ = static_cast<char16_t>(((c & 0x1F) << 6) | (p[1] & 0x3F));
      p += 2;
    } else if (c > u'\r' && c < 0x80) {
      *o++ = c;
      ++p;
    } else if (c >= 0x80) {
      std::uint32_t value = 0;
      const int length = DecodeSequence(p, end, value);
      if (!length) {
        stop = ScalarStop::IllFormed;
        break;
      }
      o = WriteUtf16(value, o);
      p += length;
    } else if (c == u'\r' || c == u'\n') {
      lineStarts.Push(static_cast<std::uint32_t>(o - outBegin));
      ++p;
      if (c == u'\r' && p < end && *p == u'\n') ++p;
    } else if (c == 0) {
      stop = IsWellFormedUtf8(p + 1, end) ? ScalarStop::TextEnded : ScalarStop::IllFormed;
      break;
    } else {
      *o++ = c;
      ++p;
    }
  }
  out = o;
  return stop;
}

// Decodes a UTF-8 text and cuts it into lines; false when it is ill-formed. On the
// vectorised path the blocks go 16 bytes at a time and the scalar code takes each
// block they cannot (and the last few bytes).
bool ReadUtf8Lines(std::span<const std::byte> bytes, LineStore& store, ReadingPath path) {
  // Positions are counted in 32 bits, in the store as here.
  if (bytes.size() > UINT32_MAX) throw std::length_error("word list too large");
  const auto* p = reinterpret_cast<const std::uint8_t*>(bytes.data());
  const std::uint8_t* const end = p + bytes.size();
  // Only what is written is touched. The vectorised blocks count first, so that a list
  // of two-byte letters gets a buffer of its size rather than twice that (fresh memory
  // costs more than the count), and may write 32 units past what they keep.
  const bool vector = path != ReadingPath::Scalar;
  TextBuffer text(vector ? sse2::Utf16UnitsAtMost(p, end) + 32 : bytes.size());
  OffsetBuffer starts;
  OffsetWriter writer(starts, bytes.size() / 12 + 2);  // a headword line is rarely shorter
  writer.Push(0);
  char16_t* const outBegin = text.data();
  char16_t* o = outBegin;
  for (;;) {
    const std::uint8_t* limit = end;
    if (vector) {
      p = sse2::DecodeBlocks(p, end, o, outBegin, writer, path == ReadingPath::Vector);
      if (end - p > 16) limit = p + 16;
    }
    const ScalarStop stop = DecodeScalar(p, limit, end, o, outBegin, writer);
    if (stop == ScalarStop::IllFormed) return false;
    if (stop == ScalarStop::TextEnded || p >= end) break;
  }
  const auto written = static_cast<std::uint32_t>(o - outBegin);
  if (written != writer.Last()) writer.Push(written);
  writer.Finish();
  store.AdoptPacked(std::move(text), std::move(starts));
  return true;
}

}  // namespace

Encoding DetectEncoding(std::span<const std::byte> data, std::size_t* markLength) {
  if (StartsWith(data, {0xEF, 0xBB, 0xBF})) return *markLength = 3, Encoding::Utf8;
  if (StartsWith(data, {0xFF, 0xFE})) return *markLength = 2, Encoding::Utf16Le;
  if (StartsWith(data, {0xFE, 0xFF})) return *markLength = 2, Encoding::Utf16Be;
  return *markLength = 0, Encoding::EightBit;
}

bool DecodeUtf8Strict(std::span<const std::byte> bytes, std::u16string& out, std::size_t* errorOffset) {
  out.resize(bytes.size());  // never more code units than bytes
  char16_t* o = out.data();
  const auto* p = reinterpret_cast<const std::uint8_t*>(bytes.data());
  const std::uint8_t* const begin = p;
  const std::uint8_t* const end = p + bytes.size();
  while (p < end) {
    if (*p < 0x80) {
      *o++ = *p++;
      continue;
    }
    std::uint32_t value = 0;
    const int length = DecodeSequence(p, end, value);
    if (!length) {
      if (errorOffset) *errorOffset = static_cast<std::size_t>(p - begin);
      return false;
    }
    o = WriteUtf16(value, o);
    p += length;
  }
  out.resize(static_cast<std::size_t>(o - out.data()));
  return true;
}

LineStore CutLines(std::u16string text) {
  std::size_t length = text.find(u'\0');
  if (length == std::u16string::npos) length = text.size();

  std::vector<LineStore::Range> lines;
  std::size_t pos = 0;
  while (pos < length) {
    std::size_t stop = pos;
    while (stop < length && text[stop] != u'\r' && text[stop] != u'\n') ++stop;
    lines.push_back({static_cast<std::uint32_t>(pos), static_cast<std::uint32_t>(stop)});
    if (stop == length) break;
    pos = stop + 1;
    if (text[stop] == u'\r' && pos < length && text[pos] == u'\n') ++pos;
  }
  LineStore store;
  store.Adopt(std::move(text), lines);
  return store;
}

LineStore ReadWordList(std::span<const std::byte> data, const EightBitDecoder& decodeEightBit, ReadingPath path) {
  std::size_t mark = 0;
  const Encoding encoding = DetectEncoding(data, &mark);
  const auto body = data.subspan(mark);
  switch (encoding) {
    case Encoding::Utf8: {
      LineStore store;
      if (!ReadUtf8Lines(body, store, path)) return LineStore();
      return store;
    }
    case Encoding::Utf16Le:
      return CutLines(DecodeUtf16(body, false));
    case Encoding::Utf16Be:
      return CutLines(DecodeUtf16(body, true));
    case Encoding::EightBit:
      break;
  }
  return CutLines(decodeEightBit(std::string_view(reinterpret_cast<const char*>(body.data()), body.size())));
}

}  // namespace dictionary
