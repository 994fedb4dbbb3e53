#pragma once
// The lines of a check file (core concepts, frequent forms, exceptions): UTF-8, an
// optional byte order mark, # comments and blank lines skipped.

#include <cstddef>
#include <string_view>

namespace wordlist {

// Calls take(number, line) for each line that is neither blank nor a # comment,
// without its CR; number counts from 1 over every line of the text.
template <class Take>
void ForEachCheckLine(std::string_view text, Take take) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::size_t number = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    std::size_t stop = text.find('\n', pos);
    if (stop == text.npos) stop = text.size();
    std::string_view line = text.substr(pos, stop - pos);
    pos = stop + 1;
    ++number;
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    take(number, line);
  }
}

}  // namespace wordlist
