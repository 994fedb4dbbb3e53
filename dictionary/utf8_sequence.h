#pragma once
// Strict decoding of one UTF-8 sequence, and UTF-16 output of a code point: the
// scalar steps every UTF-8 path of the reader shares.

#include <cstdint>

namespace dictionary {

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

// Writes a code point as one or two UTF-16 units; answers where the next one goes.
inline char16_t* WriteUtf16(std::uint32_t value, char16_t* out) {
  if (value < 0x10000) {
    *out++ = static_cast<char16_t>(value);
  } else {
    value -= 0x10000;
    *out++ = static_cast<char16_t>(0xD800 + (value >> 10));
    *out++ = static_cast<char16_t>(0xDC00 + (value & 0x3FF));
  }
  return out;
}

// Checks bytes without decoding them (used for what follows a U+0000: it ends the
// text, not the check).
inline bool IsWellFormedUtf8(const std::uint8_t* p, const std::uint8_t* end) {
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

}  // namespace dictionary
