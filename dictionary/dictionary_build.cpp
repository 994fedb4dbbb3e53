/*
 * Builds the four word lists from parsed entries. The Kurdish→Persian pair comes from one pass
 * over the entries in dictionary order. The Persian→Kurdish pair first gathers, for each Persian
 * alternative, the Persian-spelled headwords that give it. It then writes the distinct
 * alternatives in order, each with its headwords deduplicated, sorted and joined.
 */
#include "dictionary/dictionary_build.h"

#include <map>
#include <vector>

#include "dictionary/dictionary_order.h"

namespace dictionary {
namespace {

constexpr std::u16string_view kPersianSeparator = u"\u060C ";
constexpr std::u16string_view kKurdishSeparator = u",";

std::u16string Join(std::span<const std::u16string> parts, std::u16string_view separator) {
  std::u16string out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) out += separator;
    out += parts[i];
  }
  return out;
}

// The words in dictionary order, each once.
std::vector<std::u16string> SortedDistinct(const std::vector<std::u16string>& words, OrderRule rule) {
  std::vector<std::u16string> out;
  for (std::size_t i : DictionaryOrderOf(words, rule))
    if (out.empty() || out.back() != words[i]) out.push_back(words[i]);
  return out;
}

}  // namespace

std::u16string PersianSpellingOfKurdish(std::u16string_view kurdish) {
  std::u16string out;
  // Each ە adds one unit (the ZWNJ), so the four spare units cover up to four of them before the
  // string must grow.
  out.reserve(kurdish.size() + 4);
  for (char16_t c : kurdish) {
    if (c == u'\u06D5') {
      out += u"\u0647\u200C";
    } else if (c == u'\u06BE') {
      out += u'\u0647';
    } else {
      out += c;
    }
  }
  return out;
}

WordListLines BuildWordLists(std::span<const SourceEntry> entries) {
  WordListLines lists;

  std::vector<std::u16string> headwords;
  headwords.reserve(entries.size());
  for (const auto& e : entries) headwords.push_back(e.headword);
  // Both lists are pushed in the same loop, so line i of the meanings always belongs to line i of
  // the headwords.
  for (std::size_t i : DictionaryOrderOf(headwords, OrderRule::Kurdish)) {
    lists[kKfk].push_back(entries[i].headword);
    lists[kKff].push_back(Join(entries[i].meanings, kPersianSeparator));
  }

  // The map only gathers; the order of the output comes from the dictionary order.
  std::map<std::u16string, std::vector<std::u16string>> kurdishOf;
  for (const auto& e : entries) {
    std::u16string kurdish = PersianSpellingOfKurdish(e.headword);
    for (const auto& persian : e.meanings) kurdishOf[persian].push_back(kurdish);
  }
  std::vector<std::u16string> persian;
  persian.reserve(kurdishOf.size());
  for (const auto& [word, kurdish] : kurdishOf) persian.push_back(word);
  for (const auto& word : SortedDistinct(persian, OrderRule::Plain)) {
    lists[kFkf].push_back(word);
    // A Persian word repeated within one entry pushes the same Kurdish word twice; SortedDistinct
    // drops the repeat.
    lists[kFkk].push_back(Join(SortedDistinct(kurdishOf[word], OrderRule::Plain), kKurdishSeparator));
  }
  return lists;
}

}  // namespace dictionary
