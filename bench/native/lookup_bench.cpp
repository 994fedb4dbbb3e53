// One lookup over the full-size Kurdish headword list, as the search box makes it
// (exact search, then folded): a hit near the top, hits near the end (exact and
// folded), a text that both searches miss (two full passes, the worst case), and a
// pasted million-character text. Each reports the heap allocations per lookup.
//
// Then the same with the headword index and the search by stem: a text that misses all
// three searches, and an inflected form found by its stem near the end of the list,
// each beside the passes over the list alone (exact, then folded) for the same text;
// and the index's build time and memory.

#include <benchmark/benchmark.h>

#include <string>

#include "allocation_count.h"
#include "tools/wordlist/lib/code_page_1256.h"
#include "dictionary/word_list_reader.h"
#include "fullsize_lists.h"
#include "lookup/headword_index.h"
#include "lookup/matcher.h"

namespace {

using Kind = lookup::Match::Kind;

const dictionary::LineStore& Headwords() {
  static const dictionary::LineStore store =
      dictionary::ReadWordList(FullSizeList("KFK"), wordlist::DecodeWindows1256);
  return store;
}

void Lookup(benchmark::State& state, const std::u16string& text, Kind expected) {
  const auto& items = Headwords();
  lookup::Match match;
  const std::size_t allocationsBefore = AllocationCount();
  for (auto _ : state) {
    match = lookup::FindHeadword(items, text, 0);
    benchmark::DoNotOptimize(match);
  }
  const std::size_t allocations = AllocationCount() - allocationsBefore;
  if (match.kind != expected) state.SkipWithError("the text did not find what the benchmark is about");
  state.counters["index"] = match.index;
  state.counters["allocs_per_lookup"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

// A Kurdish headword as typed on a Persian keyboard: each Kurdish letter replaced by
// the Persian one people type for it.
std::u16string TypedOnAPersianKeyboard(std::u16string_view headword) {
  std::u16string typed(headword);
  for (char16_t& c : typed) {
    switch (c) {
      case u'\u06D5': case u'\u06BE': c = u'\u0647'; break;  // ە ھ -> ه
      case u'\u06CE': c = u'\u06CC'; break;                  // ێ -> ی
      case u'\u06C6': c = u'\u0648'; break;                  // ۆ -> و
      case u'\u0695': c = u'\u0631'; break;                  // ڕ -> ر
      case u'\u06B5': c = u'\u0644'; break;                  // ڵ -> ل
      case u'\u06A4': c = u'\u0641'; break;                  // ڤ -> ف
      default: break;
    }
  }
  return typed;
}

void LookupNearTop(benchmark::State& state) { Lookup(state, std::u16string(Headwords()[20]), Kind::Exact); }
void LookupNearEnd(benchmark::State& state) {
  const auto& items = Headwords();
  Lookup(state, std::u16string(items[items.Count() - 20]), Kind::Exact);
}
void LookupFoldedNearEnd(benchmark::State& state) {
  const auto& items = Headwords();
  // The last headword but a few that is written differently on a Persian keyboard.
  std::size_t i = items.Count() - 20;
  while (i > 0 && TypedOnAPersianKeyboard(items[i]) == items[i]) --i;
  Lookup(state, TypedOnAPersianKeyboard(items[i]), Kind::Folded);
}
void LookupMissExactThenFolded(benchmark::State& state) { Lookup(state, u"\u0626\u0627x", Kind::NotFound); }
void LookupMillionCharacterPaste(benchmark::State& state) {
  Lookup(state, u"\u0626\u0627" + std::u16string(999'998, u'\u0648'), Kind::NotFound);
}

const lookup::HeadwordIndex& Index() {
  static const lookup::HeadwordIndex index = [] {
    lookup::HeadwordIndex built;
    built.Build(Headwords());
    return built;
  }();
  return index;
}

void LookupWithStems(benchmark::State& state, const std::u16string& text, Kind expected) {
  const auto& items = Headwords();
  const auto& index = Index();
  lookup::Match match;
  const std::size_t allocationsBefore = AllocationCount();
  for (auto _ : state) {
    match = lookup::FindHeadword(items, index, text, 0, lookup::Language::Kurdish);
    benchmark::DoNotOptimize(match);
  }
  const std::size_t allocations = AllocationCount() - allocationsBefore;
  if (match.kind != expected) state.SkipWithError("the text did not find what the benchmark is about");
  state.counters["index"] = match.index;
  state.counters["allocs_per_lookup"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

// A verb form of no headword: prefix, stem and endings all taken apart, every analysis
// looked up, nothing found.
const std::u16string kMissesAllThree = u"\u0646\u06D5\u062F\u06D5\u0698\u0642\u0633\u0628\u0648\u0648\u0645\u06D5\u0648\u06D5";  // نەدەژقسبوومەوە

// A headword near the end with a plural, a pronoun and a postposition ending after it
// (ەکانیانەوە), which begins no headword.
std::u16string InflectedNearEnd() {
  const auto& items = Headwords();
  for (std::size_t i = items.Count() - 20; i > 0; --i) {
    const std::u16string_view word = items[i];
    if (word.size() < 3 || word.find(u' ') != std::u16string_view::npos) continue;
    std::u16string form = std::u16string(word) + u"\u06D5\u06A9\u0627\u0646\u06CC\u0627\u0646\u06D5\u0648\u06D5";
    if (lookup::FindHeadword(items, form, 0).Missed() &&
        lookup::FindHeadword(items, Index(), form, 0, lookup::Language::Kurdish).index == static_cast<int>(i))
      return form;
  }
  return {};
}

void LookupMissAllThree(benchmark::State& state) { LookupWithStems(state, kMissesAllThree, Kind::NotFound); }
void LookupMissAllThreePassesAlone(benchmark::State& state) { Lookup(state, kMissesAllThree, Kind::NotFound); }
void LookupByStemNearEnd(benchmark::State& state) { LookupWithStems(state, InflectedNearEnd(), Kind::Stem); }
void LookupByStemNearEndPassesAlone(benchmark::State& state) { Lookup(state, InflectedNearEnd(), Kind::NotFound); }

void BuildHeadwordIndex(benchmark::State& state) {
  const auto& items = Headwords();
  lookup::HeadwordIndex index;
  for (auto _ : state) {
    index.Build(items);
    benchmark::DoNotOptimize(index);
  }
  state.counters["held_bytes"] = static_cast<double>(index.HeldBytes());
  state.counters["headword_bytes"] = static_cast<double>(items.HeldBytes());
}

BENCHMARK(LookupNearTop)->Unit(benchmark::kMicrosecond);
BENCHMARK(LookupNearEnd)->Unit(benchmark::kMicrosecond);
BENCHMARK(LookupFoldedNearEnd)->Unit(benchmark::kMicrosecond);
BENCHMARK(LookupMissExactThenFolded)->Unit(benchmark::kMicrosecond);
BENCHMARK(LookupMillionCharacterPaste)->Unit(benchmark::kMicrosecond);
BENCHMARK(LookupMissAllThree)->Unit(benchmark::kMicrosecond);
BENCHMARK(LookupMissAllThreePassesAlone)->Unit(benchmark::kMicrosecond);
BENCHMARK(LookupByStemNearEnd)->Unit(benchmark::kMicrosecond);
BENCHMARK(LookupByStemNearEndPassesAlone)->Unit(benchmark::kMicrosecond);
BENCHMARK(BuildHeadwordIndex)->Unit(benchmark::kMillisecond);

}  // namespace
