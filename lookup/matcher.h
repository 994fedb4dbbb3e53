#pragma once
// Finding the headword for a typed text, for the search box and the list's type-ahead.
//
// Search order: given a start index s, items s+1 .. n-1, then 0 .. s (wrapping round to
// the top and ending at s itself); a start of -1 (or any start outside the list)
// searches 0 .. n-1. Only this order decides which of several matching items is found.
//
// Exact search first: the first item that begins with the text, letter case ignored
// (Unicode simple case folding). Only when no item does, the folded search, in the
// same order: letters people type for one another count as one, the marks of
// letter_classes.h are passed over on both sides, and a typed space also stands for a
// zero-width non-joiner in the headword.
//
// Search by stem, only when neither finds anything and a language is given: the text
// is taken as an inflected form of that language, its affixes are removed by the rules
// of lookup/inflection.h, and each stem left is looked up as a whole headword (equal
// after folding, the marks, non-joiners and spaces passed over on both sides); the
// first analysis that yields one wins, and of several equal headwords the first in
// search order.
//
// With the headword index of the same items (headword_index.h) the exact and folded
// searches give the same answers as without it: the index rules a miss out at once and
// narrows a hit to the items whose keys begin with the text's.
//
// Nothing is allocated unless the text and some item are both longer than kLocalLength
// code units.

#include <cstddef>
#include <string_view>

#include "dictionary/line_store.h"
#include "lookup/headword_index.h"
#include "lookup/inflection.h"

namespace lookup {

constexpr int kNoMatch = -1;

struct Match {
  enum class Kind {
    Exact,          // index begins with the text
    Folded,         // index begins with the text only as the folded search compares
    Stem,           // index is the headword of the text taken as an inflected form
    NotFound,       // the text begins no item
    NothingToSeek,  // the text is empty, or holds nothing but ignored marks
  };
  Kind kind = Kind::NothingToSeek;
  int index = kNoMatch;

  bool Found() const { return index != kNoMatch; }
  // The text has something to seek and begins no headword.
  bool Missed() const { return kind == Kind::NotFound; }
};

constexpr std::size_t kLocalLength = 256;

// Exact, then folded, by passes over the list.
Match FindHeadword(const dictionary::LineStore& items, std::u16string_view text, int start);
// The same, with the index of items.
Match FindHeadword(const dictionary::LineStore& items, const HeadwordIndex& index, std::u16string_view text, int start);
// Exact, folded, then by stem in `language`, with the index of items.
Match FindHeadword(const dictionary::LineStore& items, const HeadwordIndex& index, std::u16string_view text, int start,
                   Language language);

}  // namespace lookup
