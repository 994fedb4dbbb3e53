#include "lookup/matcher.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "lookup/folding.h"

namespace lookup {
namespace {

constexpr char16_t kSpace = u' ';
constexpr char16_t kNonJoiner = u'\u200C';

// Calls begins(i) for the items in search order; answers the first for which it holds.
template <class Begins>
int Scan(std::size_t count, int start, Begins begins) {
  std::size_t from = 0, wrapTo = 0;  // search from..count-1, then 0..wrapTo-1
  if (start >= 0 && static_cast<std::size_t>(start) < count) {
    from = static_cast<std::size_t>(start) + 1;
    wrapTo = from;
  }
  for (std::size_t i = from; i < count; ++i)
    if (begins(i)) return static_cast<int>(i);
  for (std::size_t i = 0; i < wrapTo; ++i)
    if (begins(i)) return static_cast<int>(i);
  return kNoMatch;
}

// The key a unit of a text compares by: a low surrogate after a high one is folded
// with it as one character beyond the Basic Multilingual Plane.
char16_t KeyAt(const char16_t* text, std::size_t i, const UnitMap& keys) {
  const char16_t c = text[i];
  if (IsLowSurrogate(c) && i > 0 && IsHighSurrogate(text[i - 1])) return FoldLowSurrogate(text[i - 1], c);
  return keys(c);
}

// The whole comparisons stay out of the scans' loops (noinline), which are left with
// few enough variables to keep them all in registers: most items fail at their first
// unit.

// item begins with text, letter case ignored; item[0] is known to match.
[[gnu::noinline]] bool BeginsExactly(const char16_t* item, std::u16string_view text, const UnitMap& keys) {
  for (std::size_t k = 1; k < text.size(); ++k)
    if (item[k] != text[k] && KeyAt(item, k, keys) != KeyAt(text.data(), k, keys)) return false;
  return true;
}

// item[0, itemLength) begins with the loosely folded text folded[0, length), where a run
// of typed spaces matches a run of spaces and non-joiners in the item holding as many
// spaces or fewer and, unless the text ends there, no fewer spaces.
[[gnu::noinline]] bool BeginsLoosely(const char16_t* item, std::size_t itemLength, const char16_t* folded,
                                     std::size_t length, const UnitMap& keys) {
  std::size_t i = 0, j = 0;
  while (j < length) {
    if (folded[j] == kSpace) {
      std::size_t typed = 0;
      for (; j < length && folded[j] == kSpace; ++j) ++typed;
      std::size_t spaces = 0, nonJoiners = 0;
      for (; i < itemLength; ++i) {
        const char16_t c = item[i];
        if (c == kSpace)
          ++spaces;
        else if (c == kNonJoiner)
          ++nonJoiners;
        else if (keys(c) != kIgnored)
          break;
      }
      if (typed > spaces + nonJoiners) return false;
      if (j == length) return true;
      if (typed < spaces) return false;
      continue;
    }
    char16_t key = kIgnored;
    for (; key == kIgnored; ++i) {
      if (i == itemLength) return false;
      key = KeyAt(item, i, keys);
    }
    if (key != folded[j++]) return false;
  }
  return true;
}

// In both scans the first unit decides for most items, so it is tested before the
// length: a test of the length first, for texts about as long as the items, would be
// a branch the processor cannot predict, taken or not at random for each item.

int FindExactly(const dictionary::LineStore& items, std::u16string_view text, int start) {
  const UnitMap keys = kCaseKeys;
  const char16_t* lines = items.TextData();
  const std::uint32_t* starts = items.Starts();
  const std::size_t length = text.size();
  const char16_t first = keys(text[0]);
  return Scan(items.Count(), start, [=](std::size_t i) {
    const std::uint32_t begin = starts[i];
    const std::uint32_t itemLength = starts[i + 1] - begin;
    if (itemLength == 0 || keys(lines[begin]) != first) return false;
    return itemLength >= length && BeginsExactly(lines + begin, text, keys);
  });
}

int FindLoosely(const dictionary::LineStore& items, const char16_t* folded, std::size_t length, int start) {
  const UnitMap keys = kLooseKeys;
  const char16_t* lines = items.TextData();
  const std::uint32_t* starts = items.Starts();
  const char16_t first = folded[0];
  return Scan(items.Count(), start, [=](std::size_t i) {
    const std::uint32_t begin = starts[i];
    const std::uint32_t itemLength = starts[i + 1] - begin;
    if (itemLength == 0) return false;
    const char16_t key = keys(lines[begin]);
    if (key != first && key != kIgnored) return false;
    // Every unit of the folded text takes at least one unit of the item.
    return itemLength >= length && BeginsLoosely(lines + begin, itemLength, folded, length, keys);
  });
}

// Nothing to seek: the text holds nothing but marks the folded search passes over.
// Decided before either search, so a headword that begins with such a mark is not
// found by typing the mark alone.
bool OnlyIgnoredMarks(std::u16string_view text) {
  for (std::size_t k = 0; k < text.size(); ++k)
    if (KeyAt(text.data(), k, kLooseKeys) != kIgnored) return false;
  return true;
}

std::size_t LongestLength(const dictionary::LineStore& items) {
  const std::uint32_t* starts = items.Starts();
  std::uint32_t longest = 0;
  for (std::size_t i = 0; i < items.Count(); ++i) longest = std::max(longest, starts[i + 1] - starts[i]);
  return longest;
}

}  // namespace

Match FindHeadword(const dictionary::LineStore& items, std::u16string_view text, int start) {
  if (OnlyIgnoredMarks(text)) return {Match::Kind::NothingToSeek, kNoMatch};
  if (int found = FindExactly(items, text, start); found != kNoMatch) return {Match::Kind::Exact, found};

  // The folded text, without its ignored marks. A folded text longer than every item
  // begins none, so a long text (a paste) is folded only as far as the longest item.
  std::size_t limit = text.size();
  if (limit > kLocalLength) limit = std::min(limit, LongestLength(items) + 1);
  char16_t local[kLocalLength];
  std::unique_ptr<char16_t[]> large;
  char16_t* folded = local;
  if (limit > kLocalLength) {
    large.reset(new char16_t[limit]);
    folded = large.get();
  }
  std::size_t length = 0;
  for (std::size_t k = 0; k < text.size() && length < limit; ++k)
    if (char16_t key = KeyAt(text.data(), k, kLooseKeys); key != kIgnored) folded[length++] = key;

  if (int found = FindLoosely(items, folded, length, start); found != kNoMatch) return {Match::Kind::Folded, found};
  return {Match::Kind::NotFound, kNoMatch};
}

}  // namespace lookup
