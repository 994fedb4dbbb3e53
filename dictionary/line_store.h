#pragma once
// The lines of one word list: every line's UTF-16 text side by side in one buffer,
// with the start of each line. One allocation for the text and one for the offsets,
// however many lines there are.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dictionary {

class LineStore {
 public:
  LineStore() { starts_.push_back(0); }

  std::size_t Count() const { return starts_.size() - 1; }
  bool Empty() const { return Count() == 0; }

  std::u16string_view operator[](std::size_t i) const {
    return std::u16string_view(text_).substr(starts_[i], starts_[i + 1] - starts_[i]);
  }

  void Clear();
  void Append(std::u16string_view line);

  // Takes over a decoded text and the ranges [begin, end) of its lines; the lines are
  // moved together in place, so nothing but the two vectors is allocated.
  struct Range {
    std::uint32_t begin;
    std::uint32_t end;
  };
  void Adopt(std::u16string text, const std::vector<Range>& lines);

  // Raw access for tight loops (the prefix search).
  const char16_t* TextData() const { return text_.data(); }
  const std::uint32_t* Starts() const { return starts_.data(); }

 private:
  std::u16string text_;
  std::vector<std::uint32_t> starts_;  // Count() + 1 entries; line i is [starts_[i], starts_[i+1])
};

}  // namespace dictionary
