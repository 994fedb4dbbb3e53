/*
 * Reads lines by index with a bounds check, and loads them from a resource's bytes with the ANSI
 * code page as the decoder.
 */
#include "platform/string_list.h"

#include "platform/portable/error.h"
#include "platform/word_list_loader.h"

namespace platform {

std::u16string TStringList::Strings(int index) const {
  if (index < 0 || index >= Count()) throw ListIndexOutOfBounds(index);
  return lines_.Line(static_cast<std::size_t>(index));
}

void TStringList::LoadFromStream(const TResourceStream& stream) { lines_.Read(stream.Bytes(), DecodeAnsi); }

}  // namespace platform
