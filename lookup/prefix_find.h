#pragma once
// The list box's prefix search over a headword list.
//
// Given a start index s, items s+1 .. n-1 are searched, then 0 .. s (wrapping round
// to the top and ending at s itself); the first item that begins with the prefix,
// letter case ignored, is the answer. A start of -1 (or any start outside the list)
// searches 0 .. n-1. No match, and an empty prefix, answer -1.

#include <string_view>

#include "dictionary/line_store.h"

namespace lookup {

constexpr int kNoMatch = -1;

int FindPrefix(const dictionary::LineStore& items, std::u16string_view prefix, int start);

// Case folding used by the comparison: ASCII and Latin-1 capitals to small letters;
// everything else (the Arabic script has no case) stands as it is.
constexpr char16_t FoldCase(char16_t c) {
  if (c >= u'A' && c <= u'Z') return c + 32;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  return c;
}

}  // namespace lookup
