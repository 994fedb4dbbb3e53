#pragma once
// The lines of a UTF-8 text found without decoding it: the whole text is checked
// strictly and its line starts found in one pass, and a line is decoded only when it is
// asked for. The lines are those the reading rule gives (breaks CR, LF, CR LF; a
// U+0000 ends the text; an ill-formed text has none). The bytes are not copied: they
// must outlive the index (an embedded resource does).

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "dictionary/line_store.h"
#include "dictionary/reading_path.h"

namespace dictionary {

class Utf8LineIndex {
 public:
  Utf8LineIndex() { Clear(); }

  // `text` is the list's text after its mark. Answers false (and holds no lines) when it
  // is not well-formed UTF-8. Raises std::length_error for 4 GiB or more.
  bool Build(std::span<const std::byte> text, ReadingPath path = FastestReadingPath());

  std::size_t Count() const { return starts_.size() - 1; }
  std::u16string Line(std::size_t i) const;
  void Clear();
  // Memory the index holds of its own (the text is not counted: it is not ours).
  std::size_t HeldBytes() const { return starts_.capacity() * sizeof(std::uint32_t); }

 private:
  std::span<const std::byte> text_;
  // Count() + 1 entries: line i is the bytes [starts_[i], starts_[i + 1]) less the
  // break that ends it; the last entry is where the text ends.
  OffsetBuffer starts_;
};

}  // namespace dictionary
