// Turns one unfiltered row of stored samples into premultiplied BGRA.
#pragma once

#include <cstdint>
#include <span>

#include "platform/portable/png/png_colours.h"
#include "platform/portable/png/png_header.h"

namespace png {

// Writes count pixels, 4 bytes each, to out. Throws DecodeError for a palette
// index past the end of the palette.
void RowToBgra(const Header& header, const Colours& colours, std::span<const uint8_t> row, uint32_t count,
               std::span<uint8_t> out);

}  // namespace png
