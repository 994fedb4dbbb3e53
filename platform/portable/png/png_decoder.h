// Decodes PNG pictures into pixels ready for a 32-bit top-down DIB and AlphaBlend.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace png {

// Pictures larger than this are refused before any pixel memory is allocated.
inline constexpr uint32_t kMaxSide = 16384;
inline constexpr uint64_t kMaxBufferBytes = 256ull * 1024 * 1024;

struct Image {
  uint32_t width = 0;
  uint32_t height = 0;
  // Top-down rows of BGRA, 4 bytes a pixel, colour premultiplied by alpha.
  std::vector<uint8_t> pixels;
};

class DecodeError : public std::runtime_error {
 public:
  explicit DecodeError(const std::string& what) : std::runtime_error("PNG: " + what) {}
};

// Throws DecodeError for anything that is not a complete, well-formed PNG we can show.
Image Decode(std::span<const uint8_t> data);

}  // namespace png
