/*
 * Names fault kinds for summaries, formats single findings, and keeps FindingLog's bounded store.
 * Add counts every finding by severity and by (file, fault) pair but keeps only the first
 * keptPerKind_ of each pair; OmittedKinds and Print later derive from those counts how many were
 * dropped. Print writes the kept findings in arrival order, then one summary line per pair,
 * ordered by file name and then fault because counts_ is a std::map.
 */
#include "tools/wordlist/lib/findings.h"

namespace wordlist {

// Each name is a plural noun phrase, since Print places it after "N more".
std::string_view KindName(Fault fault) {
  switch (fault) {
    case Fault::MissingFile: return "missing lists";
    case Fault::NotUtf8: return "UTF-16 lists";
    case Fault::MissingMark: return "lists without the UTF-8 mark";
    case Fault::LoneCr: return "lone carriage returns (CR)";
    case Fault::LoneLf: return "lone line feeds (LF)";
    case Fault::BreakAfterLastLine: return "line breaks after the last line";
    case Fault::BadUtf8: return "lines with bytes that are not UTF-8";
    case Fault::Nul: return "NUL characters";
    case Fault::NoPartner: return "lines without a partner";
    case Fault::ReadDifferently: return "lists the program would read differently";
    case Fault::EmptyList: return "empty lists";
    case Fault::EmptyLine: return "empty lines";
    case Fault::LongLine: return "long lines";
    case Fault::SourceNotUtf8: return "lines that are not UTF-8";
    case Fault::ControlCharacter: return "lines with control characters";
    case Fault::NoTab: return "lines without a TAB";
    case Fault::ExtraTab: return "lines with more than one TAB";
    case Fault::BadHeadword: return "malformed headwords";
    case Fault::BadMeaning: return "malformed meanings";
    case Fault::DuplicateHeadword: return "headwords defined twice";
    case Fault::MissingFirstLine: return "missing first lines";
    case Fault::ArabicLetter: return "Arabic letters";
    case Fault::HehInKurdish: return "Kurdish words with ه";
    case Fault::Tatweel: return "tatweels";
    case Fault::VowelMark: return "vowel marks";
    case Fault::LatinLetter: return "Latin letters";
    case Fault::StraySpace: return "stray spaces";
    case Fault::BadZwnj: return "misplaced ZWNJs";
    case Fault::KurdishLetterInPersian: return "Kurdish letters in Persian";
    case Fault::Gloss: return "glosses and wrong separators";
    case Fault::RepeatedAlternative: return "repeated meanings";
    case Fault::KurdishMeaningNotHeadword: return "Kurdish meanings that are no headword";
    case Fault::MissingConcept: return "missing core concepts";
    case Fault::BadCoverageLine: return "malformed lines of the concept list";
    case Fault::BadFormLine: return "malformed lines of a form list";
    case Fault::NotReached: return "forms not reached";
    case Fault::StaleException: return "exceptions no longer needed";
  }
  // Reached only for a value that no case names.
  return "findings";
}

std::string FormatFinding(const Finding& finding) {
  std::string out = finding.file;
  if (finding.line > 0) out += " line " + std::to_string(finding.line);
  out += finding.severity == Severity::Error ? ": error: " : ": warning: ";
  return out + finding.message;
}

void FindingLog::Add(Finding finding) {
  (finding.severity == Severity::Error ? errors_ : warnings_) += 1;
  // operator[] starts a new pair at zero. With keptPerKind_ 20, the 21st finding of a pair raises
  // its count to 21 and is not kept; with keptPerKind_ 0 nothing is kept and all are counted.
  std::size_t& count = counts_[{finding.file, finding.fault}];
  if (++count <= keptPerKind_) kept_.push_back(std::move(finding));
}

std::vector<FindingLog::Omitted> FindingLog::OmittedKinds() const {
  std::vector<Omitted> out;
  for (const auto& [key, count] : counts_)
    if (count > keptPerKind_) out.push_back({key.first, key.second, count - keptPerKind_});
  return out;
}

void FindingLog::Print(std::FILE* out) const {
  for (const auto& finding : kept_) std::fprintf(out, "%s\n", FormatFinding(finding).c_str());
  // KindName returns a string_view, so the name is printed with an explicit length rather than as
  // a terminated string.
  for (const auto& omitted : OmittedKinds())
    std::fprintf(out, "%s: %zu more %.*s not shown\n", omitted.file.c_str(), omitted.count,
                 static_cast<int>(KindName(omitted.fault).size()), KindName(omitted.fault).data());
}

}  // namespace wordlist
