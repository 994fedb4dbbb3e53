/*
 * Tests the PNG decoder by encoding pictures with the pngtest writer and comparing png::Decode's
 * output with BGRA bytes worked out independently from the same samples. Pictures come from a
 * seeded generator, so calling a picture factory twice gives identical samples. That lets a test
 * build chunks from one call and expected pixels or rows from another. Round-trip tests sweep
 * colour types, depths, filters and interlacing, while hand-worked tests pin down byte order,
 * premultiplication and rounding. Damage tests edit either the chunk list before assembly, so CRCs
 * stay valid, or the assembled bytes, and check the DecodeError message or only that a DecodeError
 * is thrown.
 */
#include "platform/portable/png/png_decoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "tests/portable/png_test_encoder.h"

namespace {

using pngtest::Picture;
using pngtest::RawChunk;

// Deterministic noise, so that every filter sees varied neighbours.
class Noise {
 public:
  // Linear congruential step on 32-bit state that wraps modulo 2^32; the low 8 bits are dropped
  // and the rest is reduced modulo limit, so the result is below limit. With limit 65536 (16-bit
  // samples) the largest value, 65535, still fits in uint16_t.
  uint16_t Next(uint32_t limit) {
    state = state * 1103515245u + 12345u;
    return static_cast<uint16_t>((state >> 8) % limit);
  }

 private:
  // Fixed seed, so each new Noise yields the same sequence; this is what makes NoisyPicture
  // repeatable.
  uint32_t state = 7;
};

// Maps a sample of the given depth onto 0..255, rounded to nearest: depth 2 value 1 gives 255/3 =
// 85, and depth 16 value 128 gives 0.498, which rounds to 0.
uint8_t Scale(uint16_t value, uint8_t depth) {
  return static_cast<uint8_t>(std::lround(value * 255.0 / ((1 << depth) - 1)));
}
// Rounded colour*alpha/255: 200 at alpha 128 is 100.39, so 100; 1 at alpha 127 is 0.498, so 0.
uint8_t Premultiplied(uint8_t colour, uint8_t alpha) {
  return static_cast<uint8_t>(std::lround(colour * alpha / 255.0));
}

// What the decoder should produce for a picture, worked out straight from its samples.
std::vector<uint8_t> ExpectedBgra(const Picture& p) {
  // Samples are stored channels-per-pixel in row order, so pixel i starts at i*channels.
  const uint32_t channels = pngtest::Channels(p.colourType);
  std::vector<uint8_t> out;
  for (size_t i = 0; i < size_t{p.width} * p.height; ++i) {
    const uint16_t* s = &p.samples[i * channels];
    uint8_t rgba[4] = {};
    switch (p.colourType) {
      case 0:
      case 4:
        rgba[0] = rgba[1] = rgba[2] = Scale(s[0], p.bitDepth);
        rgba[3] = p.colourType == 4 ? Scale(s[1], p.bitDepth) : 255;
        break;
      case 2:
      case 6:
        for (int c = 0; c < 3; ++c) rgba[c] = Scale(s[c], p.bitDepth);
        rgba[3] = p.colourType == 6 ? Scale(s[3], p.bitDepth) : 255;
        break;
      // Palette pixels take their colour from three PLTE bytes per index; indices past the end of
      // tRNS are opaque, and NoisyPicture makes tRNS shorter than the palette so both paths are
      // taken.
      case 3:
        for (int c = 0; c < 3; ++c) rgba[c] = p.palette[3 * s[0] + c];
        rgba[3] = s[0] < p.transparency.size() ? p.transparency[s[0]] : 255;
        break;
    }
    // Colour key: tRNS holds one big-endian 16-bit value per channel, and a pixel matching it on
    // every channel gets alpha 0, which then premultiplies its colour to zero as well.
    if ((p.colourType == 0 || p.colourType == 2) && !p.transparency.empty()) {
      bool keyed = true;
      for (uint32_t c = 0; c < channels; ++c)
        keyed = keyed && s[c] == (p.transparency[2 * c] << 8 | p.transparency[2 * c + 1]);
      if (keyed) rgba[3] = 0;
    }
    // Output order is blue, green, red, each premultiplied, then alpha unchanged.
    out.insert(out.end(), {Premultiplied(rgba[2], rgba[3]), Premultiplied(rgba[1], rgba[3]),
                           Premultiplied(rgba[0], rgba[3]), rgba[3]});
  }
  return out;
}

// Random samples, a palette and tRNS where the colour type has them; grey and RGB
// pictures key out the colour of their first pixel.
Picture NoisyPicture(uint8_t colourType, uint8_t depth, uint32_t width, uint32_t height) {
  Picture p{width, height, depth, colourType};
  Noise noise;
  const uint32_t maxSample = 1u << depth;
  if (colourType == 3) {
    // Palette size is 2^depth capped at 200: 2 entries at depth 1, 16 at depth 4, 200 at depth 8.
    // Indices are drawn below this, so every index is in the palette.
    const uint32_t entries = std::min(maxSample, 200u);
    for (uint32_t i = 0; i < 3 * entries; ++i) p.palette.push_back(static_cast<uint8_t>(noise.Next(256)));
    // entries/2+1 alpha values (2 for a 2-entry palette, 101 for 200), so tRNS is never longer
    // than the palette.
    for (uint32_t i = 0; i < entries / 2 + 1; ++i) p.transparency.push_back(static_cast<uint8_t>(noise.Next(256)));
    for (uint32_t i = 0; i < width * height; ++i) p.samples.push_back(noise.Next(entries));
    return p;
  }
  for (uint32_t i = 0; i < width * height * pngtest::Channels(colourType); ++i)
    p.samples.push_back(noise.Next(maxSample));
  // Keying on pixel 0's own samples means every grey or RGB picture has at least one transparent
  // pixel.
  if (colourType == 0 || colourType == 2)
    for (uint32_t c = 0; c < pngtest::Channels(colourType); ++c)
      p.transparency.insert(p.transparency.end(),
                            {static_cast<uint8_t>(p.samples[c] >> 8), static_cast<uint8_t>(p.samples[c])});
  return p;
}

// Small pictures that the chunk tests below start from.
Picture Rgba() { return NoisyPicture(6, 8, 5, 3); }
Picture RgbaAdam7() {
  Picture p = Rgba();
  p.interlaced = true;
  return p;
}
Picture RgbaInTwoIdats() {
  Picture p = Rgba();
  p.imageDataPieces = 2;
  return p;
}
Picture RgbaAdam7InSevenIdats() {
  Picture p = RgbaAdam7();
  p.imageDataPieces = 7;
  return p;
}
Picture Grey() { return NoisyPicture(0, 8, 3, 3); }
Picture Rgb() { return NoisyPicture(2, 8, 3, 3); }
// Hand-made 4x2 8-bit palette picture with three entries and no tRNS, so its chunks are IHDR,
// PLTE, IDAT, IEND and c[1] is the PLTE chunk.
Picture ThreeColours() {
  Picture p{4, 2, 8, 3};
  p.palette = {255, 0, 0, 0, 255, 0, 0, 0, 255};
  p.samples = {0, 1, 2, 0, 1, 0, 2, 1};
  return p;
}

// Returns the DecodeError message, or "(decoded)" when decoding succeeds; any other exception type
// escapes to gtest and fails the test.
std::string ErrorOf(std::span<const uint8_t> data) {
  try {
    png::Decode(data);
  } catch (const png::DecodeError& e) {
    return e.what();
  }
  return "(decoded)";
}

// --- Every colour type, bit depth, filter type and interlacing decodes to the right pixels.

struct Format {
  uint8_t colourType;
  uint8_t bitDepth;
};
// gtest calls this overload to print a Format parameter readably in failure output.
void PrintTo(const Format& f, std::ostream* out) {
  *out << "colour type " << int{f.colourType} << ", depth " << int{f.bitDepth};
}

// Parameters are the format, whether to interlace, and a filter type 0..4 or kCycleFilters.
class PngRoundTrip : public testing::TestWithParam<std::tuple<Format, bool, int>> {};

TEST_P(PngRoundTrip, DecodesWhatWasEncoded) {
  const auto [format, interlaced, filter] = GetParam();
  // Odd sizes leave Adam7 passes partly filled or empty.
  for (const auto& [width, height] : {std::pair{1u, 1u}, {3u, 2u}, {13u, 11u}, {2u, 9u}, {9u, 1u}}) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    Picture p = NoisyPicture(format.colourType, format.bitDepth, width, height);
    p.interlaced = interlaced;
    p.filter = filter;
    const png::Image image = png::Decode(pngtest::Encode(p));
    EXPECT_EQ(image.width, width);
    EXPECT_EQ(image.height, height);
    EXPECT_EQ(image.pixels, ExpectedBgra(p));
  }
}

// Builds names such as Type3Depth4Adam7FilterMixed; the uint8_t fields promote to int in
// std::to_string, so they print as numbers.
std::string RoundTripName(const testing::TestParamInfo<PngRoundTrip::ParamType>& info) {
  const auto [format, interlaced, filter] = info.param;
  return "Type" + std::to_string(format.colourType) + "Depth" + std::to_string(format.bitDepth) +
         (interlaced ? "Adam7" : "Plain") + "Filter" + (filter < 0 ? std::string("Mixed") : std::to_string(filter));
}

// These 15 formats are every colour type and bit depth pairing PNG permits; with 2 interlace
// settings and 6 filter choices that makes 180 instantiations, each checking five sizes.
INSTANTIATE_TEST_SUITE_P(PngFormats, PngRoundTrip,
                         testing::Combine(testing::Values(Format{0, 1}, Format{0, 2}, Format{0, 4}, Format{0, 8},
                                                          Format{0, 16}, Format{2, 8}, Format{2, 16}, Format{3, 1},
                                                          Format{3, 2}, Format{3, 4}, Format{3, 8}, Format{4, 8},
                                                          Format{4, 16}, Format{6, 8}, Format{6, 16}),
                                          testing::Bool(), testing::Values(0, 1, 2, 3, 4, pngtest::kCycleFilters)),
                         RoundTripName);

// --- Output layout and arithmetic, checked against hand-worked numbers.

TEST(PngDecoder, WritesTopDownBgraRows) {
  // 2x2 8-bit RGB with no tRNS: the first pixel's 10, 20, 30 must come out as 30, 20, 10, 255, and
  // the second row must follow the first, so rows are top-down.
  Picture p{2, 2, 8, 2};
  p.samples = {10, 20, 30, 40, 50, 60, /* second row */ 70, 80, 90, 100, 110, 120};
  const png::Image image = png::Decode(pngtest::Encode(p));
  const std::vector<uint8_t> expected = {30, 20, 10, 255, 60, 50, 40, 255, 90, 80, 70, 255, 120, 110, 100, 255};
  EXPECT_EQ(image.pixels, expected);
}

TEST(PngDecoder, PremultipliesWithRounding) {
  struct Case {
    uint16_t colour, alpha;
    uint8_t expected;
  };
  // Each case is colour, alpha, expected premultiplied colour: 128 at alpha 166 is 21248/255 =
  // 83.3, so 83; 1 at alpha 128 is 0.502, so 1.
  const Case cases[] = {{200, 128, 100}, {255, 1, 1},   {1, 128, 1}, {1, 127, 0},
                        {255, 255, 255}, {77, 255, 77}, {255, 0, 0}, {128, 166, 83}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.colour) + " at alpha " + std::to_string(c.alpha));
    Picture p{1, 1, 8, 6};
    // The same value in all three colour channels lets one expected byte cover B, G and R.
    p.samples = {c.colour, c.colour, c.colour, c.alpha};
    const png::Image image = png::Decode(pngtest::Encode(p));
    EXPECT_EQ(image.pixels, (std::vector<uint8_t>{c.expected, c.expected, c.expected, static_cast<uint8_t>(c.alpha)}));
  }
}

TEST(PngDecoder, RoundsSixteenBitSamplesToNearest) {
  Picture p{4, 1, 16, 0};
  p.samples = {0, 128, 0x8080, 0xffff};  // 128/257 rounds down to 0; 0x8080 is exactly 128
  const png::Image image = png::Decode(pngtest::Encode(p));
  // 16-bit grey with no tRNS, so each sample becomes equal B, G and R with opaque alpha; 0xffff
  // maps to 255.
  EXPECT_EQ(image.pixels, (std::vector<uint8_t>{0, 0, 0, 255, 0, 0, 0, 255, 128, 128, 128, 255, 255, 255, 255, 255}));
}

// --- Chunk lists that are damaged, or merely unusual, on purpose.

using Bytes = std::vector<uint8_t>;
using Chunks = std::vector<RawChunk>;

// The picture factory is called again where expected pixels or filtered rows are needed, which
// works only because pictures are deterministic.
struct ChunkCase {
  const char* name;
  Picture (*picture)();
  std::function<void(Chunks&)> edit;
  const char* message = "";  // for broken files, what the decoder's message must contain
};

// A non-interlaced header, 8-bit RGBA by default; tests that swap in a new IHDR keep the original
// image data.
Bytes Header(uint32_t width, uint32_t height, uint8_t depth = 8, uint8_t colourType = 6) {
  return pngtest::HeaderData(width, height, depth, colourType, false);
}

// Replaces the IDAT chunks with one that carries the given zlib stream.
void SetStream(Chunks& chunks, Bytes stream) {
  // Drops every IDAT and puts the new stream in one IDAT just before the last chunk, which is IEND
  // in lists from MakeChunks.
  std::erase_if(chunks, [](const RawChunk& c) { return c.type == "IDAT"; });
  chunks.insert(chunks.end() - 1, {"IDAT", std::move(stream)});
}

void EditStream(Chunks& chunks, const std::function<void(Bytes&)>& edit) {
  Bytes stream;
  // Joins the IDAT data in list order to get back the whole zlib stream before editing it.
  for (const RawChunk& c : chunks)
    if (c.type == "IDAT") stream.insert(stream.end(), c.data.begin(), c.data.end());
  edit(stream);
  SetStream(chunks, std::move(stream));
}

// Edits the filtered rows of the chunks' picture before they are compressed.
void EditRows(Chunks& chunks, Picture (*picture)(), const std::function<void(Bytes&)>& edit) {
  // These are the same rows the chunks were built from, since the factory repeats its picture
  // exactly.
  Bytes rows = pngtest::FilteredData(picture());
  edit(rows);
  SetStream(chunks, pngtest::Compress(rows));
}

TEST(PngDecoder, AcceptsHarmlessChunkLayouts) {
  const ChunkCase cases[] = {
      {"ancillary chunks before the image data", RgbaAdam7,
       [](Chunks& c) {
         // Inserted right after IHDR; zzZz starts with a lowercase letter, which marks it
         // ancillary, so an unknown one must be skipped.
         c.insert(c.begin() + 1, {{"gAMA", {0, 1, 0x86, 0xa0}}, {"zzZz", {}}});
       }},
      {"ancillary chunks after the image data", RgbaAdam7,
       [](Chunks& c) {
         c.insert(c.end() - 1, {{"tEXt", {'a', 0, 'b'}}, {"tIME", {7, 0xe8, 1, 1, 0, 0, 0}}});
       }},
      {"image data over many IDAT chunks, one of them empty", RgbaAdam7InSevenIdats,
       [](Chunks& c) {
         // Index 3 falls inside the run of IDAT chunks, so the empty IDAT keeps them consecutive.
         c.insert(c.begin() + 3, {"IDAT", {}});
       }},
      {"a suggested palette in a true-colour image", RgbaAdam7,
       [](Chunks& c) {
         c.insert(c.begin() + 1, {"PLTE", {1, 2, 3, 4, 5, 6}});
       }},
  };
  for (const ChunkCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case builds its list afresh, so edits never carry over between cases.
    Chunks chunks = pngtest::MakeChunks(c.picture());
    c.edit(chunks);
    EXPECT_EQ(png::Decode(pngtest::Assemble(chunks)).pixels, ExpectedBgra(c.picture()));
  }
}

TEST(PngDecoder, RejectsBrokenChunksWithAClearMessage) {
  const ChunkCase cases[] = {
      // Order and presence
      {"IDAT before IHDR", Rgba, [](Chunks& c) { c.erase(c.begin()); },
       "PNG: IHDR chunk is missing (found IDAT first)"},
      {"two IHDR chunks", Rgba, [](Chunks& c) { c.insert(c.begin() + 1, RawChunk(c[0])); },
       "PNG: more than one IHDR chunk"},
      {"no IDAT", Rgba, [](Chunks& c) { c.erase(c.begin() + 1); }, "PNG: IDAT chunk is missing"},
      {"no IEND", Rgba, [](Chunks& c) { c.pop_back(); }, "PNG: file is truncated (no IEND chunk)"},
      {"IDAT chunks split by another chunk", RgbaInTwoIdats,
       [](Chunks& c) {
         // Index 2 lies between the two IDAT chunks of RgbaInTwoIdats.
         c.insert(c.begin() + 2, {"tEXt", {'a', 0, 'b'}});
       },
       "PNG: IDAT chunks are not consecutive"},
      {"unknown critical chunk", Rgba,
       [](Chunks& c) {
         // An uppercase first letter marks ABCD as critical, so it cannot be skipped.
         c.insert(c.begin() + 1, {"ABCD", {1}});
       },
       "PNG: unsupported critical chunk ABCD"},
      {"chunk type with a digit", Rgba,
       [](Chunks& c) {
         c.insert(c.begin() + 1, {"ab1d", {}});
       },
       "PNG: bad chunk type"},
      // Header fields
      {"IHDR one byte short", Rgba, [](Chunks& c) { c[0].data.pop_back(); }, "PNG: IHDR chunk has the wrong length"},
      {"zero width", Rgba, [](Chunks& c) { c[0].data = Header(0, 3); }, "PNG: bad image size 0 x 3"},
      {"height of 2^31", Rgba, [](Chunks& c) { c[0].data = Header(5, 0x80000000u); },
       "PNG: bad image size 5 x 2147483648"},
      {"colour type 5", Rgba, [](Chunks& c) { c[0].data = Header(5, 3, 8, 5); }, "PNG: bad colour type 5"},
      {"RGB at 4 bits", Rgba, [](Chunks& c) { c[0].data = Header(5, 3, 4, 2); },
       "PNG: bad bit depth 4 for colour type 2"},
      {"palette at 16 bits", Rgba, [](Chunks& c) { c[0].data = Header(5, 3, 16, 3); },
       "PNG: bad bit depth 16 for colour type 3"},
      {"compression method 1", Rgba, [](Chunks& c) { c[0].data[10] = 1; }, "PNG: unknown compression method 1"},
      {"filter method 1", Rgba, [](Chunks& c) { c[0].data[11] = 1; }, "PNG: unknown filter method 1"},
      {"interlace method 2", Rgba, [](Chunks& c) { c[0].data[12] = 2; }, "PNG: unknown interlace method 2"},
      // Size limits, checked before the pixels are allocated
      {"wider than the limit", Rgba, [](Chunks& c) { c[0].data = Header(16385, 1); },
       "PNG: image is too large (16385 x 1 pixels)"},
      {"pixel buffer over the cap", Rgba, [](Chunks& c) { c[0].data = Header(16384, 16384); },
       "PNG: image is too large (16384 x 16384 pixels)"},
      {"largest size PNG allows", Rgba, [](Chunks& c) { c[0].data = Header(0x7fffffff, 0x7fffffff); },
       "PNG: image is too large"},
      {"large image, a few bytes of data", Rgba, [](Chunks& c) { c[0].data = Header(8000, 8000); },
       "PNG: image data is truncated"},
      // Image data
      {"too few rows of data", Rgba, [](Chunks& c) { c[0].data = Header(5, 4); }, "PNG: image data is truncated"},
      {"too many rows of data", Rgba, [](Chunks& c) { c[0].data = Header(5, 2); },
       "PNG: image data is larger than the image"},
      {"too many rows, interlaced", RgbaAdam7, [](Chunks& c) { c[0].data = pngtest::HeaderData(5, 2, 8, 6, true); },
       "PNG: image data is larger than the image"},
      {"zlib stream cut short", Rgba, [](Chunks& c) { EditStream(c, [](Bytes& s) { s.resize(s.size() / 2); }); },
       "PNG: image data is truncated"},
      {"zlib stream without its checksum", Rgba,
       [](Chunks& c) { EditStream(c, [](Bytes& s) { s.resize(s.size() - 4); }); }, "PNG: image data is truncated"},
      {"not a zlib stream", Rgba,
       [](Chunks& c) {
         SetStream(c, {1, 2, 3, 4, 5, 6, 7, 8});
       },
       "PNG: image data is corrupt (zlib: incorrect header check)"},
      {"reserved deflate block type", Rgba,
       [](Chunks& c) {
         SetStream(c, {0x78, 0x9c, 0xff, 0xff, 0xff});
       },
       "PNG: image data is corrupt (zlib: invalid block type)"},
      {"wrong zlib checksum", Rgba, [](Chunks& c) { EditStream(c, [](Bytes& s) { s.back() ^= 1; }); },
       "PNG: image data is corrupt (zlib: incorrect data check)"},
      {"bytes after the zlib stream", Rgba, [](Chunks& c) { EditStream(c, [](Bytes& s) { s.push_back(0); }); },
       "PNG: unexpected data after the end of the compressed image"},
      {"an IDAT after the zlib stream ended", Rgba,
       [](Chunks& c) {
         // Placed before IEND and after the existing IDAT, so the IDAT chunks stay consecutive and
         // only the data past the stream's end is at fault.
         c.insert(c.end() - 1, {"IDAT", {3, 0}});
       },
       "PNG: unexpected data after the end of the compressed image"},
      {"filter type 5", Rgba, [](Chunks& c) { EditRows(c, Rgba, [](Bytes& rows) { rows[1 + 5 * 4] = 5; }); },
       "PNG: bad filter type 5 in row 1"},
      {"filter type 255, interlaced", RgbaAdam7,
       [](Chunks& c) { EditRows(c, RgbaAdam7, [](Bytes& rows) { rows[0] = 255; }); },
       "PNG: bad filter type 255 in row 0"},
      // Palettes and transparency
      {"palette image without PLTE", ThreeColours, [](Chunks& c) { c.erase(c.begin() + 1); },
       "PNG: PLTE chunk is missing"},
      {"palette index past the palette", ThreeColours, [](Chunks& c) { c[1].data.resize(6); },
       "PNG: palette index out of range"},
      {"PLTE length not a multiple of 3", ThreeColours, [](Chunks& c) { c[1].data.push_back(9); },
       "PNG: PLTE chunk has a bad length"},
      {"empty PLTE", ThreeColours, [](Chunks& c) { c[1].data.clear(); }, "PNG: PLTE chunk has a bad length"},
      {"PLTE longer than the bit depth can address", ThreeColours, [](Chunks& c) { c[0].data = Header(4, 2, 1, 3); },
       "PNG: PLTE chunk has more entries than the bit depth can address"},
      {"two PLTE chunks", ThreeColours, [](Chunks& c) { c.insert(c.begin() + 1, RawChunk(c[1])); },
       "PNG: PLTE chunk is repeated or comes after IDAT"},
      {"PLTE after IDAT", ThreeColours, [](Chunks& c) { c.insert(c.end() - 1, RawChunk(c[1])); },
       "PNG: PLTE chunk is repeated or comes after IDAT"},
      {"PLTE in a grey image", Grey,
       [](Chunks& c) {
         c.insert(c.begin() + 1, {"PLTE", {1, 2, 3}});
       },
       "PNG: PLTE chunk in a grey image"},
      {"tRNS before PLTE", ThreeColours,
       [](Chunks& c) {
         c.insert(c.begin() + 1, {"tRNS", {0}});
       },
       "PNG: tRNS chunk before PLTE"},
      {"tRNS longer than the palette", ThreeColours,
       [](Chunks& c) {
         // Goes after PLTE at index 1, so only its four entries against three palette entries are
         // at fault.
         c.insert(c.begin() + 2, {"tRNS", {0, 0, 0, 0}});
       },
       "PNG: tRNS chunk has more entries than the palette"},
      {"tRNS of the wrong length for RGB", Rgb, [](Chunks& c) { c[1].data.pop_back(); },
       "PNG: tRNS chunk has a bad length"},
      {"tRNS in an RGBA image", Rgba,
       [](Chunks& c) {
         c.insert(c.begin() + 1, {"tRNS", {0, 0, 0, 0, 0, 0}});
       },
       "PNG: tRNS chunk in an image that has an alpha channel"},
      {"tRNS after IDAT", Grey, [](Chunks& c) { std::swap(c[1], c[2]); }, "PNG: tRNS chunk comes after IDAT"},
  };
  for (const ChunkCase& c : cases) {
    SCOPED_TRACE(c.name);
    Chunks chunks = pngtest::MakeChunks(c.picture());
    c.edit(chunks);
    const std::string message = ErrorOf(pngtest::Assemble(chunks));
    // Checks containment rather than equality, so messages may carry extra detail; the actual
    // message is printed on failure.
    EXPECT_NE(message.find(c.message), std::string::npos) << message;
  }
}

// --- Damage to the file's bytes: bad framing and CRCs.

size_t ChunkOffset(const Bytes& png, const std::string& type) {
  // Finds the first occurrence of the four type bytes; the length field sits four bytes before
  // them.
  const auto at = std::search(png.begin(), png.end(), type.begin(), type.end());
  return static_cast<size_t>(at - png.begin()) - 4;  // where the length field starts
}

TEST(PngDecoder, RejectsDamagedBytesWithAClearMessage) {
  struct Case {
    const char* name;
    std::function<void(Bytes&)> edit;
    const char* message;
  };
  // Offsets follow the chunk layout: IHDR data starts at byte 16 (8 signature, 4 length, 4 type);
  // IEND is the last 12 bytes, so cutting 9 leaves 3 of its length bytes; ChunkOffset+12 keeps 4
  // IDAT data bytes.
  const Case cases[] = {
      {"empty input", [](Bytes& d) { d.clear(); }, "PNG: not a PNG file (bad signature)"},
      {"wrong signature", [](Bytes& d) { d[1] = 'X'; }, "PNG: not a PNG file (bad signature)"},
      {"JPEG data", [](Bytes& d) { d = {0xff, 0xd8, 0xff, 0xe0, 0, 0x10, 'J', 'F', 'I', 'F', 0}; }, "bad signature"},
      {"signature only", [](Bytes& d) { d.resize(8); }, "PNG: IHDR chunk is missing"},
      {"cut inside a chunk header", [](Bytes& d) { d.resize(d.size() - 9); },
       "PNG: file is truncated inside a chunk header"},
      {"cut inside IDAT", [](Bytes& d) { d.resize(ChunkOffset(d, "IDAT") + 12); }, "PNG: chunk IDAT is truncated"},
      {"chunk length past the end", [](Bytes& d) { d[ChunkOffset(d, "IDAT")] = 0x7f; }, "PNG: chunk IDAT is truncated"},
      {"chunk length over 2^31", [](Bytes& d) { std::fill_n(d.begin() + ChunkOffset(d, "IDAT"), 4, 0xff); },
       "PNG: chunk IDAT is truncated"},
      {"bad CRC in IHDR", [](Bytes& d) { d[16] ^= 1; }, "PNG: bad CRC in chunk IHDR"},
      {"bad CRC in an ancillary chunk", [](Bytes& d) { d[ChunkOffset(d, "tEXt") + 8] = 'c'; },
       "PNG: bad CRC in chunk tEXt"},
      {"bad CRC in IDAT", [](Bytes& d) { d[ChunkOffset(d, "IDAT") + 9] ^= 0x40; }, "PNG: bad CRC in chunk IDAT"},
      {"bad CRC in IEND", [](Bytes& d) { d.back() ^= 0x80; }, "PNG: bad CRC in chunk IEND"},
      {"garbage after IEND",
       [](Bytes& d) {
         d.insert(d.end(), {'j', 'u', 'n', 'k'});
       },
       "PNG: unexpected data after the IEND chunk"},
  };
  // The list IHDR, tEXt, IDAT, IEND is built once; each case assembles a fresh copy, so its byte
  // edits land on undamaged data.
  Chunks chunks = pngtest::MakeChunks(Rgba());
  chunks.insert(chunks.begin() + 1, {"tEXt", {'a', 0, 'b'}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes file = pngtest::Assemble(chunks);
    c.edit(file);
    const std::string message = ErrorOf(file);
    EXPECT_NE(message.find(c.message), std::string::npos) << message;
  }
}

// --- Damage anywhere gives a DecodeError, never a crash or a different exception.

TEST(PngDecoder, EveryTruncationIsAnError) {
  // An interlaced 4-bit palette picture, so the cuts fall inside PLTE, tRNS, IDAT and the other
  // chunks.
  Picture p = NoisyPicture(3, 4, 9, 7);
  p.interlaced = true;
  const Bytes whole = pngtest::Encode(p);
  // Every prefix from empty to one byte short of the file; each lacks at least part of IEND.
  for (size_t size = 0; size < whole.size(); ++size)
    EXPECT_THROW(png::Decode(std::span(whole).first(size)), png::DecodeError) << "cut at " << size;
}

TEST(PngDecoder, SurvivesDamageBehindValidCrcs) {
  Picture p = NoisyPicture(3, 2, 9, 7);
  p.interlaced = true;
  // Assemble recomputes CRCs after each edit, so the damage passes the CRC checks and reaches the
  // chunk and image parsers.
  const Chunks good = pngtest::MakeChunks(p);
  for (size_t chunk = 0; chunk < good.size(); ++chunk) {
    for (size_t i = 0; i < good[chunk].data.size(); ++i) {
      // Each data byte of each chunk is tried as 0, as 0xff and with bit 4 flipped.
      for (const uint8_t value : {uint8_t{0}, uint8_t{0xff}, static_cast<uint8_t>(good[chunk].data[i] ^ 0x10)}) {
        Chunks damaged = good;
        damaged[chunk].data[i] = value;
        try {
          const png::Image image = png::Decode(pngtest::Assemble(damaged));
          // When damaged input still decodes, the buffer must match the reported size at 4 bytes
          // per pixel; a DecodeError is also accepted, and any other exception fails.
          EXPECT_EQ(image.pixels.size(), size_t{image.width} * image.height * 4);
        } catch (const png::DecodeError&) {
        }
      }
    }
  }
}

}  // namespace
