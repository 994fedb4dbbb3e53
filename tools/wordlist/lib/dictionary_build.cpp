#include "tools/wordlist/lib/dictionary_build.h"

#include <algorithm>
#include <map>
#include <vector>

#include "tools/wordlist/lib/dictionary_order.h"

namespace wordlist {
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

// Where a word stands among the fixed first lines, or `first.size()` when it is not one.
template <std::size_t N>
std::size_t FirstLineRank(const std::array<std::u16string_view, N>& first, std::u16string_view word) {
  return static_cast<std::size_t>(std::find(first.begin(), first.end(), word) - first.begin());
}

// The dictionary order of `words`, the fixed first lines moved to the front in their
// own order.
template <std::size_t N>
std::vector<std::size_t> ListOrder(const std::vector<std::u16string>& words, OrderRule rule,
                                   const std::array<std::u16string_view, N>& first) {
  std::vector<std::size_t> order = DictionaryOrderOf(words, rule);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return FirstLineRank(first, words[a]) < FirstLineRank(first, words[b]);
  });
  return order;
}

}  // namespace

WordListLines BuildWordLists(std::span<const SourceEntry> entries) {
  WordListLines lists;

  std::vector<std::u16string> headwords;
  headwords.reserve(entries.size());
  for (const auto& e : entries) headwords.push_back(e.headword);
  for (std::size_t i : ListOrder(headwords, OrderRule::Kurdish, kFirstKurdishHeadwords)) {
    lists[kKfk].push_back(entries[i].headword);
    lists[kKff].push_back(Join(entries[i].meanings, kPersianSeparator));
  }

  // The map only gathers; the order of the output comes from the dictionary order.
  std::map<std::u16string, std::vector<std::u16string>> kurdishOf;
  for (const auto& e : entries)
    for (const auto& persian : e.meanings) kurdishOf[persian].push_back(e.headword);
  std::vector<std::u16string> persian;
  persian.reserve(kurdishOf.size());
  for (const auto& [word, kurdish] : kurdishOf) persian.push_back(word);
  for (std::size_t i : ListOrder(persian, OrderRule::Plain, kFirstPersianHeadwords)) {
    lists[kFkf].push_back(persian[i]);
    lists[kFkk].push_back(Join(SortedDistinct(kurdishOf[persian[i]], OrderRule::Kurdish), kKurdishSeparator));
  }
  return lists;
}

}  // namespace wordlist
