/*
 * Loads Persian word lists into sets of UTF-8 strings and counts how many distinct words of the
 * source's Persian meanings they know. AddList cuts each line down to its bare word and stores it.
 * Knows converts a UTF-16 word to UTF-8 and looks it up whole, then, for a word with ZWNJ, part by
 * part. CheckPersianSpelling splits every meaning at spaces and collects the distinct words. It
 * then puts each one in one of three groups: known to the list alone, known with the allowlist, or
 * unknown.
 */
#include "tools/wordlist/lib/persian_spelling.h"

#include <set>

#include "tools/wordlist/lib/dictionary_order.h"
#include "tools/wordlist/lib/word_list_writer.h"

namespace wordlist {
namespace {

constexpr char16_t kZwnj = 0x200C;

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.back() == '\r' || s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  return s;
}

bool IsCount(std::string_view s) { return !s.empty() && s.find_first_not_of("0123456789") == s.npos; }

}  // namespace

void PersianWords::AddList(std::string_view text) {
  // A UTF-8 byte-order mark at the start would otherwise stay on the first line's text and keep it
  // from matching.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  for (std::size_t pos = 0; pos < text.size();) {
    std::size_t stop = text.find('\n', pos);
    if (stop == text.npos) stop = text.size();
    std::string_view line = Trim(text.substr(pos, stop - pos));
    pos = stop + 1;
    // Flags are cut before the blank, comment and count tests, so a line that the cut leaves empty
    // is skipped as well.
    if (std::size_t flags = line.find('/'); flags != line.npos) line = line.substr(0, flags);
    // A line of digits alone is taken as the .dic count line, wherever it stands in the list.
    if (line.empty() || line.front() == '#' || IsCount(line)) continue;
    words_.emplace(line);
  }
}

bool PersianWords::KnowsWhole(std::u16string_view word) const {
  std::string utf8;
  AppendUtf8(word, utf8);
  return words_.contains(utf8);
}

bool PersianWords::Knows(std::u16string_view word, const PersianWords& other) const {
  auto whole = [&](std::u16string_view w) { return KnowsWhole(w) || other.KnowsWhole(w); };
  if (whole(word)) return true;
  if (word.find(kZwnj) == word.npos) return false;
  for (std::size_t pos = 0; pos <= word.size();) {
    std::size_t stop = word.find(kZwnj, pos);
    if (stop == word.npos) stop = word.size();
    if (stop == pos || !whole(word.substr(pos, stop - pos))) return false;
    pos = stop + 1;
  }
  return true;
}

SpellingReport CheckPersianSpelling(const DictionarySource& source, const PersianWords& listed,
                                    const PersianWords& allowed) {
  std::set<std::u16string> types;
  for (const auto& entry : source.entries)
    for (const auto& meaning : entry.meanings)
      for (std::size_t pos = 0; pos <= meaning.size();) {
        std::size_t stop = meaning.find(u' ', pos);
        if (stop == meaning.npos) stop = meaning.size();
        if (stop > pos) types.emplace(meaning.substr(pos, stop - pos));
        pos = stop + 1;
      }

  SpellingReport report;
  report.wordTypes = types.size();
  std::vector<std::u16string> unknown;
  for (const auto& word : types) {
    if (listed.Knows(word)) {
      ++report.knownToList;
      ++report.known;
    } else if (listed.Knows(word, allowed)) {
      ++report.known;
    } else {
      unknown.push_back(word);
    }
  }
  for (std::size_t i : DictionaryOrderOf(unknown, OrderRule::Plain)) report.unknown.push_back(unknown[i]);
  return report;
}

}  // namespace wordlist
