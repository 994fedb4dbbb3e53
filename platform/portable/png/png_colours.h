// PLTE and tRNS: the colours that pixel values refer to or key out.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/portable/png/png_header.h"

namespace png {

struct Colours {
  std::vector<std::array<uint8_t, 4>> palette;  // RGBA, alpha from tRNS
  // Grey images use only the first value; pixels equal to the key are fully transparent.
  std::optional<std::array<uint16_t, 3>> key;
};

// Both throw DecodeError for a chunk that does not fit the header.
void ParsePalette(const Header& header, std::span<const uint8_t> data, Colours& colours);
void ParseTransparency(const Header& header, std::span<const uint8_t> data, Colours& colours);

}  // namespace png
