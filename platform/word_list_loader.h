#pragma once
// Reads a word list from an embedded resource, with the system's ANSI code page as the
// 8-bit fallback.

#include "dictionary/line_store.h"
#include "platform/resource_stream.h"

namespace platform {

dictionary::LineStore ReadLines(const TResourceStream& stream);

}  // namespace platform
