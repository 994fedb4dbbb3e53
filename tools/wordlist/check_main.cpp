// wordlist-check DIR: checks KFK.txt, KFF.txt, FKF.txt and FKK.txt in DIR. Prints
// the first findings of each kind, the number of the rest, and a summary; exit
// status 1 when there is an error.

#include <cstdio>
#include <exception>
#include <string>

#include "tools/wordlist/lib/list_files.h"
#include "tools/wordlist/lib/word_list_check.h"

namespace {

using namespace wordlist;

int Run(const std::filesystem::path& dir) {
  // One list at a time in memory.
  SetCheck check = CheckWordLists([&](std::size_t i) { return ReadListFile(dir, i); });
  check.findings.Print(stdout);

  for (std::size_t i = 0; i < kListCount; ++i) {
    std::string name(kListFileNames[i]);
    if (check.lineCounts[i])
      std::printf("%s: %zu lines\n", name.c_str(), *check.lineCounts[i]);
    else
      std::printf("%s: missing\n", name.c_str());
  }
  const std::size_t errors = check.findings.Errors(), warnings = check.findings.Warnings();
  std::printf("%zu error(s), %zu warning(s): %s\n", errors, warnings,
              errors == 0 ? "the lists are ready for the program" : "fix the errors before building the program");
  return errors == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: wordlist-check DIR\n");
    return 2;
  }
  try {
    return Run(argv[1]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "wordlist-check: %s\n", e.what());
    return 1;
  }
}
