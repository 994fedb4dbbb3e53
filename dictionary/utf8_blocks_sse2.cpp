#include "dictionary/utf8_blocks_sse2.h"

#if defined(__i386__) || defined(__x86_64__)

#include <emmintrin.h>

#include <array>

#if defined(__x86_64__)
#include <cpuid.h>
#include <tmmintrin.h>
#endif

// The 32-bit build runs on processors without SSE2 as well: only these functions use
// it, and only after the processor has said it has it.
#define DAREVOZ_SSE2 __attribute__((target("sse2")))
// 32-bit Windows keeps the stack 4-byte aligned; the entry points align it for SSE2.
#if defined(__i386__)
#define DAREVOZ_SSE2_ENTRY __attribute__((target("sse2"), force_align_arg_pointer))
#else
#define DAREVOZ_SSE2_ENTRY DAREVOZ_SSE2
#endif

namespace dictionary::sse2 {
namespace {

// For each 8-bit mask of kept lanes: how many, and their lane numbers in order (the
// other entries are lane 0; what they write is overwritten or never counted).
struct KeptLanes {
  std::uint8_t count;
  std::uint8_t lane[8];
};

constexpr std::array<KeptLanes, 256> MakeKeptLanes() {
  std::array<KeptLanes, 256> table{};
  for (unsigned mask = 0; mask < 256; ++mask) {
    std::uint8_t n = 0;
    for (std::uint8_t lane = 0; lane < 8; ++lane)
      if (mask & (1u << lane)) table[mask].lane[n++] = lane;
    table[mask].count = n;
  }
  return table;
}

constexpr std::array<KeptLanes, 256> kKeptLanes = MakeKeptLanes();

inline unsigned CountBits16(unsigned mask) { return kKeptLanes[mask & 0xFF].count + kKeptLanes[mask >> 8].count; }

// One bit per byte of a block of 16 or 32 bytes.
struct ByteMasks {
  std::uint32_t high = 0;               // 80..FF
  std::uint32_t cr = 0, lf = 0;         // CR, LF
  std::uint32_t continuationOrNul = 0;  // 80..BF, and U+0000 (which makes a block not fast)
  std::uint32_t lead = 0;               // two-byte lead bytes C2..DF
};

// Signed bytes: ASCII is 0..127, continuation bytes -128..-65, C2..DF -62..-33.
DAREVOZ_SSE2 inline std::uint32_t Mask(__m128i bytes) { return static_cast<std::uint32_t>(_mm_movemask_epi8(bytes)); }
DAREVOZ_SSE2 inline __m128i LeadBytes(__m128i v) {
  return _mm_and_si128(_mm_cmpgt_epi8(v, _mm_set1_epi8(-63)), _mm_cmplt_epi8(v, _mm_set1_epi8(-32)));
}

DAREVOZ_SSE2 inline ByteMasks MasksOf(__m128i v, __m128i leadBytes) {
  ByteMasks m;
  m.high = Mask(v);
  m.cr = Mask(_mm_cmpeq_epi8(v, _mm_set1_epi8('\r')));
  m.lf = Mask(_mm_cmpeq_epi8(v, _mm_set1_epi8('\n')));
  m.continuationOrNul =
      Mask(_mm_or_si128(_mm_cmplt_epi8(v, _mm_set1_epi8(-64)), _mm_cmpeq_epi8(v, _mm_setzero_si128())));
  m.lead = Mask(leadBytes);
  return m;
}

// The masks of two blocks side by side, as one block of 32 bytes.
inline ByteMasks Join(const ByteMasks& low, const ByteMasks& high) {
  return {low.high | high.high << 16, low.cr | high.cr << 16, low.lf | high.lf << 16,
          low.continuationOrNul | high.continuationOrNul << 16, low.lead | high.lead << 16};
}

// What passes from one block to the next.
struct Carry {
  std::uint32_t lead = 0;  // the previous block ended with a lead byte
  std::uint32_t cr = 0;    // ... with CR
  std::uint32_t lf = 0;    // ... with LF
};

// What the two functions know of a block of `Bits` bytes.
struct Block {
  bool fast = false;            // only ASCII and two-byte sequences, well-formed, no U+0000
  std::uint32_t lineStart = 0;  // the bytes a line begins at (after LF, or after CR not before LF)
};

template <unsigned Bits>
inline Block Judge(const ByteMasks& m, Carry& carry) {
  constexpr std::uint32_t all = Bits == 32 ? 0xFFFFFFFFu : (1u << Bits) - 1;
  Block b;
  b.fast = (m.lead | m.continuationOrNul) == m.high  // no U+0000, C0, C1, E0..FF
           && m.continuationOrNul == (((m.lead << 1) | carry.lead) & all);  // each lead byte has its one
  b.lineStart = (((m.lf << 1) | carry.lf) | (((m.cr << 1) | carry.cr) & ~m.lf)) & all;
  carry = {m.lead >> (Bits - 1), m.cr >> (Bits - 1), m.lf >> (Bits - 1)};
  return b;
}

// The UTF-16 unit each byte of 16 would give if it began a character, as its low and
// its high bytes: the byte itself for ASCII; for a lead byte 110abcde and the next
// byte 10fghijk, the unit 00000abc deFghijk. (The 16-bit shifts move no bit across a
// byte that the masks keep.)
struct UnitBytes {
  __m128i low, high;
};
DAREVOZ_SSE2 inline UnitBytes Units(__m128i v, __m128i next, __m128i leadBytes) {
  const __m128i pairLow = _mm_or_si128(_mm_slli_epi16(_mm_and_si128(v, _mm_set1_epi8(0x03)), 6),
                                       _mm_and_si128(next, _mm_set1_epi8(0x3F)));
  const __m128i pairHigh = _mm_and_si128(_mm_srli_epi16(v, 2), _mm_set1_epi8(0x07));
  return {_mm_or_si128(_mm_and_si128(leadBytes, pairLow), _mm_andnot_si128(leadBytes, v)),
          _mm_and_si128(leadBytes, pairHigh)};
}

// Writes the kept lanes of eight units side by side (all eight slots are written).
inline char16_t* WriteKept(const std::uint16_t* units, unsigned keep, char16_t* out) {
  const KeptLanes& k = kKeptLanes[keep];
  for (int j = 0; j < 8; ++j) out[j] = static_cast<char16_t>(units[k.lane[j]]);
  return out + k.count;
}

// Writes the kept units of sixteen (both halves of `units`) side by side; answers the
// end of them. Up to 16 slots are written.
using CompactUnits = char16_t* (*)(const std::uint16_t* units, std::uint32_t keep, char16_t* out);

char16_t* CompactByTable(const std::uint16_t* units, std::uint32_t keep, char16_t* out) {
  out = WriteKept(units, keep & 0xFF, out);
  return WriteKept(units + 8, (keep >> 8) & 0xFF, out);
}

#if defined(__x86_64__)
// With SSSE3 (nearly every x86_64 processor, asked at run time): one byte shuffle per
// eight units moves the kept ones to the front, instead of eight moves.
struct LaneShuffle {
  alignas(16) std::uint8_t bytes[16];
};

constexpr std::array<LaneShuffle, 256> MakeLaneShuffles() {
  std::array<LaneShuffle, 256> table{};
  for (unsigned mask = 0; mask < 256; ++mask)
    for (unsigned j = 0; j < 8; ++j) {
      table[mask].bytes[2 * j] = static_cast<std::uint8_t>(2 * kKeptLanes[mask].lane[j]);
      table[mask].bytes[2 * j + 1] = static_cast<std::uint8_t>(2 * kKeptLanes[mask].lane[j] + 1);
    }
  return table;
}

constexpr std::array<LaneShuffle, 256> kLaneShuffles = MakeLaneShuffles();

__attribute__((target("ssse3"))) char16_t* CompactByShuffle(const std::uint16_t* units, std::uint32_t keep,
                                                              char16_t* out) {
  for (int half = 0; half < 2; ++half, keep >>= 8) {
    const __m128i eight = _mm_load_si128(reinterpret_cast<const __m128i*>(units + 8 * half));
    const __m128i order = _mm_load_si128(reinterpret_cast<const __m128i*>(kLaneShuffles[keep & 0xFF].bytes));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_shuffle_epi8(eight, order));
    out += kKeptLanes[keep & 0xFF].count;
  }
  return out;
}

// The processor is asked once: the decoding is entered again after every block the
// scalar code takes (once per non-joiner in a Persian list), and in a virtual machine
// one CPUID costs microseconds.
CompactUnits FastestCompaction() {
  static const CompactUnits fastest = [] {
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    return __get_cpuid(1, &eax, &ebx, &ecx, &edx) && (ecx & bit_SSSE3) ? CompactByShuffle : CompactByTable;
  }();
  return fastest;
}
#else
CompactUnits FastestCompaction() { return CompactByTable; }
#endif

inline unsigned CountBits32(std::uint32_t mask) { return CountBits16(mask & 0xFFFF) + CountBits16(mask >> 16); }

// Lowest set bit of a 32-bit mask; 32 for none.
inline unsigned LowestBit32(std::uint32_t mask) {
  return static_cast<unsigned>(__builtin_ctzll(std::uint64_t{mask} | (std::uint64_t{1} << 32)));
}

// Appends f(j) for each set bit j of `starts` (up to 32 bits). Most blocks begin no
// more than two lines: those two are written without a branch.
template <class Offset>
inline void AppendStarts(std::uint32_t starts, OffsetWriter& writer, Offset offset) {
  std::uint32_t* w = writer.Room(32);
  const unsigned n = CountBits32(starts);
  w[0] = offset(LowestBit32(starts));
  starts &= starts - 1;
  w[1] = offset(LowestBit32(starts));
  starts &= starts - 1;
  for (unsigned k = 2; starts; ++k, starts &= starts - 1) w[k] = offset(LowestBit32(starts));
  writer.Keep(n);
}

// Where the scalar code goes on after the blocks taken, which end at `p`.
inline const std::uint8_t* Resume(const std::uint8_t* p, const Carry& carry) {
  return carry.lead | carry.cr | carry.lf ? p - 1 : p;
}

}  // namespace

// Writes the kept units of 16 bytes (both halves) at `o`; answers the end of them.
DAREVOZ_SSE2 inline char16_t* WriteKeptUnits(__m128i v, __m128i next, __m128i leadBytes, std::uint32_t keep,
                                             char16_t* o, CompactUnits compact) {
  const UnitBytes u = Units(v, next, leadBytes);
  alignas(16) std::uint16_t units[16];
  _mm_store_si128(reinterpret_cast<__m128i*>(units), _mm_unpacklo_epi8(u.low, u.high));
  _mm_store_si128(reinterpret_cast<__m128i*>(units + 8), _mm_unpackhi_epi8(u.low, u.high));
  return compact(units, keep, o);
}

// 32 bytes a turn, each half decoded on its own.
DAREVOZ_SSE2_ENTRY const std::uint8_t* DecodeBlocks(const std::uint8_t* p, const std::uint8_t* end, char16_t*& out,
                                                    const char16_t* outBegin, OffsetWriter& lineStarts,
                                                    bool mayShuffle) {
  const __m128i zero = _mm_setzero_si128();
  const CompactUnits compact = mayShuffle ? FastestCompaction() : CompactByTable;
  Carry carry;
  char16_t* o = out;
  while (end - p >= 33) {
    const __m128i v0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i v1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16));
    const __m128i lead0 = LeadBytes(v0), lead1 = LeadBytes(v1);
    const ByteMasks m = Join(MasksOf(v0, lead0), MasksOf(v1, lead1));
    Carry after = carry;
    const Block b = Judge<32>(m, after);
    if (!b.fast) break;
    const auto blockOut = static_cast<std::uint32_t>(o - outBegin);
    const std::uint32_t keep = ~(m.continuationOrNul | m.cr | m.lf);
    if (keep == 0xFFFFFFFFu && m.lead == 0) {  // plain ASCII: widen
      _mm_storeu_si128(reinterpret_cast<__m128i*>(o), _mm_unpacklo_epi8(v0, zero));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(o + 8), _mm_unpackhi_epi8(v0, zero));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(o + 16), _mm_unpacklo_epi8(v1, zero));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(o + 24), _mm_unpackhi_epi8(v1, zero));
      o += 32;
    } else {
      o = WriteKeptUnits(v0, _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 1)), lead0, keep & 0xFFFF, o,
                         compact);
      o = WriteKeptUnits(v1, _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 17)), lead1, keep >> 16, o,
                         compact);
    }
    if (b.lineStart)
      AppendStarts(b.lineStart, lineStarts,
                   [&](unsigned j) { return blockOut + CountBits32(keep & ((std::uint64_t{1} << j) - 1)); });
    carry = after;
    p += 32;
  }
  // A pair cut by the last block's edge was decoded whole but is left to the scalar
  // code: take its unit back.
  if (carry.lead) --o;
  out = o;
  return Resume(p, carry);
}

// 32 bytes a turn: checking and finding breaks needs no decoding, so the masks of two
// blocks are taken together (the scalar code still takes over 16 bytes at a time).
DAREVOZ_SSE2_ENTRY const std::uint8_t* IndexBlocks(const std::uint8_t* p, const std::uint8_t* end, const std::uint8_t* begin,
                                                   OffsetWriter& lineStarts) {
  Carry carry;
  while (end - p >= 32) {
    const __m128i v0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i v1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16));
    Carry after = carry;
    const Block b = Judge<32>(Join(MasksOf(v0, LeadBytes(v0)), MasksOf(v1, LeadBytes(v1))), after);
    if (!b.fast) break;
    const auto offset = static_cast<std::uint32_t>(p - begin);
    if (b.lineStart) AppendStarts(b.lineStart, lineStarts, [&](unsigned j) { return offset + j; });
    carry = after;
    p += 32;
  }
  return Resume(p, carry);
}

DAREVOZ_SSE2_ENTRY std::size_t Utf16UnitsAtMost(const std::uint8_t* p, const std::uint8_t* end) {
  std::size_t units = static_cast<std::size_t>(end - p);
  while (end - p >= 16) {
    // Per byte lane, counted down by 1 for each dropped byte and up by 1 for each F0..FF,
    // for up to 127 blocks at a time (the lanes are signed bytes).
    __m128i lanes = _mm_setzero_si128();
    for (int n = 0; n < 127 && end - p >= 16; ++n, p += 16) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
      const __m128i dropped = _mm_or_si128(
          _mm_cmplt_epi8(v, _mm_set1_epi8(-64)), _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('\r')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\n'))));
      const __m128i fourByteLead = _mm_and_si128(_mm_cmplt_epi8(v, _mm_setzero_si128()), _mm_cmpgt_epi8(v, _mm_set1_epi8(-17)));
      lanes = _mm_sub_epi8(_mm_add_epi8(lanes, dropped), fourByteLead);
    }
    // Sum the lanes: offset them to unsigned, add with psadbw, take the offset back.
    const __m128i sums = _mm_sad_epu8(_mm_add_epi8(lanes, _mm_set1_epi8(-128)), _mm_setzero_si128());
    const int added = _mm_cvtsi128_si32(sums) + _mm_extract_epi16(sums, 4) - 16 * 128;
    units = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(units) + added);
  }
  for (; p < end; ++p) {
    if ((*p & 0xC0) == 0x80 || *p == '\r' || *p == '\n') --units;
    if (*p >= 0xF0) ++units;
  }
  return units;
}

}  // namespace dictionary::sse2

#endif
