// How much memory the word-list tools need beyond their input, on large broken input:
// a word list saved with LF instead of CR LF (a finding on every line), a source saved
// without TABs (the same for the source parser), and a clean list (checked and then
// read as the program reads it), and a list of one very long line. Each is measured
// our way, keeping the first findings of each kind and counting the rest, and, on a
// smaller input in the same run, the ordinary way of keeping every finding; the long
// line beside the checker's former way of decoding each line whole.
//
// Every allocation of the program is counted, so the figures are the heap in use at
// its peak, without the input bytes themselves.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <new>
#include <string>

#include "dictionary/word_list_reader.h"
#include "tools/wordlist/lib/code_page_1256.h"
#include "tools/wordlist/lib/dictionary_source.h"
#include "tools/wordlist/lib/word_list_check.h"

namespace {

std::size_t liveBytes = 0, peakBytes = 0;

// A header before each block remembers its size (16 bytes keep the alignment).
constexpr std::size_t kHeader = 16;

void* Allocate(std::size_t size) {
  auto* block = static_cast<unsigned char*>(std::malloc(size + kHeader));
  if (!block) throw std::bad_alloc();
  *reinterpret_cast<std::size_t*>(block) = size;
  liveBytes += size;
  if (liveBytes > peakBytes) peakBytes = liveBytes;
  return block + kHeader;
}

void Free(void* p) noexcept {
  if (!p) return;
  auto* block = static_cast<unsigned char*>(p) - kHeader;
  liveBytes -= *reinterpret_cast<std::size_t*>(block);
  std::free(block);
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { Free(p); }
void operator delete[](void* p) noexcept { Free(p); }
void operator delete(void* p, std::size_t) noexcept { Free(p); }
void operator delete[](void* p, std::size_t) noexcept { Free(p); }

namespace {

using namespace wordlist;

constexpr std::size_t kMiB = 1024 * 1024;
constexpr std::size_t kAllFindings = std::numeric_limits<std::size_t>::max();

// Lines of Arabic-script words, each followed by `lineBreak`, up to about `bytes`.
std::string MakeText(std::size_t bytes, const std::string& line, const std::string& lineBreak) {
  std::string text = "\xEF\xBB\xBF";
  text.reserve(bytes + 64);
  while (text.size() < bytes) text += line + lineBreak;
  return text;
}

struct Measure {
  std::size_t peak;  // bytes
  double seconds;
  std::size_t findings;
};

template <class Work>
Measure Run(Work&& work) {
  const std::size_t before = liveBytes;
  peakBytes = liveBytes;
  auto start = std::chrono::steady_clock::now();
  std::size_t findings = work();
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return {peakBytes - before, seconds, findings};
}

void Print(const char* what, std::size_t inputBytes, const Measure& m) {
  std::printf("  %-40s %5.1f MiB input  %10.1f KiB peak  %7.3f bytes per input byte  %5.2f s  %8zu findings\n",
              what, static_cast<double>(inputBytes) / kMiB, static_cast<double>(m.peak) / 1024,
              static_cast<double>(m.peak) / static_cast<double>(inputBytes), m.seconds, m.findings);
}

Measure CheckList(const std::string& bytes, std::size_t keptPerKind) {
  return Run([&] {
    FindingLog log(keptPerKind);
    CheckWordList("KFK.txt", std::as_bytes(std::span(bytes.data(), bytes.size())), log);
    return log.Errors() + log.Warnings();
  });
}

// The checker's former way with a list of one line: the line decoded into a buffer
// sized to its bytes, then, with that still held, the list read as the program reads
// it and the line decoded once more to compare.
Measure CheckDecodingLinesWhole(const std::string& bytes) {
  return Run([&] {
    const auto all = std::as_bytes(std::span(bytes.data(), bytes.size()));
    std::u16string checked, compared;
    dictionary::DecodeUtf8Strict(all.subspan(3), checked);
    const dictionary::LineStore read = dictionary::ReadWordList(all, DecodeWindows1256);
    dictionary::DecodeUtf8Strict(all.subspan(3), compared);
    return std::size_t{read.Count() == 1 && read[0] == std::u16string_view(compared) ? 1u : 0u};  // the long-line warning
  });
}

Measure ParseSource(const std::string& bytes, std::size_t keptPerKind) {
  return Run([&] {
    FindingLog log(keptPerKind);
    DictionarySource source;
    ParseSourceFile("big.tsv", std::as_bytes(std::span(bytes.data(), bytes.size())), source, log);
    return log.Errors();
  });
}

}  // namespace

int main() {
  const std::string listLine = "ئاوخۆر ھەڵگرتن";  // 28 bytes
  const std::string sourceLine = "ئاوخۆر آب آشام";  // no TAB: every line malformed

  std::printf("word-list tools: heap in use at the peak, beyond the input itself\n");
  {
    const std::string big = MakeText(50 * kMiB, listLine, "\n"), small = MakeText(4 * kMiB, listLine, "\n");
    std::printf("wordlist-check, a list saved with LF line breaks:\n");
    Print("ours (first 20 of each kind kept)", big.size(), CheckList(big, FindingLog::kKeptPerKind));
    Print("ours (first 20 of each kind kept)", small.size(), CheckList(small, FindingLog::kKeptPerKind));
    Print("every finding kept (the ordinary way)", small.size(), CheckList(small, kAllFindings));
  }
  {
    const std::string big = MakeText(50 * kMiB, listLine, "\r\n");
    std::printf("wordlist-check, a clean list (checked, then read as the program reads it):\n");
    Print("ours", big.size(), CheckList(big.substr(0, big.size() - 2), FindingLog::kKeptPerKind));
  }
  {
    // Words and spaces with no line break at all, about 29 MiB.
    std::string line = MakeText(29 * kMiB, listLine, " ");
    line.pop_back();
    std::printf("wordlist-check, a list of one line of %zu bytes:\n", line.size());
    Print("ours", line.size(), CheckList(line, FindingLog::kKeptPerKind));
    Print("each line decoded whole (the former way)", line.size(), CheckDecodingLinesWhole(line));
  }
  {
    const std::string big = MakeText(50 * kMiB, sourceLine, "\n"), small = MakeText(4 * kMiB, sourceLine, "\n");
    std::printf("source parser (wordlist-build, wordlist-lint), a source without TABs:\n");
    Print("ours (first 20 of each kind kept)", big.size(), ParseSource(big, FindingLog::kKeptPerKind));
    Print("ours (first 20 of each kind kept)", small.size(), ParseSource(small, FindingLog::kKeptPerKind));
    Print("every finding kept (the ordinary way)", small.size(), ParseSource(small, kAllFindings));
  }
  return 0;
}
