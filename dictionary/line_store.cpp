#include "dictionary/line_store.h"

#include <stdexcept>

namespace dictionary {

void LineStore::Clear() {
  text_.clear();
  starts_.assign(1, 0);
}

void LineStore::Append(std::u16string_view line) {
  if (text_.size() + line.size() > UINT32_MAX) throw std::length_error("word list too large");
  text_.insert(text_.end(), line.begin(), line.end());
  starts_.push_back(static_cast<std::uint32_t>(text_.size()));
}

void LineStore::Adopt(std::u16string text, const std::vector<Range>& lines) {
  if (text.size() > UINT32_MAX) throw std::length_error("word list too large");
  starts_.clear();
  starts_.reserve(lines.size() + 1);
  starts_.push_back(0);
  // Every line starts at or after the place it is moved to, so moving left is safe.
  std::uint32_t out = 0;
  for (const Range& r : lines) {
    for (std::uint32_t i = r.begin; i < r.end; ++i) text[out++] = text[i];
    starts_.push_back(out);
  }
  text_.assign(text.begin(), text.begin() + out);
}

}  // namespace dictionary

namespace dictionary {

void LineStore::AdoptPacked(TextBuffer text, OffsetBuffer starts) {
  if (starts.empty() || starts.front() != 0 || starts.back() > text.size())
    throw std::invalid_argument("line starts do not fit the text");
  text.resize(starts.back());
  // Buffers sized for the worst case give back what they did not need (a headword
  // list's text is about half its bytes).
  if (text.capacity() > text.size() + text.size() / 4) text.shrink_to_fit();
  if (starts.capacity() > starts.size() + starts.size() / 4) starts.shrink_to_fit();
  text_ = std::move(text);
  starts_ = std::move(starts);
}

}  // namespace dictionary
