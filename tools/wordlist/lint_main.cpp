// wordlist-lint [--persian-words FILE]... [--allowlist FILE]... [--coverage FILE]
//               [--unknown-words OUT] SOURCE...
// Checks the dictionary source against the rules of the shipped dictionary: the
// source format, headwords defined twice, the spelling rules of both languages, the
// lists' first lines and the Kurdish spelling of the Persian→Kurdish meanings, and
// every core concept present in both directions. Prints the first findings of each
// kind, the Persian words the word lists do not know, and the figures; exit status 1
// when there is an error. --unknown-words writes every unknown word to OUT, one a line,
// for reviewing them all.

#include <cstdio>
#include <exception>
#include <fstream>
#include <optional>
#include <span>
#include <string>

#include "tools/wordlist/lib/review.h"
#include "tools/wordlist/lib/word_list_writer.h"

namespace {

using namespace wordlist;

constexpr std::size_t kUnknownShown = 40;

void WriteUnknownWords(const std::vector<std::u16string>& unknown, const std::string& path) {
  std::string text;
  for (const auto& word : unknown) {
    AppendUtf8(word, text);
    text += '\n';
  }
  std::ofstream out(path, std::ios::binary);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + path);
}

int Run(ReviewOptions options, const std::optional<std::string>& unknownOut) {
  Review review = RunReview(options);
  review.log.Print(stdout);
  if (unknownOut) WriteUnknownWords(review.spelling ? review.spelling->unknown : std::vector<std::u16string>{},
                                    *unknownOut);
  if (review.spelling && !review.spelling->unknown.empty()) {
    const auto& unknown = review.spelling->unknown;
    std::printf("Persian words the word lists do not know (%zu; fix them, or add real words to the allowlist):\n",
                unknown.size());
    std::string line;
    for (std::size_t i = 0; i < unknown.size() && i < kUnknownShown; ++i) {
      line += i ? " " : "  ";
      AppendUtf8(unknown[i], line);
    }
    if (unknown.size() > kUnknownShown) line += " ...";
    std::printf("%s\n", line.c_str());
  }
  PrintReviewFigures(review, stdout);
  std::printf("%zu error(s)%s\n", review.log.Errors(),
              review.log.HasErrors() ? "" : ": the source follows the rules");
  return review.log.HasErrors() ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    ReviewOptions options;
    auto rest = TakeReviewOptions(std::span(argv + 1, argv + argc), options);
    std::optional<std::string> unknownOut;
    for (std::size_t i = 0; i < rest.size(); ++i) {
      if (std::string_view(rest[i]) == "--unknown-words" && i + 1 < rest.size()) {
        unknownOut = rest[++i];
        continue;
      }
      options.sources.emplace_back(rest[i]);
    }
    if (options.sources.empty()) {
      std::fprintf(stderr,
                   "usage: wordlist-lint [--persian-words FILE]... [--allowlist FILE]... [--coverage FILE] "
                   "[--unknown-words OUT] SOURCE...\n");
      return 2;
    }
    return Run(options, unknownOut);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "wordlist-lint: %s\n", e.what());
    return 1;
  }
}
