/*
 * Reads a frequency list of word forms and a file of reviewed exceptions, runs each form through
 * the program's own headword search, and turns the outcome into counts and errors. The parsers log
 * bad lines and keep the rest with their line numbers. MeasureReach builds the index once,
 * classifies every form with ReachOf and links each to a matching exception. JudgeReach then
 * reports unexcused unreached forms and exceptions that no longer apply. It must get the same
 * exceptions vector MeasureReach saw, since results point into it and are matched by address.
 */
#include "tools/wordlist/lib/reach.h"

#include "dictionary/word_list_reader.h"
#include "tools/wordlist/lib/check_file_lines.h"
#include "tools/wordlist/lib/word_list_writer.h"
#include "lookup/matcher.h"
#include "lookup/squeezed_key.h"

namespace wordlist {
namespace {

// Views the chars as bytes for the reader's strict decoder; a false result makes the caller reject
// the whole line.
bool DecodeUtf8(std::string_view bytes, std::u16string& out) {
  return dictionary::DecodeUtf8Strict(std::as_bytes(std::span(bytes.data(), bytes.size())), out);
}

// The text as the folded search compares it: folded, its marks, non-joiners and spaces
// dropped.
std::u16string KeyOf(std::u16string_view text) {
  // The buffer gets the text's length as its capacity and is then cut to the length Squeeze
  // reports it used.
  std::u16string key(text.size(), u'\0');
  key.resize(lookup::Squeeze(text, key.data(), key.size()));
  return key;
}

}  // namespace

std::string_view ReachName(Reach reach) {
  switch (reach) {
    case Reach::Headword: return "headword";
    case Reach::Stem: return "stem";
    case Reach::Prefix: return "prefix";
    case Reach::Taken: return "taken";
    case Reach::Nothing: return "nothing";
  }
  // Reached only for a value outside the five named ones, such as one cast from an integer.
  return "?";
}

std::string_view LanguageName(lookup::Language language) {
  return language == lookup::Language::Kurdish ? "Kurdish" : "Persian";
}

std::vector<ListedForm> ParseFormList(std::string_view fileName, std::string_view text, FindingLog& log) {
  std::vector<ListedForm> forms;
  ForEachCheckLine(text, [&](std::size_t number, std::string_view line) {
    auto bad = [&](const char* why) {
      log.Add({std::string(fileName), number, Severity::Error, Fault::BadFormLine, why});
    };
    ListedForm listed{{}, number};
    // Returning bad's result ends this line's callback, so a rejected line is logged and never
    // kept.
    if (!DecodeUtf8(line, listed.form)) return bad("the line is not valid UTF-8");
    // Inner spaces pass; only a TAB anywhere or a space at either end is refused.
    if (line.find('\t') != line.npos || line.front() == ' ' || line.back() == ' ')
      return bad("a form is written alone on its line, with no TAB and no space at either end");
    forms.push_back(std::move(listed));
  });
  return forms;
}

std::vector<ReachException> ParseReachExceptions(std::string_view fileName, std::string_view text, FindingLog& log) {
  std::vector<ReachException> exceptions;
  ForEachCheckLine(text, [&](std::size_t number, std::string_view line) {
    auto bad = [&](const char* why) {
      log.Add({std::string(fileName), number, Severity::Error, Fault::BadFormLine, why});
    };
    const std::size_t first = line.find('\t');
    const std::size_t second = first == line.npos ? line.npos : line.find('\t', first + 1);
    // The line needs exactly two TABs, a non-empty form between them and a non-empty reason after.
    // For example, "Kurdish\t\tx" fails on second == first + 1. An empty language passes here but
    // fails the name test below.
    if (second == line.npos || line.find('\t', second + 1) != line.npos || second == first + 1 ||
        second + 1 == line.size())
      return bad("an exception is the language, a TAB, the form, a TAB and the reason it is left unreached");
    ReachException e;
    e.line = number;
    const std::string_view language = line.substr(0, first);
    // The name must match exactly, case included.
    if (language == "Kurdish")
      e.language = lookup::Language::Kurdish;
    else if (language == "Persian")
      e.language = lookup::Language::Persian;
    else
      return bad("the language is Kurdish or Persian");
    if (!DecodeUtf8(line.substr(first + 1, second - first - 1), e.form)) return bad("the line is not valid UTF-8");
    e.reason = line.substr(second + 1);
    exceptions.push_back(std::move(e));
  });
  return exceptions;
}

FormReach ReachOf(const dictionary::LineStore& headwords, const lookup::HeadwordIndex& index, std::u16string_view form,
                  lookup::Language language) {
  // The window searches from its first headword (the search box's start).
  const lookup::Match match = lookup::FindHeadword(headwords, index, form, 0, language);
  switch (match.kind) {
    case lookup::Match::Kind::Exact:
    case lookup::Match::Kind::Folded: {
      // Squeezed keys are compared, not raw text, so a folded match that differs only in marks,
      // non-joiners or spaces still counts as the form itself.
      const std::u16string selected = KeyOf(headwords[static_cast<std::size_t>(match.index)]);
      if (selected == KeyOf(form)) return {Reach::Headword, match.index};
      // What the search by stem would have given, had the prefix search not answered.
      const int own = lookup::FindByStem(headwords, index, form, 0, language);
      const bool isOwn = own >= 0 && KeyOf(headwords[static_cast<std::size_t>(own)]) == selected;
      return {isOwn ? Reach::Prefix : Reach::Taken, match.index};
    }
    case lookup::Match::Kind::Stem: return {Reach::Stem, match.index};
    case lookup::Match::Kind::NotFound:
    case lookup::Match::Kind::NothingToSeek: break;
  }
  // NotFound and NothingToSeek both end here as Nothing, with no item.
  return {Reach::Nothing, -1};
}

void ReachCounts::Count(Reach reach) {
  // forms grows on every call, so for the five named values it equals the sum of the other
  // counters.
  ++forms;
  switch (reach) {
    case Reach::Headword: ++headword; break;
    case Reach::Stem: ++stem; break;
    case Reach::Prefix: ++prefix; break;
    case Reach::Taken: ++taken; break;
    case Reach::Nothing: ++nothing; break;
  }
}

LanguageReach MeasureReach(const dictionary::LineStore& headwords, std::vector<ListedForm> forms,
                           lookup::Language language, const std::vector<ReachException>& exceptions) {
  lookup::HeadwordIndex index;
  // Built once per call and shared by every form of the list.
  index.Build(headwords);
  LanguageReach reach;
  reach.language = language;
  reach.headwords = headwords.Count();
  reach.forms.reserve(forms.size());
  for (auto& listed : forms) {
    const FormReach found = ReachOf(headwords, index, listed.form, language);
    FormResult result{std::move(listed), found};
    // Every exception is scanned for each form, and the last match wins. With a duplicated
    // exception line, the earlier copy stays unlinked, and JudgeReach reports it as not in the
    // list.
    for (const auto& e : exceptions)
      if (e.language == language && e.form == result.listed.form) result.exception = &e;
    reach.counts.Count(result.reach.how);
    reach.forms.push_back(std::move(result));
  }
  return reach;
}

void JudgeReach(const LanguageReach& reach, const std::vector<ReachException>& exceptions, std::string_view listName,
                std::string_view exceptionsName, FindingLog& log) {
  for (const auto& result : reach.forms) {
    // Only unreached forms without an exception are errors; Taken forms are counted but never
    // logged here.
    if (result.reach.how != Reach::Nothing || result.exception) continue;
    std::string message = "\"";
    AppendUtf8(result.listed.form, message);
    message += "\" finds nothing: add its headword or a rule, or name it in the exceptions with the reason";
    log.Add({std::string(listName), result.listed.line, Severity::Error, Fault::NotReached, message});
  }
  for (const auto& e : exceptions) {
    if (e.language != reach.language) continue;
    // Finds the result MeasureReach linked to this exception by address; if the form is listed
    // twice, the later result is the one kept.
    const FormResult* named = nullptr;
    for (const auto& result : reach.forms)
      if (result.exception == &e) named = &result;
    // An exception is kept only while its form is listed and still finds nothing; in every other
    // case it is reported.
    if (named && named->reach.how == Reach::Nothing) continue;
    std::string message = "\"";
    AppendUtf8(e.form, message);
    message += named ? "\" finds something now: remove the exception" : "\" is not in the list: remove the exception";
    log.Add({std::string(exceptionsName), e.line, Severity::Error, Fault::StaleException, message});
  }
}

}  // namespace wordlist
