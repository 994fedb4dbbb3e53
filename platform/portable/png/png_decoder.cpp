/*
 * Decodes a PNG in stages. ParseChunks enforces the chunk order and collects the header, the
 * palette, the transparency and the IDAT data spans. Decode then sizes the filtered scanlines and
 * refuses oversized or plainly short images before allocating anything. It inflates the IDAT data
 * to exactly that size, then has Reconstruct turn it into the BGRA image. The IDAT spans point
 * into the input, which must stay alive until inflation is done.
 */
#include "platform/portable/png/png_decoder.h"

#include <string>
#include <vector>

#include "platform/portable/png/png_chunks.h"
#include "platform/portable/png/png_colours.h"
#include "platform/portable/png/png_header.h"
#include "platform/portable/png/png_inflate.h"
#include "platform/portable/png/png_scanlines.h"

namespace png {
namespace {

// Inflating never yields more than about 1032 bytes per compressed byte, so data
// this short cannot fill the image, and we can say so without allocating it.
constexpr uint64_t kMaxInflateRatio = 1040;

// Each side is below 2^31, so the 64-bit product times 4 cannot overflow. 16384 x 16384 is within
// the side limit but needs 1 GiB, so the byte limit refuses it.
void CheckSize(const Header& header, uint64_t filteredSize) {
  const uint64_t pixelBytes = uint64_t{header.width} * header.height * 4;
  if (header.width > kMaxSide || header.height > kMaxSide || pixelBytes > kMaxBufferBytes ||
      filteredSize > kMaxBufferBytes)
    throw DecodeError("image is too large (" + std::to_string(header.width) + " x " + std::to_string(header.height) +
                      " pixels)");
}

struct Parsed {
  Header header;
  Colours colours;
  std::vector<std::span<const uint8_t>> imageData;  // the IDAT chunks' data, in order
};

Parsed ParseChunks(std::span<const uint8_t> data) {
  ChunkReader reader(data);
  // A file that is only a signature has no chunks at all.
  if (reader.AtEnd()) throw DecodeError("IHDR chunk is missing");
  const Chunk first = reader.Next();
  if (first.type != "IHDR") throw DecodeError("IHDR chunk is missing (found " + first.type + " first)");
  Parsed parsed{ParseHeader(first.data), {}, {}};

  bool imageDataDone = false, sawPalette = false;
  for (;;) {
    if (reader.AtEnd()) throw DecodeError("file is truncated (no IEND chunk)");
    const Chunk chunk = reader.Next();
    if (chunk.type == "IEND") break;
    if (chunk.type == "IDAT") {
      if (imageDataDone) throw DecodeError("IDAT chunks are not consecutive");
      // A palette image must have its PLTE before the first IDAT.
      if (parsed.header.colourType == ColourType::Palette && !sawPalette) throw DecodeError("PLTE chunk is missing");
      parsed.imageData.push_back(chunk.data);
      continue;
    }
    // Any other chunk after IDAT data closes the IDAT run, so a later IDAT is refused as not
    // consecutive; IEND breaks out before reaching here.
    imageDataDone = !parsed.imageData.empty();
    if (chunk.type == "IHDR") throw DecodeError("more than one IHDR chunk");
    if (chunk.type == "PLTE") {
      if (sawPalette || imageDataDone) throw DecodeError("PLTE chunk is repeated or comes after IDAT");
      ParsePalette(parsed.header, chunk.data, parsed.colours);
      sawPalette = true;
    } else if (chunk.type == "tRNS") {
      if (imageDataDone) throw DecodeError("tRNS chunk comes after IDAT");
      ParseTransparency(parsed.header, chunk.data, parsed.colours);
    } else if (chunk.IsCritical()) {
      throw DecodeError("unsupported critical chunk " + chunk.type);
    }
  }
  // Nothing may follow IEND.
  if (!reader.AtEnd()) throw DecodeError("unexpected data after the IEND chunk");
  if (parsed.imageData.empty()) throw DecodeError("IDAT chunk is missing");
  return parsed;
}

}  // namespace

Image Decode(std::span<const uint8_t> data) {
  Parsed parsed = ParseChunks(data);
  const Header& header = parsed.header;
  const uint64_t filteredSize = FilteredSize(header);
  CheckSize(header, filteredSize);

  uint64_t compressedSize = 0;
  for (const auto part : parsed.imageData) compressedSize += part.size();
  // A 1000 x 1000 8-bit RGBA image filters to 1000 x (1 + 4000) = 4,001,000 bytes; under 3,848
  // compressed bytes it is refused.
  if (compressedSize * kMaxInflateRatio < filteredSize) throw DecodeError("image data is truncated");

  // The cast cannot truncate, since CheckSize capped filteredSize at kMaxBufferBytes.
  std::vector<uint8_t> filtered = InflateExactly(parsed.imageData, static_cast<size_t>(filteredSize));
  // Exactly width*height*4 bytes, the size TPicture checks before copying.
  Image image{header.width, header.height, std::vector<uint8_t>(size_t{header.width} * header.height * 4)};
  Reconstruct(header, parsed.colours, filtered, image);
  return image;
}

}  // namespace png
