/*
 * Finds the first headword beginning with a prefix, letter case ignored via FoldCase, in the
 * wrapping order from a start index. FindPrefix folds the prefix once, then Scan folds each item's
 * units as it compares them.
 */
#include "lookup/prefix_find.h"

#include <cstdint>
#include <string>

namespace lookup {
namespace {

// Scans items [from, to) and answers the first that begins with the folded prefix.
int Scan(const dictionary::LineStore& items, const std::u16string& folded, std::size_t from, std::size_t to) {
  const char16_t* text = items.TextData();
  const std::uint32_t* starts = items.Starts();
  const std::size_t length = folded.size();
  // Reading folded[0] relies on FindPrefix returning early on an empty prefix.
  const char16_t first = folded[0];
  for (std::size_t i = from; i < to; ++i) {
    const std::uint32_t begin = starts[i];
    // Item i spans starts[i] .. starts[i+1], so Starts() must hold Count()+1 offsets.
    if (starts[i + 1] - begin < length) continue;
    const char16_t* item = text + begin;
    if (FoldCase(item[0]) != first) continue;
    std::size_t k = 1;
    while (k < length && FoldCase(item[k]) == folded[k]) ++k;
    if (k == length) return static_cast<int>(i);
  }
  return kNoMatch;
}

}  // namespace

int FindPrefix(const dictionary::LineStore& items, std::u16string_view prefix, int start) {
  const std::size_t count = items.Count();
  if (prefix.empty() || count == 0) return kNoMatch;
  std::u16string folded(prefix);
  for (char16_t& c : folded) c = FoldCase(c);

  if (start < 0 || static_cast<std::size_t>(start) >= count) return Scan(items, folded, 0, count);
  const auto s = static_cast<std::size_t>(start);
  int found = Scan(items, folded, s + 1, count);
  // With start 3 of 5 items the order is 4, then 0..3, so the start item comes last.
  return found != kNoMatch ? found : Scan(items, folded, 0, s + 1);
}

}  // namespace lookup
