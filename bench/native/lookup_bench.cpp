// One lookup over the full-size Kurdish headword list: a hit near the top, a hit near
// the end, a miss (a full pass, the worst case), and a pasted million-character text.

#include <benchmark/benchmark.h>

#include "tools/wordlist/lib/code_page_1256.h"
#include "dictionary/word_list_reader.h"
#include "fullsize_lists.h"
#include "lookup/prefix_find.h"

namespace {

const dictionary::LineStore& Headwords() {
  static const dictionary::LineStore store =
      dictionary::ReadWordList(FullSizeList("KFK"), wordlist::DecodeWindows1256);
  return store;
}

void Lookup(benchmark::State& state, std::u16string prefix) {
  const auto& items = Headwords();
  int found = 0;
  for (auto _ : state) {
    found = lookup::FindPrefix(items, prefix, 0);
    benchmark::DoNotOptimize(found);
  }
  state.counters["index"] = found;
  state.counters["items"] = static_cast<double>(items.Count());
}

void LookupNearTop(benchmark::State& state) { Lookup(state, std::u16string(Headwords()[20])); }
void LookupNearEnd(benchmark::State& state) {
  const auto& items = Headwords();
  Lookup(state, std::u16string(items[items.Count() - 20]));
}
void LookupMiss(benchmark::State& state) { Lookup(state, u"\u0626\u0627x"); }
void LookupMillionCharacterPaste(benchmark::State& state) {
  Lookup(state, u"\u0626\u0627" + std::u16string(999'998, u'\u0648'));
}

BENCHMARK(LookupNearTop)->Unit(benchmark::kMicrosecond);
BENCHMARK(LookupNearEnd)->Unit(benchmark::kMicrosecond);
BENCHMARK(LookupMiss)->Unit(benchmark::kMicrosecond);
BENCHMARK(LookupMillionCharacterPaste)->Unit(benchmark::kMicrosecond);

}  // namespace
