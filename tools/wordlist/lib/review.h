#pragma once
// A full review of the dictionary source, shared by wordlist-lint (which fails on its
// errors) and wordlist-stats (which prints its figures): the source parsed, its
// spelling rules, the lists built from it, the Persian spelling check and the core
// concepts.

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "tools/wordlist/lib/core_concepts.h"
#include "tools/wordlist/lib/dictionary_source.h"
#include "tools/wordlist/lib/findings.h"
#include "tools/wordlist/lib/persian_spelling.h"
#include "tools/wordlist/lib/word_list_writer.h"

namespace wordlist {

struct ReviewOptions {
  std::vector<std::filesystem::path> sources;     // files and folders of *.tsv files
  std::vector<std::filesystem::path> wordLists;   // --persian-words (any number)
  std::vector<std::filesystem::path> allowlists;  // --allowlist (any number)
  std::optional<std::filesystem::path> concepts;  // --coverage
};

// Takes the review options out of `args` and answers the other arguments, in order;
// throws std::invalid_argument for an option without its file.
std::vector<std::string> TakeReviewOptions(std::span<char*> args, ReviewOptions& options);

struct Review {
  DictionarySource source;
  WordListLines lists;
  std::optional<SpellingReport> spelling;  // when a word list was given
  std::optional<CoverageReport> coverage;  // when a concept list was given
  FindingLog log;
};

Review RunReview(const ReviewOptions& options);

// The figures: headwords, entries per source file, spelling rate, coverage.
void PrintReviewFigures(const Review& review, std::FILE* out);

}  // namespace wordlist
