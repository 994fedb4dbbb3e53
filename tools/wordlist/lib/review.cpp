/*
 * Parses the review's command-line options and runs the review. The source is read and checked,
 * the word lists are built from it and checked, and then, only when their files were given, come
 * the Persian spelling check and the core-concept coverage. Every problem goes to the one
 * FindingLog inside the Review, so a caller sees all of them together. PrintReviewFigures only
 * reads a finished Review.
 */
#include "tools/wordlist/lib/review.h"

#include <cstdio>
#include <stdexcept>
#include <unordered_set>

#include "tools/wordlist/lib/dictionary_build.h"
#include "tools/wordlist/lib/list_files.h"
#include "tools/wordlist/lib/orthography.h"

namespace wordlist {

std::vector<std::string> TakeReviewOptions(std::span<char*> args, ReviewOptions& options) {
  std::vector<std::string> rest;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string arg = args[i];
    // Only these four options take a file; every other argument, unknown options included, passes
    // through unchanged and in order.
    const bool takesFile = arg == "--persian-words" || arg == "--allowlist" || arg == "--coverage" || arg == "--source";
    if (!takesFile) {
      rest.push_back(arg);
      continue;
    }
    if (i + 1 == args.size()) throw std::invalid_argument(arg + " needs a file");
    // The file is the next argument and is consumed here so it is not passed on. --coverage keeps
    // the last file given, while the others accumulate.
    std::filesystem::path file = args[++i];
    if (arg == "--coverage")
      options.concepts = file;
    else if (arg == "--source")
      options.sources.push_back(file);
    else if (arg == "--allowlist")
      options.allowlists.push_back(file);
    else
      options.wordLists.push_back(file);
  }
  return rest;
}

Review RunReview(const ReviewOptions& options) {
  Review review;
  // The order matters: the lists are built from the parsed entries, and both checks read the same
  // source that later feeds the spelling check.
  review.source = ReadSource(SourceFiles(options.sources), review.log);
  CheckOrthography(review.source, review.log);
  review.lists = BuildWordLists(review.source.entries);
  CheckBuiltLists(review.lists, review.log);

  // Allowlists are loaded only when at least one word list was given, so allowlists alone run no
  // spelling check.
  if (!options.wordLists.empty()) {
    auto load = [&](const std::vector<std::filesystem::path>& paths, PersianWords& words) {
      for (const auto& path : paths) {
        auto text = ReadFileBytes(path);
        if (!text) {
          review.log.Add({path.filename().string(), 0, Severity::Error, Fault::MissingFile,
                          "cannot read the word list " + path.string()});
          continue;
        }
        words.AddList(*text);
      }
    };
    PersianWords listed, allowed;
    load(options.wordLists, listed);
    load(options.allowlists, allowed);
    review.spelling = CheckPersianSpelling(review.source, listed, allowed);
  }

  if (options.concepts) {
    std::string name = options.concepts->filename().string();
    auto text = ReadFileBytes(*options.concepts);
    if (!text) {
      review.log.Add({name, 0, Severity::Error, Fault::MissingFile, "cannot read " + options.concepts->string()});
    } else {
      // Errors from parsing the concepts and from the coverage check go to the same log as
      // everything else.
      review.coverage = CheckCoverage(name, ParseCoreConcepts(name, *text, review.log), review.lists, review.log);
    }
  }
  return review;
}

void PrintReviewFigures(const Review& review, std::FILE* out) {
  std::unordered_set<std::u16string_view> kurdish;
  // Entries sharing a headword count once; the set holds views of the entries' headwords, valid
  // while the review lives.
  for (const auto& entry : review.source.entries) kurdish.insert(entry.headword);
  std::fprintf(out, "Kurdish headwords: %zu distinct (%zu entries)\n", kurdish.size(), review.source.entries.size());
  std::fprintf(out, "Persian headwords: %zu distinct\n", review.lists[kFkf].size());

  std::vector<std::size_t> perFile(review.source.files.size());
  // entry.file indexes source.files, so the counts follow that file order.
  for (const auto& entry : review.source.entries) ++perFile[entry.file];
  std::fprintf(out, "entries per source file:\n");
  for (std::size_t i = 0; i < perFile.size(); ++i)
    std::fprintf(out, "  %-28s %6zu\n", review.source.files[i].c_str(), perFile[i]);

  if (review.spelling) {
    const auto& s = *review.spelling;
    std::fprintf(out,
                 "Persian spelling: %zu of %zu word types known (%.2f%%): %zu to the word list alone (%.2f%%), "
                 "%zu more to the allowlist\n",
                 s.known, s.wordTypes, s.Rate(), s.knownToList, s.ListRate(), s.known - s.knownToList);
  }
  if (review.coverage) {
    const auto& c = *review.coverage;
    std::fprintf(out, "core concepts: %zu of %zu present in both directions (%.1f%%)\n", c.present, c.concepts,
                 c.Rate());
  }
}

}  // namespace wordlist
