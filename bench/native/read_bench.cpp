// Reading each full-size list as a load does: the headword lists decoded whole (bytes
// to lines), the meaning lists checked and indexed, a line decoded when it is shown.
// Each on the vectorised path and the scalar one, beside a plain copy of the same bytes.
// The shipped lists and a list with a non-joiner on every line as well: there the
// vectorised decoding hands over to the scalar code and back once a line, so what each
// re-entry costs shows.

#include <benchmark/benchmark.h>

#include <cstring>

#if defined(__i386__) || defined(__x86_64__)
#include <cpuid.h>
#endif

#include "dictionary/meaning_list.h"
#include "tools/wordlist/lib/code_page_1256.h"
#include "dictionary/word_list_reader.h"
#include "fullsize_lists.h"

namespace {

using dictionary::ReadingPath;

void Report(benchmark::State& state, std::size_t bytes, std::size_t lines) {
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
  state.counters["lines"] = static_cast<double>(lines);
  state.counters["bytes"] = static_cast<double>(bytes);
}

using Load = std::vector<std::byte> (*)(const std::string&);

// Headword lists: decoded whole.
void ReadList(benchmark::State& state, const char* name, ReadingPath path, Load load = FullSizeList) {
  const auto bytes = load(name);
  std::size_t lines = 0;
  for (auto _ : state) {
    auto store = dictionary::ReadWordList(bytes, wordlist::DecodeWindows1256, path);
    lines = store.Count();
    benchmark::DoNotOptimize(store);
  }
  Report(state, bytes.size(), lines);
}

// Meaning lists: checked whole and indexed; nothing decoded yet.
void ReadMeanings(benchmark::State& state, const char* name, ReadingPath path, Load load = FullSizeList) {
  const auto bytes = load(name);
  dictionary::MeaningList meanings;
  for (auto _ : state) {
    meanings.Read(bytes, wordlist::DecodeWindows1256, path);
    benchmark::DoNotOptimize(meanings);
  }
  Report(state, bytes.size(), meanings.Count());
}

// The floor: the same bytes copied into a buffer that is already there.
void PlainCopy(benchmark::State& state, const char* name) {
  const auto bytes = FullSizeList(name);
  std::vector<std::byte> copy(bytes.size());
  for (auto _ : state) {
    std::memcpy(copy.data(), bytes.data(), bytes.size());
    benchmark::DoNotOptimize(copy.data());
    benchmark::ClobberMemory();
  }
  Report(state, bytes.size(), 0);
}

// Showing one meaning: the line decoded from the indexed list.
void ShowOneMeaning(benchmark::State& state) {
  const auto bytes = FullSizeList("KFF");
  dictionary::MeaningList meanings;
  meanings.Read(bytes, wordlist::DecodeWindows1256);
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(meanings.Line(i));
    i = (i + 7919) % meanings.Count();
  }
}

#define READ_BENCHMARKS(list, kind)                                                                  \
  BENCHMARK_CAPTURE(kind, list##_vectorised, #list, ReadingPath::Vector)->Unit(benchmark::kMillisecond); \
  BENCHMARK_CAPTURE(kind, list##_scalar, #list, ReadingPath::Scalar)->Unit(benchmark::kMillisecond);     \
  BENCHMARK_CAPTURE(PlainCopy, list, #list)->Unit(benchmark::kMillisecond)

READ_BENCHMARKS(KFK, ReadList);
READ_BENCHMARKS(KFF, ReadMeanings);
READ_BENCHMARKS(FKF, ReadList);
READ_BENCHMARKS(FKK, ReadMeanings);
// The headword lists with SSE2 alone, as the 32-bit build and processors without SSSE3 read them.
BENCHMARK_CAPTURE(ReadList, KFK_sse2_only, "KFK", ReadingPath::Sse2Only)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadList, FKF_sse2_only, "FKF", ReadingPath::Sse2Only)->Unit(benchmark::kMillisecond);
// The meaning lists decoded whole, as before they were indexed.
BENCHMARK_CAPTURE(ReadList, KFF_decoded_whole_vectorised, "KFF", ReadingPath::Vector)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadList, KFF_decoded_whole_scalar, "KFF", ReadingPath::Scalar)->Unit(benchmark::kMillisecond);
BENCHMARK(ShowOneMeaning)->Unit(benchmark::kMicrosecond);

// The lists the program ships, as it reads them at start and on a switch.
#define SHIPPED_BENCHMARKS(list, kind)                                                                     \
  BENCHMARK_CAPTURE(kind, shipped_##list##_vectorised, #list, ReadingPath::Vector, ShippedList)              \
      ->Unit(benchmark::kMillisecond);                                                                     \
  BENCHMARK_CAPTURE(kind, shipped_##list##_scalar, #list, ReadingPath::Scalar, ShippedList)->Unit(benchmark::kMillisecond)

SHIPPED_BENCHMARKS(KFK, ReadList);
SHIPPED_BENCHMARKS(KFF, ReadMeanings);
SHIPPED_BENCHMARKS(FKF, ReadList);
SHIPPED_BENCHMARKS(FKK, ReadMeanings);

// About 800 KB, a non-joiner on every line, decoded whole.
std::vector<std::byte> NonJoinerListOf(const std::string&) { return NonJoinerList(); }
BENCHMARK_CAPTURE(ReadList, nonjoiner_every_line_vectorised, "", ReadingPath::Vector, NonJoinerListOf)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadList, nonjoiner_every_line_sse2_only, "", ReadingPath::Sse2Only, NonJoinerListOf)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadList, nonjoiner_every_line_scalar, "", ReadingPath::Scalar, NonJoinerListOf)
    ->Unit(benchmark::kMillisecond);

#if defined(__i386__) || defined(__x86_64__)
// One question to the processor, as the decoding once asked on every re-entry: a
// virtual machine answers it in microseconds.
void CpuidQuery(benchmark::State& state) {
  for (auto _ : state) {
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    benchmark::DoNotOptimize(__get_cpuid(1, &eax, &ebx, &ecx, &edx));
    benchmark::DoNotOptimize(ecx);
  }
}
BENCHMARK(CpuidQuery)->Unit(benchmark::kMicrosecond);
#endif

}  // namespace
