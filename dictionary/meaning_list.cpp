/*
 * Keeps a meaning list either as a line index over the UTF-8 bytes after the detected mark, or as
 * a wholly decoded LineStore.
 */
#include "dictionary/meaning_list.h"

namespace dictionary {

void MeaningList::Read(std::span<const std::byte> data, const EightBitDecoder& decodeEightBit, ReadingPath path) {
  // Clearing first leaves the unused form empty, so HeldBytes, which adds both, counts only the
  // one in use.
  Clear();
  std::size_t mark = 0;
  utf8_ = DetectEncoding(data, &mark) == Encoding::Utf8;
  if (utf8_)
    index_.Build(data.subspan(mark), path);
  else
    decoded_ = ReadWordList(data, decodeEightBit, path);
}

std::u16string MeaningList::Line(std::size_t i) const {
  return utf8_ ? index_.Line(i) : std::u16string(decoded_[i]);
}

void MeaningList::Clear() {
  utf8_ = false;
  index_.Clear();
  decoded_ = LineStore();
}

}  // namespace dictionary
