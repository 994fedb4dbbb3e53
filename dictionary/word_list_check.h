#pragma once
// Checks the four lists of a dictionary against the word-list format before they go
// into the program: the UTF-8 mark, CR LF between lines and nothing after the last
// one, well-formed UTF-8, no NUL, and a meaning for every headword. Empty lines and
// lines over kLongLine characters are only warnings.
//
// The checker cuts lines exactly as the program's reader does, so a set without
// errors loads with the very lines that were checked.

#include <cstddef>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/line_store.h"
#include "dictionary/word_list_writer.h"

namespace dictionary {

constexpr std::size_t kLongLine = 255;

enum class Severity { Warning, Error };

enum class Fault {
  MissingFile,
  NotUtf8,  // a UTF-16 mark
  MissingMark,
  LoneCr,
  LoneLf,
  BreakAfterLastLine,
  BadUtf8,
  Nul,
  NoPartner,  // the headword and meaning lists of a direction differ in length
  ReadDifferently,
  EmptyList,
  EmptyLine,
  LongLine,
};

struct Finding {
  std::string list;      // file name, e.g. "KFF.txt"
  std::size_t line = 0;  // 1-based; 0 when the finding is about the whole list
  Severity severity = Severity::Error;
  Fault fault = Fault::MissingFile;
  std::string message;
};

struct CheckedList {
  LineStore lines;  // the lines as the checker cut them
  std::vector<Finding> findings;
};

CheckedList CheckWordList(std::string_view name, std::span<const std::byte> bytes);

struct SetCheck {
  std::vector<Finding> findings;
  std::array<std::optional<std::size_t>, kListCount> lineCounts;  // nullopt for a missing list
};

// The bytes of each list; a missing list (nullopt) is an error of its own.
SetCheck CheckWordLists(std::span<const std::optional<std::string>, kListCount> files);

bool HasErrors(std::span<const Finding> findings);

// "KFF.txt line 17: error: ..."
std::string FormatFinding(const Finding& finding);

}  // namespace dictionary
