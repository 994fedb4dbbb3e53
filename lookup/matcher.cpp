#include "lookup/matcher.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "lookup/folding.h"
#include "lookup/search_order.h"
#include "lookup/squeezed_key.h"

namespace lookup {
namespace {

constexpr char16_t kSpace = u' ';
constexpr char16_t kNonJoiner = u'\u200C';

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

// Whether item i begins with the text, letter case ignored.
struct BeginsExactlyAt {
  BeginsExactlyAt(const dictionary::LineStore& items, std::u16string_view text)
      : keys(kCaseKeys), lines(items.TextData()), starts(items.Starts()), text(text), first(keys(text[0])) {}
  bool operator()(std::size_t i) const {
    const std::uint32_t begin = starts[i];
    const std::uint32_t itemLength = starts[i + 1] - begin;
    if (itemLength == 0 || keys(lines[begin]) != first) return false;
    return itemLength >= text.size() && BeginsExactly(lines + begin, text, keys);
  }
  UnitMap keys;
  const char16_t* lines;
  const std::uint32_t* starts;
  std::u16string_view text;
  char16_t first;
};

// Whether item i begins with the folded text folded[0, length).
struct BeginsLooselyAt {
  BeginsLooselyAt(const dictionary::LineStore& items, const char16_t* folded, std::size_t length)
      : keys(kLooseKeys), lines(items.TextData()), starts(items.Starts()), folded(folded), length(length),
        first(folded[0]) {}
  bool operator()(std::size_t i) const {
    const std::uint32_t begin = starts[i];
    const std::uint32_t itemLength = starts[i + 1] - begin;
    if (itemLength == 0) return false;
    const char16_t key = keys(lines[begin]);
    if (key != first && key != kIgnored) return false;
    // Every unit of the folded text takes at least one unit of the item.
    return itemLength >= length && BeginsLoosely(lines + begin, itemLength, folded, length, keys);
  }
  UnitMap keys;
  const char16_t* lines;
  const std::uint32_t* starts;
  const char16_t* folded;
  std::size_t length;
  char16_t first;
};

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

// The text as the folded search compares it, without its ignored marks. A folded text
// longer than every item begins none, so a long text (a paste) is folded only as far as
// the longest item.
class FoldedText {
 public:
  FoldedText(const dictionary::LineStore& items, std::u16string_view text) {
    std::size_t limit = text.size();
    if (limit > kLocalLength) limit = std::min(limit, LongestLength(items) + 1);
    if (limit > kLocalLength) {
      large_.reset(new char16_t[limit]);
      units_ = large_.get();
    }
    for (std::size_t k = 0; k < text.size() && length_ < limit; ++k)
      if (char16_t key = KeyAt(text.data(), k, kLooseKeys); key != kIgnored) units_[length_++] = key;
  }
  const char16_t* Units() const { return units_; }
  std::size_t Length() const { return length_; }

 private:
  char16_t local_[kLocalLength];
  std::unique_ptr<char16_t[]> large_;
  char16_t* units_ = local_;
  std::size_t length_ = 0;
};

// Above this share of the list, the candidates the index gives are visited by a pass
// over the list in order instead: the pass fails most items at their first unit, and a
// visit to a candidate costs a jump in memory.
constexpr std::size_t kCandidateShare = 32;

}  // namespace

Match FindHeadword(const dictionary::LineStore& items, std::u16string_view text, int start) {
  if (OnlyIgnoredMarks(text)) return {Match::Kind::NothingToSeek, kNoMatch};
  const SearchOrder order(items.Count(), start);
  if (int found = order.First(BeginsExactlyAt(items, text)); found != kNoMatch) return {Match::Kind::Exact, found};
  const FoldedText folded(items, text);
  if (int found = order.First(BeginsLooselyAt(items, folded.Units(), folded.Length())); found != kNoMatch)
    return {Match::Kind::Folded, found};
  return {Match::Kind::NotFound, kNoMatch};
}

Match FindHeadword(const dictionary::LineStore& items, const HeadwordIndex& index, std::u16string_view text,
                   int start) {
  if (!index.Built() || index.Count() != items.Count()) return FindHeadword(items, text, start);
  if (OnlyIgnoredMarks(text)) return {Match::Kind::NothingToSeek, kNoMatch};
  // A key cut short at the buffer's end still rules out every item it does not begin.
  char16_t key[kLocalLength];
  const std::size_t keyLength = Squeeze(text, key, kLocalLength);
  if (keyLength == 0) return FindHeadword(items, text, start);  // spaces alone: every item is a candidate
  const HeadwordIndex::Range candidates = index.Beginning({key, keyLength});
  if (candidates.Empty()) return {Match::Kind::NotFound, kNoMatch};
  if (candidates.Size() > items.Count() / kCandidateShare) return FindHeadword(items, text, start);

  const SearchOrder order(items.Count(), start);
  if (int found = order.FirstOf(index, candidates, BeginsExactlyAt(items, text)); found != kNoMatch)
    return {Match::Kind::Exact, found};
  const FoldedText folded(items, text);
  if (int found = order.FirstOf(index, candidates, BeginsLooselyAt(items, folded.Units(), folded.Length()));
      found != kNoMatch)
    return {Match::Kind::Folded, found};
  return {Match::Kind::NotFound, kNoMatch};
}

Match FindHeadword(const dictionary::LineStore& items, const HeadwordIndex& index, std::u16string_view text, int start,
                   Language language) {
  const Match match = FindHeadword(items, index, text, start);
  if (!match.Missed() || !index.Built() || index.Count() != items.Count()) return match;
  if (int found = FindByStem(items, index, text, start, language); found != kNoMatch) return {Match::Kind::Stem, found};
  return match;
}

}  // namespace lookup
