#pragma once
// How far the search box reaches the word forms a reader meets most: for each form of
// a frequency list (one form a line, as it stands in running text, inflected forms
// included), what typing or pasting it whole into the search box ends on, with the
// program's own lookup (lookup/matcher.h, from the top of the list, as the window
// searches).
//
//   headword  the exact or folded search selects a headword equal to the form after
//             folding: the form is a headword itself
//   stem      the search by stem selects its headword (کتێبەکان → کتێب)
//   prefix    the exact or folded search selects a longer headword that begins with
//             the form, and it is the form's own headword, the one the search by stem
//             would give (a past stem before its infinitive: چوو → چوون, آمد → آمدن)
//   taken     the exact or folded search selects a longer headword that begins with
//             the form, and it is another word: the reader sees its meaning (the
//             prefix search working as designed: the search by stem is never tried)
//   nothing   no search finds anything
//
// A form counts as reached when it ends on its own headword: the first three. A form
// taken by a longer headword is counted and listed but is no error: the prefix search
// answers first, by design, and only a headword of the form's own could change that.
// A form that finds nothing is an error, unless a reviewed exceptions file names it
// with the reason it is left so:
//   <Kurdish|Persian> TAB <form> TAB <reason>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/line_store.h"
#include "lookup/headword_index.h"
#include "lookup/inflection.h"
#include "tools/wordlist/lib/findings.h"

namespace wordlist {

enum class Reach { Headword, Stem, Prefix, Taken, Nothing };

// "headword", "stem", "prefix", "taken", "nothing"
std::string_view ReachName(Reach reach);

constexpr bool Reached(Reach reach) { return reach == Reach::Headword || reach == Reach::Stem || reach == Reach::Prefix; }

// "Kurdish", "Persian"
std::string_view LanguageName(lookup::Language language);

struct ListedForm {
  std::u16string form;
  std::size_t line = 0;  // 1-based, in its file
};

// The forms of a frequency list: one a line, in UTF-8 (a leading mark is skipped),
// lines starting with # and blank lines skipped, a CR before the LF allowed. A line
// that is not UTF-8 or holds a TAB or a space at either end is an error in `log`.
std::vector<ListedForm> ParseFormList(std::string_view fileName, std::string_view text, FindingLog& log);

struct ReachException {
  lookup::Language language = lookup::Language::Kurdish;
  std::u16string form;
  std::string reason;
  std::size_t line = 0;
};

// The exceptions file: language, form and reason, TAB between them; # and blank lines
// skipped. A line without all three, or a language of neither name, is an error.
std::vector<ReachException> ParseReachExceptions(std::string_view fileName, std::string_view text, FindingLog& log);

struct FormReach {
  Reach how = Reach::Nothing;
  int item = -1;  // the headword selected (none for nothing)
};

// What the search box ends on for `form`, over `headwords` and their built index.
FormReach ReachOf(const dictionary::LineStore& headwords, const lookup::HeadwordIndex& index, std::u16string_view form,
                  lookup::Language language);

struct ReachCounts {
  std::size_t forms = 0;
  std::size_t headword = 0;
  std::size_t stem = 0;
  std::size_t prefix = 0;
  std::size_t taken = 0;
  std::size_t nothing = 0;
  std::size_t Reached() const { return headword + stem + prefix; }
  void Count(Reach reach);
};

struct FormResult {
  ListedForm listed;
  FormReach reach;
  const ReachException* exception = nullptr;  // the reviewed reason it is left unreached
};

struct LanguageReach {
  lookup::Language language = lookup::Language::Kurdish;
  std::size_t headwords = 0;
  ReachCounts counts;
  std::vector<FormResult> forms;  // in the list's order
};

// Every form of a list, over `headwords` (their index is built here), with the
// exceptions of the same language that name it.
LanguageReach MeasureReach(const dictionary::LineStore& headwords, std::vector<ListedForm> forms,
                           lookup::Language language, const std::vector<ReachException>& exceptions);

// The findings, as errors in `log`: under `listName` each form that finds nothing and
// is named by no exception; under `exceptionsName` each exception of the language whose
// form finds something now or is not in the list (so the file keeps only what it needs).
void JudgeReach(const LanguageReach& reach, const std::vector<ReachException>& exceptions, std::string_view listName,
                std::string_view exceptionsName, FindingLog& log);

}  // namespace wordlist
