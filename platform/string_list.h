#pragma once
// An ordered list of strings, read by index; filled from a word-list resource. A UTF-8
// list keeps to the resource's own bytes and a line is decoded when it is read.

#include <cstddef>
#include <string>

#include "dictionary/meaning_list.h"
#include "platform/resource_stream.h"

namespace platform {

class TStringList {
 public:
  int Count() const { return static_cast<int>(lines_.Count()); }
  // Raises "List index out of bounds (%d)" for an index outside the list.
  std::u16string Strings(int index) const;
  void Clear() { lines_.Clear(); }
  // The resource's bytes are read in place: they live as long as the program.
  void LoadFromStream(const TResourceStream& stream);
  std::size_t HeldBytes() const { return lines_.HeldBytes(); }

 private:
  dictionary::MeaningList lines_;
};

}  // namespace platform
