// wordlist-build SOURCE.tsv OUTDIR: writes the four word lists made from the
// dictionary source into OUTDIR. A source with malformed lines writes nothing.

#include <cstdio>
#include <exception>
#include <filesystem>

#include "dictionary/dictionary_build.h"
#include "dictionary/dictionary_source.h"
#include "dictionary/word_list_check.h"
#include "tools/wordlist/list_files.h"

namespace {

namespace fs = std::filesystem;
using namespace dictionary;

int Run(const fs::path& sourcePath, const fs::path& outDir) {
  auto bytes = wordlist::ReadFileBytes(sourcePath);
  if (!bytes) {
    std::fprintf(stderr, "wordlist-build: cannot read %s\n", sourcePath.string().c_str());
    return 1;
  }
  DictionarySource source = ParseDictionarySource(wordlist::AsBytes(*bytes));
  std::string sourceName = sourcePath.filename().string();
  for (const auto& problem : source.problems) std::printf("%s\n", FormatSourceProblem(sourceName, problem).c_str());
  if (!source.problems.empty()) {
    std::printf("%zu malformed line(s) in %s; no list written\n", source.problems.size(), sourceName.c_str());
    return 1;
  }

  WordListLines lines = BuildWordLists(source.entries);
  WordListFiles files = WriteWordLists(lines);

  // What the program will load gets the same scrutiny as a list written by hand.
  std::array<std::optional<std::string>, kListCount> written;
  for (std::size_t i = 0; i < kListCount; ++i) written[i] = files[i];
  SetCheck check = CheckWordLists(written);
  for (const auto& finding : check.findings) std::printf("%s\n", FormatFinding(finding).c_str());
  if (HasErrors(check.findings)) {
    std::printf("the lists made from %s do not pass the check; no list written\n", sourceName.c_str());
    return 1;
  }

  fs::create_directories(outDir);
  for (std::size_t i = 0; i < kListCount; ++i) {
    fs::path path = outDir / kListFileNames[i];
    wordlist::WriteFileBytes(path, files[i]);
    std::printf("wrote %s: %zu lines, %zu bytes\n", path.string().c_str(), lines[i].size(), files[i].size());
  }
  std::printf("%zu entries from %s\n", source.entries.size(), sourceName.c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: wordlist-build SOURCE.tsv OUTDIR\n");
    return 2;
  }
  try {
    return Run(argv[1], argv[2]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "wordlist-build: %s\n", e.what());
    return 1;
  }
}
