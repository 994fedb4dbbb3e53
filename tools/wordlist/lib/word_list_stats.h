#pragma once
// Figures about one word list, taken from the lines as the program reads them.
// Characters are code points; a line's bytes are its UTF-8 bytes without the break.

#include <cstddef>
#include <span>

namespace wordlist {

struct ListStats {
  std::size_t lines = 0;
  std::size_t bytes = 0;         // the whole file
  std::size_t longestChars = 0;  // the longest line by characters ...
  std::size_t longestBytes = 0;  // ... and by bytes, which may be another line
  std::size_t medianChars = 0;   // of an even count, the lower of the middle two
  std::size_t emptyLines = 0;
  std::size_t doubleSpaceLines = 0;  // lines with two spaces in a row
};

ListStats MeasureWordList(std::span<const std::byte> bytes);

}  // namespace wordlist
