#pragma once
// Reads a word list from an embedded resource, with the system's ANSI code page as the
// 8-bit fallback.

#include <string>
#include <string_view>

#include "dictionary/line_store.h"
#include "platform/resource_stream.h"

namespace platform {

dictionary::LineStore ReadLines(const TResourceStream& stream);

// The system's ANSI code page to UTF-16: the 8-bit reading of a list without a mark.
std::u16string DecodeAnsi(std::string_view bytes);

}  // namespace platform
