#pragma once
// The order the searches visit the items in (lookup/matcher.h): from a start index s,
// items s+1 .. n-1, then 0 .. s; from a start outside the list, 0 .. n-1.

#include <cstddef>

#include "lookup/headword_index.h"

namespace lookup {

class SearchOrder {
 public:
  SearchOrder(std::size_t count, int start)
      : count_(count), from_(start >= 0 && static_cast<std::size_t>(start) < count ? static_cast<std::size_t>(start) + 1 : 0) {}

  // Calls holds(i) for the items in order; answers the first for which it holds, or -1.
  template <class Holds>
  int First(Holds holds) const {
    for (std::size_t i = from_; i < count_; ++i)
      if (holds(i)) return static_cast<int>(i);
    for (std::size_t i = 0; i < from_; ++i)
      if (holds(i)) return static_cast<int>(i);
    return -1;
  }

  // The same over the items of some index entries only.
  template <class Holds>
  int FirstOf(const HeadwordIndex& index, HeadwordIndex::Range entries, Holds holds) const {
    int best = -1;
    std::size_t bestRank = count_;
    for (std::uint32_t e = entries.first; e < entries.last; ++e) {
      const std::size_t i = index.ItemAt(e);
      const std::size_t rank = Rank(i);
      if (rank < bestRank && holds(i)) {
        best = static_cast<int>(i);
        bestRank = rank;
      }
    }
    return best;
  }

  // Position of item i in the order.
  std::size_t Rank(std::size_t i) const { return i >= from_ ? i - from_ : i + (count_ - from_); }

 private:
  std::size_t count_;
  std::size_t from_;  // the order is from_ .. count_-1, then 0 .. from_-1
};

}  // namespace lookup
