// Reading each full-size list: bytes to lines (decode and cut), as every load does.

#include <benchmark/benchmark.h>

#include "dictionary/code_page_1256.h"
#include "dictionary/utf8_line_index.h"
#include "dictionary/word_list_reader.h"
#include "fullsize_lists.h"

namespace {

void ReadList(benchmark::State& state, const char* name) {
  const auto bytes = FullSizeList(name);
  std::size_t lines = 0;
  for (auto _ : state) {
    auto store = dictionary::ReadWordList(bytes, dictionary::DecodeWindows1256);
    lines = store.Count();
    benchmark::DoNotOptimize(store);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
  state.counters["lines"] = static_cast<double>(lines);
  state.counters["bytes"] = static_cast<double>(bytes.size());
}

BENCHMARK_CAPTURE(ReadList, KFK, "KFK")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadList, KFF, "KFF")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadList, FKF, "FKF")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadList, FKK, "FKK")->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The meaning list's way: lines found and checked in the bytes, none decoded yet.
void IndexList(benchmark::State& state, const char* name) {
  const auto bytes = FullSizeList(name);
  std::size_t lines = 0;
  for (auto _ : state) {
    dictionary::Utf8LineIndex index;
    index.Index(bytes);
    lines = index.Count();
    benchmark::DoNotOptimize(index);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
  state.counters["lines"] = static_cast<double>(lines);
}

BENCHMARK_CAPTURE(IndexList, KFF, "KFF")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(IndexList, FKK, "FKK")->Unit(benchmark::kMillisecond);

}  // namespace
