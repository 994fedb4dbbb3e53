// Walks the chunks of a PNG file, checking the signature and every CRC.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace png {

struct Chunk {
  std::string type;  // four ASCII letters
  std::span<const uint8_t> data;

  // Critical chunks have an upper-case first letter; a decoder must understand them.
  bool IsCritical() const { return (type[0] & 0x20) == 0; }
};

class ChunkReader {
 public:
  // Throws DecodeError unless the data starts with the PNG signature.
  explicit ChunkReader(std::span<const uint8_t> data);

  bool AtEnd() const { return rest.empty(); }
  // Throws DecodeError for a cut-off chunk, a bad type or a CRC mismatch.
  Chunk Next();

 private:
  std::span<const uint8_t> rest;
};

uint32_t ReadBigEndian32(std::span<const uint8_t> bytes);

}  // namespace png
