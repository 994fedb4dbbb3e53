#pragma once
// Turns the bytes of a word list into its lines.
//
// The encoding is chosen by the first bytes: EF BB BF is UTF-8, FF FE is UTF-16
// little-endian, FE FF is UTF-16 big-endian (the mark is skipped); anything else is
// text in an 8-bit code page, decoded by the caller's decoder. UTF-8 is decoded
// strictly: one ill-formed sequence anywhere makes the whole list empty. A U+0000
// ends the text. Lines end at CR, LF or CR LF (LF CR is two breaks); a break that
// ends the text starts no further line, and an empty text has no lines.

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "dictionary/line_store.h"
#include "dictionary/reading_path.h"

namespace dictionary {

// Decodes bytes of the system's 8-bit code page to UTF-16.
using EightBitDecoder = std::function<std::u16string(std::string_view bytes)>;

// Raises std::length_error for a text of 4 GiB or more (positions are 32-bit).
LineStore ReadWordList(std::span<const std::byte> data, const EightBitDecoder& decodeEightBit,
                       ReadingPath path = FastestReadingPath());

// The steps of the rule on their own, for the tools that report on a list.
enum class Encoding { Utf8, Utf16Le, Utf16Be, EightBit };
Encoding DetectEncoding(std::span<const std::byte> data, std::size_t* markLength);

// Strict UTF-8 to UTF-16. Returns false (and leaves `out` unspecified) on the first
// ill-formed sequence; `errorOffset`, if given, receives its byte offset.
bool DecodeUtf8Strict(std::span<const std::byte> bytes, std::u16string& out,
                      std::size_t* errorOffset = nullptr);

// Cuts decoded text into lines (U+0000 ends the text).
LineStore CutLines(std::u16string text);

}  // namespace dictionary
