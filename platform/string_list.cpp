#include "platform/string_list.h"

#include "platform/portable/error.h"
#include "platform/word_list_loader.h"

namespace platform {

std::u16string_view TStringList::Strings(int index) const {
  if (index < 0 || index >= Count()) throw ListIndexOutOfBounds(index);
  return lines_[static_cast<std::size_t>(index)];
}

void TStringList::LoadFromStream(const TResourceStream& stream) {
  lines_.Clear();
  lines_ = ReadLines(stream);
}

}  // namespace platform
