#pragma once
// What the word-list tools find wrong, kept within bounds. A broken file can have a
// finding on every line (a list saved with LF breaks, a source in the wrong
// encoding), so only the first few findings of each kind in each file are kept and
// the rest are only counted: memory stays the same however many there are.

#include <cstddef>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wordlist {

enum class Severity { Warning, Error };

enum class Fault {
  // the format of a word list
  MissingFile,
  NotUtf8,  // a UTF-16 mark
  MissingMark,
  LoneCr,
  LoneLf,
  BreakAfterLastLine,
  BadUtf8,
  Nul,
  NoPartner,  // the headword and meaning lists of a direction differ in length
  ReadDifferently,
  EmptyList,
  EmptyLine,
  LongLine,
  // the dictionary source
  SourceNotUtf8,
  ControlCharacter,
  NoTab,
  ExtraTab,
  BadHeadword,
  BadMeaning,
  DuplicateHeadword,
  MissingFirstLine,
  // the spelling rules of the shipped dictionary
  ArabicLetter,  // ي ى ك ة, which Persian and Kurdish write ی ی ک ه
  HehInKurdish,
  Tatweel,
  VowelMark,
  LatinLetter,
  StraySpace,
  BadZwnj,
  KurdishLetterInPersian,
  Gloss,
  RepeatedAlternative,
  KurdishMeaningNotHeadword,
  // the core concepts
  MissingConcept,
  BadCoverageLine,
  // the frequent forms' reach
  BadFormLine,
  NotReached,
  StaleException,
};

// What many findings of a kind are called in the summary: "empty lines".
std::string_view KindName(Fault fault);

struct Finding {
  std::string file;      // "KFF.txt", "verbs.tsv"
  std::size_t line = 0;  // 1-based; 0 when the finding is about the whole file
  Severity severity = Severity::Error;
  Fault fault = Fault::MissingFile;
  std::string message;
};

// "KFF.txt line 17: error: ..."
std::string FormatFinding(const Finding& finding);

class FindingLog {
 public:
  static constexpr std::size_t kKeptPerKind = 20;

  explicit FindingLog(std::size_t keptPerKind = kKeptPerKind) : keptPerKind_(keptPerKind) {}

  // Counts the finding, and keeps it while fewer than keptPerKind of its kind in its
  // file are kept.
  void Add(Finding finding);

  std::size_t Errors() const { return errors_; }
  std::size_t Warnings() const { return warnings_; }
  bool HasErrors() const { return errors_ > 0; }

  // The kept findings, in the order they were added.
  const std::vector<Finding>& Kept() const { return kept_; }

  struct Omitted {
    std::string file;
    Fault fault;
    std::size_t count;
  };
  // Per file and kind, how many findings were counted but not kept.
  std::vector<Omitted> OmittedKinds() const;

  // The kept findings one a line, then a line per kind with findings left out:
  // "KFF.txt: 4194284 more empty lines not shown".
  void Print(std::FILE* out) const;

 private:
  std::size_t keptPerKind_;
  std::vector<Finding> kept_;
  std::map<std::pair<std::string, Fault>, std::size_t> counts_;
  std::size_t errors_ = 0, warnings_ = 0;
};

}  // namespace wordlist
