// wordlist-build SOURCE... OUTDIR: writes the four word lists made from the
// dictionary source into OUTDIR. A SOURCE is a .tsv file or a folder of them (read
// in the order of their names). A source with errors writes nothing.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <vector>

#include "tools/wordlist/lib/dictionary_build.h"
#include "tools/wordlist/lib/list_files.h"
#include "tools/wordlist/lib/word_list_check.h"

namespace {

namespace fs = std::filesystem;
using namespace wordlist;

int Run(const std::vector<fs::path>& named, const fs::path& outDir) {
  std::vector<fs::path> files = SourceFiles(named);
  if (files.empty()) {
    std::printf("no source file (*.tsv) found; no list written\n");
    return 1;
  }
  FindingLog log;
  DictionarySource source = ReadSource(files, log);
  log.Print(stdout);
  if (log.HasErrors()) {
    std::printf("%zu error(s) in the source; no list written\n", log.Errors());
    return 1;
  }

  WordListLines lines = BuildWordLists(source.entries);
  WordListFiles bytes = WriteWordLists(lines);

  // What the program will load gets the same scrutiny as a list written by hand.
  std::array<std::optional<std::string>, kListCount> written;
  for (std::size_t i = 0; i < kListCount; ++i) written[i] = bytes[i];
  SetCheck check = CheckWordLists(written);
  check.findings.Print(stdout);
  if (check.findings.HasErrors()) {
    std::printf("the lists made from the source do not pass the check; no list written\n");
    return 1;
  }

  fs::create_directories(outDir);
  for (std::size_t i = 0; i < kListCount; ++i) {
    fs::path path = outDir / kListFileNames[i];
    WriteFileBytes(path, bytes[i]);
    std::printf("wrote %s: %zu lines, %zu bytes\n", path.string().c_str(), lines[i].size(), bytes[i].size());
  }
  std::printf("%zu entries from %zu source file(s)\n", source.entries.size(), source.files.size());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: wordlist-build SOURCE... OUTDIR   (SOURCE: a .tsv file or a folder of them)\n");
    return 2;
  }
  try {
    return Run(std::vector<fs::path>(argv + 1, argv + argc - 1), argv[argc - 1]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "wordlist-build: %s\n", e.what());
    return 1;
  }
}
