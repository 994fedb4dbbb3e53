/*
 * Applies the order set out in copy_direction.h. A Kurdish-only letter settles the direction at
 * once. Otherwise the current direction is tried before the other, each through the found helper,
 * which asks about the whole before the first word.
 */
#include "lookup/copy_direction.h"

#include <algorithm>
#include <optional>

#include "lookup/copy_rules.h"

namespace lookup {

using dictionary::Direction;

bool HasKurdishOnlyLetter(std::u16string_view text) {
  return std::any_of(text.begin(), text.end(), [](char16_t c) {
    return std::find(std::begin(kKurdishOnlyLetters), std::end(kKurdishOnlyLetters), c) !=
           std::end(kKurdishOnlyLetters);
  });
}

CopyLookup ChooseCopyLookup(const CopiedText& copied, Direction current, const Finds& finds) {
  // What the direction finds: the whole, else the first word, else nothing.
  auto found = [&](Direction d) -> std::optional<std::u16string_view> {
    if (finds(d, copied.whole)) return copied.whole;
    // A first word equal to the whole was just asked about, so it is not asked again; this keeps
    // finds to two calls per direction at most.
    if (copied.firstWord != copied.whole && finds(d, copied.firstWord)) return copied.firstWord;
    return std::nullopt;
  };
  if (HasKurdishOnlyLetter(copied.whole))
    return {Direction::KurdishToPersian, found(Direction::KurdishToPersian).value_or(copied.whole)};
  if (auto text = found(current)) return {current, *text};
  const Direction other =
      current == Direction::KurdishToPersian ? Direction::PersianToKurdish : Direction::KurdishToPersian;
  if (auto text = found(other)) return {other, *text};
  return {current, copied.whole};
}

}  // namespace lookup
