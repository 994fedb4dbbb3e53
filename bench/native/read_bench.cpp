// Reading each full-size list: bytes to lines (decode and cut), as every load does.

#include <benchmark/benchmark.h>

#include "tools/wordlist/lib/code_page_1256.h"
#include "dictionary/word_list_reader.h"
#include "fullsize_lists.h"

namespace {

void ReadList(benchmark::State& state, const char* name) {
  const auto bytes = FullSizeList(name);
  std::size_t lines = 0;
  for (auto _ : state) {
    auto store = dictionary::ReadWordList(bytes, wordlist::DecodeWindows1256);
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
