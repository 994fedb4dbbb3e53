#pragma once
// The keys the search compares code units by. Two maps, built at compile time: simple
// case folding, for the exact search; and case folding followed by the letter classes,
// with the ignored marks keyed kIgnored, for the folded search.

#include <cstdint>

namespace lookup {

// A code unit's key in two steps: its high byte picks a page of 256 differences (key
// minus unit); every high byte the map leaves alone shares one page of zeros.
struct UnitMap {
  const std::uint16_t* pageStart;  // 256 entries: where each high byte's page begins in deltas
  const std::uint16_t* deltas;

  char16_t operator()(char16_t c) const {
    return static_cast<char16_t>(c + deltas[pageStart[c >> 8] + (c & 0xFF)]);
  }
};

// The key of an ignored mark (U+0000 never stands in a headword or a typed text).
constexpr char16_t kIgnored = 0;

extern const UnitMap kCaseKeys;   // simple case folding, within the Basic Multilingual Plane
extern const UnitMap kLooseKeys;  // case folding, then the letter classes; kIgnored for ignored marks

// Simple case folding beyond the Basic Multilingual Plane, for the character written as
// the pair high, low: the low surrogate of the character it folds to (the high one
// stays, which the table's generator checks).
char16_t FoldLowSurrogate(char16_t high, char16_t low);

constexpr bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
constexpr bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace lookup
