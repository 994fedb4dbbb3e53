/*
 * Converts one unfiltered PNG row into premultiplied BGRA pixels. For each pixel, Sample reads
 * each channel's raw value at the header's bit depth, and To8Bits widens it to 0..255, or the
 * palette supplies the colour instead. A colour-key match makes the pixel transparent, and
 * Premultiply scales blue, green and red by alpha before they are stored.
 */
#include "platform/portable/png/png_pixels.h"

#include "platform/portable/png/png_decoder.h"

namespace png {
namespace {

// Reads sample i of a row packed at the given bit depth, most significant bits first.
uint16_t Sample(std::span<const uint8_t> row, uint32_t i, uint8_t depth) {
  // Sixteen-bit samples are two bytes, high byte first: 0x12 0x34 gives 0x1234.
  if (depth == 16) return static_cast<uint16_t>(row[2 * i] << 8 | row[2 * i + 1]);
  if (depth == 8) return row[i];
  const size_t bit = size_t{i} * depth;
  // Below depth 8 the sample sits inside one byte: at depth 2, sample 5 starts at bit 10, so it is
  // byte 1 shifted right by 4 and masked to 2 bits.
  const int shift = 8 - depth - static_cast<int>(bit % 8);
  return (row[bit / 8] >> shift) & ((1 << depth) - 1);
}

// Scales a sample of any depth to 0..255, rounding to nearest.
uint8_t To8Bits(uint16_t value, uint8_t depth) {
  const uint32_t max = (1u << depth) - 1;
  // Rounds to nearest: at depth 4, value 7 gives (1785 + 7) / 15 = 119, and the largest value
  // always gives 255.
  return static_cast<uint8_t>((value * 255u + max / 2) / max);
}

// Rounds to nearest: colour 200 at alpha 128 gives 25727 / 255 = 100; alpha 255 leaves the colour
// unchanged and alpha 0 gives 0.
uint8_t Premultiply(uint8_t colour, uint8_t alpha) { return static_cast<uint8_t>((colour * alpha + 127) / 255); }

}  // namespace

void RowToBgra(const Header& header, const Colours& colours, std::span<const uint8_t> row, uint32_t count,
               std::span<uint8_t> out) {
  const uint8_t depth = header.bitDepth;
  for (uint32_t x = 0; x < count; ++x) {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    switch (header.colourType) {
      case ColourType::Grey: {
        const uint16_t v = Sample(row, x, depth);
        r = g = b = To8Bits(v, depth);
        // The key is compared with the raw sample, before any scaling.
        if (colours.key && (*colours.key)[0] == v) a = 0;
        break;
      }
      case ColourType::GreyAlpha:
        r = g = b = To8Bits(Sample(row, 2 * x, depth), depth);
        a = To8Bits(Sample(row, 2 * x + 1, depth), depth);
        break;
      case ColourType::Rgb: {
        const uint16_t vr = Sample(row, 3 * x, depth), vg = Sample(row, 3 * x + 1, depth),
                       vb = Sample(row, 3 * x + 2, depth);
        r = To8Bits(vr, depth), g = To8Bits(vg, depth), b = To8Bits(vb, depth);
        if (colours.key && *colours.key == std::array<uint16_t, 3>{vr, vg, vb}) a = 0;
        break;
      }
      case ColourType::Rgba:
        r = To8Bits(Sample(row, 4 * x, depth), depth);
        g = To8Bits(Sample(row, 4 * x + 1, depth), depth);
        b = To8Bits(Sample(row, 4 * x + 2, depth), depth);
        a = To8Bits(Sample(row, 4 * x + 3, depth), depth);
        break;
      case ColourType::Palette: {
        const uint16_t index = Sample(row, x, depth);
        // A palette can hold fewer entries than the bit depth can index, so each index is checked.
        if (index >= colours.palette.size()) throw DecodeError("palette index out of range");
        const auto& entry = colours.palette[index];
        r = entry[0], g = entry[1], b = entry[2], a = entry[3];
        break;
      }
    }
    uint8_t* pixel = &out[4 * size_t{x}];
    pixel[0] = Premultiply(b, a);
    pixel[1] = Premultiply(g, a);
    pixel[2] = Premultiply(r, a);
    pixel[3] = a;
  }
}

}  // namespace png
