#pragma once
// Central Kurdish (Sorani) inflection, as rows: the search by stem (lookup/inflection.h)
// removes these affixes from a typed form and looks what remains up as a headword.
// Headwords are nouns and adjectives as they stand, and verbs as their infinitive.
//
// Slots read from the stem outwards; a word is taken apart from its end, each suffix
// removed from a lower slot than the one before, at most three.
//   nouns:  stem | comparative 1 | determiner 2 | pronoun 3 | postposition, ezafe 4 | "too" 5
//           گوند | ەکە | یان | ەوە  (گوندەکەیانەوە)
//   verbs:  prefixes (a first part kept on the infinitive 0, negation 1, aspect or
//           mood 2, a pronoun after them 3) | stem |
//           passive, perfect, past perfect 1 | person 2 | pronoun, copula 3 | ەوە 4
//           نە | م | کرد ;  دە | نووس | رێ | ت ;  نووسی | بوو | م ;  ڕا | ی | گەیاند

#include "lookup/affix_rules.h"

namespace lookup::sorani {

// Letters a stem ends in when it ends in a vowel (ە also stands for ھ, as folded).
inline constexpr std::u16string_view kVowels = u"اەێۆوی";

inline constexpr SuffixRule kSuffixes[] = {
    // Nouns and adjectives.
    {u"ترین", Part::Noun, 1},                   // superlative: گەورەترین
    {u"تر", Part::Noun, 1},                     // comparative: گەورەتر
    {u"ەکە", Part::Noun, 2},                    // definite after a consonant: کتێبەکە
    {u"کە", Part::Noun, 2, 2, kVowels},         // definite after a vowel: خانەکە، چراکە
    {u"ەکان", Part::Noun, 2},                   // definite plural: کتێبەکان
    {u"کان", Part::Noun, 2, 2, kVowels},        // definite plural after a vowel: خانەکان
    {u"ان", Part::Noun, 2},                     // plural: ژنان
    {u"ێک", Part::Noun, 2},                     // indefinite: کتێبێک
    {u"یەک", Part::Noun, 2, 2, kVowels},        // indefinite after a vowel: خانەیەک
    {u"یەکە", Part::Noun, 2, 2, u"ی"},          // definite after ی: پەیوەندییەکە
    {u"یەکان", Part::Noun, 2, 2, u"ی"},         // definite plural after ی: زانیارییەکان
    {u"مان", Part::Noun, 3},                    // our
    {u"تان", Part::Noun, 3},                    // your (plural)
    {u"یان", Part::Noun, 3},                    // their
    {u"م", Part::Noun, 3},                      // my
    {u"ت", Part::Noun, 3},                      // your
    {u"ی", Part::Noun, 3},                      // his, her; the ezafe
    {u"ەوە", Part::Noun, 4},                    // postposition ending: لە ماڵەوە
    {u"وە", Part::Noun, 4, 2, kVowels},         // the same after a vowel
    {u"دا", Part::Noun, 4},                     // postposition ending: لە ماڵدا
    {u"ە", Part::Noun, 4, 3},                   // postposition ending, demonstrative ezafe: ئەم کتێبە
    {u"یش", Part::Noun, 5},                     // too: منیش
    {u"ش", Part::Noun, 5, 2, kVowels},          // too, after a vowel: ئەوەش
    {u"ین", Part::Noun, 5, 3},                  // we are: ھیوادارین

    // Verbs. Passive, perfect and past perfect on the stem.
    {u"رێ", Part::Verb, 1, 1, {}, {}, kPassiveStem},                 // present passive: دەنووسرێ
    {u"را", Part::Verb, 1, 1, {}, {}, kPassiveStem},                 // past passive: نووسرا
    {u"ران", Part::Verb, 1, 1, {}, {}, kPassiveStem},                // passive infinitive, plural: نووسران
    {u"راو", Part::Verb, 1, 1, {}, {}, kPassiveStem},                // passive participle: نووسراو
    {u"بوو", Part::Verb, 1, 2, {}, {}, kPastStem},                   // past perfect: نووسیبووم
    {u"وو", Part::Verb, 1, 2, {}, {}, kPastStem},                    // perfect: کردووە، ھاتووم
    {u"و", Part::Verb, 1, 2, kVowels, {}, kPastStem},                // perfect after a vowel: نووسیوە
    // Person endings.
    {u"م", Part::Verb, 2, 1},                                        // I
    {u"یت", Part::Verb, 2, 1},                                       // you
    {u"ی", Part::Verb, 2, 1},                                        // you (past)
    {u"ێت", Part::Verb, 2, 1, {}, {}, kPresentStem},                 // he, she: دەچێت
    {u"ێ", Part::Verb, 2, 1, {}, {}, kPresentStem},                  // he, she: دەچێ
    {u"ات", Part::Verb, 2, 1, {}, u"ە", kPresentStem},               // he, she, on a stem in ە: دەکات
    {u"ت", Part::Verb, 2, 1, u"ێا", {}, kPresentStem | kPassiveStem},  // he, she, after ێ and ا: دەنووسرێت، دەخوات
    {u"ین", Part::Verb, 2, 1},                                       // we
    {u"ن", Part::Verb, 2, 1},                                        // you (plural), they
    {u"ە", Part::Verb, 2, 1, {}, {}, kPastStem | kImperativeStem},   // imperative: بنووسە; perfect: کردووە
    // Pronouns after the person ending, or as the doer of a past transitive verb.
    {u"مان", Part::Verb, 3, 1},                                      // کردمان
    {u"تان", Part::Verb, 3, 1},                                      // کردتان
    {u"یان", Part::Verb, 3, 1},                                      // کردیان
    {u"م", Part::Verb, 3, 1},                                        // کردم
    {u"ت", Part::Verb, 3, 1},                                        // کردت
    {u"ی", Part::Verb, 3, 1},                                        // کردی
    {u"ە", Part::Verb, 3, 1, {}, {}, kPastStem},                     // copula of the perfect: کردوومە
    // The verbal particle, kept on the infinitive.
    {u"ەوە", Part::Verb, 4, 1, {}, {}, kPresentStem | kPastStem, true},  // دەگەڕێمەوە → گەڕانەوە
};

inline constexpr std::uint8_t kAnyStem = kPresentStem | kPastStem | kPassiveStem;
inline constexpr std::uint8_t kPresentOrImperative = kPresentStem | kImperativeStem;

inline constexpr PrefixRule kPrefixes[] = {
    {u"نە", 1, kAnyStem, kPastStem},                    // negation: نەچووم، نەکەم; نەکرد
    {u"نا", 1, kPresentStem | kPassiveStem, 0},         // present negation: نازانم
    {u"مە", 1, kPresentOrImperative, kPresentStem},             // prohibition: مەکە
    {u"دە", 2, kAnyStem, kPastStem},                    // present and past continuous: دەچم، دەچووم; دەکرد
    {u"ئە", 2, kAnyStem, kPastStem},                    // the same, as spoken in the south: ئەچم
    {u"ب", 2, kPresentOrImperative, kPresentStem},              // subjunctive and imperative: بچم; بکە
    {u"مان", 3, kAnyStem | kImperativeStem, kAnyStem, true},              // a pronoun after the prefix: دەمانکرد
    {u"تان", 3, kAnyStem | kImperativeStem, kAnyStem, true},
    {u"یان", 3, kAnyStem | kImperativeStem, kAnyStem, true},              // دەیانکرد
    {u"م", 3, kAnyStem | kImperativeStem, kAnyStem, true},                // نەمکرد
    {u"ت", 3, kAnyStem | kImperativeStem, kAnyStem, true},
    {u"ی", 3, kAnyStem | kImperativeStem, kAnyStem, true},                // بیکە; after a preverb: ڕایگەیاند
    // Preverbs, kept on the infinitive; the other prefixes and a pronoun come after them.
    {u"ڕا", 0, kAnyStem, kAnyStem, false, true},        // ڕایگەیاند → ڕاگەیاندن
    {u"ھەڵ", 0, kAnyStem, kAnyStem, false, true},       // ھەڵدەستێت → ھەڵستان
    {u"دا", 0, kAnyStem, kAnyStem, false, true},        // دادەنیشێت → دانیشتن
    {u"وەر", 0, kAnyStem, kAnyStem, false, true},       // وەردەگرێت → وەرگرتن
    {u"دەر", 0, kAnyStem, kAnyStem, false, true},       // دەردەکەوێت → دەرکەوتن
    {u"ڕۆ", 0, kAnyStem, kAnyStem, false, true},        // ڕۆدەچێت → ڕۆچوون
    {u"تێ", 0, kAnyStem, kAnyStem, false, true},        // تێدەگەم → تێگەیشتن
    {u"پێ", 0, kAnyStem, kAnyStem, false, true},        // پێیگوت → پێگوتن
    // The first part of a compound verb written as one word, before another prefix.
    {{}, 0, kAnyStem, kAnyStem, false, true},           // دەستپێدەکات → دەستپێکردن
};

// A regular present stem gives the infinitive with one of these, tried in this order.
inline constexpr InfinitiveEnding kPresentEndings[] = {
    {u"ێن", u"اندن"},  // causative: دەشکێنم → شکاندن
    {u"ێ", u"ان"},     // دەگەڕێم → گەڕان
    {{}, u"ین"},       // دەنووسم → نووسین
    {{}, u"ان"},       // دەترسم → ترسان
    {{}, u"تن"},       // دەخەوم → خەوتن
    {{}, u"دن"},       // دەمرم → مردن
    {{}, u"ن"},        // دەبیستم → بیستن
};

// The past stem gives the infinitive with ن: کرد → کردن، چوو → چوون، نووسی → نووسین،
// گەڕا → گەڕان. It ends in one of د ت ی و ا (never ۆ: بۆمان is بۆ, not بۆن).
inline constexpr std::u16string_view kPastEnding = u"ن";
inline constexpr std::u16string_view kPastStemEnds = u"دتیوا";

// Present stems of common verbs, irregular ones first.
inline constexpr IrregularStem kPresentStems[] = {
    {u"چ", u"چوون"},      {u"کە", u"کردن"},     {u"دە", u"دان"},       {u"خۆ", u"خواردن"},
    {u"ڵێ", u"گوتن"},     {u"ەو", u"ویستن"},   {u"بە", u"بردن"},      {u"ب", u"بوون"},
    {u"دێ", u"ھاتن", true}, {u"یە", u"ھاتن"},     {u"گر", u"گرتن"},      {u"کەو", u"کەوتن"},
    {u"کوژ", u"کوشتن"},   {u"نوو", u"نووستن"},  {u"شۆ", u"شوشتن"},     {u"نێر", u"ناردن"},
    {u"ڕۆ", u"ڕۆیشتن"},   {u"ڕوا", u"ڕۆیشتن"},  {u"خوا", u"خواردن"},   {u"گە", u"گەیشتن"},   {u"خە", u"خستن"},      {u"ھێڵ", u"ھێشتن"},
    {u"ڕێژ", u"ڕشتن"},    {u"خواز", u"خواستن"}, {u"سێن", u"سەندن"},    {u"سپێر", u"سپاردن"},
    {u"ژمێر", u"ژماردن"}, {u"ھاوێ", u"ھاویشتن"}, {u"مێن", u"مان"},     {u"نێ", u"نان"},
    {u"فرۆش", u"فرۆشتن"}, {u"خەو", u"خەوتن"},   {u"بین", u"بینین"},    {u"زان", u"زانین"},
    {u"ھێن", u"ھێنان"},   {u"کێش", u"کێشان"},   {u"کڕ", u"کڕین"},      {u"خوێن", u"خوێندن"},
    {u"نووس", u"نووسین"}, {u"ژی", u"ژیان"},     {u"مر", u"مردن"},      {u"پرس", u"پرسین"},
    {u"توان", u"توانین"}, {u"گەڕێ", u"گەڕان"},  {u"بڕ", u"بڕین"},      {u"ناس", u"ناسین"},
    {u"بەست", u"بەستن"},  {u"دۆز", u"دۆزین"},   {u"شکێن", u"شکاندن"},  {u"ترس", u"ترسان"},
    {u"گری", u"گریان"},   {u"وەست", u"وەستان"}, {u"بیست", u"بیستن"},   {u"شار", u"شاردن"},
    {u"نیش", u"نیشتن"},   {u"گەیەن", u"گەیاندن"}, {u"بژێر", u"بژاردن"}, {u"شێ", u"شیان"},
    {u"ژ", u"ژیان"},  // دەژی، دەژین: the stem's ی is the ending's
    {u"بێ", u"بوون"},  // ببێت، دەبێت: not بێ rebuilt by a regular ending (بان)
};

// Passive stems that are not the present stem: کرا، دەکرێت، درا، خورا.
inline constexpr IrregularStem kPassiveStems[] = {
    {u"ک", u"کردن"}, {u"د", u"دان"}, {u"گیر", u"گرتن"}, {u"خو", u"خواردن"}, {u"بر", u"بردن"}, {u"وت", u"گوتن"},
};

inline constexpr LanguageRules kRules{
    kSuffixes,      std::size(kSuffixes),      kPrefixes,    std::size(kPrefixes),    kPresentEndings,
    std::size(kPresentEndings), kPastEnding,   kPresentStems, std::size(kPresentStems), kPassiveStems,
    std::size(kPassiveStems), nullptr, 0, kPastStemEnds,
};

}  // namespace lookup::sorani
