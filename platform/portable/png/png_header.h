// The IHDR chunk: picture size and how its pixels are stored.
#pragma once

#include <cstdint>
#include <span>

namespace png {

enum class ColourType : uint8_t { Grey = 0, Rgb = 2, Palette = 3, GreyAlpha = 4, Rgba = 6 };

struct Header {
  uint32_t width = 0;
  uint32_t height = 0;
  uint8_t bitDepth = 8;
  ColourType colourType = ColourType::Rgba;
  bool interlaced = false;

  uint32_t BitsPerPixel() const;
};

// Throws DecodeError for a wrong length or any field value PNG does not allow.
Header ParseHeader(std::span<const uint8_t> data);

}  // namespace png
