// wordlist-reach DIR [--kurdish FORMS] [--persian FORMS] [--exceptions FILE] [--all]
// How the search box ends for each form of the frequency lists, over the headword lists
// in DIR (KFK.txt for the Kurdish forms, FKF.txt for the Persian ones): the form is a
// headword, is found by its stem, ends on its own longer headword, is taken by a longer
// headword of another word, or finds nothing (tools/wordlist/lib/reach.h).
// A longer headword is the form's own when it is the one the search by stem would give
// (چوو → چوون). Prints the counts per language and the forms not reached (--all: every
// form with what it ends on). Exit status 1 when a form finds nothing and no exception
// names it, when an exception is no longer needed, or when a file is malformed; a form
// taken by a longer headword is counted, as the prefix search's design allows.

#include <cstdio>
#include <exception>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "dictionary/word_list_reader.h"
#include "tools/wordlist/lib/code_page_1256.h"
#include "tools/wordlist/lib/list_files.h"
#include "tools/wordlist/lib/reach.h"

namespace {

using namespace wordlist;
using lookup::Language;

struct Options {
  std::filesystem::path lists;
  std::optional<std::filesystem::path> kurdish, persian, exceptions;
  bool all = false;
};

std::string Utf8(std::u16string_view text) {
  std::string out;
  AppendUtf8(text, out);
  return out;
}

std::string ReadOrThrow(const std::filesystem::path& path) {
  auto bytes = ReadFileBytes(path);
  if (!bytes) throw std::runtime_error("cannot read " + path.string());
  return *bytes;
}

double Share(std::size_t part, std::size_t whole) {
  return whole ? 100.0 * static_cast<double>(part) / static_cast<double>(whole) : 100.0;
}

void PrintCounts(const LanguageReach& reach, const std::filesystem::path& list) {
  const ReachCounts& c = reach.counts;
  std::printf("%s: %zu forms of %s over %zu headwords\n", LanguageName(reach.language).data(), c.forms,
              list.filename().string().c_str(), reach.headwords);
  const std::pair<const char*, std::size_t> rows[] = {
      {"the headword itself", c.headword},
      {"found by its stem", c.stem},
      {"its own, longer headword", c.prefix},
      {"taken by a longer headword", c.taken},
      {"nothing", c.nothing},
      {"reached (the three above)", c.Reached()},
  };
  for (auto [name, count] : rows) std::printf("  %-28s %5zu  %5.1f%%\n", name, count, Share(count, c.forms));
}

void PrintForm(const LanguageReach& reach, const dictionary::LineStore& headwords, const FormResult& r) {
  std::string line = "  " + std::string(LanguageName(reach.language)) + " line " + std::to_string(r.listed.line) +
                     "\t" + Utf8(r.listed.form) + "\t" + std::string(ReachName(r.reach.how));
  if (r.reach.item >= 0) line += " " + Utf8(headwords[static_cast<std::size_t>(r.reach.item)]);
  if (r.exception) line += "\t(exception: " + r.exception->reason + ")";
  std::printf("%s\n", line.c_str());
}

int Run(const Options& options) {
  FindingLog log;
  std::vector<ReachException> exceptions;
  const std::string exceptionsName = options.exceptions ? options.exceptions->filename().string() : "";
  if (options.exceptions) exceptions = ParseReachExceptions(exceptionsName, ReadOrThrow(*options.exceptions), log);

  const std::pair<Language, const std::optional<std::filesystem::path>*> languages[] = {
      {Language::Kurdish, &options.kurdish}, {Language::Persian, &options.persian}};
  std::size_t unreached = 0;
  for (auto [language, formsPath] : languages) {
    if (!*formsPath) continue;
    const std::size_t listIndex = language == Language::Kurdish ? kKfk : kFkf;
    const auto bytes = ReadListFile(options.lists, listIndex);
    if (!bytes) throw std::runtime_error("cannot read " + (options.lists / kListFileNames[listIndex]).string());
    const dictionary::LineStore headwords = dictionary::ReadWordList(AsBytes(*bytes), [](std::string_view b) {
      return DecodeWindows1256(b);
    });
    const std::string listName = (*formsPath)->filename().string();
    auto forms = ParseFormList(listName, ReadOrThrow(**formsPath), log);
    const LanguageReach reach = MeasureReach(headwords, std::move(forms), language, exceptions);
    JudgeReach(reach, exceptions, listName, exceptionsName, log);

    PrintCounts(reach, **formsPath);
    std::printf(options.all ? "  every form:\n" : "  not reached:\n");
    for (const auto& r : reach.forms) {
      if (!Reached(r.reach.how)) ++unreached;
      if (options.all || !Reached(r.reach.how)) PrintForm(reach, headwords, r);
    }
    std::printf("\n");
  }
  log.Print(stdout);
  std::printf("%zu form(s) not reached, %zu error(s)%s\n", unreached, log.Errors(),
              log.HasErrors() ? "" : ": every form that finds nothing is a reviewed exception");
  return log.HasErrors() ? 1 : 0;
}

[[noreturn]] void Usage() {
  std::fprintf(stderr,
               "usage: wordlist-reach DIR [--kurdish FORMS] [--persian FORMS] [--exceptions FILE] [--all]\n");
  std::exit(2);
}

Options ParseOptions(std::span<char*> args) {
  Options options;
  bool haveLists = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    auto value = [&]() -> std::filesystem::path {
      if (i + 1 == args.size()) Usage();
      return args[++i];
    };
    if (arg == "--kurdish")
      options.kurdish = value();
    else if (arg == "--persian")
      options.persian = value();
    else if (arg == "--exceptions")
      options.exceptions = value();
    else if (arg == "--all")
      options.all = true;
    else if (!haveLists && !arg.starts_with("--")) {
      options.lists = arg;
      haveLists = true;
    } else
      Usage();
  }
  if (!haveLists || (!options.kurdish && !options.persian)) Usage();
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(ParseOptions(std::span(argv + 1, argv + argc)));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "wordlist-reach: %s\n", e.what());
    return 1;
  }
}
