// The search by stem: inflected Sorani and Persian forms typed as a reader meets them
// lead to their headword, over a few real headwords and the words they could be
// mistaken for; forms that are no headword's find nothing.

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "lookup/headword_index.h"
#include "lookup/matcher.h"

namespace {

using dictionary::LineStore;
using lookup::Language;
using Kind = lookup::Match::Kind;

struct StemCase {
  const char* name;
  std::u16string_view form;
  std::u16string_view headword;  // empty: the form finds nothing
};

void PrintTo(const StemCase& c, std::ostream* out) { *out << c.name; }

// Headwords of the Kurdish → Persian list, with the short words a prefix search or a
// careless analysis would stop at (دە "ten", کەمین, خۆمان, کرمان, خان, کەر, چ).
const std::u16string_view kKurdish[] = {
    u"ئا",    u"دە",     u"چ",      u"خان",     u"خانە",     u"کەمین",     u"خۆمان",  u"کرمان",  u"کەر",
    u"کتێب",  u"کتێبخانە", u"گوند",  u"ماڵ",     u"گەورە",    u"کچ",        u"باوک",   u"نان",    u"دەرگا",
    u"چرا",   u"کردن",   u"کردنەوە", u"چوون",    u"دان",      u"دانەوە",    u"خواردن", u"خواردنەوە", u"گوتن",
    u"ویستن", u"بردن",   u"بینین",  u"زانین",   u"بوون",     u"ھاتن",      u"نووسین", u"گەڕان",  u"گەڕانەوە",
    u"شکاندن", u"ترسان", u"خەوتن",  u"کڕین",    u"ژیان",     u"مردن",   u"شیرە",   u"شێر",
    u"بان",   u"کەندن", u"چین", u"تەون", u"گران", u"گرتن", u"نووسان", u"بنین", u"ڕاگەیاندن", u"وەرگرتن", u"دانیشتن", u"ھەڵستان", u"دەرکەوتن", u"دەستپێکردن", u"پەیوەندی", u"ھیوادار",
    u"نین", u"نەبوون", u"بۆ", u"بۆن", u"ئەمە", u"مەیین",
};

const StemCase kKurdishCases[] = {
    // Nouns and adjectives.
    {"Definite", u"کتێبەکە", u"کتێب"},
    {"DefiniteAfterAVowel", u"چراکە", u"چرا"},
    {"DefiniteLongerStemFirst", u"خانەکە", u"خانە"},  // not خان + ەکە
    {"DefinitePlural", u"کتێبەکان", u"کتێب"},
    {"DefinitePluralAfterAVowel", u"خانەکان", u"خانە"},
    {"Indefinite", u"کتێبێک", u"کتێب"},
    {"IndefiniteAfterAVowel", u"خانەیەک", u"خانە"},
    {"PronounClitic", u"باوکم", u"باوک"},
    {"DefiniteAndClitic", u"ماڵەکەمان", u"ماڵ"},
    {"PostpositionEnding", u"ماڵدا", u"ماڵ"},
    {"ThreeStacked", u"گوندەکەیانەوە", u"گوند"},
    {"Too", u"کچیش", u"کچ"},
    {"TooAfterAVowel", u"چراکەش", u"چرا"},
    {"Comparative", u"گەورەتر", u"گەورە"},
    {"Superlative", u"گەورەترین", u"گەورە"},
    {"NounBeginningLikeAPrefix", u"دەرگاکە", u"دەرگا"},
    {"NounBeginningLikeNegation", u"نانەکە", u"نان"},
    {"CompoundHeadwordBeforeItsFirstPart", u"کتێبخانەکە", u"کتێبخانە"},
    {"TypedOnAPersianKeyboard", u"کتیبهکان", u"کتێب"},
    {"WrittenJustSoBeforeFolded", u"شێرەکان", u"شێر"},  // not شیرە, equal to شێرە only after folding
    // Verbs: prefixes and person endings, to the infinitive.
    {"PresentGo", u"دەچم", u"چوون"},  // not دە "ten"
    {"PresentSouthernPrefix", u"ئەچم", u"چوون"},
    {"PresentDo", u"دەکەم", u"کردن"},  // not کەم + ین
    {"PresentDoThirdPerson", u"دەکات", u"کردن"},
    {"PresentEat", u"دەخۆم", u"خواردن"},  // not خۆمان
    {"PresentEatThirdPerson", u"دەخوات", u"خواردن"},
    {"PresentSay", u"دەڵێم", u"گوتن"},
    {"PresentWantWithPronoun", u"دەمەوێ", u"ویستن"},
    {"PresentCarry", u"دەبەم", u"بردن"},
    {"PresentSee", u"دەبینین", u"بینین"},
    {"PresentNegative", u"نازانم", u"زانین"},
    {"PresentBecome", u"دەبم", u"بوون"},
    {"RegularStemInE", u"دەگەڕێم", u"گەڕان"},
    {"RegularCausative", u"دەشکێنم", u"شکاندن"},
    {"RegularStemTakingAn", u"دەترسم", u"ترسان"},
    {"RegularStemTakingTn", u"دەخەوین", u"خەوتن"},
    {"RegularStemTakingIn", u"دەکڕم", u"کڕین"},  // not کرمان
    {"RegularStemTakingDn", u"دەمرن", u"مردن"},
    {"Subjunctive", u"بچم", u"چوون"},
    {"ImperativeWithoutEnding", u"بکە", u"کردن"},
    {"Prohibitive", u"مەکە", u"کردن"},
    {"PastNegativeWithPronounOnThePrefix", u"نەمکرد", u"کردن"},
    {"PastContinuousWithPronoun", u"دەیانکرد", u"کردن"},
    {"PastContinuousNegative", u"نەدەچووم", u"چوون"},
    {"PastIntransitive", u"چووم", u"چوون"},
    {"PastTransitive", u"کردیان", u"کردن"},
    {"PresentPerfect", u"کردووە", u"کردن"},
    {"PresentPerfectWithPronoun", u"کردوومە", u"کردن"},
    {"PresentPerfectIntransitive", u"ھاتووم", u"ھاتن"},
    {"PresentPerfectAfterAVowel", u"نووسیوە", u"نووسین"},
    {"PastPerfect", u"نووسیبووم", u"نووسین"},
    {"PassivePast", u"نووسرا", u"نووسین"},
    {"PassiveIrregular", u"کرا", u"کردن"},
    {"PassivePresentIrregular", u"دەکرێت", u"کردن"},
    {"PassiveOfEat", u"خورا", u"خواردن"},
    {"ParticleKeptOnTheInfinitive", u"دەگەڕێمەوە", u"گەڕانەوە"},
    {"ParticleOnThePast", u"گەڕامەوە", u"گەڕانەوە"},
    {"ParticleOnAnIrregularStem", u"دەخۆمەوە", u"خواردنەوە"},
    {"ParticleAfterAPronoun", u"دایەوە", u"دانەوە"},
    {"VerbTypedOnAPersianKeyboard", u"دهچم", u"چوون"},
    {"PresentStemOfOneLetter", u"دەژی", u"ژیان"},
    {"SubjunctiveOfBecome", u"ببێت", u"بوون"},  // not بێ + ان → بان
    // After a verb prefix, a stem of the irregular table before a regular rebuild of a
    // longer one, and ی typed for ێ rebuilds nothing (دەبی + ن is no بان).
    {"SubjunctiveDoPlural", u"بکەن", u"کردن"},         // not کەن → کەندن
    {"SubjunctiveBecomePlural", u"ببن", u"بوون"},       // not بن → بنین
    {"PresentGoWe", u"دەچین", u"چوون"},                // not چی + ن → چین
    {"PresentBecomeWe", u"دەبین", u"بوون"},            // not بی → بان
    {"PresentWantWithPronounYou", u"دەتەوێت", u"ویستن"},  // not تەو → تەون
    {"PresentTake", u"دەگرێت", u"گرتن"},               // not گرێ → گران
    {"PresentWrite", u"دەنووسێت", u"نووسین"},          // not نووسێ → نووسان
    // A whole past stem whose infinitive is a headword, before a prefix it begins like.
    {"PastStemBeginningLikeAPrefix", u"بینیم", u"بینین"},  // not ب + ی + نی → نین
    {"PrefixedPastStemBeforeAWholeOne", u"نەبووە", u"بوون"},  // not نەبوو → نەبوون
    {"NoPastStemEndsInO", u"بۆمان", u"بۆ"},                   // not بۆ → بۆن
    // The imperative ە follows ب, مە or a pronoun after them, never the continuous ئە.
    {"Imperative", u"بنووسە", u"نووسین"},
    {"ImperativeWithAPronoun", u"بینووسە", u"نووسین"},
    {"NoImperativeAfterTheContinuous", u"ئەمەیە", u"ئەمە"},  // not ئە + مەی + ە → مەیین
    // Preverbs and the first part of compound verbs, kept on the infinitive.
    {"PronounAfterAPreverb", u"ڕایگەیاند", u"ڕاگەیاندن"},
    {"PreverbBeforeTheAspectPrefix", u"وەردەگرێت", u"وەرگرتن"},
    {"PreverbWithAnIrregularStem", u"دادەنیشێت", u"دانیشتن"},
    {"PreverbWithARegularStem", u"ھەڵدەستێت", u"ھەڵستان"},
    {"PreverbBeforeAFirstPartLikeIt", u"دەردەکەوێت", u"دەرکەوتن"},  // دەر, then دە
    {"CompoundVerbWrittenAsOneWord", u"دەستپێدەکات", u"دەستپێکردن"},
    // More noun endings.
    {"DefinitePluralAfterYeh", u"پەیوەندییەکان", u"پەیوەندی"},
    {"CopulaWeAre", u"ھیوادارین", u"ھیوادار"},
    // Guards: nothing rather than a wrong headword.
    {"NameEndingLikeAPronoun", u"کەریم", u""},  // کەر + ی + م: two pronouns cannot stack
    {"NameBeginningLikeNegation", u"نەوزاد", u""},
    {"StemOfOneLetter", u"چەکان", u""},
    {"SuffixesInTheWrongOrder", u"کتێبێکان", u""},
    {"FourSuffixes", u"گوندەکانیانەوەش", u""},
    {"PresentStemWithoutPrefix", u"کەوم", u""},
    {"CompoundVerbPresentWithoutItsPrefix", u"دەستپێکات", u""},  // a first part needs a prefix after it
};

const std::u16string_view kPersian[] = {
    u"آب",    u"کتاب",   u"کتاب‌فروشی", u"خانه",  u"میز",   u"دانشجو", u"کوچک",  u"بزرگ",  u"بنده",
    u"میوه",  u"درخت",   u"دید",         u"کر",    u"رفتن",  u"کردن",   u"شدن",   u"گفتن",  u"دیدن",
    u"خواستن", u"دانستن", u"آمدن",       u"دادن",  u"داشتن", u"نوشتن",  u"خواندن", u"رسیدن", u"شستن",
    u"بیان",  u"خوان",  u"منطقه", u"نتیجه", u"بودن", u"پرداختن", u"شما", u"روم",
    u"کندن",  u"روییدن", u"توانستن", u"می‌توان", u"کرد", u"کردی", u"داری", u"دست",
    u"داده است",
};

const StemCase kPersianCases[] = {
    // Nouns and adjectives, with the non-joiner, without it, and with a space for it.
    {"Plural", u"کتاب‌ها", u"کتاب"},
    {"PluralWithoutNonJoiner", u"کتابها", u"کتاب"},
    {"PluralWithASpace", u"کتاب ها", u"کتاب"},
    {"PluralAndPossessive", u"خانه‌هایشان", u"خانه"},
    {"PluralAndPossessiveWithoutNonJoiner", u"خانههایشان", u"خانه"},
    {"PluralWithAn", u"درختان", u"درخت"},
    {"PluralWithYanAfterAVowel", u"دانشجویان", u"دانشجو"},
    {"PluralWithGanOfSilentHeh", u"بندگان", u"بنده"},
    {"CollectivePlural", u"میوه‌جات", u"میوه"},
    {"Superlative", u"کوچک‌ترین", u"کوچک"},
    {"SuperlativeWithoutNonJoiner", u"کوچکترین", u"کوچک"},
    {"Comparative", u"بزرگ‌تر", u"بزرگ"},
    {"Indefinite", u"کتابی", u"کتاب"},
    {"IndefiniteAfterSilentHeh", u"خانه‌ای", u"خانه"},
    {"IndefiniteAfterAVowel", u"دانشجویی", u"دانشجو"},
    {"EzafeOnHehWithYeh", u"خانۀ", u"خانه"},
    {"Possessive", u"کتابم", u"کتاب"},
    {"PossessivePlural", u"کتابشان", u"کتاب"},
    {"PossessiveAfterSilentHeh", u"خانه‌ام", u"خانه"},
    {"PossessiveAfterSilentHehWithoutNonJoiner", u"خانهاش", u"خانه"},
    {"NounBeginningLikeAPrefix", u"میزها", u"میز"},
    {"CopulaAfterAVowel", u"شماست", u"شما"},
    // Arabic broken plurals, by their table.
    {"BrokenPlural", u"مناطق", u"منطقه"},
    {"BrokenPluralWithAPossessive", u"نتایجش", u"نتیجه"},
    // Verbs, to the infinitive.
    {"Continuous", u"می‌روم", u"رفتن"},
    {"ContinuousWithoutNonJoiner", u"میروم", u"رفتن"},
    {"ContinuousWithASpace", u"می روم", u"رفتن"},
    {"NegativeContinuousPast", u"نمی‌دانستند", u"دانستن"},
    {"NegativeContinuousPastWithoutNonJoiner", u"نمیدانستند", u"دانستن"},
    {"IrregularDo", u"می‌کنم", u"کردن"},
    {"IrregularBecome", u"می‌شوی", u"شدن"},
    {"IrregularSay", u"می‌گویم", u"گفتن"},
    {"IrregularSee", u"می‌بینند", u"دیدن"},
    {"IrregularWant", u"می‌خواهم", u"خواستن"},
    {"IrregularCome", u"می‌آیم", u"آمدن"},
    {"IrregularGive", u"می‌دهد", u"دادن"},
    {"IrregularWrite", u"می‌نویسید", u"نوشتن"},
    {"HaveTakesNoPrefix", u"دارم", u"داشتن"},
    {"CopulaTakesNoPrefix", u"هستیم", u"بودن"},
    {"FutureAuxiliaryTakesNoPrefix", u"خواهد", u"خواستن"},
    {"LightVerbSubjunctiveWithoutPrefix", u"کنند", u"کردن"},  // استفاده کنند
    {"LightVerbBecomeWithoutPrefix", u"شود", u"شدن"},
    {"IrregularPay", u"می‌پردازد", u"پرداختن"},
    // Without a prefix, a whole verb stem before a noun with a clitic, and a noun whose
    // stem is no verb's stays a noun.
    {"PastBeforeANounWithAClitic", u"کردم", u"کردن"},        // not کرد "Kurd" + م
    {"PastBeforeALongerNounStem", u"کردیم", u"کردن"},        // not کردی + م
    {"BarePresentBeforeANoun", u"داریم", u"داشتن"},          // not داری + م
    {"NounWhoseStemIsNoVerb", u"دستم", u"دست"},              // no دستن
    {"HeadwordWrittenWithASpace", u"داده‌است", u"داده است"},  // before داد + ه + است → دادن
    // After a prefix, a stem of the irregular table before a regular rebuild of a longer one.
    {"IrregularDoThirdPerson", u"می‌کند", u"کردن"},            // not کند → کندن
    {"NegativeIrregularDoThirdPerson", u"نمی‌کند", u"کردن"},
    {"NegativeCanThirdPerson", u"نمی‌تواند", u"توانستن"},      // not the headword می‌توان
    {"SubjunctiveGoPlural", u"بروید", u"رفتن"},                // not روی → روییدن
    {"SubjunctiveBeforeAlef", u"بیاید", u"آمدن"},  // not بیا + ید → بیان
    {"Subjunctive", u"بروم", u"رفتن"},
    {"ImperativeWithoutEnding", u"بکن", u"کردن"},
    {"NegativeBeforeAlef", u"نیامد", u"آمدن"},
    {"NegativePast", u"نرفتم", u"رفتن"},
    {"Past", u"رفتند", u"رفتن"},
    {"RegularPresentTakingIdan", u"می‌رسم", u"رسیدن"},
    {"RegularPresentInAn", u"می‌خوانم", u"خواندن"},
    {"Participle", u"رفته", u"رفتن"},
    {"PresentPerfect", u"رفته‌ایم", u"رفتن"},
    {"PresentPerfectWithoutNonJoiner", u"رفتهایم", u"رفتن"},
    {"PresentPerfectPlural", u"نوشته‌اند", u"نوشتن"},
    {"NonJoinerDecidesTheReading", u"دیده‌ام", u"دیدن"},  // not دید + ها + م
    {"ObjectPronoun", u"می‌بینمش", u"دیدن"},
    // Two readings that are both headwords: the longer stem first (شوی + م over شو + یم).
    {"LongerStemFirst", u"می‌شویم", u"شستن"},
    // Guards.
    {"NameEndingLikeAPronoun", u"کریم", u""},  // کر + یم: that ending follows ا or و only
    {"Name", u"مریم", u""},
    {"SameSlotTwice", u"کتابهاها", u""},
    {"UnknownWordWithAPluralEnding", u"گلها", u""},
    {"PresentStemOfAFullVerbWithoutPrefix", u"رویم", u""},  // رو needs می or ب; not روم + یم either
};

LineStore StoreOf(std::span<const std::u16string_view> lines) {
  LineStore s;
  for (auto l : lines) s.Append(l);
  return s;
}

class StemSearch {
 public:
  explicit StemSearch(std::span<const std::u16string_view> headwords) : items(StoreOf(headwords)) {
    index.Build(items);
  }
  void Expect(const StemCase& c, Language language) const {
    const lookup::Match match = lookup::FindHeadword(items, index, c.form, 0, language);
    if (c.headword.empty()) {
      EXPECT_EQ(match.kind, Kind::NotFound) << "found " << match.index;
      return;
    }
    ASSERT_EQ(match.kind, Kind::Stem);
    EXPECT_TRUE(items[static_cast<std::size_t>(match.index)] == c.headword) << "found item " << match.index;
  }
  LineStore items;
  lookup::HeadwordIndex index;
};

class KurdishForms : public testing::TestWithParam<StemCase> {};
class PersianForms : public testing::TestWithParam<StemCase> {};

TEST_P(KurdishForms, LeadToTheirHeadword) {
  static const StemSearch search(kKurdish);
  search.Expect(GetParam(), Language::Kurdish);
}
TEST_P(PersianForms, LeadToTheirHeadword) {
  static const StemSearch search(kPersian);
  search.Expect(GetParam(), Language::Persian);
}

INSTANTIATE_TEST_SUITE_P(Table, KurdishForms, testing::ValuesIn(kKurdishCases),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Table, PersianForms, testing::ValuesIn(kPersianCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Where the search by stem stands among the searches ----

TEST(SearchByStem, OnlyWhenTheOtherTwoFindNothing) {
  const StemSearch kurdish(kKurdish);
  // کتێبخ begins کتێبخانە: the exact search answers, whatever an analysis would say.
  EXPECT_EQ(lookup::FindHeadword(kurdish.items, kurdish.index, u"کتێبخ", 0, Language::Kurdish).kind, Kind::Exact);
  // Typed on a Persian keyboard, the folded search answers.
  EXPECT_EQ(lookup::FindHeadword(kurdish.items, kurdish.index, u"کتیبخ", 0, Language::Kurdish).kind, Kind::Folded);
}

TEST(SearchByStem, TheDirectionDecidesTheLanguage) {
  const StemSearch persian(kPersian);
  // Persian rules find کتاب in کتاب‌ها; the Kurdish ones know no ها.
  EXPECT_EQ(lookup::FindHeadword(persian.items, persian.index, u"کتابها", 0, Language::Persian).kind, Kind::Stem);
  EXPECT_EQ(lookup::FindHeadword(persian.items, persian.index, u"کتابها", 0, Language::Kurdish).kind, Kind::NotFound);
}

TEST(SearchByStem, OfRepeatedHeadwordsTheFirstInSearchOrder) {
  const StemSearch search(std::initializer_list<std::u16string_view>{u"x", u"کتاب", u"y", u"کتاب"});
  for (auto [start, expected] : {std::pair{0, 1}, {1, 3}, {2, 3}, {3, 1}}) {
    const lookup::Match match = lookup::FindHeadword(search.items, search.index, u"کتابها", start, Language::Persian);
    EXPECT_EQ(match.index, expected) << "from " << start;
  }
}

TEST(SearchByStem, BadInputFindsNothingQuietly) {
  const StemSearch search(kPersian);
  const std::u16string cases[] = {
      std::u16string(1'000'000, u'ه'),      // a huge paste
      u"ها",                                 // an affix alone
      u"\u200C\u200Cها\u200C",               // non-joiners around it
      u"می‌",                                // a prefix alone
      std::u16string(3, char16_t{0xD800}),   // lone surrogates
      u"کتاب" + std::u16string(60, u'ه'),    // longer than any form is taken apart
  };
  for (const auto& text : cases) {
    const lookup::Match match = lookup::FindHeadword(search.items, search.index, text, 0, Language::Persian);
    EXPECT_NE(match.kind, Kind::Stem) << "a text of " << text.size() << " units";
  }
}

}  // namespace
