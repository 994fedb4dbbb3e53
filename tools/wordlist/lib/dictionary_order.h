#pragma once
// The dictionary order of headwords and meanings.
//
// Vowel marks (U+064B..U+0650) and the tatweel (U+0640) do not count; a shadda
// (U+0651) repeats the letter it stands on. Characters rank: space, ZWNJ, the hamza
// forms, the Persian alphabet from ا to و (گ right after ق), then ڕ ڤ ک ڵ ۆ ی ێ;
// every other character after these, by code point. A word comes before every longer
// word that begins with it. Words that still tie are ordered by their code units, so
// the order is total.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wordlist {

enum class OrderRule {
  Plain,
  Kurdish,  // Kurdish headwords: ە ranks as ه followed by ZWNJ, ھ ranks as ه
};

// The ranks a word sorts by; compare keys lexicographically.
std::vector<std::uint32_t> SortKey(std::u16string_view word, OrderRule rule);

// Negative, zero or positive as `a` comes before, with or after `b`. Zero only
// for equal words.
int CompareInDictionaryOrder(std::u16string_view a, std::u16string_view b, OrderRule rule);

// The indices of `words` in dictionary order; equal words keep their order.
std::vector<std::size_t> DictionaryOrderOf(std::span<const std::u16string> words, OrderRule rule);

}  // namespace wordlist
