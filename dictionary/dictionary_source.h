#pragma once
// Reads the dictionary source: a UTF-8 text, one entry per line,
//   <Kurdish headword> TAB <Persian meanings separated by "، ">
// Lines starting with # and blank lines are ignored; LF or CR LF end a line.
// Every malformed line is reported with its number and left out; the rest still
// parse, so one run shows all the problems of a file.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dictionary {

struct SourceEntry {
  std::u16string headword;               // Kurdish
  std::vector<std::u16string> meanings;  // Persian alternatives, in source order
  std::size_t line = 0;                  // 1-based
};

struct SourceProblem {
  std::size_t line = 0;  // 1-based
  std::string message;
};

struct DictionarySource {
  std::vector<SourceEntry> entries;
  std::vector<SourceProblem> problems;
};

DictionarySource ParseDictionarySource(std::span<const std::byte> bytes);

// "kurdish-persian.tsv line 12: error: ..."
std::string FormatSourceProblem(std::string_view fileName, const SourceProblem& problem);

}  // namespace dictionary
