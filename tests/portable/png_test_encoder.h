// A small PNG writer for the decoder tests: any colour type, bit depth, filter and
// interlacing, and chunk lists that tests can break on purpose before assembling.
#pragma once

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

namespace pngtest {

// Sentinel for Picture::filter; FilteredData then uses a counter of rows in output order, running
// across all Adam7 passes, modulo 5.
inline constexpr int kCycleFilters = -1;  // row y uses filter type y % 5

// Defaults to a 1x1 8-bit RGBA picture; samples holds Channels(colourType) values per pixel, which
// are palette indices for colour type 3, and each must fit the bit depth.
struct Picture {
  uint32_t width = 1;
  uint32_t height = 1;
  uint8_t bitDepth = 8;
  uint8_t colourType = 6;
  bool interlaced = false;
  std::vector<uint16_t> samples{};  // row-major, every channel of every pixel
  int filter = kCycleFilters;
  std::vector<uint8_t> palette{};       // PLTE data, written when not empty
  std::vector<uint8_t> transparency{};  // tRNS data, written when not empty
  size_t imageDataPieces = 1;           // how many IDAT chunks share the stream
};

struct RawChunk {
  std::string type;
  std::vector<uint8_t> data;
};

// Samples per pixel, indexed by colour type: grey 1, RGB 3, palette 1, grey with alpha 2, RGBA 4;
// types 1 and 5 map to 0.
inline uint32_t Channels(uint8_t colourType) {
  constexpr std::array<uint32_t, 7> kChannels = {1, 0, 3, 1, 2, 0, 4};
  return kChannels[colourType];
}

inline void PutBigEndian32(std::vector<uint8_t>& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

// 13 bytes: big-endian width and height, depth, colour type, compression and filter method 0, then
// the interlace flag; decoder tests poke bytes 10 to 12 directly.
inline std::vector<uint8_t> HeaderData(uint32_t width, uint32_t height, uint8_t depth, uint8_t colourType,
                                       bool interlaced) {
  std::vector<uint8_t> data;
  PutBigEndian32(data, width);
  PutBigEndian32(data, height);
  data.insert(data.end(), {depth, colourType, 0, 0, static_cast<uint8_t>(interlaced ? 1 : 0)});
  return data;
}

// Packs the samples of one row, most significant bits first for depths under 8.
inline std::vector<uint8_t> PackRow(const std::vector<uint16_t>& samples, uint8_t depth) {
  std::vector<uint8_t> row;
  if (depth == 16) {
    for (uint16_t s : samples) row.insert(row.end(), {static_cast<uint8_t>(s >> 8), static_cast<uint8_t>(s)});
    return row;
  }
  // Rows round up to whole bytes, so 5 samples at depth 1 take one byte; depth 2 samples {3, 1}
  // pack as 0xC0 | 0x10 = 0xD0.
  row.assign((samples.size() * depth + 7) / 8, 0);
  for (size_t i = 0; i < samples.size(); ++i) {
    const size_t bit = i * depth;
    row[bit / 8] |= static_cast<uint8_t>(samples[i] << (8 - depth - bit % 8));
  }
  return row;
}

inline uint8_t PaethPredictor(int a, int b, int c) {
  const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  // Ties go to a, then b: a=10, b=20, c=15 gives p=15 and distances 5, 5, 0, so c; with c=20,
  // distances 0, 10, 10 pick a.
  return static_cast<uint8_t>(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

inline std::vector<uint8_t> FilterRow(int type, const std::vector<uint8_t>& row, const std::vector<uint8_t>& above,
                                      size_t pixelBytes) {
  // Output begins with the filter type byte. a, b and c are the bytes one pixel left, above and
  // above-left, or 0 off the edge; the subtraction wraps modulo 256 and the average truncates.
  std::vector<uint8_t> out{static_cast<uint8_t>(type)};
  for (size_t i = 0; i < row.size(); ++i) {
    const int a = i >= pixelBytes ? row[i - pixelBytes] : 0, b = above[i],
              c = i >= pixelBytes ? above[i - pixelBytes] : 0;
    const int predictor[] = {0, a, b, (a + b) / 2, PaethPredictor(a, b, c)};
    out.push_back(static_cast<uint8_t>(row[i] - predictor[type]));
  }
  return out;
}

// The uncompressed image data: each pass's rows, each behind its filter byte.
inline std::vector<uint8_t> FilteredData(const Picture& p) {
  struct Pass {
    uint32_t x0, y0, dx, dy;
  };
  // Each pass is an origin x0, y0 and a step dx, dy; without interlacing, one pass covers every
  // pixel.
  const std::vector<Pass> passes = p.interlaced
                                       ? std::vector<Pass>{{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                                           {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}
                                       : std::vector<Pass>{{0, 0, 1, 1}};
  const uint32_t channels = Channels(p.colourType);
  // Bytes per whole pixel, at least 1: 16-bit RGBA gives 8, 1-bit grey gives 1, so sub-byte depths
  // filter against the previous byte.
  const size_t pixelBytes = (channels * p.bitDepth + 7) / 8;
  std::vector<uint8_t> out;
  int rowNumber = 0;
  for (const Pass& pass : passes) {
    // A pass with no pixels writes nothing, not even filter bytes.
    if (pass.x0 >= p.width || pass.y0 >= p.height) continue;
    // Reset for each pass, so each pass's first row filters against zeros.
    std::vector<uint8_t> above;
    for (uint32_t y = pass.y0; y < p.height; y += pass.dy) {
      std::vector<uint16_t> samples;
      for (uint32_t x = pass.x0; x < p.width; x += pass.dx)
        for (uint32_t c = 0; c < channels; ++c) samples.push_back(p.samples[(size_t{y} * p.width + x) * channels + c]);
      const std::vector<uint8_t> row = PackRow(samples, p.bitDepth);
      if (above.empty()) above.assign(row.size(), 0);
      const int type = p.filter == kCycleFilters ? rowNumber++ % 5 : p.filter;
      const std::vector<uint8_t> filtered = FilterRow(type, row, above, pixelBytes);
      out.insert(out.end(), filtered.begin(), filtered.end());
      above = row;
    }
  }
  return out;
}

inline std::vector<uint8_t> Compress(std::span<const uint8_t> data) {
  // compressBound gives zlib's worst-case output size; the buffer is cut to the real length after
  // compressing at level 9.
  uLongf size = compressBound(static_cast<uLong>(data.size()));
  std::vector<uint8_t> out(size);
  compress2(out.data(), &size, data.data(), static_cast<uLong>(data.size()), 9);
  out.resize(size);
  return out;
}

// Splits the compressed stream over several IDAT chunks, as large files do.
inline void AddImageData(std::vector<RawChunk>& chunks, const std::vector<uint8_t>& stream, size_t pieces) {
  // The step rounds up, so pieces is only an upper bound: 10 bytes in 7 pieces gives step 2 and
  // five chunks, and an empty stream gives no IDAT.
  const size_t step = (stream.size() + pieces - 1) / pieces;
  for (size_t start = 0; start < stream.size(); start += step) {
    const size_t end = std::min(stream.size(), start + step);
    chunks.push_back({"IDAT", {stream.begin() + start, stream.begin() + end}});
  }
}

inline std::vector<RawChunk> MakeChunks(const Picture& p) {
  // Order is IHDR, optional PLTE, optional tRNS, the IDATs, then IEND; the decoder tests index
  // chunks by these positions.
  std::vector<RawChunk> chunks{{"IHDR", HeaderData(p.width, p.height, p.bitDepth, p.colourType, p.interlaced)}};
  if (!p.palette.empty()) chunks.push_back({"PLTE", p.palette});
  if (!p.transparency.empty()) chunks.push_back({"tRNS", p.transparency});
  AddImageData(chunks, Compress(FilteredData(p)), p.imageDataPieces);
  chunks.push_back({"IEND", {}});
  return chunks;
}

inline std::vector<uint8_t> Assemble(const std::vector<RawChunk>& chunks) {
  std::vector<uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  for (const RawChunk& chunk : chunks) {
    PutBigEndian32(out, static_cast<uint32_t>(chunk.data.size()));
    const size_t typeAt = out.size();
    out.insert(out.end(), chunk.type.begin(), chunk.type.end());
    out.insert(out.end(), chunk.data.begin(), chunk.data.end());
    // The CRC covers type and data, not length, and is worked out from whatever the chunk now
    // holds, so edited RawChunks still pass CRC checks.
    PutBigEndian32(out, static_cast<uint32_t>(crc32(0, out.data() + typeAt, static_cast<uInt>(out.size() - typeAt))));
  }
  return out;
}

inline std::vector<uint8_t> Encode(const Picture& p) { return Assemble(MakeChunks(p)); }

}  // namespace pngtest
