/*
 * Checks the word lists at the byte level: the UTF-8 mark, strict UTF-8, NULs, empty and long
 * lines, CR LF breaks and no break after the last line. CheckWordList detects the encoding and
 * cuts the body after the mark into raw lines. A ListChecker logs each line's findings. If this
 * call logged no errors, the program's own reader confirms it yields the same lines.
 * CheckWordLists does this for every list file, then compares each headword list's line count with
 * its meaning list's.
 */
#include "tools/wordlist/lib/word_list_check.h"

#include <cstdint>
#include <cstdio>
#include <optional>

#include "dictionary/utf8_sequence.h"
#include "dictionary/word_list_reader.h"
#include "tools/wordlist/lib/code_page_1256.h"

namespace wordlist {
namespace {

constexpr std::byte kCr{'\r'}, kLf{'\n'};

std::string Hex(unsigned value) {
  char buffer[8];
  // Called with one byte's value, so "0xFF" plus its NUL is the most the buffer needs.
  std::snprintf(buffer, sizeof buffer, "0x%02X", value);
  return buffer;
}

enum class Break { CrLf, LoneCr, LoneLf, End };

// Cuts the bytes after the mark into lines. CR and LF never occur inside a UTF-8
// sequence, so the bytes can be cut before they are decoded.
template <class OnLine>
void ForEachRawLine(std::span<const std::byte> body, OnLine&& onLine) {
  std::size_t pos = 0;
  for (std::size_t number = 1;; ++number) {
    std::size_t stop = pos;
    while (stop < body.size() && body[stop] != kCr && body[stop] != kLf) ++stop;
    auto raw = body.subspan(pos, stop - pos);
    if (stop == body.size()) {
      onLine(number, raw, Break::End, true);
      return;
    }
    pos = stop + 1;
    Break kind = Break::LoneLf;
    if (body[stop] == kCr && pos < body.size() && body[pos] == kLf) {
      ++pos;
      kind = Break::CrLf;
    } else if (body[stop] == kCr) {
      kind = Break::LoneCr;
    }
    // A break that ends the bytes makes this the last line, with no empty line after it. For
    // example, "a\r\n" gives one line, CrLf and last, which CheckBreak then reports.
    const bool last = pos == body.size();
    onLine(number, raw, kind, last);
    if (last) return;
  }
}

// What a line's bytes hold, found a sequence at a time with the reader's own strict
// decoding but without decoding the line into a buffer: one line may be the whole list.
struct LineScan {
  std::optional<std::size_t> badByte;  // offset of the first ill-formed sequence
  std::optional<std::size_t> nul;      // characters before the first U+0000
  std::size_t characters = 0;
};

LineScan ScanLine(std::span<const std::byte> raw) {
  LineScan scan;
  const auto* const begin = reinterpret_cast<const std::uint8_t*>(raw.data());
  const auto* const end = begin + raw.size();
  for (const std::uint8_t* p = begin; p < end; ++scan.characters) {
    std::uint32_t value = *p;
    // ASCII bytes are taken as they are; other bytes go to the strict decoder, whose zero length
    // marks an ill-formed sequence.
    const int length = value < 0x80 ? 1 : dictionary::DecodeSequence(p, end, value);
    if (!length) {
      // The offset is 0-based; the message adds one.
      scan.badByte = static_cast<std::size_t>(p - begin);
      return scan;
    }
    // Only the first NUL is recorded, as the count of characters before it.
    if (value == 0 && !scan.nul) scan.nul = scan.characters;
    p += length;
  }
  return scan;
}

// Whether the bytes of a line decode, strictly, to exactly `line`; compared a
// character at a time.
bool DecodesTo(std::span<const std::byte> raw, std::u16string_view line) {
  const auto* p = reinterpret_cast<const std::uint8_t*>(raw.data());
  const auto* const end = p + raw.size();
  std::size_t at = 0;
  while (p < end) {
    std::uint32_t value = *p;
    const int length = value < 0x80 ? 1 : dictionary::DecodeSequence(p, end, value);
    if (!length) return false;
    char16_t units[2];
    // A code point above U+FFFF becomes two units, so comparison is unit by unit and at advances
    // by one or two.
    const auto count = static_cast<std::size_t>(dictionary::WriteUtf16(value, units) - units);
    if (line.substr(at, count) != std::u16string_view(units, count)) return false;
    at += count;
    p += length;
  }
  // The expected line must have no units left over once the bytes run out.
  return at == line.size();
}

class ListChecker {
 public:
  ListChecker(std::string_view name, FindingLog& log) : name_(name), log_(log) {}

  void Add(std::size_t line, Severity severity, Fault fault, std::string message) {
    log_.Add({name_, line, severity, fault, std::move(message)});
  }

  void CheckLine(std::size_t number, std::span<const std::byte> raw) {
    const LineScan scan = ScanLine(raw);
    // Only the first finding of a line is logged: bad UTF-8 hides a NUL, and a NUL hides the empty
    // and length checks.
    if (scan.badByte) {
      const std::size_t bad = *scan.badByte;
      Add(number, Severity::Error, Fault::BadUtf8,
          "byte " + std::to_string(bad + 1) + " of the line (" + Hex(static_cast<unsigned>(raw[bad])) +
              ") is not valid UTF-8; the program would load none of this list");
    } else if (scan.nul) {
      Add(number, Severity::Error, Fault::Nul,
          "character " + std::to_string(*scan.nul + 1) + " is a NUL (U+0000); the program stops reading the list there");
    } else if (scan.characters == 0) {
      Add(number, Severity::Warning, Fault::EmptyLine, "the line is empty");
    } else if (scan.characters > kLongLine) {
      Add(number, Severity::Warning, Fault::LongLine,
          "the line has " + std::to_string(scan.characters) + " characters; keep lines to " +
              std::to_string(kLongLine) + " or fewer");
    }
  }

  void CheckBreak(std::size_t number, Break kind, bool last) {
    // These tests are independent, so a lone CR or LF on the last line also raises the
    // break-after-last error.
    if (kind == Break::LoneCr)
      Add(number, Severity::Error, Fault::LoneCr,
          "the line ends with a lone carriage return (CR); lines must be separated by CR LF");
    if (kind == Break::LoneLf)
      Add(number, Severity::Error, Fault::LoneLf,
          "the line ends with a lone line feed (LF); lines must be separated by CR LF");
    if (last && kind != Break::End)
      Add(number, Severity::Error, Fault::BreakAfterLastLine,
          "a line break follows the last line; the list must end with the last line's final character");
  }

 private:
  std::string name_;
  FindingLog& log_;
};

// Guards the promise that a list without errors loads as checked: reads it as the
// program does and compares line by line with the checker's cut.
bool ReadsAsChecked(std::span<const std::byte> bytes, std::span<const std::byte> body, std::size_t lineCount) {
  dictionary::LineStore read = dictionary::ReadWordList(bytes, DecodeWindows1256);
  // A different line count already means a different read; only when the counts agree are lines
  // compared, the line number less one indexing the read store.
  if (read.Count() != lineCount) return false;
  bool same = true;
  ForEachRawLine(body, [&](std::size_t number, std::span<const std::byte> raw, Break, bool) {
    // After the first mismatch the remaining comparisons are skipped, though the cut still runs to
    // the end.
    if (same) same = DecodesTo(raw, read[number - 1]);
  });
  return same;
}

}  // namespace

std::size_t CheckWordList(std::string_view name, std::span<const std::byte> bytes, FindingLog& log) {
  // Errors are counted from here so that the read-back check depends only on what this list added,
  // whatever the log held before.
  const std::size_t errorsBefore = log.Errors();
  ListChecker checker(name, log);

  std::size_t mark = 0;
  switch (dictionary::DetectEncoding(bytes, &mark)) {
    case dictionary::Encoding::Utf8:
      break;
    case dictionary::Encoding::Utf16Le:
    case dictionary::Encoding::Utf16Be:
      checker.Add(1, Severity::Error, Fault::NotUtf8, "the list is saved as UTF-16; save it as UTF-8 with BOM");
      // A UTF-16 list is not checked further and counts as zero lines.
      return 0;
    case dictionary::Encoding::EightBit:
      // Checked as UTF-8 all the same, to show what else needs fixing.
      checker.Add(1, Severity::Error, Fault::MissingMark,
                  "the list does not begin with the UTF-8 mark (bytes EF BB BF); save it as UTF-8 with BOM");
      break;
  }
  auto body = bytes.subspan(mark);
  if (body.empty()) {
    checker.Add(0, Severity::Warning, Fault::EmptyList, "the list has no lines");
    return 0;
  }

  std::size_t lineCount = 0;
  ForEachRawLine(body, [&](std::size_t number, std::span<const std::byte> raw, Break kind, bool last) {
    checker.CheckLine(number, raw);
    checker.CheckBreak(number, kind, last);
    lineCount = number;
  });

  // The read-back runs only for lists this call found free of errors, the lists that are promised
  // to load as checked.
  if (log.Errors() == errorsBefore && !ReadsAsChecked(bytes, body, lineCount))
    checker.Add(0, Severity::Error, Fault::ReadDifferently,
                "the program would read this list differently from the " + std::to_string(lineCount) +
                    " lines the checker saw");
  // The count is returned even when errors were logged, so the pair comparison still has it.
  return lineCount;
}

SetCheck CheckWordLists(std::span<const std::optional<std::string>, kListCount> files) {
  return CheckWordLists([&](std::size_t i) { return files[i]; });
}

SetCheck CheckWordLists(const std::function<std::optional<std::string>(std::size_t)>& load) {
  SetCheck result;
  auto& log = result.findings;
  auto& counts = result.lineCounts;
  for (std::size_t i = 0; i < kListCount; ++i) {
    std::string name(kListFileNames[i]);
    // The loader may return nothing; that list then gets no count and is left out of the pair
    // comparison.
    std::optional<std::string> bytes = load(i);
    if (!bytes) {
      log.Add({name, 0, Severity::Error, Fault::MissingFile, "the list is missing or cannot be read"});
      continue;
    }
    counts[i] = CheckWordList(name, std::as_bytes(std::span(bytes->data(), bytes->size())), log);
  }

  for (const auto& [headwords, meanings] : kListPairs) {
    // A pair is skipped when either list has no count or the two counts agree.
    if (!counts[headwords] || !counts[meanings] || *counts[headwords] == *counts[meanings]) continue;
    bool moreHeadwords = *counts[headwords] > *counts[meanings];
    std::size_t longer = moreHeadwords ? headwords : meanings, shorter = moreHeadwords ? meanings : headwords;
    std::string message = moreHeadwords ? "this headword has no meaning: " : "this meaning has no headword: ";
    std::size_t have = *counts[shorter];
    message += std::string(kListFileNames[shorter]) + " has only " + std::to_string(have) +
               (have == 1 ? " line" : " lines") + "; line i of " + std::string(kListFileNames[meanings]) +
               " is the meaning of line i of " + std::string(kListFileNames[headwords]);
    log.Add({std::string(kListFileNames[longer]), have + 1, Severity::Error, Fault::NoPartner, std::move(message)});
  }
  return result;
}

}  // namespace wordlist
