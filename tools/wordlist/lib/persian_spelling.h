#pragma once
// The spelling check of the Persian side: every word of every Persian meaning is
// looked up in a Persian word list (Debian's myspell-fa by default, a plain list of
// full word forms) and in our own allowlist of real words that list lacks. A word
// written with ZWNJ counts as known when the whole is known or each of its parts is
// (the list writes many compounds apart, صفحه and کلید but not صفحه‌کلید).

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "tools/wordlist/lib/dictionary_source.h"

namespace wordlist {

class PersianWords {
 public:
  // Adds the words of a list, one a line: Hunspell's .dic form (a count on the first
  // line, "/flags" after a word) and our allowlist (# comments, blank lines) alike.
  void AddList(std::string_view text);
  bool Knows(std::u16string_view word) const { return Knows(word, *this); }
  // Known to this list, or with `other` for the whole word and each ZWNJ part.
  bool Knows(std::u16string_view word, const PersianWords& other) const;
  std::size_t Size() const { return words_.size(); }

 private:
  bool KnowsWhole(std::u16string_view word) const;
  std::unordered_set<std::string> words_;  // UTF-8
};

struct SpellingReport {
  std::size_t wordTypes = 0;            // distinct words in all Persian meanings
  std::size_t known = 0;                // of them, known to the word list or the allowlist
  std::size_t knownToList = 0;          // known to the word list alone
  std::vector<std::u16string> unknown;  // in dictionary order
  double Rate() const { return Percent(known); }
  double ListRate() const { return Percent(knownToList); }
  double Percent(std::size_t n) const {
    return wordTypes ? 100.0 * static_cast<double>(n) / static_cast<double>(wordTypes) : 100.0;
  }
};

// `listed`: the Persian word list; `allowed`: our allowlist. A word with ZWNJ may
// take its parts from either.
SpellingReport CheckPersianSpelling(const DictionarySource& source, const PersianWords& listed,
                                    const PersianWords& allowed);

}  // namespace wordlist
