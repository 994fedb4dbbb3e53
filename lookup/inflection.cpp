#include "lookup/inflection.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "lookup/folding.h"
#include "lookup/persian_rules.h"
#include "lookup/search_order.h"
#include "lookup/sorani_rules.h"
#include "lookup/squeezed_key.h"

namespace lookup {
namespace {

constexpr std::size_t kMostSuffixes = 3;
constexpr std::size_t kMostAnalyses = 192;  // beyond this, further analyses are not tried
constexpr std::size_t kMinStem = 2;
constexpr std::uint8_t kNoSlot = 0xFF;

// Bit k: a non-joiner or a space was typed before unit k of the form. An affix is never
// taken with one inside it (دیده‌ام is دیده + ام, not دید + ها + م).
using Joints = std::uint64_t;
static_assert(kLongestForm < 64);

// A row that attaches to a present stem also attaches to one that needs no prefix.
constexpr std::uint8_t WithBarePresent(std::uint8_t stems) {
  return stems & kPresentStem ? stems | kBarePresentStem : stems;
}

// One way of taking the form apart: the stem is units [begin, end) of the form, then
// `restore`; a verb stem also carries the stems it may be, the first part kept before
// its infinitive (units [0, head) of the form) and the particle kept after it.
// What a verb stem may be rebuilt by: the irregular tables alone; a whole past stem
// with the past ending or a present stem of the table that needs no prefix; or any rule.
enum class Rebuild { TableOnly, WholeStem, Any };

struct Analysis {
  std::uint8_t head;
  std::uint8_t begin;
  std::uint8_t end;
  Part part;
  std::uint8_t stems;
  bool prefixed;
  std::uint16_t order;
  std::u16string_view restore;
  std::u16string_view kept;
  std::size_t Length() const { return end - begin + restore.size(); }
};

char16_t Fold(char16_t c) { return kLooseKeys(c); }

// A stem or infinitive being put together for a look-up, in fixed buffers: as the
// folded search compares it (the index's key), and letter for letter, letter case
// aside (to prefer a headword written just so).
class Key {
 public:
  bool Append(std::u16string_view loose, std::u16string_view exact) {
    if (length_ + loose.size() > loose_.size()) return false;
    std::copy(loose.begin(), loose.end(), loose_.data() + length_);
    std::copy(exact.begin(), exact.end(), exact_.data() + length_);
    length_ += loose.size();
    return true;
  }
  // Appends a row's text.
  bool AppendRow(std::u16string_view row) {
    if (length_ + row.size() > loose_.size()) return false;
    for (char16_t c : row) {
      if (Fold(c) == kIgnored) continue;
      loose_[length_] = Fold(c);
      exact_[length_++] = kCaseKeys(c);
    }
    return true;
  }
  std::u16string_view Loose() const { return {loose_.data(), length_}; }
  std::u16string_view Exact() const { return {exact_.data(), length_}; }
  // Put together from a table row that the form matched only after folding: no
  // headword is written as the form.
  void MarkFolded() { folded_ = true; }
  bool Folded() const { return folded_; }

 private:
  bool folded_ = false;
  std::array<char16_t, kLongestForm + 32> loose_;
  std::array<char16_t, kLongestForm + 32> exact_;
  std::size_t length_ = 0;
};

// item, its ignored marks, non-joiners and spaces passed over, is `exact` letter for
// letter (letter case aside).
bool WrittenAs(std::u16string_view item, std::u16string_view exact) {
  std::size_t j = 0;
  for (std::size_t k = 0; k < item.size(); ++k) {
    if (item[k] == u' ' || KeyAt(item.data(), k, kLooseKeys) == kIgnored) continue;
    if (j == exact.size() || KeyAt(item.data(), k, kCaseKeys) != exact[j++]) return false;
  }
  return j == exact.size();
}

bool RowEquals(std::u16string_view key, std::u16string_view row) {
  if (key.size() != row.size()) return false;
  for (std::size_t k = 0; k < key.size(); ++k)
    if (key[k] != Fold(row[k])) return false;
  return true;
}

bool RowIsExactly(std::u16string_view exact, std::u16string_view row) {
  if (exact.size() != row.size()) return false;
  for (std::size_t k = 0; k < exact.size(); ++k)
    if (exact[k] != kCaseKeys(row[k])) return false;
  return true;
}

bool RowEndsWith(std::u16string_view key, std::u16string_view row) {
  return key.size() >= row.size() && RowEquals(key.substr(key.size() - row.size()), row);
}

class Analyser {
 public:
  Analyser(const LanguageRules& rules, const dictionary::LineStore& items, const HeadwordIndex& index,
           std::u16string_view form, std::u16string_view exactForm, Joints joints, int start)
      : rules_(rules), items_(items), index_(index), form_(form), exactForm_(exactForm), joints_(joints),
        order_(index.Count(), start) {}

  int Find() {
    Suffixes(Part::Noun, 0, 0, static_cast<std::uint8_t>(form_.size()), kNoSlot, 0, 0xFF, {}, false, 0xFF, 0xFF);
    Prefixes(0, kNoSlot, 0xFF, 0xFF, false, 0, false);
    // With a verb prefix: the verbs that remove it, the nouns, the other verbs.
    // Without: the nouns, then the verbs.
    const bool prefixFirst = BeginsWithAPrefix();
    auto group = [prefixFirst](const Analysis& a) {
      if (a.part == Part::Noun) return prefixFirst ? 1 : 0;
      return prefixFirst && a.prefixed ? 0 : 2;
    };
    Analysis* first = analyses_.data();
    Analysis* last = first + count_;
    std::sort(first, last, [&group](const Analysis& a, const Analysis& b) {
      if (group(a) != group(b)) return group(a) < group(b);
      if (a.Length() != b.Length()) return a.Length() > b.Length();
      return a.order < b.order;
    });
    // A headword written as the analysis rebuilds it, letter for letter, wins at once;
    // otherwise the first found as the folded search compares.
    // With a verb prefix, a stem of the irregular table (the commonest verbs) comes
    // before a regular rebuild of a longer stem: بکەن is کردن, not کەندن.
    // The whole form as a headword apart from a space or non-joiner (داده‌است is the
    // headword داده است) is no inflected form at all.
    for (const Analysis* a = first; a != last; ++a)
      if (a->part == Part::Noun && a->begin == 0 && a->end == form_.size() && a->restore.empty() && FindNoun(*a))
        return found_;
    if (prefixFirst)
      for (const Analysis* a = first; a != last && group(*a) == 0; ++a)
        if (FindVerb(*a, Rebuild::TableOnly)) return found_;
    // Endings that leave a whole verb stem (کردم → کردن, داریم → داشتن) make that verb
    // come before a noun with a clitic (کرد + م) or a longer stem; with a prefix, one
    // that removes it first (نەبووە → بوون, not نەبوون), then one without (بینیم → بینین,
    // not ب + نی → نین).
    if (prefixFirst)
      for (const Analysis* a = first; a != last && group(*a) == 0; ++a)
        if (a->end < form_.size() && FindVerb(*a, Rebuild::WholeStem)) return found_;
    for (const Analysis* a = first; a != last; ++a)
      if (a->part == Part::Verb && !a->prefixed && a->head == 0 && a->end < form_.size() &&
          FindVerb(*a, Rebuild::WholeStem))
        return found_;
    for (const Analysis* a = first; a != last; ++a)
      if (a->part == Part::Noun ? FindNoun(*a) : FindVerb(*a, Rebuild::Any)) return found_;
    return folded_;
  }

 private:
  std::u16string_view Span(std::size_t begin, std::size_t end) const { return form_.substr(begin, end - begin); }

  bool BeginsWithAPrefix() const {
    for (std::size_t r = 0; r < rules_.prefixCount; ++r) {
      const PrefixRule& row = rules_.prefixes[r];
      if (!row.afterPrefixOnly && !row.kept && form_.size() > row.affix.size() &&
          RowEquals(form_.substr(0, row.affix.size()), row.affix))
        return true;
    }
    return false;
  }

  bool IsPrefix(std::u16string_view part) const {
    for (std::size_t r = 0; r < rules_.prefixCount; ++r)
      if (!rules_.prefixes[r].kept && RowEquals(part, rules_.prefixes[r].affix)) return true;
    return false;
  }

  void Add(Analysis a) {
    for (std::size_t i = 0; i < count_; ++i) {
      Analysis& b = analyses_[i];
      if (b.head == a.head && b.begin == a.begin && b.end == a.end && b.part == a.part && b.prefixed == a.prefixed &&
          b.restore == a.restore && b.kept == a.kept) {
        b.stems |= a.stems;  // the same stem reached two ways
        return;
      }
    }
    if (count_ == analyses_.size()) return;
    a.order = static_cast<std::uint16_t>(count_);
    analyses_[count_++] = a;
  }

  // Every way of removing suffixes from [begin, end), each of a lower slot than `slot`.
  // `stems`: what the innermost suffix removed so far attaches to; `prefixStems`: what
  // the prefixes allow.
  void Suffixes(Part part, std::uint8_t head, std::uint8_t begin, std::uint8_t end, std::uint8_t slot,
                std::size_t depth, std::uint8_t stems, std::u16string_view kept, bool prefixed,
                std::uint8_t prefixStems, std::uint8_t prefixBare) {
    // A verb with no ending (a particle kept on the infinitive is none) is a bare stem,
    // as the prefixes allow it. The whole form is a noun stem only for the table of
    // irregular nouns: as it stands, it is no headword.
    const bool ended = depth > (kept.empty() ? 0u : 1u);
    if (depth > 0 || part == Part::Verb || rules_.irregularNounCount > 0)
      AddStem(part, head, begin, end, {}, ended ? stems : 0xFF, kept, prefixed, ended ? prefixStems : prefixBare);
    if (depth == kMostSuffixes) return;
    const std::u16string_view rest = Span(begin, end);
    for (std::size_t r = 0; r < rules_.suffixCount; ++r) {
      const SuffixRule& row = rules_.suffixes[r];
      if (row.part != part || row.slot >= slot || !RowEndsWith(rest, row.affix)) continue;
      const auto stemEnd = static_cast<std::uint8_t>(end - row.affix.size());
      if (stemEnd - begin < row.minStem || JointWithin(stemEnd, end)) continue;
      if (!row.after.empty() && !EndsInOneOf(Span(begin, stemEnd), row.after)) continue;
      const std::u16string_view nowKept = row.keptOnInfinitive ? row.affix : kept;
      const std::uint8_t nowStems = part == Part::Verb && !row.keptOnInfinitive ? WithBarePresent(row.stems) : stems;
      if (!row.restore.empty())
        AddStem(part, head, begin, stemEnd, row.restore, nowStems, nowKept, prefixed, prefixStems);
      else
        Suffixes(part, head, begin, stemEnd, row.slot, depth + 1, nowStems, nowKept, prefixed, prefixStems,
                 prefixBare);
    }
  }

  // Every way of removing verb prefixes, each of a higher slot than `slot`; the verb's
  // suffixes are taken apart after each.
  // Without a prefix a verb has a past or passive stem, or a present stem that needs
  // none; with no ending either, a past stem. A first part kept (units [0, head)) is no
  // prefix in this sense, but a pronoun may follow it; `needsPrefix`: a first part of
  // a compound verb, which another prefix must follow.
  void Prefixes(std::uint8_t begin, std::uint8_t slot, std::uint8_t stems, std::uint8_t bare, bool prefixed,
                std::uint8_t head, bool needsPrefix) {
    const auto end = static_cast<std::uint8_t>(form_.size());
    if (!needsPrefix)
      Suffixes(Part::Verb, head, begin, end, kNoSlot, 0, 0xFF, {}, prefixed,
               prefixed ? stems : std::uint8_t{kPastStem | kPassiveStem | kBarePresentStem},
               prefixed ? bare : std::uint8_t{kPastStem});
    for (std::size_t r = 0; r < rules_.prefixCount; ++r) {
      const PrefixRule& row = rules_.prefixes[r];
      // A pronoun stands after a prefix or a preverb, not right after a compound's first part.
      if ((slot != kNoSlot && row.slot <= slot) || (row.afterPrefixOnly && !prefixed && (head == 0 || needsPrefix)))
        continue;
      if (row.kept && row.affix.empty()) {
        // Every first part that leaves a prefix and a stem of two letters after it, as long
        // as some headword begins with it (the infinitive must be one).
        // A prefix alone is no first part (نە in نەدەچوو).
        for (std::size_t k = begin + kMinStem; k + 1 + kMinStem <= end; ++k) {
          if (index_.Beginning(form_.substr(begin, k - begin)).Empty()) break;
          if (IsPrefix(form_.substr(begin, k - begin))) continue;
          Prefixes(static_cast<std::uint8_t>(k), row.slot, stems, bare, prefixed, static_cast<std::uint8_t>(k), true);
        }
        continue;
      }
      const std::u16string_view rest = Span(begin, end);
      if (rest.size() <= row.affix.size() || !RowEquals(rest.substr(0, row.affix.size()), row.affix)) continue;
      const auto stemBegin = static_cast<std::uint8_t>(begin + row.affix.size());
      if (JointWithin(begin, stemBegin)) continue;
      if (row.kept)
        Prefixes(stemBegin, row.slot, stems, bare, prefixed, stemBegin, false);
      else  // a pronoun after a first part alone leaves the verb as unprefixed as before
        Prefixes(stemBegin, row.slot, stems & WithBarePresent(row.stems), bare & WithBarePresent(row.bareStems),
                 prefixed || !row.afterPrefixOnly, head, false);
    }
  }

  void AddStem(Part part, std::uint8_t head, std::uint8_t begin, std::uint8_t end, std::u16string_view restore,
               std::uint8_t stems, std::u16string_view kept, bool prefixed, std::uint8_t prefixStems) {
    if (end <= begin) return;
    if (part == Part::Noun && static_cast<std::size_t>(end - begin) < kMinStem) return;
    std::uint8_t allowed = part == Part::Verb ? stems & prefixStems : 0xFF;
    // An imperative, where a prefix allows one, is rebuilt as a present stem.
    if (part == Part::Verb && (allowed & kImperativeStem))
      allowed = static_cast<std::uint8_t>((allowed & ~kImperativeStem) | kPresentStem);
    if (allowed == 0) return;
    Add({head, begin, end, part, allowed, prefixed, 0, restore, kept});
  }

  // A non-joiner or space was typed inside units [begin, end).
  bool JointWithin(std::size_t begin, std::size_t end) const {
    for (std::size_t k = begin + 1; k < end; ++k)
      if (joints_ >> k & 1) return true;
    return false;
  }

  static bool EndsInOneOf(std::u16string_view stem, std::u16string_view letters) {
    if (stem.empty()) return false;
    for (char16_t c : letters)
      if (Fold(c) == stem.back()) return true;
    return false;
  }

  // Looks key up as a whole headword. True when one is written just so: found_ holds
  // it. The first found only as folded is kept in folded_.
  bool Whole(const Key& key) {
    const HeadwordIndex::Range range = index_.Equal(key.Loose());
    if (range.Empty()) return false;
    if (!key.Folded()) {
      found_ = order_.FirstOf(index_, range, [&](std::size_t i) { return WrittenAs(items_[i], key.Exact()); });
      if (found_ >= 0) return true;
    }
    if (folded_ < 0) folded_ = order_.FirstOf(index_, range, [](std::size_t) { return true; });
    return false;
  }

  bool StemKey(const Analysis& a, Key& key) const {
    const std::size_t n = a.end - a.begin;
    return key.Append(form_.substr(a.begin, n), exactForm_.substr(a.begin, n)) && key.AppendRow(a.restore);
  }

  bool FindNoun(const Analysis& a) {
    Key key;
    if (!StemKey(a, key)) return false;
    if (Whole(key)) return true;
    for (std::size_t r = 0; r < rules_.irregularNounCount; ++r) {
      const IrregularNoun& row = rules_.irregularNouns[r];
      if (!RowEquals(key.Loose(), row.form)) continue;
      Key headword;
      if (!RowIsExactly(key.Exact(), row.form)) headword.MarkFolded();
      if (headword.AppendRow(row.headword) && Whole(headword)) return true;
    }
    return false;
  }

  // The first part kept before the infinitive.
  bool StartInfinitive(const Analysis& a, Key& key) const {
    return key.Append(form_.substr(0, a.head), exactForm_.substr(0, a.head));
  }

  bool FindVerb(const Analysis& a, Rebuild rebuild) {
    if (!a.kept.empty() && FindInfinitive(a, a.kept, rebuild)) return true;
    return FindInfinitive(a, {}, rebuild);
  }

  bool EndsAsAPastStem(std::u16string_view exact) const {
    if (exact.empty()) return false;
    for (char16_t c : rules_.pastStemEnds)
      if (kCaseKeys(c) == exact.back()) return true;
    return false;
  }

  // The infinitive of the analysis's stem, with `kept` after it.
  bool FindInfinitive(const Analysis& a, std::u16string_view kept, Rebuild rebuild) {
    Key stem;
    if (!StemKey(a, stem)) return false;
    const std::u16string_view s = stem.Loose();
    auto fromTable = [&](const IrregularStem* rows, std::size_t count, bool passive) {
      for (std::size_t r = 0; r < count; ++r) {
        const std::uint8_t needs = passive                 ? kPassiveStem
                                   : rows[r].withoutPrefix ? kPresentStem | kBarePresentStem
                                                           : kPresentStem;
        if (!(a.stems & needs) || !RowEquals(s, rows[r].stem)) continue;
        Key infinitive;
        if (!RowIsExactly(stem.Exact(), rows[r].stem)) infinitive.MarkFolded();
        if (StartInfinitive(a, infinitive) && infinitive.AppendRow(rows[r].infinitive) && infinitive.AppendRow(kept) && Whole(infinitive)) return true;
      }
      return false;
    };
    auto withEnding = [&](std::u16string_view strip, std::u16string_view add) {
      if (s.size() < kMinStem || !RowEndsWith(s, strip) || s.size() - strip.size() < 1) return false;
      const std::size_t kept_ = s.size() - strip.size();
      Key infinitive;
      // ی typed for the ending's ێ: بینیم is no form of نان.
      if (!RowIsExactly(stem.Exact().substr(kept_), strip)) infinitive.MarkFolded();
      return StartInfinitive(a, infinitive) && infinitive.Append(s.substr(0, kept_), stem.Exact().substr(0, kept_)) && infinitive.AppendRow(add) &&
             infinitive.AppendRow(kept) && Whole(infinitive);
    };
    if (rebuild == Rebuild::WholeStem)
      return (!a.prefixed && (a.stems & kBarePresentStem) &&
              fromTable(rules_.presentStems, rules_.presentStemCount, false)) ||
             ((a.stems & kPastStem) && EndsAsAPastStem(stem.Exact()) && withEnding({}, rules_.pastEnding));
    if ((a.stems & kPassiveStem) && fromTable(rules_.passiveStems, rules_.passiveStemCount, true)) return true;
    if (fromTable(rules_.presentStems, rules_.presentStemCount, false)) return true;
    if (rebuild == Rebuild::TableOnly) return false;
    if ((a.stems & kPastStem) && withEnding({}, rules_.pastEnding)) return true;
    if (a.stems & (kPresentStem | kPassiveStem))
      for (std::size_t r = 0; r < rules_.presentEndingCount; ++r)
        if (withEnding(rules_.presentEndings[r].strip, rules_.presentEndings[r].add)) return true;
    return false;
  }

  const LanguageRules& rules_;
  const dictionary::LineStore& items_;
  const HeadwordIndex& index_;
  std::u16string_view form_;       // as the folded search compares
  std::u16string_view exactForm_;  // letter for letter, letter case aside
  Joints joints_;
  SearchOrder order_;
  std::array<Analysis, kMostAnalyses> analyses_;
  std::size_t count_ = 0;
  int found_ = -1;
  int folded_ = -1;
};

}  // namespace

int FindByStem(const dictionary::LineStore& items, const HeadwordIndex& index, std::u16string_view text, int start,
               Language language) {
  // The form's key, letter for letter beside it, and where a non-joiner or a space
  // stood in it.
  char16_t form[kLongestForm], exactForm[kLongestForm];
  std::size_t length = 0;
  Joints joints = 0;
  for (std::size_t k = 0; k < text.size(); ++k) {
    const char16_t c = text[k];
    if (c == u'\u200C' || c == u' ') {
      if (length > 0) joints |= Joints{1} << length;
      continue;
    }
    const char16_t key = KeyAt(text.data(), k, kLooseKeys);
    if (key == kIgnored) continue;
    if (length == kLongestForm) return -1;
    exactForm[length] = KeyAt(text.data(), k, kCaseKeys);
    form[length++] = key;
  }
  if (length < kMinStem + 1) return -1;
  const LanguageRules& rules = language == Language::Kurdish ? sorani::kRules : persian::kRules;
  return Analyser(rules, items, index, {form, length}, {exactForm, length}, joints, start).Find();
}

}  // namespace lookup
