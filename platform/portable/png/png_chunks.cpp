/*
 * Walks a PNG byte span as length, type, data and CRC chunks. The constructor checks the signature
 * and keeps the rest; each Next validates one chunk, returns its type with a view of its data, and
 * moves past it. The returned data spans point into the caller's buffer, which must outlive them.
 */
#include "platform/portable/png/png_chunks.h"

#include <zlib.h>

#include <algorithm>
#include <array>

#include "platform/portable/png/png_decoder.h"

namespace png {
namespace {

constexpr std::array<uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// A length above 2^31-1 is refused even when the file would be long enough to hold it.
constexpr uint32_t kMaxChunkLength = 0x7fffffff;

// Type bytes must be ASCII letters; anything else means the reader is out of step with the chunk
// layout.
bool IsLetter(uint8_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

uint32_t ReadBigEndian32(std::span<const uint8_t> bytes) {
  // Reads four bytes, most significant first: 00 00 00 0D gives 13. The caller must supply at
  // least four bytes.
  return uint32_t{bytes[0]} << 24 | uint32_t{bytes[1]} << 16 | uint32_t{bytes[2]} << 8 | bytes[3];
}

ChunkReader::ChunkReader(std::span<const uint8_t> data) {
  if (data.size() < kSignature.size() || !std::equal(kSignature.begin(), kSignature.end(), data.begin()))
    throw DecodeError("not a PNG file (bad signature)");
  rest = data.subspan(kSignature.size());
}

Chunk ChunkReader::Next() {
  // The eight bytes are the length and the type; the 12 checked below adds the four-byte CRC.
  if (rest.size() < 8) throw DecodeError("file is truncated inside a chunk header");
  const uint32_t length = ReadBigEndian32(rest);
  const auto typeBytes = rest.subspan(4, 4);
  if (!std::all_of(typeBytes.begin(), typeBytes.end(), IsLetter)) throw DecodeError("bad chunk type (file is corrupt)");

  Chunk chunk{std::string(typeBytes.begin(), typeBytes.end()), {}};
  // Compare without adding, so that a huge length cannot wrap around.
  if (length > kMaxChunkLength || rest.size() < 12 || length > rest.size() - 12)
    throw DecodeError("chunk " + chunk.type + " is truncated");
  // The check above proved rest holds 12 + length bytes: a 13-byte IHDR needs 25.
  chunk.data = rest.subspan(8, length);

  // The CRC covers the type and the data, not the length.
  const auto covered = rest.subspan(4, 4 + length);
  const uint32_t expected = ReadBigEndian32(rest.subspan(8 + length, 4));
  // crc32(0, nullptr, 0) yields zlib's initial CRC value.
  const uint32_t actual =
      static_cast<uint32_t>(crc32(crc32(0, nullptr, 0), covered.data(), static_cast<uInt>(covered.size())));
  if (actual != expected) throw DecodeError("bad CRC in chunk " + chunk.type);

  // Skips 4 length + 4 type + length data + 4 CRC bytes.
  rest = rest.subspan(12 + length);
  return chunk;
}

}  // namespace png
