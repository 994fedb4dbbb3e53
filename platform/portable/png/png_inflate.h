// Inflates the zlib stream that the IDAT chunks carry between them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace png {

// Returns exactly expectedSize bytes; throws DecodeError if the stream is corrupt,
// ends early, or holds more than that.
std::vector<uint8_t> InflateExactly(std::span<const std::span<const uint8_t>> parts, size_t expectedSize);

}  // namespace png
