/*
 * Reads a list through the program's own reader, with DecodeWindows1256 passed to it, then walks
 * its lines once. For each line it counts code points and UTF-8 bytes, keeps the largest of each,
 * and tallies empty lines and lines with a double space. It then takes the median of the per-line
 * character counts.
 */
#include "tools/wordlist/lib/word_list_stats.h"

#include <algorithm>
#include <vector>

#include "tools/wordlist/lib/code_page_1256.h"
#include "dictionary/word_list_reader.h"
#include "tools/wordlist/lib/word_list_writer.h"

namespace wordlist {

ListStats MeasureWordList(std::span<const std::byte> bytes) {
  dictionary::LineStore lines = dictionary::ReadWordList(bytes, DecodeWindows1256);
  ListStats stats;
  stats.lines = lines.Count();
  stats.bytes = bytes.size();

  std::vector<std::size_t> lengths;
  lengths.reserve(lines.Count());
  for (std::size_t i = 0; i < lines.Count(); ++i) {
    std::u16string_view line = lines[i];
    std::size_t chars = CodePointCount(line);
    lengths.push_back(chars);
    stats.longestChars = std::max(stats.longestChars, chars);
    stats.longestBytes = std::max(stats.longestBytes, Utf8Length(line));
    stats.emptyLines += line.empty();
    stats.doubleSpaceLines += line.find(u"  ") != line.npos;
  }
  // An empty list leaves medianChars at 0.
  if (!lengths.empty()) {
    // (size - 1) / 2 picks the lower middle index: 1 of 4 lengths, 2 of 5. nth_element puts the
    // value that sorted order would place there without sorting the rest.
    auto middle = lengths.begin() + (lengths.size() - 1) / 2;
    std::nth_element(lengths.begin(), middle, lengths.end());
    stats.medianChars = *middle;
  }
  return stats;
}

}  // namespace wordlist
