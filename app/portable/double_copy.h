#pragma once
// Telling a double copy (Ctrl+C pressed twice on one selection) from the clipboard's
// changes: the same text twice, the second time within kPairMs of the first.
//
// - Changes less than kSameCopyMs after the last one of the same text are more of that
//   one copy, not a second: some programs put their formats on the clipboard in more
//   than one go, and each go is a change. A run of such changes counts as one copy
//   however long it lasts.
// - After a double copy the next copy of the same text starts a new pair: a third
//   press does nothing, a fourth makes a second double copy.
// - A change without text (an image, files, a text withheld or too long, or a
//   clipboard that could not be read) ends any pair begun.
// - Only a 64-bit digest of the last text is kept, never the text itself.

#include <cstdint>
#include <optional>
#include <string_view>

namespace double_copy {

constexpr std::uint32_t kPairMs = 600;
constexpr std::uint32_t kSameCopyMs = 50;

class Detector {
 public:
  // A clipboard change at tick `nowMs` (a millisecond tick count that may wrap) that
  // brought `text`, empty for none. True when it completes a double copy.
  bool Changed(std::u16string_view text, std::uint32_t nowMs);

 private:
  struct Copy {
    std::uint64_t digest;
    std::uint32_t lastChangeMs;  // the copy's last change
    bool paired;                 // the second copy of a pair: it begins no new one
  };
  std::optional<Copy> last_;
};

}  // namespace double_copy
