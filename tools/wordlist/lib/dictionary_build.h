#pragma once
// Makes the four word lists from the parsed dictionary source.
//
// Kurdish→Persian: the headwords in dictionary order with the Kurdish rule (equal
// headwords keep their source order); each meaning is the entry's Persian
// alternatives joined by "، ". Persian→Kurdish: every distinct Persian alternative
// is a headword, in dictionary order; its meaning is every Kurdish headword that
// gives it, written as the headword is, without repeats, in the Kurdish dictionary
// order, joined by ",".
//
// The first lines are chosen, not sorted: the search starts at the second headword
// and reaches the first one last, so each headword list begins with its fixed first
// lines (kFirstKurdishHeadwords, kFirstPersianHeadwords) where the source has them,
// and the dictionary order follows.

#include <array>
#include <span>
#include <string_view>

#include "tools/wordlist/lib/dictionary_source.h"
#include "tools/wordlist/lib/word_list_writer.h"

namespace wordlist {

constexpr std::array<std::u16string_view, 2> kFirstKurdishHeadwords = {u"ئا", u"ئائەمە"};
constexpr std::array<std::u16string_view, 2> kFirstPersianHeadwords = {u"آب", u"آب آشام"};

WordListLines BuildWordLists(std::span<const SourceEntry> entries);

}  // namespace wordlist
