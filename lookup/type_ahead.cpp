#include "lookup/type_ahead.h"

#include "lookup/matcher.h"

namespace lookup {
namespace {

bool IsHigh(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLow(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

std::optional<int> TypeAhead::Type(char16_t ch, std::uint32_t nowMs, const dictionary::LineStore& items) {
  // Unsigned difference: right across a wrap of the tick count as well.
  if (!typedBefore_ || nowMs - lastMs_ >= kPauseMs) {
    prefix_.clear();
    pendingHighSurrogate_ = 0;
  }
  typedBefore_ = true;
  lastMs_ = nowMs;

  if (IsHigh(ch)) {
    // The first half of a character beyond the BMP: wait for the second.
    pendingHighSurrogate_ = ch;
    return std::nullopt;
  }
  if (ch == kBackspace) {
    pendingHighSurrogate_ = 0;
    if (!prefix_.empty()) {
      bool pair = prefix_.size() >= 2 && IsLow(prefix_.back()) && IsHigh(prefix_[prefix_.size() - 2]);
      prefix_.resize(prefix_.size() - (pair ? 2 : 1));
    }
  } else {
    if (pendingHighSurrogate_ && IsLow(ch)) prefix_ += pendingHighSurrogate_;
    pendingHighSurrogate_ = 0;
    prefix_ += ch;
  }

  if (prefix_.empty()) return 0;
  const Match match = FindHeadword(items, prefix_, -1);
  if (!match.Found()) return std::nullopt;
  return match.index;
}

}  // namespace lookup
