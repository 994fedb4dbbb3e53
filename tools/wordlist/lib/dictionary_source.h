#pragma once
// Reads the dictionary source: one or more UTF-8 texts (one per domain), one entry
// per line,
//   <Kurdish headword> TAB <Persian meanings separated by "، ">
// Lines starting with # and blank lines are ignored; LF or CR LF end a line.
// Every malformed line is reported with its file and number and left out; the rest
// still parse, so one run shows all the problems of the files. A headword may be
// defined once in all the files together.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tools/wordlist/lib/findings.h"

namespace wordlist {

struct SourceEntry {
  std::u16string headword;               // Kurdish
  std::vector<std::u16string> meanings;  // Persian alternatives, in source order
  std::uint32_t file = 0;                // index into DictionarySource::files
  std::size_t line = 0;                  // 1-based
};

struct DictionarySource {
  std::vector<std::string> files;  // the names, in the order they were read
  std::vector<SourceEntry> entries;

  // "verbs.tsv:12"
  std::string PlaceOf(const SourceEntry& entry) const;
};

// Adds the entries of one file to `source`; its problems go to `log` under `name`.
void ParseSourceFile(std::string_view name, std::span<const std::byte> bytes, DictionarySource& source,
                     FindingLog& log);

// Reports every headword defined more than once, naming both places.
void ReportDuplicateHeadwords(const DictionarySource& source, FindingLog& log);

}  // namespace wordlist
