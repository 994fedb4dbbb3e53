#pragma once
// Persian inflection, as rows: the search by stem (lookup/inflection.h) removes these
// affixes from a typed form and looks what remains up as a headword. Headwords are
// nouns and adjectives as they stand, and verbs as their infinitive.
//
// The zero-width non-joiner (کتاب‌ها، می‌روم، خانه‌ام) is passed over, so each row
// stands for the form with and without it, and a typed space at the joint as well.
//
// Slots read from the stem outwards; a word is taken apart from its end, each suffix
// removed from a lower slot than the one before, at most three.
//   nouns:  stem | comparative 1 | plural 2 | ezafe, indefinite, possessive 3 | copula 4
//           خانه | ها | یشان  (خانه‌هایشان)
//   verbs:  prefixes (negation or mood 0, continuous 1) | stem | participle 1 |
//           person, perfect 2 | object pronoun 3
//           ن | می | دان | ستند  ;  رفت | ه | ایم

#include "lookup/affix_rules.h"

namespace lookup::persian {

// Letters a stem ends in when ezafe and endings take a glide: ا and و.
inline constexpr std::u16string_view kLongVowels = u"او";
inline constexpr std::u16string_view kHeh = u"ه";

inline constexpr SuffixRule kSuffixes[] = {
    // Nouns and adjectives.
    {u"ترین", Part::Noun, 1},                     // superlative: بزرگ‌ترین
    {u"تر", Part::Noun, 1},                       // comparative: بزرگ‌تر
    {u"ها", Part::Noun, 2},                       // plural: کتاب‌ها
    {u"ان", Part::Noun, 2},                       // plural: درختان
    {u"گان", Part::Noun, 2, 2, {}, u"ه"},          // plural of a word in silent ه: بندگان → بنده
    {u"یان", Part::Noun, 2, 2, kLongVowels},      // plural after ا and و: دانشجویان
    {u"ات", Part::Noun, 2},                       // plural of Arabic words: اطلاعات
    {u"جات", Part::Noun, 2},                      // collective plural: میوه‌جات
    {u"ی", Part::Noun, 3},                        // ezafe, indefinite: کتابی
    {u"ای", Part::Noun, 3, 2, kHeh},              // the same after silent ه: خانه‌ای
    {u"یی", Part::Noun, 3, 2, kLongVowels},       // the same after ا and و: دانشجویی
    {u"ۀ", Part::Noun, 3, 2, {}, u"ه"},            // ezafe written on the ه: خانۀ
    {u"مان", Part::Noun, 3},                      // our
    {u"تان", Part::Noun, 3},                      // your (plural)
    {u"شان", Part::Noun, 3},                      // their
    {u"م", Part::Noun, 3},                        // my
    {u"ت", Part::Noun, 3},                        // your
    {u"ش", Part::Noun, 3},                        // his, her
    {u"ام", Part::Noun, 3, 2, kHeh},              // my, after silent ه: خانه‌ام
    {u"ات", Part::Noun, 3, 2, kHeh},              // your, after silent ه
    {u"اش", Part::Noun, 3, 2, kHeh},              // his, her, after silent ه
    {u"یمان", Part::Noun, 3, 2, kLongVowels},     // our, after ا and و: کتاب‌هایمان
    {u"یتان", Part::Noun, 3, 2, kLongVowels},
    {u"یشان", Part::Noun, 3, 2, kLongVowels},     // خانه‌هایشان
    {u"یم", Part::Noun, 3, 2, kLongVowels},
    {u"یت", Part::Noun, 3, 2, kLongVowels},
    {u"یش", Part::Noun, 3, 2, kLongVowels},
    {u"ست", Part::Noun, 4, 2, kLongVowels},       // is, after ا and و: شماست، آنجاست

    // Verbs. The past participle in ه, on the past stem.
    {u"ه", Part::Verb, 1, 2, {}, {}, kPastStem},   // رفته
    // Person endings.
    {u"م", Part::Verb, 2, 1},                       // I
    {u"ی", Part::Verb, 2, 1},                       // you
    {u"د", Part::Verb, 2, 1, {}, {}, kPresentStem},  // he, she (present): می‌رود
    {u"یم", Part::Verb, 2, 1},                      // we
    {u"ید", Part::Verb, 2, 1},                      // you (plural)
    {u"ند", Part::Verb, 2, 1},                      // they
    // The perfect written as one word, after the participle's ه: رفته‌ام، رفته‌اند.
    {u"ام", Part::Verb, 2, 2, kHeh, {}, kPastStem},
    {u"ای", Part::Verb, 2, 2, kHeh, {}, kPastStem},
    {u"است", Part::Verb, 2, 2, kHeh, {}, kPastStem},
    {u"ایم", Part::Verb, 2, 2, kHeh, {}, kPastStem},
    {u"اید", Part::Verb, 2, 2, kHeh, {}, kPastStem},
    {u"اند", Part::Verb, 2, 2, kHeh, {}, kPastStem},
    // Object pronouns: می‌بینمش، گفتمشان.
    {u"مان", Part::Verb, 3, 1},
    {u"تان", Part::Verb, 3, 1},
    {u"شان", Part::Verb, 3, 1},
    {u"م", Part::Verb, 3, 1},
    {u"ت", Part::Verb, 3, 1},
    {u"ش", Part::Verb, 3, 1},
};

inline constexpr std::uint8_t kAnyStem = kPresentStem | kPastStem;

inline constexpr PrefixRule kPrefixes[] = {
    {u"ن", 0, kAnyStem, kAnyStem},              // negation: نرفتم، نکن
    {u"نی", 0, kAnyStem, kAnyStem},             // negation before آ and ا: نیامد، نیا
    {u"ب", 0, kPresentStem, kPresentStem},      // subjunctive and imperative: بروم، بکن
    {u"بی", 0, kPresentStem, kPresentStem},     // the same before آ: بیاید، بیا
    {u"می", 1, kAnyStem, kPastStem},            // continuous: می‌روم، می‌رفت; after ن: نمی‌دانستند
};

// A regular present stem gives the infinitive with one of these, tried in this order.
inline constexpr InfinitiveEnding kPresentEndings[] = {
    {{}, u"یدن"},        // می‌رسم → رسیدن
    {u"ان", u"اندن"},    // می‌خوانم → خواندن، می‌رسانم → رساندن
};

// The past stem gives the infinitive with ن: رفت → رفتن، دانست → دانستن. It ends in د or ت.
inline constexpr std::u16string_view kPastEnding = u"ن";
inline constexpr std::u16string_view kPastStemEnds = u"دت";

// Present stems of common verbs. Those marked true are used without a prefix: دار and
// باش, the copula هست and نیست, خواه of the future (خواهد رفت), and the light verbs
// of compound verbs, whose subjunctive drops ب after the verb's first part (استفاده
// کنند، انجام شود).
inline constexpr IrregularStem kPresentStems[] = {
    {u"رو", u"رفتن"},        {u"کن", u"کردن", true}, {u"شو", u"شدن", true},   {u"گو", u"گفتن"},
    {u"گوی", u"گفتن"},       {u"بین", u"دیدن"},      {u"خواه", u"خواستن", true},    {u"دان", u"دانستن"},
    {u"آ", u"آمدن"},         {u"آی", u"آمدن"},       {u"ده", u"دادن", true},  {u"گیر", u"گرفتن", true},
    {u"زن", u"زدن"},         {u"آور", u"آوردن"},     {u"بر", u"بردن"},        {u"خور", u"خوردن"},
    {u"دار", u"داشتن", true},      {u"گذار", u"گذاشتن"},   {u"گذر", u"گذشتن"},      {u"نشین", u"نشستن"},
    {u"نویس", u"نوشتن"},     {u"شناس", u"شناختن"},   {u"ساز", u"ساختن"},      {u"فروش", u"فروختن"},
    {u"پز", u"پختن"},        {u"دوز", u"دوختن"},     {u"سوز", u"سوختن"},      {u"آموز", u"آموختن"},
    {u"انداز", u"انداختن"},  {u"باش", u"بودن", true},      {u"توان", u"توانستن"},   {u"یاب", u"یافتن"},
    {u"بند", u"بستن"},       {u"شکن", u"شکستن"},     {u"جو", u"جستن"},        {u"جوی", u"جستن"},
    {u"شوی", u"شستن"},       {u"فرست", u"فرستادن"},  {u"افت", u"افتادن"},     {u"ایست", u"ایستادن"},
    {u"میر", u"مردن"},       {u"گرد", u"گشتن"},      {u"ریز", u"ریختن"},      {u"گریز", u"گریختن"},
    {u"نه", u"نهادن"},       {u"زی", u"زیستن"},      {u"پذیر", u"پذیرفتن"},   {u"شمار", u"شمردن"},
    {u"سپار", u"سپردن"},     {u"خیز", u"خاستن"},     {u"کاه", u"کاستن"},      {u"پیوند", u"پیوستن"},
    {u"گزین", u"گزیدن"},     {u"آمیز", u"آمیختن"},   {u"مان", u"ماندن"},      {u"خوان", u"خواندن"},
    {u"هست", u"بودن", true}, {u"نیست", u"بودن", true}, {u"پرداز", u"پرداختن"},  {u"نگر", u"نگریستن"},
    {u"افزا", u"افزودن"},    {u"افزای", u"افزودن"},  {u"گشا", u"گشودن"},      {u"گشای", u"گشودن"},
    {u"نما", u"نمودن"},      {u"نمای", u"نمودن"},    {u"فرما", u"فرمودن"},    {u"فرمای", u"فرمودن"},
    {u"آزما", u"آزمودن"},    {u"آزمای", u"آزمودن"},  {u"شنو", u"شنیدن"},      {u"دو", u"دویدن"},
    // After بی and نی, آ is written ا: بیا، بیاید، نیاورد، بیاموزد.
    {u"ا", u"آمدن"},         {u"ای", u"آمدن"},       {u"اور", u"آوردن"},      {u"اموز", u"آموختن"},
};

// Arabic broken plurals and their singulars, as Persian writes both.
inline constexpr IrregularNoun kBrokenPlurals[] = {
    {u"مناطق", u"منطقه"},   {u"قوانین", u"قانون"},  {u"اخبار", u"خبر"},     {u"نتایج", u"نتیجه"},
    {u"افراد", u"فرد"},     {u"منابع", u"منبع"},    {u"موارد", u"مورد"},    {u"اهداف", u"هدف"},
    {u"انواع", u"نوع"},     {u"شهدا", u"شهید"},     {u"اقوام", u"قوم"},     {u"مسائل", u"مسئله"},
    {u"مراکز", u"مرکز"},    {u"مدارس", u"مدرسه"},   {u"اعضا", u"عضو"},      {u"علما", u"عالم"},
    {u"اشخاص", u"شخص"},     {u"اشیا", u"شیء"},      {u"اوضاع", u"وضع"},     {u"اسناد", u"سند"},
    {u"ادیان", u"دین"},     {u"اموال", u"مال"},     {u"اماکن", u"مکان"},    {u"آثار", u"اثر"},
    {u"افکار", u"فکر"},     {u"احزاب", u"حزب"},     {u"شرایط", u"شرط"},     {u"ملل", u"ملت"},
    {u"کتب", u"کتاب"},      {u"علوم", u"علم"},      {u"حقوق", u"حق"},       {u"امور", u"امر"},
    {u"اصول", u"اصل"},      {u"قرون", u"قرن"},      {u"مواد", u"ماده"},     {u"مدارک", u"مدرک"},
    {u"مراحل", u"مرحله"},   {u"مشاغل", u"شغل"},     {u"وسایل", u"وسیله"},   {u"دلایل", u"دلیل"},
    {u"عوامل", u"عامل"},    {u"جوانب", u"جانب"},    {u"حوادث", u"حادثه"},   {u"وقایع", u"واقعه"},
    {u"نقاط", u"نقطه"},     {u"رسوم", u"رسم"},      {u"ارقام", u"رقم"},     {u"اعداد", u"عدد"},
    {u"اجزا", u"جزء"},      {u"ابعاد", u"بعد"},     {u"اطفال", u"طفل"},     {u"امراض", u"مرض"},
    {u"اساتید", u"استاد"},  {u"فواید", u"فایده"},   {u"قواعد", u"قاعده"},   {u"منازل", u"منزل"},
    {u"مجالس", u"مجلس"},    {u"مساجد", u"مسجد"},    {u"اقشار", u"قشر"},     {u"روابط", u"رابطه"},
    {u"مقاصد", u"مقصد"},    {u"مراجع", u"مرجع"},    {u"مصادر", u"مصدر"},
    {u"اقلام", u"قلم"},     {u"ادوار", u"دوره"},    {u"اطراف", u"طرف"},     {u"اوقات", u"وقت"},
    {u"احوال", u"حال"},     {u"اسامی", u"اسم"},     {u"ارواح", u"روح"},     {u"اجساد", u"جسد"},
};

inline constexpr LanguageRules kRules{
    kSuffixes,      std::size(kSuffixes),      kPrefixes,    std::size(kPrefixes),    kPresentEndings,
    std::size(kPresentEndings), kPastEnding,   kPresentStems, std::size(kPresentStems), nullptr,
    0,              kBrokenPlurals,            std::size(kBrokenPlurals), kPastStemEnds,
};

}  // namespace lookup::persian
