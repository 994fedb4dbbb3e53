#pragma once
// The text of the about box. The box of the about picture begins "Nêrmak", the one of
// the tray menu "Nermak"; nothing else differs.

#include <string>
#include <string_view>

namespace about {

inline constexpr std::u16string_view kFirstWordPicture = u"N\u00EArmak";
inline constexpr std::u16string_view kFirstWordMenu = u"Nermak";

std::u16string AboutText(std::u16string_view firstWord);

}  // namespace about
