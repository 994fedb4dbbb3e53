#include "dictionary/word_list_reader.h"

#include <cstdint>
#include <vector>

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

// Decodes one multi-byte UTF-8 sequence strictly (lead byte 0x80 or above): answers
// its length and code point, or 0 when it is ill-formed (a stray continuation byte,
// cut short, overlong, a surrogate, above U+10FFFF).
inline int DecodeSequence(const std::uint8_t* p, const std::uint8_t* end, std::uint32_t& value) {
  auto cont = [](std::uint8_t c) { return (c & 0xC0) == 0x80; };
  const std::uint8_t c = *p;
  if (c >= 0xC2 && c <= 0xDF) {
    if (end - p < 2 || !cont(p[1])) return 0;
    value = ((c & 0x1F) << 6) | (p[1] & 0x3F);
    return 2;
  }
  if (c >= 0xE0 && c <= 0xEF) {
    // Second-byte ranges rule out overlong forms (E0) and surrogates (ED).
    std::uint8_t lo = c == 0xE0 ? 0xA0 : 0x80, hi = c == 0xED ? 0x9F : 0xBF;
    if (end - p < 3 || p[1] < lo || p[1] > hi || !cont(p[2])) return 0;
    value = ((c & 0x0F) << 12) | ((p[1] & 0x3F) << 6) | (p[2] & 0x3F);
    return 3;
  }
  if (c >= 0xF0 && c <= 0xF4) {
    // Second-byte ranges rule out overlong forms (F0) and values above U+10FFFF (F4).
    std::uint8_t lo = c == 0xF0 ? 0x90 : 0x80, hi = c == 0xF4 ? 0x8F : 0xBF;
    if (end - p < 4 || p[1] < lo || p[1] > hi || !cont(p[2]) || !cont(p[3])) return 0;
    value = ((c & 0x07) << 18) | ((p[1] & 0x3F) << 12) | ((p[2] & 0x3F) << 6) | (p[3] & 0x3F);
    return 4;
  }
  return 0;
}

// Hands a code point on as one or two UTF-16 units.
template <class Emit>
inline void EmitUtf16(std::uint32_t value, Emit&& emit) {
  if (value < 0x10000) {
    emit(static_cast<char16_t>(value));
  } else {
    value -= 0x10000;
    emit(static_cast<char16_t>(0xD800 + (value >> 10)));
    emit(static_cast<char16_t>(0xDC00 + (value & 0x3FF)));
  }
}

// Validates the rest of a text after its U+0000: it ends the text, not the check.
bool RestIsWellFormed(const std::uint8_t* p, const std::uint8_t* end) {
  std::uint32_t value = 0;
  while (p < end) {
    if (*p < 0x80) {
      ++p;
      continue;
    }
    const int length = DecodeSequence(p, end, value);
    if (!length) return false;
    p += length;
  }
  return true;
}

// Strict UTF-8 decoding and line cutting in one pass: the breaks are not copied, so
// the lines come out side by side. A line is open when characters were written since
// the last break.
bool ReadUtf8Lines(std::span<const std::byte> bytes, LineStore& store) {
  TextBuffer text(bytes.size());  // never more code units than bytes; only what is written is touched
  std::vector<std::uint32_t> starts;
  starts.reserve(bytes.size() / 16 + 2);
  starts.push_back(0);
  char16_t* const out = text.data();
  std::uint32_t o = 0;
  auto emit = [&](char16_t c) { out[o++] = c; };

  const auto* p = reinterpret_cast<const std::uint8_t*>(bytes.data());
  const std::uint8_t* const end = p + bytes.size();
  while (p < end) {
    const std::uint8_t c = *p;
    // Two-byte sequences first: they carry the Arabic script.
    if (c >= 0xC2 && c <= 0xDF && end - p >= 2 && (p[1] & 0xC0) == 0x80) {
      out[o++] = static_cast<char16_t>(((c & 0x1F) << 6) | (p[1] & 0x3F));
      p += 2;
    } else if (c > u'\r' && c < 0x80) {
      out[o++] = c;
      ++p;
    } else if (c >= 0x80) {
      std::uint32_t value = 0;
      const int length = DecodeSequence(p, end, value);
      if (!length) return false;
      EmitUtf16(value, emit);
      p += length;
    } else if (c == u'\r' || c == u'\n') {
      starts.push_back(o);
      ++p;
      if (c == u'\r' && p < end && *p == u'\n') ++p;
    } else if (c == 0) {
      if (!RestIsWellFormed(p + 1, end)) return false;
      break;
    } else {
      out[o++] = c;
      ++p;
    }
  }
  if (o != starts.back()) starts.push_back(o);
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
  auto emit = [&](char16_t c) { *o++ = c; };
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
    EmitUtf16(value, emit);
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

LineStore ReadWordList(std::span<const std::byte> data, const EightBitDecoder& decodeEightBit) {
  std::size_t mark = 0;
  const Encoding encoding = DetectEncoding(data, &mark);
  const auto body = data.subspan(mark);
  switch (encoding) {
    case Encoding::Utf8: {
      LineStore store;
      if (!ReadUtf8Lines(body, store)) return LineStore();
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
