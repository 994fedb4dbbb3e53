#pragma once
// Checks the four lists of a dictionary against the word-list format before they go
// into the program: the UTF-8 mark, CR LF between lines and nothing after the last
// one, well-formed UTF-8, no NUL, and a meaning for every headword. Empty lines and
// lines over kLongLine characters are only warnings.
//
// The checker cuts lines exactly as the program's reader does, so a set without
// errors loads with the very lines that were checked. It holds no line beyond the
// one it looks at, and its findings go to a FindingLog, so a list of any size and
// any number of faults is checked in memory about the size of the list.

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "tools/wordlist/lib/findings.h"
#include "tools/wordlist/lib/word_list_writer.h"

namespace wordlist {

constexpr std::size_t kLongLine = 255;

// Checks one list; answers its number of lines as the checker cut them.
std::size_t CheckWordList(std::string_view name, std::span<const std::byte> bytes, FindingLog& log);

struct SetCheck {
  FindingLog findings;
  std::array<std::optional<std::size_t>, kListCount> lineCounts;  // nullopt for a missing list
};

// The bytes of each list; a missing list (nullopt) is an error of its own.
SetCheck CheckWordLists(std::span<const std::optional<std::string>, kListCount> files);

// The same with the lists loaded one at a time by `load(i)`, i in kListFileNames
// order, each released before the next is loaded.
SetCheck CheckWordLists(const std::function<std::optional<std::string>(std::size_t)>& load);

}  // namespace wordlist
