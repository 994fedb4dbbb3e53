#include "platform/string_list.h"

#include "platform/portable/error.h"
#include "platform/word_list_loader.h"

namespace platform {

std::u16string TStringList::Strings(int index) const {
  if (index < 0 || index >= Count()) throw ListIndexOutOfBounds(index);
  const auto i = static_cast<std::size_t>(index);
  return utf8_ ? index_.Line(i) : std::u16string(lines_[i]);
}

void TStringList::Clear() {
  index_.Clear();
  lines_.Clear();
  utf8_ = false;
}

void TStringList::LoadFromStream(const TResourceStream& stream) {
  Clear();
  utf8_ = index_.Index(stream.Bytes());
  if (!utf8_) lines_ = ReadLines(stream);
}

}  // namespace platform
