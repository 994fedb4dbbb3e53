#pragma once
// The shape of a language's inflection rules: rows of affixes, verb prefixes, endings
// that rebuild an infinitive, and irregular stems. Each language fills them in a file
// of its own (sorani_rules.h, persian_rules.h); lookup/inflection.cpp walks them.
//
// Affixes are written as the language writes them, without the zero-width non-joiner:
// the text is compared as the folded search folds it (ە and ه, ێ and ی, ۆ and و count as
// one, non-joiners and spaces are passed over), and so are the rows.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

namespace lookup {

// Which stem of a verb an affix attaches to, as bits: a row may allow several.
enum StemKind : std::uint8_t {
  kPresentStem = 1,  // rebuilt by the irregular table, then the regular endings
  kPastStem = 2,     // rebuilt by the past ending (Sorani and Persian: ن)
  kPassiveStem = 4,  // rebuilt by the passive table, then with the regular present endings
};

// A present stem that needs no prefix (Persian دارم): only the irregular rows marked so.
constexpr std::uint8_t kBarePresentStem = 8;
// A present stem as an imperative with an ending (Sorani بنووسە): only after the
// prefixes that allow it (ب, مە), never after the continuous دە.
constexpr std::uint8_t kImperativeStem = 16;

enum class Part : std::uint8_t { Noun, Verb };

// A suffix: the stem is what the text keeps before it.
struct SuffixRule {
  std::u16string_view affix;
  Part part;
  // What may follow: a suffix stands only before suffixes of a higher slot (the word
  // is read from its end inwards, each slot lower than the last).
  std::uint8_t slot;
  // The fewest letters the stem keeps.
  std::uint8_t minStem = 2;
  // The stem must end in one of these letters (empty: any).
  std::u16string_view after = {};
  // Letters the suffix took from the stem, written back; nothing further is removed
  // from such a stem.
  std::u16string_view restore = {};
  // Verb rows: the stems the suffix attaches to directly.
  std::uint8_t stems = kPresentStem | kPastStem;
  // Verb rows: the suffix is kept on the infinitive (Sorani ـەوە: دەگەڕێمەوە → گەڕانەوە).
  bool keptOnInfinitive = false;
};

// A verb prefix: what the text holds after it is the rest of the verb.
struct PrefixRule {
  std::u16string_view affix;
  // Prefixes stand in the order of their slots, each at most once.
  std::uint8_t slot;
  // The stems the verb may have after it.
  std::uint8_t stems;
  // The stems the verb may have after it with no ending at all: a past stem (نەکرد,
  // می‌کرد) or a present stem as an imperative (بکە, مەکە, بکن).
  std::uint8_t bareStems;
  // A pronoun that stands only after another prefix (Sorani نەمکرد: نە + م + کرد).
  bool afterPrefixOnly = false;
  // The verb's first part, kept on the infinitive: a preverb (Sorani ڕا in ڕایگەیاند →
  // ڕاگەیاندن, وەر in وەردەگرێت → وەرگرتن). It stands first, and a pronoun may follow it.
  // Written empty, any first part of two letters or more that another prefix follows:
  // the first part of a compound verb written as one word (دەستپێدەکات → دەستپێکردن).
  bool kept = false;
};

// An ending that rebuilds an infinitive from a regular present stem: the stem must end
// in `strip`, which is replaced by `add`.
struct InfinitiveEnding {
  std::u16string_view strip;
  std::u16string_view add;
};

// An irregular stem and its verb's infinitive. A stem of one letter is listed here by
// name; the analysis never takes one otherwise.
struct IrregularStem {
  std::u16string_view stem;
  std::u16string_view infinitive;
  // The present is used without a prefix (Persian دارم، Sorani دێم).
  bool withoutPrefix = false;
};

// A noun form that no suffix takes apart, and its headword: an Arabic broken plural and
// its singular (Persian مناطق → منطقه). Suffixes may follow it (مناطقی).
struct IrregularNoun {
  std::u16string_view form;
  std::u16string_view headword;
};

// A language's rules, as the engine walks them.
struct LanguageRules {
  const SuffixRule* suffixes;
  std::size_t suffixCount;
  const PrefixRule* prefixes;
  std::size_t prefixCount;
  const InfinitiveEnding* presentEndings;  // tried in order
  std::size_t presentEndingCount;
  std::u16string_view pastEnding;
  const IrregularStem* presentStems;
  std::size_t presentStemCount;
  const IrregularStem* passiveStems;
  std::size_t passiveStemCount;
  const IrregularNoun* irregularNouns = nullptr;
  std::size_t irregularNounCount = 0;
  // The letters a past stem ends in, as written: only such a stem, left whole by the
  // endings of a form without a prefix, is read as a verb before a noun (lookup/inflection.h).
  std::u16string_view pastStemEnds = {};
};

}  // namespace lookup
