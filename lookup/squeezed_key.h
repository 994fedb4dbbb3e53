#pragma once
// The key the headword index sorts by and the search by stem compares: a text folded
// as the folded search folds it, with its ignored marks, non-joiners and spaces
// dropped. A text that begins a headword in the folded search has a key that begins
// the headword's key, so a sorted table of these keys can rule a miss out.

#include <cstddef>
#include <string_view>

#include "lookup/folding.h"

namespace lookup {

// The key a unit of a text compares by: a low surrogate after a high one is folded
// with it as one character beyond the Basic Multilingual Plane.
inline char16_t KeyAt(const char16_t* text, std::size_t i, const UnitMap& keys) {
  const char16_t c = text[i];
  if (IsLowSurrogate(c) && i > 0 && IsHighSurrogate(text[i - 1])) return FoldLowSurrogate(text[i - 1], c);
  return keys(c);
}

// Writes at most `capacity` units of text's key to out; answers how many it wrote.
// `complete` tells whether the whole key fitted.
inline std::size_t Squeeze(std::u16string_view text, char16_t* out, std::size_t capacity, bool* complete = nullptr) {
  std::size_t length = 0;
  for (std::size_t k = 0; k < text.size(); ++k) {
    const char16_t key = KeyAt(text.data(), k, kLooseKeys);
    if (key == kIgnored || key == u' ') continue;
    if (length == capacity) {
      if (complete) *complete = false;
      return length;
    }
    out[length++] = key;
  }
  if (complete) *complete = true;
  return length;
}

}  // namespace lookup
