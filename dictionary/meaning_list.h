#pragma once
// A meaning list: only one meaning is shown at a time, so a UTF-8 list (every list we
// ship) is checked whole and its lines found in one pass, and a line is decoded when
// it is read. A list in another encoding is decoded whole. Lines, count and the
// empty result of an ill-formed list are those of ReadWordList.
//
// A UTF-8 list's bytes are not copied: they must outlive the list (an embedded
// resource does).

#include <cstddef>
#include <span>
#include <string>

#include "dictionary/line_store.h"
#include "dictionary/reading_path.h"
#include "dictionary/utf8_line_index.h"
#include "dictionary/word_list_reader.h"

namespace dictionary {

class MeaningList {
 public:
  void Read(std::span<const std::byte> data, const EightBitDecoder& decodeEightBit,
            ReadingPath path = FastestReadingPath());
  std::size_t Count() const { return utf8_ ? index_.Count() : decoded_.Count(); }
  // `i` must be below Count().
  std::u16string Line(std::size_t i) const;
  void Clear();
  std::size_t HeldBytes() const { return index_.HeldBytes() + decoded_.HeldBytes(); }

 private:
  bool utf8_ = false;
  Utf8LineIndex index_;
  LineStore decoded_;
};

}  // namespace dictionary
