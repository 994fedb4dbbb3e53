#pragma once
// Which direction, and which of the copied text's two candidates, a double copy looks
// up:
//
// 1. A text holding a letter used only in Kurdish (copy_rules.h) is looked up from
//    Kurdish to Persian, found or not.
// 2. Otherwise the current direction stays when it finds the whole text or its first
//    word; when it finds neither and the other direction finds one of them, the other
//    direction is taken; when neither direction finds anything, the current stays.
// 3. The text is the whole when the chosen direction finds it, else the first word
//    when that direction finds it, else the whole (which then shows as not found).
//
// "Finds" is the caller's answer, the same as typing the text would give; it is asked
// at most twice per direction, and about the other direction only when the current
// one finds nothing and the text holds no Kurdish letter.

#include <functional>
#include <string_view>

#include "dictionary/direction.h"
#include "lookup/copied_text.h"

namespace lookup {

using Finds = std::function<bool(dictionary::Direction, std::u16string_view text)>;

struct CopyLookup {
  dictionary::Direction direction;
  std::u16string_view text;  // points into the copied text
};

bool HasKurdishOnlyLetter(std::u16string_view text);

// copied.whole must not be empty.
CopyLookup ChooseCopyLookup(const CopiedText& copied, dictionary::Direction current, const Finds& finds);

}  // namespace lookup
