#pragma once
// An ordered list of strings, read by index; filled from a word-list resource. A UTF-8
// list (every list we ship) stays in the resource's own bytes and a line is decoded
// when it is read; lists in other encodings are decoded whole.

#include <string>

#include "dictionary/line_store.h"
#include "dictionary/utf8_line_index.h"
#include "platform/resource_stream.h"

namespace platform {

class TStringList {
 public:
  int Count() const { return static_cast<int>(utf8_ ? index_.Count() : lines_.Count()); }
  // Raises "List index out of bounds (%d)" for an index outside the list.
  std::u16string Strings(int index) const;
  void Clear();
  // The resource's bytes are kept, not copied: they live as long as the program.
  void LoadFromStream(const TResourceStream& stream);

 private:
  bool utf8_ = false;
  dictionary::Utf8LineIndex index_;
  dictionary::LineStore lines_;
};

}  // namespace platform
