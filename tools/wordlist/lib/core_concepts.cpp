/*
 * Reads the core concept file into triples of an English name, a Kurdish headword and a Persian
 * headword, then checks each triple against the built word lists. Parsing uses ForEachCheckLine to
 * skip blank and # lines, and logs a BadCoverageLine error for a line without exactly two TABs,
 * with invalid UTF-8 in a headword, or with an empty field. Coverage looks the Kurdish headword up
 * in the kKfk lines and the Persian one in the kFkf lines, and logs one MissingConcept error for
 * each side that is absent.
 */
#include "tools/wordlist/lib/core_concepts.h"

#include <unordered_set>

#include "dictionary/word_list_reader.h"
#include "tools/wordlist/lib/check_file_lines.h"

namespace wordlist {
namespace {

std::string Utf8(std::u16string_view text) {
  std::string out;
  AppendUtf8(text, out);
  return out;
}

}  // namespace

std::vector<CoreConcept> ParseCoreConcepts(std::string_view fileName, std::string_view text, FindingLog& log) {
  std::vector<CoreConcept> concepts;
  ForEachCheckLine(text, [&](std::size_t number, std::string_view line) {
    auto bad = [&](const std::string& why) {
      log.Add({std::string(fileName), number, Severity::Error, Fault::BadCoverageLine, why});
    };
    // For example, "a\tb\tc" gives first 1 and second 3; a line with one TAB or with three TABs is
    // rejected.
    std::size_t first = line.find('\t'), second = first == line.npos ? line.npos : line.find('\t', first + 1);
    if (second == line.npos || line.find('\t', second + 1) != line.npos) {
      bad("a concept is its English name, a TAB, the Kurdish headword, a TAB and the Persian headword");
      return;
    }
    CoreConcept c;
    c.name = line.substr(0, first);
    c.line = number;
    std::string_view kurdish = line.substr(first + 1, second - first - 1), persian = line.substr(second + 1);
    // Only the two headwords are decoded; the name is kept as raw bytes.
    if (!dictionary::DecodeUtf8Strict(std::as_bytes(std::span(kurdish.data(), kurdish.size())), c.kurdish) ||
        !dictionary::DecodeUtf8Strict(std::as_bytes(std::span(persian.data(), persian.size())), c.persian)) {
      bad("the line is not valid UTF-8");
      return;
    }
    if (c.name.empty() || c.kurdish.empty() || c.persian.empty()) {
      bad("a field is empty");
      return;
    }
    concepts.push_back(std::move(c));
  });
  return concepts;
}

CoverageReport CheckCoverage(std::string_view fileName, const std::vector<CoreConcept>& concepts,
                             const WordListLines& lists, FindingLog& log) {
  // The sets hold views into lists, so they are valid only while lists is alive, which covers this
  // call.
  std::unordered_set<std::u16string_view> kurdish(lists[kKfk].begin(), lists[kKfk].end());
  std::unordered_set<std::u16string_view> persian(lists[kFkf].begin(), lists[kFkf].end());
  CoverageReport report;
  report.concepts = concepts.size();
  for (const auto& c : concepts) {
    bool hasKurdish = kurdish.contains(c.kurdish), hasPersian = persian.contains(c.persian);
    // A concept counts as present only when both its headwords are found.
    report.present += hasKurdish && hasPersian;
    auto missing = [&](const char* side, const std::u16string& word) {
      log.Add({std::string(fileName), c.line, Severity::Error, Fault::MissingConcept,
               "\"" + c.name + "\": the " + side + " headword \"" + Utf8(word) + "\" is missing"});
    };
    if (!hasKurdish) missing("Kurdish", c.kurdish);
    if (!hasPersian) missing("Persian", c.persian);
  }
  return report;
}

}  // namespace wordlist
