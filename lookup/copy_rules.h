#pragma once
// What a copied text is cut to before it is looked up, and the letters that say it is
// Kurdish. A row per class of units; adding a unit or a class is one line here.

#include <string_view>

#include "lookup/letter_classes.h"

namespace lookup {

// Where a line of the copied text ends.
inline constexpr UnitRange kLineBreaks[] = {
    {0x000A, 0x000D},  // line feed, line tabulation, form feed, carriage return
    {0x0085, 0x0085},  // next line
    {0x2028, 0x2029},  // line and paragraph separators
};

enum class Trim {
  BetweenWords,  // trimmed from both ends, and ends the first word
  AtEndsOnly,    // trimmed from both ends; inside a word it belongs to the word
};

struct TrimRow {
  UnitRange units;
  Trim trim;
};

inline constexpr TrimRow kTrimmedUnits[] = {
    // Spaces.
    {{0x0009, 0x0009}, Trim::BetweenWords},  // tab
    {{0x0020, 0x0020}, Trim::BetweenWords},  // space
    {{0x00A0, 0x00A0}, Trim::BetweenWords},  // no-break space
    {{0x1680, 0x1680}, Trim::BetweenWords},  // ogham space mark
    {{0x2000, 0x200B}, Trim::BetweenWords},  // en quad .. hair space, zero-width space
    {{0x202F, 0x202F}, Trim::BetweenWords},  // narrow no-break space
    {{0x205F, 0x205F}, Trim::BetweenWords},  // medium mathematical space
    {{0x3000, 0x3000}, Trim::BetweenWords},  // ideographic space
    // Latin punctuation and symbols.
    {{0x0021, 0x002F}, Trim::BetweenWords},  // ! " # $ % & ' ( ) * + , - . /
    {{0x003A, 0x0040}, Trim::BetweenWords},  // : ; < = > ? @
    {{0x005B, 0x0060}, Trim::BetweenWords},  // [ \ ] ^ _ `
    {{0x007B, 0x007E}, Trim::BetweenWords},  // { | } ~
    {{0x00A1, 0x00A1}, Trim::BetweenWords},  // inverted exclamation mark
    {{0x00A7, 0x00A7}, Trim::BetweenWords},  // section sign
    {{0x00AB, 0x00AB}, Trim::BetweenWords},  // « left guillemet
    {{0x00B6, 0x00B7}, Trim::BetweenWords},  // pilcrow, middle dot
    {{0x00BB, 0x00BB}, Trim::BetweenWords},  // » right guillemet
    {{0x00BF, 0x00BF}, Trim::BetweenWords},  // inverted question mark
    {{0x2010, 0x2027}, Trim::BetweenWords},  // hyphens, dashes, quotation marks, bullets, ellipsis
    {{0x2030, 0x205E}, Trim::BetweenWords},  // per mille, primes, ‹ ›, and the rest of the block
    // Arabic punctuation.
    {{0x060C, 0x060D}, Trim::BetweenWords},  // ، comma, date separator
    {{0x061B, 0x061B}, Trim::BetweenWords},  // ؛ semicolon
    {{0x061E, 0x061F}, Trim::BetweenWords},  // triple dot, ؟ question mark
    {{0x066A, 0x066D}, Trim::BetweenWords},  // ٪ percent, decimal and thousands separators, star
    {{0x06D4, 0x06D4}, Trim::BetweenWords},  // full stop
    {{0xFD3E, 0xFD3F}, Trim::BetweenWords},  // ornate parentheses
    // Marks and invisible controls.
    {{0x00AD, 0x00AD}, Trim::AtEndsOnly},  // soft hyphen
    {{0x0300, 0x036F}, Trim::AtEndsOnly},  // combining diacritical marks
    {{0x061C, 0x061C}, Trim::AtEndsOnly},  // Arabic letter mark
    {{0x0640, 0x0640}, Trim::AtEndsOnly},  // tatweel
    {{0x064B, 0x065F}, Trim::AtEndsOnly},  // Arabic vowel marks and the other combining marks
    {{0x0670, 0x0670}, Trim::AtEndsOnly},  // superscript alef
    {{0x06D6, 0x06ED}, Trim::AtEndsOnly},  // Quranic annotation marks
    {{0x200C, 0x200F}, Trim::AtEndsOnly},  // zero-width non-joiner and joiner, left-to-right and right-to-left marks
    {{0x202A, 0x202E}, Trim::AtEndsOnly},  // directional embeddings and overrides
    {{0x2060, 0x2064}, Trim::AtEndsOnly},  // word joiner and invisible operators
    {{0x2066, 0x2069}, Trim::AtEndsOnly},  // directional isolates
    {{0xFEFF, 0xFEFF}, Trim::AtEndsOnly},  // byte order mark
};

// Letters written in Sorani and never in Persian: a copied text holding one is
// Kurdish, and is looked up from Kurdish to Persian.
inline constexpr char16_t kKurdishOnlyLetters[] = {
    u'\u06D5',  // ە ae
    u'\u06CE',  // ێ yeh with small v
    u'\u06C6',  // ۆ oe
    u'\u06B5',  // ڵ lam with small v
    u'\u0695',  // ڕ reh with small v below
    u'\u06A4',  // ڤ veh
    u'\u06BE',  // ھ heh doachashmee
};

}  // namespace lookup
