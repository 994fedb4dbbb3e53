#include "lookup/headword_index.h"

#include <algorithm>
#include <numeric>

#include "lookup/squeezed_key.h"

namespace lookup {

void HeadwordIndex::Build(const dictionary::LineStore& items) {
  const std::size_t count = items.Count();
  const std::uint32_t* lineStarts = items.Starts();
  // A key is never longer than its line: the lines' text bounds the keys' text.
  dictionary::TextBuffer unsorted(lineStarts[count]);
  dictionary::OffsetBuffer unsortedStarts(count + 1);
  std::size_t used = 0;
  for (std::size_t i = 0; i < count; ++i) {
    unsortedStarts[i] = static_cast<std::uint32_t>(used);
    used += Squeeze(items[i], unsorted.data() + used, unsorted.size() - used);
  }
  unsortedStarts[count] = static_cast<std::uint32_t>(used);
  auto keyOf = [&](std::uint32_t i) {
    return std::u16string_view(unsorted.data() + unsortedStarts[i], unsortedStarts[i + 1] - unsortedStarts[i]);
  };

  // Equal keys keep the items' order.
  items_.resize(count);
  std::iota(items_.begin(), items_.end(), 0u);
  std::stable_sort(items_.begin(), items_.end(), [&](std::uint32_t a, std::uint32_t b) { return keyOf(a) < keyOf(b); });

  keys_.resize(used);
  starts_.resize(count + 1);
  std::size_t at = 0;
  for (std::size_t e = 0; e < count; ++e) {
    starts_[e] = static_cast<std::uint32_t>(at);
    const std::u16string_view key = keyOf(items_[e]);
    std::copy(key.begin(), key.end(), keys_.begin() + static_cast<std::ptrdiff_t>(at));
    at += key.size();
  }
  starts_[count] = static_cast<std::uint32_t>(at);
  built_ = true;
}

void HeadwordIndex::Clear() {
  keys_ = {};
  starts_ = {};
  items_ = {};
  built_ = false;
}

HeadwordIndex::Range HeadwordIndex::Beginning(std::u16string_view key) const {
  const auto count = static_cast<std::uint32_t>(items_.size());
  // First entry not below key, then the first whose beginning is above key.
  std::uint32_t low = 0, high = count;
  while (low < high) {
    const std::uint32_t middle = low + (high - low) / 2;
    if (KeyOf(middle) < key)
      low = middle + 1;
    else
      high = middle;
  }
  const std::uint32_t first = low;
  high = count;
  while (low < high) {
    const std::uint32_t middle = low + (high - low) / 2;
    if (KeyOf(middle).substr(0, key.size()) == key)
      low = middle + 1;
    else
      high = middle;
  }
  return {first, low};
}

HeadwordIndex::Range HeadwordIndex::Equal(std::u16string_view key) const {
  Range range = Beginning(key);
  // Among the keys that begin with key, key itself sorts first.
  std::uint32_t last = range.first;
  while (last < range.last && KeyOf(last).size() == key.size()) ++last;
  return {range.first, last};
}

}  // namespace lookup
