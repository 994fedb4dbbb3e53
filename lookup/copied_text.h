#pragma once
// What of a copied text is looked up: its first line with something in it, without the
// spaces, punctuation and marks around it (copy_rules.h), cut to kCopiedLength; and,
// for when that finds nothing as a whole, its first word.

#include <cstddef>
#include <string_view>

namespace lookup {

// At most this many UTF-16 units are looked up (a surrogate pair is never split).
constexpr std::size_t kCopiedLength = 64;

// A copied text longer than this many units is no lookup (a page or a whole document
// copied twice): it is not read beyond this, and nothing is looked up.
constexpr std::size_t kLongestCopy = 4096;

// Both views point into the copied text.
struct CopiedText {
  std::u16string_view whole;      // empty: nothing to look up
  std::u16string_view firstWord;  // the beginning of whole up to its first space or punctuation
};

CopiedText TrimCopied(std::u16string_view copied);

}  // namespace lookup
