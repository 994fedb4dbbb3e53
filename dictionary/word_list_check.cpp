/*
 * Checks the bytes of each word list against the format and reports what it finds as Findings.
 * CheckWordList detects the mark, cuts the body into lines at CR and LF on the raw bytes, and
 * hands each line to a ListChecker, which decodes it strictly and appends both findings and the
 * decoded line to one CheckedList. A list with no errors is then read again by ReadWordList and
 * compared line by line with what the checker kept. CheckWordLists runs this for each file and
 * then compares the line counts of each headword and meaning pair.
 */
#include "dictionary/word_list_check.h"

#include <cstdio>

#include "dictionary/code_page_1256.h"
#include "dictionary/word_list_reader.h"

namespace dictionary {
namespace {

constexpr std::byte kCr{'\r'}, kLf{'\n'};

// The value is always a single byte, so "0x" with two hex digits and the terminator fits in the
// buffer; 0xC3 gives "0xC3".
std::string Hex(unsigned value) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "0x%02X", value);
  return buffer;
}

class ListChecker {
 public:
  ListChecker(std::string_view name, CheckedList& result) : name_(name), result_(result) {}

  void Add(std::size_t line, Severity severity, Fault fault, std::string message) {
    result_.findings.push_back({name_, line, severity, fault, std::move(message)});
  }

  // Only the first fault found is reported, in this order: bad UTF-8, NUL, empty line, long line.
  // The line is appended whatever was found.
  void CheckLine(std::size_t number, std::span<const std::byte> raw) {
    std::u16string text;
    std::size_t bad = 0;
    if (!DecodeUtf8Strict(raw, text, &bad)) {
      Add(number, Severity::Error, Fault::BadUtf8,
          "byte " + std::to_string(bad + 1) + " of the line (" + Hex(static_cast<unsigned>(raw[bad])) +
              ") is not valid UTF-8; the program would load none of this list");
    } else if (std::size_t nul = text.find(u'\0'); nul != text.npos) {
      // The position is the count of characters before the NUL, plus one so that it is 1-based.
      Add(number, Severity::Error, Fault::Nul,
          "character " + std::to_string(CodePointCount(text.substr(0, nul)) + 1) +
              " is a NUL (U+0000); the program stops reading the list there");
    } else if (text.empty()) {
      Add(number, Severity::Warning, Fault::EmptyLine, "the line is empty");
    } else if (std::size_t n = CodePointCount(text); n > kLongLine) {
      Add(number, Severity::Warning, Fault::LongLine,
          "the line has " + std::to_string(n) + " characters; keep lines to " + std::to_string(kLongLine) +
              " or fewer");
    }
    result_.lines.Append(text);
  }

 private:
  std::string name_;
  CheckedList& result_;
};

}  // namespace

CheckedList CheckWordList(std::string_view name, std::span<const std::byte> bytes) {
  CheckedList result;
  ListChecker checker(name, result);

  // DetectEncoding sets `mark` to the length of the mark it found (0 for EightBit), so `body`
  // starts just after the mark.
  std::size_t mark = 0;
  switch (DetectEncoding(bytes, &mark)) {
    case Encoding::Utf8:
      break;
    case Encoding::Utf16Le:
    case Encoding::Utf16Be:
      checker.Add(1, Severity::Error, Fault::NotUtf8, "the list is saved as UTF-16; save it as UTF-8 with BOM");
      return result;
    case Encoding::EightBit:
      // Checked as UTF-8 all the same, to show what else needs fixing.
      checker.Add(1, Severity::Error, Fault::MissingMark,
                  "the list does not begin with the UTF-8 mark (bytes EF BB BF); save it as UTF-8 with BOM");
      break;
  }
  auto body = bytes.subspan(mark);
  if (body.empty()) {
    checker.Add(0, Severity::Warning, Fault::EmptyList, "the list has no lines");
    return result;
  }

  // CR and LF bytes never occur inside a UTF-8 sequence, so the bytes can be cut
  // before they are decoded.
  std::size_t pos = 0;
  for (std::size_t number = 1;; ++number) {
    std::size_t stop = pos;
    while (stop < body.size() && body[stop] != kCr && body[stop] != kLf) ++stop;
    checker.CheckLine(number, body.subspan(pos, stop - pos));
    if (stop == body.size()) break;

    pos = stop + 1;
    // CR LF is taken as one break. A lone CR or LF still ends the line, just as the reader treats
    // it, but it is reported as an error.
    if (body[stop] == kCr && pos < body.size() && body[pos] == kLf) {
      ++pos;
    } else if (body[stop] == kCr) {
      checker.Add(number, Severity::Error, Fault::LoneCr,
                  "the line ends with a lone carriage return (CR); lines must be separated by CR LF");
    } else {
      checker.Add(number, Severity::Error, Fault::LoneLf,
                  "the line ends with a lone line feed (LF); lines must be separated by CR LF");
    }
    if (pos == body.size()) {
      checker.Add(number, Severity::Error, Fault::BreakAfterLastLine,
                  "a line break follows the last line; the list must end with the last line's final character");
      break;
    }
  }

  // The reread is done only when there are no errors, so a list with faults is never compared.
  if (!HasErrors(result.findings)) {
    // Guards the promise that a list without errors loads as checked.
    LineStore read = ReadWordList(bytes, DecodeWindows1256);
    bool same = read.Count() == result.lines.Count();
    // The loop stops at the first line that differs. The message reports only the two counts.
    for (std::size_t i = 0; same && i < read.Count(); ++i) same = read[i] == result.lines[i];
    if (!same)
      checker.Add(0, Severity::Error, Fault::ReadDifferently,
                  "the program would read this list differently: " + std::to_string(read.Count()) +
                      " lines where the checker saw " + std::to_string(result.lines.Count()));
  }
  return result;
}

// Warnings never count as errors.
bool HasErrors(std::span<const Finding> findings) {
  for (const auto& f : findings)
    if (f.severity == Severity::Error) return true;
  return false;
}

SetCheck CheckWordLists(std::span<const std::optional<std::string>, kListCount> files) {
  SetCheck result;
  auto& findings = result.findings;
  auto& counts = result.lineCounts;
  // A missing file leaves `counts[i]` as nullopt, so the pair check below skips any pair that
  // includes it.
  for (std::size_t i = 0; i < kListCount; ++i) {
    std::string name(kListFileNames[i]);
    if (!files[i]) {
      findings.push_back({name, 0, Severity::Error, Fault::MissingFile, "the list is missing or cannot be read"});
      continue;
    }
    auto bytes = std::as_bytes(std::span(files[i]->data(), files[i]->size()));
    CheckedList checked = CheckWordList(name, bytes);
    counts[i] = checked.lines.Count();
    findings.insert(findings.end(), checked.findings.begin(), checked.findings.end());
  }

  for (const auto& [headwords, meanings] : kListPairs) {
    // The check is skipped when either list is missing or both have the same number of lines.
    if (!counts[headwords] || !counts[meanings] || *counts[headwords] == *counts[meanings]) continue;
    bool moreHeadwords = *counts[headwords] > *counts[meanings];
    std::size_t longer = moreHeadwords ? headwords : meanings, shorter = moreHeadwords ? meanings : headwords;
    std::string message = moreHeadwords ? "this headword has no meaning: " : "this meaning has no headword: ";
    std::size_t have = *counts[shorter];
    message += std::string(kListFileNames[shorter]) + " has only " + std::to_string(have) +
               (have == 1 ? " line" : " lines") + "; line i of " + std::string(kListFileNames[meanings]) + " is the meaning of line i of " +
               std::string(kListFileNames[headwords]);
    findings.push_back({std::string(kListFileNames[longer]), *counts[shorter] + 1, Severity::Error, Fault::NoPartner,
                        std::move(message)});
  }
  return result;
}

std::string FormatFinding(const Finding& finding) {
  std::string out = finding.list;
  if (finding.line > 0) out += " line " + std::to_string(finding.line);
  out += finding.severity == Severity::Error ? ": error: " : ": warning: ";
  return out + finding.message;
}

}  // namespace dictionary
