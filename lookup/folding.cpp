#include "lookup/folding.h"

#include <array>
#include <cstddef>
#include <iterator>
#include <utility>

#include "lookup/case_folding_data.h"
#include "lookup/letter_classes.h"

namespace lookup {
namespace {

using generated::kSimpleCaseFolding;

constexpr char32_t CaseFold(char32_t c) {
  std::size_t low = 0, high = std::size(kSimpleCaseFolding);
  while (low < high) {
    const std::size_t middle = (low + high) / 2;
    if (kSimpleCaseFolding[middle].from < c)
      low = middle + 1;
    else
      high = middle;
  }
  return low < std::size(kSimpleCaseFolding) && kSimpleCaseFolding[low].from == c ? kSimpleCaseFolding[low].to : c;
}

constexpr bool IsIgnored(char16_t c) {
  for (const UnitRange& range : kIgnoredUnits)
    if (c >= range.first && c <= range.last) return true;
  return false;
}

constexpr char16_t ClassOf(char16_t c) {
  for (std::u16string_view row : kLetterClasses)
    if (row.find(c) != std::u16string_view::npos) return row[0];
  return c;
}

// Within the Basic Multilingual Plane a character folds to one of the same plane.
constexpr char16_t CaseKey(char16_t c) { return static_cast<char16_t>(CaseFold(c)); }
constexpr char16_t LooseKey(char16_t c) { return IsIgnored(c) ? kIgnored : ClassOf(CaseKey(c)); }

using PageSet = std::array<bool, 256>;

// The high bytes of the units a map may change: the sources of its rules.
constexpr PageSet CasePages() {
  PageSet pages{};
  for (const auto& pair : kSimpleCaseFolding)
    if (pair.from <= 0xFFFF) pages[pair.from >> 8] = true;
  return pages;
}

constexpr PageSet LoosePages() {
  PageSet pages = CasePages();
  for (std::u16string_view row : kLetterClasses)
    for (char16_t c : row) pages[c >> 8] = true;
  for (const UnitRange& range : kIgnoredUnits)
    for (unsigned page = range.first >> 8; page <= (range.last >> 8u); ++page) pages[page] = true;
  return pages;
}

constexpr std::size_t CountPages(const PageSet& pages) {
  std::size_t count = 1;  // the shared page of zeros
  for (bool used : pages) count += used;
  return count;
}

// One page of a map: the differences for the 256 units of high byte `High`. Each page
// is a constant evaluation of its own, so no one evaluation grows with the number of
// pages or the rows of the classes (clang stops an evaluation after a million steps).
template <char16_t (*Key)(char16_t), unsigned High>
constexpr std::array<std::uint16_t, 256> kPage = [] {
  std::array<std::uint16_t, 256> page{};
  for (unsigned low = 0; low < 256; ++low) {
    const auto unit = static_cast<char16_t>(High << 8 | low);
    page[low] = static_cast<std::uint16_t>(Key(unit) - unit);
  }
  return page;
}();

// The high bytes a page set holds, in order.
template <const PageSet& Pages>
constexpr auto kUsedPages = [] {
  std::array<std::uint8_t, CountPages(Pages) - 1> used{};
  std::size_t next = 0;
  for (unsigned high = 0; high < 256; ++high)
    if (Pages[high]) used[next++] = static_cast<std::uint8_t>(high);
  return used;
}();

template <std::size_t Pages>
struct Table {
  std::array<std::uint16_t, 256> pageStart{};
  std::array<std::uint16_t, Pages * 256> deltas{};
};

// The map's pages after the shared page of zeros, each made by kPage.
template <char16_t (*Key)(char16_t), const PageSet& Pages, std::size_t... I>
constexpr Table<CountPages(Pages)> Build(std::index_sequence<I...>) {
  Table<CountPages(Pages)> table{};
  const std::array<const std::array<std::uint16_t, 256>*, sizeof...(I)> made{&kPage<Key, kUsedPages<Pages>[I]>...};
  for (std::size_t page = 0; page < made.size(); ++page) {
    table.pageStart[kUsedPages<Pages>[page]] = static_cast<std::uint16_t>((page + 1) * 256);
    for (unsigned low = 0; low < 256; ++low) table.deltas[(page + 1) * 256 + low] = (*made[page])[low];
  }
  return table;
}

template <char16_t (*Key)(char16_t), const PageSet& Pages>
constexpr Table<CountPages(Pages)> Build() {
  return Build<Key, Pages>(std::make_index_sequence<CountPages(Pages) - 1>{});
}

constexpr PageSet kCasePages = CasePages();
constexpr PageSet kLoosePages = LoosePages();
constexpr auto kCaseTable = Build<CaseKey, kCasePages>();
constexpr auto kLooseTable = Build<LooseKey, kLoosePages>();

// Page starts are 16-bit.
static_assert(CountPages(kCasePages) < 256 && CountPages(kLoosePages) < 256);

}  // namespace

constinit const UnitMap kCaseKeys{kCaseTable.pageStart.data(), kCaseTable.deltas.data()};
constinit const UnitMap kLooseKeys{kLooseTable.pageStart.data(), kLooseTable.deltas.data()};

char16_t FoldLowSurrogate(char16_t high, char16_t low) {
  const char32_t c = 0x10000 + (static_cast<char32_t>(high - 0xD800) << 10) + (low - 0xDC00);
  return static_cast<char16_t>(0xDC00 + ((CaseFold(c) - 0x10000) & 0x3FF));
}

}  // namespace lookup
