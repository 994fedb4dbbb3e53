/*
 * Inflates the single zlib stream that is split across the IDAT chunks into a buffer of exactly
 * the expected size. It fails on corrupt, short or overlong data, and on input left over after the
 * stream ends. InflateStream ties zlib's init and end to scope, so every throw path releases the
 * stream.
 */
#include "platform/portable/png/png_inflate.h"

#include <zlib.h>

#include <string>

#include "platform/portable/png/png_decoder.h"

namespace png {
namespace {

class InflateStream {
 public:
  InflateStream() {
    if (inflateInit(&stream) != Z_OK) throw DecodeError("cannot start zlib");
  }
  ~InflateStream() { inflateEnd(&stream); }
  InflateStream(const InflateStream&) = delete;
  InflateStream& operator=(const InflateStream&) = delete;

  z_stream stream{};
};

}  // namespace

std::vector<uint8_t> InflateExactly(std::span<const std::span<const uint8_t>> parts, size_t expectedSize) {
  // One spare byte tells "exactly full" apart from "more data was waiting".
  std::vector<uint8_t> out(expectedSize + 1);
  InflateStream inflater;
  z_stream& z = inflater.stream;
  z.next_out = out.data();
  // The cast holds because expectedSize stays within kMaxBufferBytes when called from Decode.
  z.avail_out = static_cast<uInt>(out.size());

  bool ended = false;
  for (const auto part : parts) {
    // An empty IDAT after the stream end is tolerated; one with data is not.
    if (ended && !part.empty()) throw DecodeError("unexpected data after the end of the compressed image");
    z.next_in = const_cast<Bytef*>(part.data());
    z.avail_in = static_cast<uInt>(part.size());
    while (z.avail_in > 0 && !ended) {
      const int result = inflate(&z, Z_NO_FLUSH);
      // Checked after every call, so an overrun is caught as soon as the spare byte fills.
      if (z.total_out > expectedSize) throw DecodeError("image data is larger than the image");
      if (result == Z_STREAM_END) {
        ended = true;
      } else if (result != Z_OK) {
        throw DecodeError(std::string("image data is corrupt (zlib: ") + (z.msg ? z.msg : "error") + ")");
      }
    }
    if (ended && z.avail_in > 0) throw DecodeError("unexpected data after the end of the compressed image");
  }
  // A stream that never ended, or ended short, means missing image data.
  if (!ended || z.total_out != expectedSize) throw DecodeError("image data is truncated");
  // Drops the spare byte, leaving exactly expectedSize bytes.
  out.pop_back();
  return out;
}

}  // namespace png
