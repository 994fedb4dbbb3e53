/*
 * Checks PLTE and tRNS contents against the header and stores them in the shared Colours. The
 * palette gets RGBA entries that start fully opaque; tRNS then lowers palette alphas or sets a
 * colour key. For palette images ParseTransparency needs ParsePalette to have run first.
 */
#include "platform/portable/png/png_colours.h"

#include "platform/portable/png/png_decoder.h"

namespace png {

void ParsePalette(const Header& header, std::span<const uint8_t> data, Colours& colours) {
  if (header.colourType == ColourType::Grey || header.colourType == ColourType::GreyAlpha)
    throw DecodeError("PLTE chunk in a grey image");
  // 48 bytes give 16 entries; a 4-bit palette image may address at most 1 << 4 = 16.
  const size_t count = data.size() / 3;
  if (data.size() % 3 != 0 || count == 0 || count > 256) throw DecodeError("PLTE chunk has a bad length");
  // The depth limit applies to palette images only; an RGB image may carry a palette of up to 256
  // entries.
  if (header.colourType == ColourType::Palette && count > (size_t{1} << header.bitDepth))
    throw DecodeError("PLTE chunk has more entries than the bit depth can address");
  colours.palette.clear();
  for (size_t i = 0; i < count; ++i) colours.palette.push_back({data[3 * i], data[3 * i + 1], data[3 * i + 2], 255});
}

void ParseTransparency(const Header& header, std::span<const uint8_t> data, Colours& colours) {
  // Samples are two bytes, most significant first, whatever the bit depth: 00 80 gives 128.
  auto sample = [&](size_t i) { return static_cast<uint16_t>(data[2 * i] << 8 | data[2 * i + 1]); };
  switch (header.colourType) {
    case ColourType::Palette:
      if (colours.palette.empty()) throw DecodeError("tRNS chunk before PLTE");
      if (data.size() > colours.palette.size()) throw DecodeError("tRNS chunk has more entries than the palette");
      // Entries past the tRNS data keep alpha 255: a one-byte tRNS changes only entry 0.
      for (size_t i = 0; i < data.size(); ++i) colours.palette[i][3] = data[i];
      return;
    case ColourType::Grey:
      if (data.size() != 2) throw DecodeError("tRNS chunk has a bad length");
      // A grey key uses only the first slot; the other two are zero.
      colours.key = std::array<uint16_t, 3>{sample(0), 0, 0};
      return;
    case ColourType::Rgb:
      if (data.size() != 6) throw DecodeError("tRNS chunk has a bad length");
      colours.key = std::array<uint16_t, 3>{sample(0), sample(1), sample(2)};
      return;
    // An image with its own alpha channel may not have a tRNS chunk.
    case ColourType::GreyAlpha:
    case ColourType::Rgba:
      throw DecodeError("tRNS chunk in an image that has an alpha channel");
  }
}

}  // namespace png
