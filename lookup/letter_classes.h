#pragma once
// What the folded search counts as the same: letters people type for one another, and
// marks it passes over in the typed text and in the headword alike. Adding a letter to
// a class, or a class, is one line here.

#include <string_view>

namespace lookup {

// Each row is one class; the first code unit of a row stands for the whole row.
inline constexpr std::u16string_view kLetterClasses[] = {
    u"\u0647\u06D5\u06BE\u0629",        // ه ە ھ ة  heh, ae, heh doachashmee, teh marbuta
    u"\u06CC\u06CE\u064A\u0649",        // ی ێ ي ى  Farsi yeh, yeh with small v, Arabic yeh, alef maksura
    u"\u06A9\u0643",                    // ک ك  keheh, Arabic kaf
    u"\u0648\u06C6",                    // و ۆ  waw, oe
    u"\u0631\u0695",                    // ر ڕ  reh, reh with small v below
    u"\u0644\u06B5",                    // ل ڵ  lam, lam with small v
    u"\u0641\u06A4",                    // ف ڤ  feh, veh
    u"\u0627\u0622\u0623\u0625\u0671",  // ا آ أ إ ٱ  alef, with madda, hamza above, hamza below, wasla
    // Digits by value: European, extended Arabic-Indic (Persian), Arabic-Indic.
    u"0\u06F0\u0660",
    u"1\u06F1\u0661",
    u"2\u06F2\u0662",
    u"3\u06F3\u0663",
    u"4\u06F4\u0664",
    u"5\u06F5\u0665",
    u"6\u06F6\u0666",
    u"7\u06F7\u0667",
    u"8\u06F8\u0668",
    u"9\u06F9\u0669",
};

struct UnitRange {
  char16_t first;
  char16_t last;
};

// Passed over on both sides.
inline constexpr UnitRange kIgnoredUnits[] = {
    {0x064B, 0x065F},  // Arabic vowel marks and the other combining marks of the block
    {0x0670, 0x0670},  // superscript alef
    {0x0640, 0x0640},  // tatweel
    {0x200C, 0x200D},  // zero-width non-joiner and joiner
};

}  // namespace lookup
