#pragma once
// The core concepts every release must hold in both directions: the Swadesh list and
// everyday words, each a Kurdish headword and a Persian headword. The list is a
// text, one concept a line:
//   <English name> TAB <Kurdish headword> TAB <Persian headword>
// Lines starting with # and blank lines are skipped.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "tools/wordlist/lib/findings.h"
#include "tools/wordlist/lib/word_list_writer.h"

namespace wordlist {

struct CoreConcept {
  std::string name;  // English, as a reminder for the reader of the list
  std::u16string kurdish;
  std::u16string persian;
  std::size_t line = 0;
};

// The concepts of the list; malformed lines go to `log` as errors under `fileName`.
std::vector<CoreConcept> ParseCoreConcepts(std::string_view fileName, std::string_view text, FindingLog& log);

struct CoverageReport {
  std::size_t concepts = 0;
  std::size_t present = 0;  // both headwords are there
  double Rate() const { return concepts ? 100.0 * static_cast<double>(present) / static_cast<double>(concepts) : 100.0; }
};

// Looks each concept up in the built lists' headwords; every missing headword is an
// error in `log`, under `fileName` and the concept's line.
CoverageReport CheckCoverage(std::string_view fileName, const std::vector<CoreConcept>& concepts,
                             const WordListLines& lists, FindingLog& log);

}  // namespace wordlist
