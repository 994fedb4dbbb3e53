/*
 * Checks spelling rules on parsed entries and on the built lists, logging each breach as an error.
 * CheckOrthography makes an EntryChecker per entry, which carries the entry's file name and line;
 * it runs the shared text rules on the headword and every Persian alternative, the Persian-only
 * rules on the alternatives, and flags alternatives repeated within one entry. CheckBuiltLists
 * works on the build's output: it reports fixed first lines absent from the headword lists and FKK
 * meanings that match no KFK headword.
 */
#include "tools/wordlist/lib/orthography.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "tools/wordlist/lib/dictionary_build.h"

namespace wordlist {
namespace {

constexpr char16_t kZwnj = 0x200C;
constexpr char16_t kHeh = 0x0647;
constexpr std::u16string_view kArabicLetters = u"\u064A\u0649\u0643\u0629";  // ي ى ك ة
constexpr std::u16string_view kKurdishLetters = u"\u06D5\u06BE\u0695\u06B5\u06C6\u06CE\u06A4";  // ە ھ ڕ ڵ ۆ ێ ڤ
// Only ASCII marks are listed; the "، " separators are already removed by SplitMeaning, and any
// other Arabic comma makes that parse fail.
constexpr std::u16string_view kGlossMarks = u"(),;:";

// A wider range than the one the dictionary order ignores: it covers U+064B to U+065F, shadda
// included, and U+0670.
bool IsVowelMark(char16_t c) { return (c >= 0x064B && c <= 0x065F) || c == 0x0670; }
bool IsLatin(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }

std::string Utf8(std::u16string_view text) {
  std::string out;
  AppendUtf8(text, out);
  return out;
}

// Holds a reference to the file name inside `source`, so a checker must not outlive it.
class EntryChecker {
 public:
  EntryChecker(const DictionarySource& source, const SourceEntry& entry, FindingLog& log)
      : file_(source.files[entry.file]), line_(entry.line), log_(log) {}

  // The rules both languages share; `what` names the text in the message.
  void CheckText(std::u16string_view text, const std::string& what) {
    // Each rule gives at most one finding per text; the vowel-mark and Latin scans stop at the
    // first hit.
    std::string quoted = what + " \"" + Utf8(text) + "\"";
    if (text.find_first_of(kArabicLetters) != text.npos)
      Add(Fault::ArabicLetter, quoted + " has an Arabic letter (ي ى ك ة); write ی, ک and ه");
    if (text.find(u'\u0640') != text.npos) Add(Fault::Tatweel, quoted + " has a tatweel (ـ)");
    for (char16_t c : text)
      if (IsVowelMark(c)) {
        Add(Fault::VowelMark, quoted + " has a vowel mark; write the letters alone");
        break;
      }
    for (char16_t c : text)
      if (IsLatin(c)) {
        Add(Fault::LatinLetter, quoted + " has a Latin letter");
        break;
      }
    if (text.find(u"  ") != text.npos) Add(Fault::StraySpace, quoted + " has two spaces in a row");
    // A ZWNJ is flagged when doubled, next to a space, or at either end; the empty test guards
    // front() and back().
    if (text.find(u"\u200C\u200C") != text.npos || text.find(u" \u200C") != text.npos ||
        text.find(u"\u200C ") != text.npos || (!text.empty() && (text.front() == kZwnj || text.back() == kZwnj)))
      Add(Fault::BadZwnj, quoted + " has a ZWNJ that joins nothing (doubled, beside a space or at an end)");
  }

  void CheckPersian(std::u16string_view text) {
    const std::string quoted = "the Persian meaning \"" + Utf8(text) + "\"";
    if (text.find_first_of(kKurdishLetters) != text.npos)
      Add(Fault::KurdishLetterInPersian, quoted + " has a letter Persian does not use (ە ھ ڕ ڵ ۆ ێ ڤ)");
    if (text.find_first_of(kGlossMarks) != text.npos)
      Add(Fault::Gloss, quoted + " has a parenthesis, comma, semicolon or colon; a meaning is a Persian word or "
                                 "short expression, alternatives are separated by \"، \"");
  }

  void Add(Fault fault, std::string message) { log_.Add({file_, line_, Severity::Error, fault, std::move(message)}); }

 private:
  const std::string& file_;
  std::size_t line_;
  FindingLog& log_;
};

}  // namespace

void CheckOrthography(const DictionarySource& source, FindingLog& log) {
  for (const auto& entry : source.entries) {
    EntryChecker check(source, entry, log);
    check.CheckText(entry.headword, "the Kurdish headword");
    // Holds views of this entry's meanings and is rebuilt per entry, so only repeats within one
    // entry are reported.
    std::unordered_set<std::u16string_view> seen;
    for (const auto& meaning : entry.meanings) {
      check.CheckText(meaning, "the Persian meaning");
      check.CheckPersian(meaning);
      if (!seen.insert(meaning).second)
        check.Add(Fault::RepeatedAlternative, "the Persian meaning \"" + Utf8(meaning) + "\" is given twice");
    }
  }
}

void CheckBuiltLists(const WordListLines& lists, FindingLog& log) {
  // The build moves the fixed first lines that the source has to the front, so only
  // their absence needs reporting.
  auto checkFirst = [&](std::size_t list, auto first) {
    for (std::size_t i = 0; i < first.size(); ++i)
      if (std::find(lists[list].begin(), lists[list].end(), first[i]) == lists[list].end())
        log.Add({std::string(kListFileNames[list]), i + 1, Severity::Error, Fault::MissingFirstLine,
                 "line " + std::to_string(i + 1) + " of the list must be \"" + Utf8(first[i]) +
                     "\"; add that headword to the source"});
  };
  checkFirst(kKfk, kFirstKurdishHeadwords);
  checkFirst(kFkf, kFirstPersianHeadwords);

  // Views the KFK strings, which must stay unchanged while FKK is checked.
  std::unordered_set<std::u16string_view> headwords(lists[kKfk].begin(), lists[kKfk].end());
  const std::string name(kListFileNames[kFkk]);
  for (std::size_t i = 0; i < lists[kFkk].size(); ++i) {
    std::u16string_view line = lists[kFkk][i];
    // The `<=` bound also yields the empty piece after a trailing comma or in an empty line, e.g.
    // "a,,b" gives "a", "" and "b"; pos then passes the size and the loop ends.
    for (std::size_t pos = 0; pos <= line.size();) {
      std::size_t stop = line.find(u',', pos);
      if (stop == line.npos) stop = line.size();
      std::u16string_view kurdish = line.substr(pos, stop - pos);
      // A piece with ه is reported whether or not the headword set holds it.
      if (kurdish.find(kHeh) != kurdish.npos || !headwords.contains(kurdish))
        log.Add({name, i + 1, Severity::Error, Fault::KurdishMeaningNotHeadword,
                 "the Kurdish meaning \"" + Utf8(kurdish) +
                     "\" is not written as any Kurdish headword; write it as the headword is, with ە and ھ"});
      pos = stop + 1;
    }
  }
}

}  // namespace wordlist
