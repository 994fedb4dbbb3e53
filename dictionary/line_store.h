#pragma once
// The lines of one word list: every line's UTF-16 text side by side in one buffer,
// with the start of each line. One allocation for the text and one for the offsets,
// however many lines there are.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <memory>
#include <utility>
#include <vector>

namespace dictionary {

// Leaves new elements uninitialised: a buffer that is about to be written whole need
// not be cleared first (for a large list that clearing, and the memory it touches,
// costs about as much as the decoding).
template <class T>
struct UninitialisedAllocator : std::allocator<T> {
  template <class U>
  struct rebind {
    using other = UninitialisedAllocator<U>;
  };
  UninitialisedAllocator() = default;
  template <class U>
  UninitialisedAllocator(const UninitialisedAllocator<U>&) noexcept {}
  template <class U>
  void construct(U* p) noexcept {
    ::new (static_cast<void*>(p)) U;
  }
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
};

using TextBuffer = std::vector<char16_t, UninitialisedAllocator<char16_t>>;
using OffsetBuffer = std::vector<std::uint32_t, UninitialisedAllocator<std::uint32_t>>;

// Appends offsets at speed: room is made for several at a time, so that a loop can
// write a few entries past what it keeps and count only what it keeps.
class OffsetWriter {
 public:
  // Starts empty, with room for `expected` entries.
  OffsetWriter(OffsetBuffer& buffer, std::size_t expected) : buffer_(buffer), count_(0) {
    buffer_.resize(std::max<std::size_t>(expected, 16));
  }
  // Room for `n` more entries from Next() on.
  std::uint32_t* Room(std::size_t n) {
    if (count_ + n > buffer_.size()) buffer_.resize(std::max(buffer_.size() * 2, count_ + n));
    return buffer_.data() + count_;
  }
  void Keep(std::size_t n) { count_ += n; }
  void Push(std::uint32_t offset) {
    *Room(1) = offset;
    ++count_;
  }
  std::size_t Count() const { return count_; }
  std::uint32_t Last() const { return buffer_[count_ - 1]; }
  void Pop() { --count_; }
  // Cuts the buffer to what was kept.
  void Finish() { buffer_.resize(count_); }

 private:
  OffsetBuffer& buffer_;
  std::size_t count_;
};

class LineStore {
 public:
  LineStore() { starts_.push_back(0); }

  std::size_t Count() const { return starts_.size() - 1; }
  bool Empty() const { return Count() == 0; }
  // Memory held for the lines (what is reserved, not only what is used).
  std::size_t HeldBytes() const {
    return text_.capacity() * sizeof(char16_t) + starts_.capacity() * sizeof(std::uint32_t);
  }

  std::u16string_view operator[](std::size_t i) const {
    return std::u16string_view(text_.data() + starts_[i], starts_[i + 1] - starts_[i]);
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
  // Takes over text whose lines already stand side by side: line i is
  // [starts[i], starts[i+1]); starts begins with 0 and has one entry more than lines.
  void AdoptPacked(TextBuffer text, OffsetBuffer starts);

  // Raw access for tight loops (the prefix search).
  const char16_t* TextData() const { return text_.data(); }
  const std::uint32_t* Starts() const { return starts_.data(); }

 private:
  TextBuffer text_;
  OffsetBuffer starts_;  // Count() + 1 entries; line i is [starts_[i], starts_[i+1])
};

}  // namespace dictionary
