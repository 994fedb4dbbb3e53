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

}  // namespace

Encoding DetectEncoding(std::span<const std::byte> data, std::size_t* markLength) {
  if (StartsWith(data, {0xEF, 0xBB, 0xBF})) return *markLength = 3, Encoding::Utf8;
  if (StartsWith(data, {0xFF, 0xFE})) return *markLength = 2, Encoding::Utf16Le;
  if (StartsWith(data, {0xFE, 0xFF})) return *markLength = 2, Encoding::Utf16Be;
  return *markLength = 0, Encoding::EightBit;
}

bool DecodeUtf8Strict(std::span<const std::byte> bytes, std::u16string& out, std::size_t* errorOffset) {
  // Never more code units than bytes.
  out.resize(bytes.size());
  char16_t* o = out.data();
  const auto* p = reinterpret_cast<const std::uint8_t*>(bytes.data());
  const std::uint8_t* const end = p + bytes.size();
  const std::uint8_t* const begin = p;
  auto fail = [&](const std::uint8_t* where) {
    if (errorOffset) *errorOffset = static_cast<std::size_t>(where - begin);
    return false;
  };
  auto cont = [](std::uint8_t c) { return (c & 0xC0) == 0x80; };

  while (p < end) {
    std::uint8_t c = *p;
    if (c < 0x80) {
      *o++ = c;
      ++p;
    } else if (c >= 0xC2 && c <= 0xDF) {
      if (end - p < 2 || !cont(p[1])) return fail(p);
      *o++ = static_cast<char16_t>(((c & 0x1F) << 6) | (p[1] & 0x3F));
      p += 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
      // Second byte ranges exclude overlong forms (E0) and surrogates (ED).
      std::uint8_t lo = c == 0xE0 ? 0xA0 : 0x80, hi = c == 0xED ? 0x9F : 0xBF;
      if (end - p < 3 || p[1] < lo || p[1] > hi || !cont(p[2])) return fail(p);
      *o++ = static_cast<char16_t>(((c & 0x0F) << 12) | ((p[1] & 0x3F) << 6) | (p[2] & 0x3F));
      p += 3;
    } else if (c >= 0xF0 && c <= 0xF4) {
      // Second byte ranges exclude overlong forms (F0) and values above U+10FFFF (F4).
      std::uint8_t lo = c == 0xF0 ? 0x90 : 0x80, hi = c == 0xF4 ? 0x8F : 0xBF;
      if (end - p < 4 || p[1] < lo || p[1] > hi || !cont(p[2]) || !cont(p[3])) return fail(p);
      std::uint32_t v = ((c & 0x07) << 18) | ((p[1] & 0x3F) << 12) | ((p[2] & 0x3F) << 6) | (p[3] & 0x3F);
      v -= 0x10000;
      *o++ = static_cast<char16_t>(0xD800 + (v >> 10));
      *o++ = static_cast<char16_t>(0xDC00 + (v & 0x3FF));
      p += 4;
    } else {
      return fail(p);  // a stray continuation byte, C0/C1, or F5..FF
    }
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
  Encoding encoding = DetectEncoding(data, &mark);
  auto body = data.subspan(mark);
  std::u16string text;
  switch (encoding) {
    case Encoding::Utf8:
      if (!DecodeUtf8Strict(body, text)) return LineStore();
      break;
    case Encoding::Utf16Le:
      text = DecodeUtf16(body, false);
      break;
    case Encoding::Utf16Be:
      text = DecodeUtf16(body, true);
      break;
    case Encoding::EightBit:
      text = decodeEightBit(std::string_view(reinterpret_cast<const char*>(body.data()), body.size()));
      break;
  }
  return CutLines(std::move(text));
}

}  // namespace dictionary
