// wordlist-stats DIR [--source SOURCE]... [--persian-words FILE] [--allowlist FILE]
//                    [--coverage FILE]
// A table of figures about the four lists in DIR, with the figures of the lists the
// program was designed for beside them; given the source, also its headword counts,
// entries per source file, the Persian spelling rate and the core-concept coverage.

#include <cstdio>
#include <exception>
#include <span>

#include "tools/wordlist/lib/list_files.h"
#include "tools/wordlist/lib/review.h"
#include "tools/wordlist/lib/word_list_stats.h"

namespace {

using namespace wordlist;

// The full-size lists the program was designed for, in kListFileNames order.
constexpr ListStats kDesigned[kListCount] = {
    {55936, 816452, 40, 74, 6, 0, 0},       // KFK
    {55936, 1933125, 255, 475, 12, 3, 81},  // KFF
    {16115, 250007, 47, 86, 6, 0, 3},       // FKF
    {16115, 846426, 255, 524, 13, 0, 0},    // FKK
};

void PrintHeader(const char* title) {
  std::printf("%s\n", title);
  std::printf("%-8s %7s %9s %9s %9s %7s %6s %8s\n", "list", "lines", "bytes", "longest", "longest", "median",
              "empty", "double");
  std::printf("%-8s %7s %9s %9s %9s %7s %6s %8s\n", "", "", "", "(chars)", "(bytes)", "(chars)", "lines",
              "spaces");
}

void PrintRow(std::string_view name, const ListStats& s) {
  std::printf("%-8.*s %7zu %9zu %9zu %9zu %7zu %6zu %8zu\n", static_cast<int>(name.size()), name.data(), s.lines,
              s.bytes, s.longestChars, s.longestBytes, s.medianChars, s.emptyLines, s.doubleSpaceLines);
}

int Run(const std::filesystem::path& dir, const ReviewOptions& options) {
  int status = 0;
  PrintHeader(dir.string().c_str());
  for (std::size_t i = 0; i < kListCount; ++i) {
    auto bytes = ReadListFile(dir, i);
    if (!bytes) {
      std::printf("%-8.*s missing\n", static_cast<int>(kListFileNames[i].size()), kListFileNames[i].data());
      status = 1;
      continue;
    }
    PrintRow(kListFileNames[i], MeasureWordList(AsBytes(*bytes)));
  }
  std::printf("\n");
  PrintHeader("the full-size lists the program was designed for");
  for (std::size_t i = 0; i < kListCount; ++i) PrintRow(kListFileNames[i], kDesigned[i]);

  if (!options.sources.empty()) {
    std::printf("\nthe source\n");
    PrintReviewFigures(RunReview(options), stdout);
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    ReviewOptions options;
    auto rest = TakeReviewOptions(std::span(argv + 1, argv + argc), options);
    if (rest.size() != 1) {
      std::fprintf(stderr,
                   "usage: wordlist-stats DIR [--source SOURCE]... [--persian-words FILE] [--allowlist FILE] "
                   "[--coverage FILE]\n");
      return 2;
    }
    return Run(rest[0], options);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "wordlist-stats: %s\n", e.what());
    return 1;
  }
}
