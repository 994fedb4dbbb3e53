/*
 * Rebuilds a whole image from the inflated, filtered PNG data, walking either one whole-image pass
 * or the seven Adam7 passes. FilteredSize adds up the rows of every pass with pixels in it, each
 * row with its filter-type byte, to give the length the data must have. Reconstruct walks the same
 * passes in the same order, undoing each row's filter against the previous row of its pass and
 * scattering its pixels to their image positions.
 */
#include "platform/portable/png/png_scanlines.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/portable/png/png_pixels.h"

namespace png {
namespace {

struct Pass {
  uint32_t xStart, yStart, xStep, yStep;
};

constexpr std::array<Pass, 1> kWholeImage = {{{0, 0, 1, 1}}};
constexpr std::array<Pass, 7> kAdam7 = {{
    {0, 0, 8, 8},
    {4, 0, 8, 8},
    {0, 4, 4, 8},
    {2, 0, 4, 4},
    {0, 2, 2, 4},
    {1, 0, 2, 2},
    {0, 1, 1, 2},
}};

std::span<const Pass> PassesOf(const Header& header) {
  if (header.interlaced) return kAdam7;
  return kWholeImage;
}

uint32_t PassSize(uint32_t size, uint32_t start, uint32_t step) {
  // Counts the positions start, start + step, ... below size: size 10, start 4, step 8 gives 13 /
  // 8 = 1, and a size at or below start gives 0.
  return size > start ? (size - start + step - 1) / step : 0;
}

// Rounds bits up to whole bytes: 3 pixels at 1 bit each fill 1 byte.
uint64_t RowBytes(const Header& header, uint32_t pixels) { return (uint64_t{pixels} * header.BitsPerPixel() + 7) / 8; }

uint8_t Paeth(uint8_t left, uint8_t up, uint8_t upLeft) {
  const int p = left + up - upLeft;
  const int pa = std::abs(p - left), pb = std::abs(p - up), pc = std::abs(p - upLeft);
  // Ties favour left, then up: left 10, up 20 and upLeft 15 give p = 15, so pa = pb = 5, pc = 0,
  // and upLeft is picked.
  if (pa <= pb && pa <= pc) return left;
  return pb <= pc ? up : upLeft;
}

// Filters predict each byte from the byte one pixel to the left (or one byte for
// sub-byte depths), the byte above, and the one above-left.
void Unfilter(uint8_t type, std::span<uint8_t> row, std::span<const uint8_t> above, size_t pixelBytes, uint32_t y) {
  if (type > 4) throw DecodeError("bad filter type " + std::to_string(type) + " in row " + std::to_string(y));
  if (type == 0) return;
  for (size_t i = 0; i < row.size(); ++i) {
    // Bytes of the first pixel have no left neighbour and use 0.
    const uint8_t left = i >= pixelBytes ? row[i - pixelBytes] : 0;
    const uint8_t upLeft = i >= pixelBytes ? above[i - pixelBytes] : 0;
    switch (type) {
      case 1:
        row[i] += left;
        break;
      case 2:
        row[i] += above[i];
        break;
      case 3:
        // The sum is taken in int, so 200 and 100 average to 150 without wrapping.
        row[i] += static_cast<uint8_t>((left + above[i]) / 2);
        break;
      default:
        row[i] += Paeth(left, above[i], upLeft);
        break;
    }
  }
}

}  // namespace

uint64_t FilteredSize(const Header& header) {
  uint64_t size = 0;
  for (const Pass& pass : PassesOf(header)) {
    const uint32_t width = PassSize(header.width, pass.xStart, pass.xStep);
    const uint32_t height = PassSize(header.height, pass.yStart, pass.yStep);
    if (width > 0) size += height * (1 + RowBytes(header, width));
  }
  return size;
}

void Reconstruct(const Header& header, const Colours& colours, std::span<uint8_t> filtered, Image& image) {
  // Rounded up, so depths below one byte per pixel predict from the byte just before.
  const size_t pixelBytes = (header.BitsPerPixel() + 7) / 8;
  std::vector<uint8_t> bgra(size_t{header.width} * 4);
  size_t offset = 0;
  for (const Pass& pass : PassesOf(header)) {
    const uint32_t width = PassSize(header.width, pass.xStart, pass.xStep);
    const uint32_t height = PassSize(header.height, pass.yStart, pass.yStep);
    if (width == 0 || height == 0) continue;  // an empty pass stores no rows at all
    const size_t rowBytes = RowBytes(header, width);
    // The first row of each pass is unfiltered against zeros.
    const std::vector<uint8_t> zeros(rowBytes);
    std::span<const uint8_t> above = zeros;
    for (uint32_t y = 0; y < height; ++y) {
      const uint32_t imageY = pass.yStart + y * pass.yStep;
      const std::span<uint8_t> row = filtered.subspan(offset + 1, rowBytes);
      Unfilter(filtered[offset], row, above, pixelBytes, imageY);
      offset += 1 + rowBytes;
      // The row just unfiltered in place becomes the next row's neighbour above.
      above = row;

      RowToBgra(header, colours, row, width, bgra);
      uint8_t* line = image.pixels.data() + size_t{imageY} * header.width * 4;
      for (uint32_t x = 0; x < width; ++x) {
        // In a pass starting at column 4 with step 8, pass column 1 lands at image column 4 + 1 *
        // 8 = 12.
        const size_t imageX = pass.xStart + size_t{x} * pass.xStep;
        std::copy_n(&bgra[4 * size_t{x}], 4, line + 4 * imageX);
      }
    }
  }
}

}  // namespace png
