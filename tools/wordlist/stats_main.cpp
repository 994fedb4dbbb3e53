// wordlist-stats DIR: a table of figures about the four lists in DIR, with the
// figures of the lists the program was designed for beside them.

#include <cstdio>
#include <exception>

#include "dictionary/word_list_stats.h"
#include "tools/wordlist/list_files.h"

namespace {

using namespace dictionary;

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

int Run(const std::filesystem::path& dir) {
  auto set = wordlist::ReadListSet(dir);
  int status = 0;
  PrintHeader(dir.string().c_str());
  for (std::size_t i = 0; i < kListCount; ++i) {
    if (!set[i]) {
      std::printf("%-8.*s missing\n", static_cast<int>(kListFileNames[i].size()), kListFileNames[i].data());
      status = 1;
      continue;
    }
    PrintRow(kListFileNames[i], MeasureWordList(wordlist::AsBytes(*set[i])));
  }
  std::printf("\n");
  PrintHeader("the full-size lists the program was designed for");
  for (std::size_t i = 0; i < kListCount; ++i) PrintRow(kListFileNames[i], kDesigned[i]);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: wordlist-stats DIR\n");
    return 2;
  }
  try {
    return Run(argv[1]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "wordlist-stats: %s\n", e.what());
    return 1;
  }
}
