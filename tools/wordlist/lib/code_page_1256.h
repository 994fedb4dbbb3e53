#pragma once
// Windows-1256, the Arabic 8-bit code page: the fallback decoder where no system
// code page is at hand (tests, the native tools).

#include <string>
#include <string_view>

namespace wordlist {

std::u16string DecodeWindows1256(std::string_view bytes);

}  // namespace wordlist
