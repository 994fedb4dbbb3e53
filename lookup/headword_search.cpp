/*
 * Searches the list directly until a search misses; then the index is built, and every later
 * search goes through it.
 */
#include "lookup/headword_search.h"

namespace lookup {

Match HeadwordSearch::Find(const dictionary::LineStore& items, std::u16string_view text, int start,
                           Language language) {
  if (!index_.Built()) {
    const Match match = FindHeadword(items, text, start);
    if (!match.Missed()) return match;
    index_.Build(items);
  }
  return FindHeadword(items, index_, text, start, language);
}

}  // namespace lookup
