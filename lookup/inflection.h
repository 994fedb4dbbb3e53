#pragma once
// The search by stem: a typed form is taken as an inflected word of a language, its
// affixes are removed by that language's rows (sorani_rules.h, persian_rules.h), and
// each stem left is looked up as a whole headword in the headword index.
//
// The analyses, in the order they are tried (the first that yields a headword wins):
//   0. The whole form as a headword, a space or non-joiner aside (داده‌است → داده است).
//   1. A whole verb stem left by endings on a form without a prefix: a past stem
//      whose infinitive (stem + ن) is a headword written so, or a present stem of the
//      irregular table that needs no prefix (کردم → کردن, not کرد + م; داریم → داشتن;
//      بینیم → بینین, not ب + نی → نین), is tried before the nouns and the other verbs,
//      but when the form begins with a verb prefix, only after the verb analyses that
//      remove it whose stem is in an irregular table (the commonest verbs: بکەن → کردن,
//      not کەندن; می‌کند → کردن, not کندن) and those that remove it and leave a past
//      stem (نەبووە → بوون, not نەبوون). A past stem ends as its language's row says
//      (Sorani بۆمان is no بۆن). Then, with a verb prefix, the verb analyses
//      that remove it rebuilt by any rule, then the noun analyses, then the other verb
//      analyses; without one, the noun analyses, then the verb analyses.
//   2. Within each, a longer stem before a shorter one (the letters of the stem as
//      looked up, with what a suffix wrote back).
//   3. Stems of the same length in the order they are reached: the rows in the order
//      they are written, the fewest prefixes first, and the outermost suffix first.
// A noun stem is looked up as it stands, then by the table of irregular nouns (Persian
// مناطق → منطقه). A verb stem is rebuilt to its infinitive, in this order: a passive
// stem by the passive table; a present stem by the table of irregular stems; a past
// stem with the past ending; a present stem with the regular endings, in the order of
// their rows. A first part kept before the infinitive (a Sorani preverb, or the first
// part of a compound verb: ڕایگەیاند → ڕاگەیاندن, دەستپێدەکات → دەستپێکردن) stands
// before it, and a particle kept after it (Sorani ەوە) is tried on it first, then
// without it.
//
// Guards: at most three suffixes; a suffix only where its row's slot allows (a lower
// slot than the suffix after it), only when the stem keeps its row's minimum of
// letters and ends as the row asks. A stem shorter than two letters is never looked
// up as a noun or rebuilt with a regular ending; the irregular tables name their short
// stems one by one. A present stem counts only after a verb prefix (or before a passive
// ending, or where its irregular row says it needs none); a form without a prefix is
// otherwise a past stem. The Sorani imperative ە follows only
// ب, مە or a pronoun after them (ئەمەیە is ئەمە, no imperative after ئە). A compound's first part is tried only where some headword
// begins with it, never as a prefix alone, and a pronoun follows only a prefix or a
// preverb. Nothing is removed where
// no headword remains, so a form that is no headword's finds nothing.
//
// A headword written letter for letter as an analysis rebuilds it (letter case aside)
// is preferred to one equal only after folding: the first such analysis in the order
// above wins, and only when there is none, the first that yields a headword after
// folding (so شێرەکان finds شێر before شیرە, دەکرێت کردن before کڕین). A regular
// ending whose ێ was typed as ی rebuilds only after folding (دەبین is no form of بان).
//
// No heap allocation: the form, its analyses and the keys looked up live in fixed
// buffers, and a form longer than kLongestForm letters is not taken apart.

#include <cstddef>
#include <string_view>

#include "lookup/headword_index.h"

namespace lookup {

enum class Language { Kurdish, Persian };

// Longer forms are no inflected word of either language.
constexpr std::size_t kLongestForm = 40;

// The headword of an inflected form among items, whose index is given: the item index,
// or -1. Of several items with the same key, the first in the search order from start
// (lookup/matcher.h).
int FindByStem(const dictionary::LineStore& items, const HeadwordIndex& index, std::u16string_view text, int start,
               Language language);

}  // namespace lookup
