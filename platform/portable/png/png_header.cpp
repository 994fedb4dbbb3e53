/*
 * Parses and validates the 13-byte IHDR chunk into a Header. The fields come in order: width and
 * height (most significant byte first), then one byte each for bit depth, colour type,
 * compression, filter and interlace. Each is checked against the values PNG allows. BitsPerPixel
 * multiplies the colour type's channel count by the bit depth.
 */
#include "platform/portable/png/png_header.h"

#include <string>

#include "platform/portable/png/png_chunks.h"
#include "platform/portable/png/png_decoder.h"

namespace png {
namespace {

constexpr uint32_t kMaxPngSide = 0x7fffffff;

// The final 0 is reached only for a value outside the enum, which ParseHeader never stores.
uint32_t ChannelCount(ColourType type) {
  switch (type) {
    case ColourType::Grey:
    case ColourType::Palette:
      return 1;
    case ColourType::GreyAlpha:
      return 2;
    case ColourType::Rgb:
      return 3;
    case ColourType::Rgba:
      return 4;
  }
  return 0;
}

// Takes the raw byte, so an undefined colour type yields false instead of being cast first.
bool IsAllowedDepth(uint8_t type, uint8_t depth) {
  switch (type) {
    case 0:
      return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case 3:
      return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case 2:
    case 4:
    case 6:
      return depth == 8 || depth == 16;
    default:
      return false;
  }
}

}  // namespace

// RGBA at depth 16 gives 4 x 16 = 64 bits; a palette at depth 4 gives 4.
uint32_t Header::BitsPerPixel() const { return ChannelCount(colourType) * bitDepth; }

Header ParseHeader(std::span<const uint8_t> data) {
  if (data.size() != 13) throw DecodeError("IHDR chunk has the wrong length");
  Header header;
  header.width = ReadBigEndian32(data);
  header.height = ReadBigEndian32(data.subspan(4));
  // A zero side is refused, as is one above 2^31-1.
  if (header.width == 0 || header.height == 0 || header.width > kMaxPngSide || header.height > kMaxPngSide)
    throw DecodeError("bad image size " + std::to_string(header.width) + " x " + std::to_string(header.height));

  const uint8_t depth = data[8], type = data[9];
  // Types 1, 5 and anything above 6 are not defined.
  if (type > 6 || type == 1 || type == 5) throw DecodeError("bad colour type " + std::to_string(type));
  if (!IsAllowedDepth(type, depth))
    throw DecodeError("bad bit depth " + std::to_string(depth) + " for colour type " + std::to_string(type));
  header.bitDepth = depth;
  header.colourType = static_cast<ColourType>(type);

  // Zero is the only compression and filter method accepted.
  if (data[10] != 0) throw DecodeError("unknown compression method " + std::to_string(data[10]));
  if (data[11] != 0) throw DecodeError("unknown filter method " + std::to_string(data[11]));
  if (data[12] > 1) throw DecodeError("unknown interlace method " + std::to_string(data[12]));
  // Interlacing is only recorded here; nothing else in this file acts on it.
  header.interlaced = data[12] == 1;
  return header;
}

}  // namespace png
