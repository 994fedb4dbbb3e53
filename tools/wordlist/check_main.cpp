// wordlist-check DIR: checks KFK.txt, KFF.txt, FKF.txt and FKK.txt in DIR. Prints
// every finding and a summary; exit status 1 when there is an error.

#include <cstdio>
#include <exception>
#include <map>
#include <string>
#include <utility>

#include "dictionary/word_list_check.h"
#include "tools/wordlist/list_files.h"

namespace {

using namespace dictionary;

// A list saved with the wrong line breaks has one finding per line; past this many
// of one kind, only the number of the rest is shown.
constexpr std::size_t kShownPerKind = 20;

int Run(const std::filesystem::path& dir) {
  SetCheck check = CheckWordLists(wordlist::ReadListSet(dir));

  struct Kind {
    std::size_t count = 0;
    const Finding* first = nullptr;
  };
  std::map<std::pair<std::string, Fault>, Kind> kinds;
  std::size_t errors = 0, warnings = 0;
  for (const auto& finding : check.findings) {
    (finding.severity == Severity::Error ? errors : warnings) += 1;
    Kind& kind = kinds[{finding.list, finding.fault}];
    if (!kind.first) kind.first = &finding;
    if (++kind.count <= kShownPerKind) std::printf("%s\n", FormatFinding(finding).c_str());
  }
  for (const auto& [key, kind] : kinds)
    if (kind.count > kShownPerKind)
      std::printf("%s: %zu more lines like line %zu not shown\n", key.first.c_str(), kind.count - kShownPerKind,
                  kind.first->line);

  for (std::size_t i = 0; i < kListCount; ++i) {
    std::string name(kListFileNames[i]);
    if (check.lineCounts[i])
      std::printf("%s: %zu lines\n", name.c_str(), *check.lineCounts[i]);
    else
      std::printf("%s: missing\n", name.c_str());
  }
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
