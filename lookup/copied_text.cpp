/*
 * Picks what a copied text looks up: the first line that still holds something once trimmed, and
 * that line's first word. A line ends at any unit in kLineBreaks. Each line is trimmed of the
 * units in kTrimmedUnits, cut to kCopiedLength units, then trimmed again, because the cut can
 * leave a space or mark at its new end. Both returned views point into the copied text; an empty
 * result means no line held anything.
 */
#include "lookup/copied_text.h"

#include <algorithm>
#include <optional>

#include "lookup/copy_rules.h"
#include "lookup/folding.h"

namespace lookup {
namespace {

bool In(char16_t c, UnitRange r) { return c >= r.first && c <= r.last; }

bool EndsLine(char16_t c) {
  return std::any_of(std::begin(kLineBreaks), std::end(kLineBreaks), [c](UnitRange r) { return In(c, r); });
}

// How a unit is trimmed; nothing for a unit that is kept.
std::optional<Trim> TrimOf(char16_t c) {
  for (const TrimRow& row : kTrimmedUnits)
    if (In(c, row.units)) return row.trim;
  return std::nullopt;
}

std::u16string_view TrimEnds(std::u16string_view s) {
  while (!s.empty() && TrimOf(s.front())) s.remove_prefix(1);
  while (!s.empty() && TrimOf(s.back())) s.remove_suffix(1);
  return s;
}

std::u16string_view Cut(std::u16string_view s) {
  if (s.size() <= kCopiedLength) return s;
  std::size_t length = kCopiedLength;
  // With kCopiedLength 64, a line whose unit 63 is a high surrogate is cut to 63 units, so no lone
  // half is looked up.
  if (IsHighSurrogate(s[length - 1])) --length;  // its low half lies beyond the cut
  return s.substr(0, length);
}

std::u16string_view FirstWord(std::u16string_view whole) {
  std::size_t end = 0;
  while (end < whole.size() && TrimOf(whole[end]) != Trim::BetweenWords) ++end;
  return TrimEnds(whole.substr(0, end));  // marks before the space go with it
}

}  // namespace

CopiedText TrimCopied(std::u16string_view copied) {
  while (!copied.empty()) {
    std::size_t end = 0;
    while (end < copied.size() && !EndsLine(copied[end])) ++end;
    const std::u16string_view whole = TrimEnds(Cut(TrimEnds(copied.substr(0, end))));
    if (!whole.empty()) return {whole, FirstWord(whole)};
    // The break is skipped with the line; min keeps a last line without a break from stepping past
    // the end.
    copied.remove_prefix(std::min(end + 1, copied.size()));
  }
  return {};
}

}  // namespace lookup
