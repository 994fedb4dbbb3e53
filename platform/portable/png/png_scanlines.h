// Row filters and the Adam7 pass layout: from inflated data to a whole image.
#pragma once

#include <cstdint>
#include <span>

#include "platform/portable/png/png_colours.h"
#include "platform/portable/png/png_decoder.h"
#include "platform/portable/png/png_header.h"

namespace png {

// Bytes the inflated data must hold: every row of every pass, each with its filter byte.
uint64_t FilteredSize(const Header& header);

// Undoes the row filters in place and writes every pixel of every pass to the image,
// whose pixel buffer must already have the full size. Throws DecodeError for a bad filter type.
void Reconstruct(const Header& header, const Colours& colours, std::span<uint8_t> filtered, Image& image);

}  // namespace png
