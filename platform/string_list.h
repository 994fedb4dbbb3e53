#pragma once
// An ordered list of strings, read by index; filled from a word-list resource.

#include <string_view>

#include "dictionary/line_store.h"
#include "platform/resource_stream.h"

namespace platform {

class TStringList {
 public:
  int Count() const { return static_cast<int>(lines_.Count()); }
  // Raises "List index out of bounds (%d)" for an index outside the list.
  std::u16string_view Strings(int index) const;
  void Clear() { lines_.Clear(); }
  void LoadFromStream(const TResourceStream& stream);

 private:
  dictionary::LineStore lines_;
};

}  // namespace platform
