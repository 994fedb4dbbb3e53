#pragma once
// The headwords' keys (squeezed_key.h) in sorted order, each with the item it came
// from. It answers two questions without a pass over the list: which items' keys begin
// with a key (the candidates of the folded search, and so of the exact search), and
// which equal it (a whole headword, for the search by stem).
//
// Made on demand: building costs a pass over the list and a sort, which the load of a
// list does not pay.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "dictionary/line_store.h"

namespace lookup {

class HeadwordIndex {
 public:
  // Entries [first, last) of the sorted table.
  struct Range {
    std::uint32_t first = 0;
    std::uint32_t last = 0;
    bool Empty() const { return first == last; }
    std::uint32_t Size() const { return last - first; }
  };

  void Build(const dictionary::LineStore& items);
  void Clear();
  bool Built() const { return built_; }

  Range Beginning(std::u16string_view key) const;  // keys that begin with key
  Range Equal(std::u16string_view key) const;      // keys equal to key
  std::uint32_t ItemAt(std::uint32_t entry) const { return items_[entry]; }
  std::size_t Count() const { return items_.size(); }

  // Memory held (reserved, not only used).
  std::size_t HeldBytes() const {
    return keys_.capacity() * sizeof(char16_t) + starts_.capacity() * sizeof(std::uint32_t) +
           items_.capacity() * sizeof(std::uint32_t);
  }

 private:
  std::u16string_view KeyOf(std::uint32_t entry) const {
    return {keys_.data() + starts_[entry], starts_[entry + 1] - starts_[entry]};
  }

  dictionary::TextBuffer keys_;     // the keys side by side, in sorted order
  dictionary::OffsetBuffer starts_;  // Count() + 1 entries; key i is [starts_[i], starts_[i+1])
  dictionary::OffsetBuffer items_;   // the item each key came from
  bool built_ = false;
};

}  // namespace lookup
