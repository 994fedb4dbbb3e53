#pragma once
// Plain ASCII text (numbers, the messages of the standard library and of the picture
// decoder) widened to UTF-16, one code unit per character.

#include <string>
#include <string_view>

namespace platform {

inline std::u16string FromAscii(std::string_view text) { return std::u16string(text.begin(), text.end()); }

}  // namespace platform
