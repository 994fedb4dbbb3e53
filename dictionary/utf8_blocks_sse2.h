#pragma once
// The vectorised part of UTF-8 reading: with SSE2, 32 bytes a turn as two blocks of 16,
// for blocks that hold only ASCII and two-byte sequences (nearly all of an
// Arabic-script list) and no U+0000. Each function starts at a sequence boundary and
// stops, at a sequence boundary, before the first turn it cannot take whole (a three-
// or four-byte sequence, anything ill-formed, a U+0000) or when fewer than 32 bytes are
// left (33 for the decoding, which looks one byte ahead); the scalar code goes on from
// there. A turn's last byte is left to the scalar code when the turn after it is not
// taken and that byte is a break or begins a sequence, so the scalar code sees whole
// sequences and whole breaks.
//
// Only for x86 processors with SSE2: the caller asks FastestReadingPath() first.

#include <cstddef>
#include <cstdint>

#include "dictionary/line_store.h"

namespace dictionary::sse2 {

#if defined(__i386__) || defined(__x86_64__)

// Decodes to UTF-16 and cuts lines as the scalar reader does: the breaks are not
// written, and where a line begins its position in the output is appended to
// `lineStarts`. Writes up to 32 units beyond what it keeps (the buffer has room for
// Utf16UnitsAtMost + 32); answers where it stopped and moves `out` past what it kept.
// `mayShuffle`: use SSSE3's byte shuffle where the processor has it (x86_64 only).
const std::uint8_t* DecodeBlocks(const std::uint8_t* p, const std::uint8_t* end, char16_t*& out,
                                 const char16_t* outBegin, OffsetWriter& lineStarts, bool mayShuffle);

// Checks the bytes and finds where lines begin, without decoding: the byte offset
// (from `begin`) of each line begun in the blocks is appended to `lineStarts`.
const std::uint8_t* IndexBlocks(const std::uint8_t* p, const std::uint8_t* end, const std::uint8_t* begin,
                                OffsetWriter& lineStarts);

// The most UTF-16 units the decoding of these bytes can write, counted 16 bytes at a
// time: one per byte that is neither a continuation byte nor CR or LF, and one more
// per byte F0..FF (a four-byte sequence gives two units).
std::size_t Utf16UnitsAtMost(const std::uint8_t* p, const std::uint8_t* end);

#else

// No SSE2 here: the scalar code does it all.
inline const std::uint8_t* DecodeBlocks(const std::uint8_t* p, const std::uint8_t*, char16_t*&, const char16_t*,
                                        OffsetWriter&, bool) {
  return p;
}
inline const std::uint8_t* IndexBlocks(const std::uint8_t* p, const std::uint8_t*, const std::uint8_t*,
                                       OffsetWriter&) {
  return p;
}
// A bound without counting: never more units than bytes.
inline std::size_t Utf16UnitsAtMost(const std::uint8_t* p, const std::uint8_t* end) {
  return static_cast<std::size_t>(end - p);
}

#endif

}  // namespace dictionary::sse2
