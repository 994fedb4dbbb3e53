#pragma once
// The search box's lookup over one headword list: exact, folded, then by stem
// (lookup/matcher.h), with the list's headword index made the first time the search by
// stem is needed, so that loading a list costs nothing more. Until then the first two
// searches pass over the list; afterwards the index answers their misses.

#include <string_view>

#include "dictionary/line_store.h"
#include "lookup/headword_index.h"
#include "lookup/matcher.h"

namespace lookup {

class HeadwordSearch {
 public:
  // The list changed: its index is made again when next needed.
  void Forget() { index_.Clear(); }
  Match Find(const dictionary::LineStore& items, std::u16string_view text, int start, Language language);
  const HeadwordIndex& Index() const { return index_; }

 private:
  HeadwordIndex index_;
};

}  // namespace lookup
