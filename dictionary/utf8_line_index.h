#pragma once
// The lines of a UTF-8 word list found without decoding it: the bytes are checked
// strictly and cut into lines by the same rule as ReadWordList, and each line is
// decoded only when it is asked for. The bytes are not copied; they must outlive the
// index (an embedded resource does).

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace dictionary {

class Utf8LineIndex {
 public:
  // `data` is a whole list. Lists that do not begin with the UTF-8 mark are not for
  // this index: Index answers false for them and they must be read by ReadWordList.
  // An ill-formed list indexes as zero lines (and answers true).
  bool Index(std::span<const std::byte> data);

  std::size_t Count() const { return ends_.size(); }
  std::u16string Line(std::size_t i) const;
  void Clear();

 private:
  std::span<const std::byte> bytes_;  // not owned
  std::vector<std::uint32_t> starts_, ends_;  // byte ranges of the lines
};

}  // namespace dictionary
