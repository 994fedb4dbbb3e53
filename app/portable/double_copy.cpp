#include "app/portable/double_copy.h"

namespace double_copy {
namespace {

// FNV-1a over the text's units: equal texts, equal digests; different texts share one
// with a chance of about one in 2^64.
std::uint64_t Digest(std::u16string_view text) {
  std::uint64_t h = 0xCBF29CE484222325ull;
  for (char16_t c : text) {
    h = (h ^ (c & 0xFF)) * 0x100000001B3ull;
    h = (h ^ (c >> 8)) * 0x100000001B3ull;
  }
  return h;
}

}  // namespace

bool Detector::Changed(std::u16string_view text, std::uint32_t nowMs) {
  if (text.empty()) {
    last_.reset();
    return false;
  }
  const std::uint64_t digest = Digest(text);
  if (last_ && last_->digest == digest) {
    const std::uint32_t elapsed = nowMs - last_->lastChangeMs;  // unsigned: right across a wrap
    if (elapsed < kSameCopyMs) {
      last_->lastChangeMs = nowMs;
      return false;
    }
    if (!last_->paired && elapsed <= kPairMs) {
      last_ = Copy{digest, nowMs, true};
      return true;
    }
  }
  last_ = Copy{digest, nowMs, false};
  return false;
}

}  // namespace double_copy
