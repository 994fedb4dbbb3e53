/*
 * Turns the raw bytes of each source file into SourceEntry records and logs each line it rejects.
 * ParseSourceFile registers the file name, skips a UTF-8 mark, splits at LF (dropping a CR just
 * before it), decodes each line strictly, skips blank and # lines, and hands the rest to
 * ParseLine, which checks control characters and the single TAB, then HeadwordFault and
 * SplitMeaning. A rejected line is logged under its 1-based number and left out, while later lines
 * still parse. ReportDuplicateHeadwords compares entries across every file in `source`, so its
 * results are complete only once all files are parsed.
 */
#include "tools/wordlist/lib/dictionary_source.h"

#include <cstdio>
#include <optional>
#include <unordered_map>

#include "dictionary/word_list_reader.h"
#include "tools/wordlist/lib/word_list_writer.h"

namespace wordlist {
namespace {

// The separator is exactly the Arabic comma and one space; an Arabic comma without that space
// stays inside an alternative and is reported there.
constexpr std::u16string_view kMeaningSeparator = u"\u060C ";  // Arabic comma and a space
constexpr char16_t kArabicComma = 0x060C;
constexpr char16_t kHeh = 0x0647;
constexpr std::u16string_view kKurdishOnly = u"\u06D5\u06BE";  // ە ھ

std::string Utf8(std::u16string_view text) {
  std::string out;
  AppendUtf8(text, out);
  return out;
}

// Upper-case, zero-padded to `digits`: value 9 with 4 digits gives "0009".
std::string Hex(unsigned value, int digits) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%0*X", digits, value);
  return buffer;
}

// An empty line also counts as blank, since find_first_not_of then finds nothing.
bool IsBlank(std::u16string_view line) {
  return line.find_first_not_of(u" \t") == std::u16string_view::npos;
}

// Only the first problem is reported, in the order empty, leading space, trailing space; only
// U+0020 counts as a space here.
std::optional<std::string> SpacingFault(std::u16string_view text, const std::string& what) {
  if (text.empty()) return what + " is empty";
  if (text.front() == u' ') return what + " begins with a space";
  if (text.back() == u' ') return what + " ends with a space";
  return std::nullopt;
}

// The meaning split into its alternatives, or what is wrong with it.
std::optional<std::string> SplitMeaning(std::u16string_view meaning, std::vector<std::u16string>& out) {
  // Checked up front so a wholly empty meaning gets its own message instead of the
  // empty-alternative one the loop would give.
  if (meaning.empty()) return "the Persian meaning is empty";
  std::size_t pos = 0;
  for (;;) {
    // For "آب، آبی" the first find stops at 2, giving "آب"; pos becomes 4, the next find fails and
    // the rest, "آبی", is the last alternative.
    std::size_t stop = meaning.find(kMeaningSeparator, pos);
    std::u16string_view alternative = meaning.substr(pos, stop == meaning.npos ? meaning.npos : stop - pos);
    // An empty alternative comes from a separator at position 0, one at the very end (pos then
    // equals the size), or two separators in a row.
    if (alternative.empty())
      return "an empty meaning: \"، \" at the start or end, or twice in a row";
    std::string quoted = "the meaning \"" + Utf8(alternative) + "\"";
    // Any Arabic comma still inside an alternative had no single space after it, as in "آب،آبی";
    // "آب،  آبی" instead splits and leaves " آبی", which SpacingFault catches.
    if (alternative.find(kArabicComma) != alternative.npos)
      return quoted + " has an Arabic comma (،) without one space after it; meanings are "
                      "separated by \"، \"";
    if (auto fault = SpacingFault(alternative, quoted)) return fault;
    if (alternative.find_first_of(kKurdishOnly) != alternative.npos)
      return quoted + " has the Kurdish letter ە or ھ; Persian writes ه";
    // Alternatives are appended as they pass, so on a later fault `out` holds the earlier ones;
    // the caller then discards the whole entry.
    out.emplace_back(alternative);
    if (stop == meaning.npos) return std::nullopt;
    pos = stop + kMeaningSeparator.size();
  }
}

// The comma is banned because the built FKK list joins Kurdish meanings with "," and
// CheckBuiltLists splits them on it again.
std::optional<std::string> HeadwordFault(std::u16string_view headword) {
  if (auto fault = SpacingFault(headword, "the Kurdish headword")) return fault;
  if (headword.find(kHeh) != headword.npos)
    return "the Kurdish headword has ه (U+0647); Kurdish writes ە for the vowel e and ھ for h";
  if (headword.find(u',') != headword.npos)
    return "the Kurdish headword has a comma (,), which separates the Kurdish meanings in FKK.txt";
  return std::nullopt;
}

// One line's entry, or what is wrong with it. Blank and comment lines give neither.
struct LineFault {
  Fault fault;
  std::string message;
};

// The control scan runs over the whole line before the TAB checks; TAB is allowed as the field
// separator, and since lines split only at LF, a lone CR inside a line is reported here as U+000D.
std::optional<LineFault> ParseLine(std::u16string_view line, SourceEntry& entry) {
  for (char16_t c : line)
    if ((c < 0x20 && c != u'\t') || c == 0x7F)
      return LineFault{Fault::ControlCharacter,
                       "the line has the control character U+" + Hex(c, 4) + ", which has no place in an entry"};
  std::size_t tab = line.find(u'\t');
  if (tab == line.npos)
    return LineFault{Fault::NoTab, "no TAB between the Kurdish headword and its Persian meaning"};
  if (line.find(u'\t', tab + 1) != line.npos)
    return LineFault{Fault::ExtraTab,
                     "more than one TAB; an entry is the Kurdish headword, one TAB, then the Persian meaning"};

  // The headword is stored before it is checked; a fault discards the entry, so the partial value
  // is never kept.
  entry.headword = line.substr(0, tab);
  if (auto fault = HeadwordFault(entry.headword)) return LineFault{Fault::BadHeadword, *fault};
  if (auto fault = SplitMeaning(line.substr(tab + 1), entry.meanings)) return LineFault{Fault::BadMeaning, *fault};
  return std::nullopt;
}

}  // namespace

std::string DictionarySource::PlaceOf(const SourceEntry& entry) const {
  return files[entry.file] + ":" + std::to_string(entry.line);
}

void ParseSourceFile(std::string_view name, std::span<const std::byte> bytes, DictionarySource& source,
                     FindingLog& log) {
  // Taken before the name is appended, so it is the index the new name gets.
  const auto fileIndex = static_cast<std::uint32_t>(source.files.size());
  source.files.emplace_back(name);
  std::size_t mark = 0;
  // `mark` is the length of the detected mark; only a mark recognised as UTF-8 is cut off before
  // the lines are split.
  if (dictionary::DetectEncoding(bytes, &mark) == dictionary::Encoding::Utf8) bytes = bytes.subspan(mark);

  std::u16string line;
  std::size_t pos = 0;
  // Every physical line is numbered, blank, comment and rejected ones included, so numbers match
  // an editor's; the loop ends at the last byte, so a final LF adds no empty line.
  for (std::size_t number = 1; pos < bytes.size(); ++number) {
    std::size_t stop = pos;
    while (stop < bytes.size() && bytes[stop] != std::byte{'\n'}) ++stop;
    std::size_t end = stop;
    // One CR is dropped only when it sits right before the LF, or at the end of a last line with
    // no LF.
    if (end > pos && bytes[end - 1] == std::byte{'\r'}) --end;
    auto raw = bytes.subspan(pos, end - pos);
    // For a last line without LF, stop equals the size, so pos passes it and the loop ends.
    pos = stop + 1;

    // `badByte` is 0-based; the message shows it 1-based with the byte's value, e.g. the first
    // byte bad gives "byte 1".
    std::size_t badByte = 0;
    if (!dictionary::DecodeUtf8Strict(raw, line, &badByte)) {
      log.Add({std::string(name), number, Severity::Error, Fault::SourceNotUtf8,
               "byte " + std::to_string(badByte + 1) + " of the line (0x" +
                   Hex(static_cast<unsigned>(raw[badByte]), 2) + ") is not valid UTF-8; save the file as UTF-8"});
      continue;
    }
    // IsBlank comes first, so front() is never called on an empty line; a # counts only in the
    // first column.
    if (IsBlank(line) || line.front() == u'#') continue;
    SourceEntry entry;
    entry.file = fileIndex;
    entry.line = number;
    if (auto fault = ParseLine(line, entry)) {
      log.Add({std::string(name), number, Severity::Error, fault->fault, std::move(fault->message)});
      continue;
    }
    source.entries.push_back(std::move(entry));
  }
}

// Keys view the headwords held in `source.entries`, which stays unchanged during the loop. Each
// repeat is logged at its own place and names the first definition, so a headword given three
// times gives two findings, both naming the first.
void ReportDuplicateHeadwords(const DictionarySource& source, FindingLog& log) {
  std::unordered_map<std::u16string_view, const SourceEntry*> first;
  first.reserve(source.entries.size());
  for (const auto& entry : source.entries) {
    auto [at, added] = first.emplace(entry.headword, &entry);
    if (added) continue;
    log.Add({source.files[entry.file], entry.line, Severity::Error, Fault::DuplicateHeadword,
             "the headword \"" + Utf8(entry.headword) + "\" is defined twice: " + source.PlaceOf(*at->second) +
                 " and " + source.PlaceOf(entry) + "; give it one line with all its meanings"});
  }
}

}  // namespace wordlist
