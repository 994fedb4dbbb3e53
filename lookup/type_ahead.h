#pragma once
// Type-ahead of the headword list: the characters typed into the list since the last
// pause of kPauseMs or more form a prefix, and the first item from the top that the
// search box's matcher finds for it (exact, then folded) is selected. The clock is
// passed in, so the pause rule can be tested without waiting.

#include <cstdint>
#include <optional>
#include <string>

#include "dictionary/line_store.h"

namespace lookup {

class TypeAhead {
 public:
  static constexpr std::uint32_t kPauseMs = 500;
  static constexpr char16_t kBackspace = 0x08;

  // One character typed into the list at tick `nowMs` (a millisecond tick count that
  // may wrap). Answers the index to select (raising the selection event), or nothing
  // when nothing changes. An empty prefix answers item 0.
  std::optional<int> Type(char16_t ch, std::uint32_t nowMs, const dictionary::LineStore& items);

  const std::u16string& Prefix() const { return prefix_; }

 private:
  std::u16string prefix_;
  std::uint32_t lastMs_ = 0;
  bool typedBefore_ = false;
  char16_t pendingHighSurrogate_ = 0;
};

// Characters the list box itself still sees after the type-ahead has run.
constexpr bool PassesToList(char16_t ch) { return ch == 0x08 || ch == u'\r' || ch == 0x1B; }

}  // namespace lookup
