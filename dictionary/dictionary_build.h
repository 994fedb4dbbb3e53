#pragma once
// Makes the four word lists from the parsed dictionary source.
//
// Kurdish→Persian: the headwords in dictionary order with the Kurdish rule (equal
// headwords keep their source order); each meaning is the entry's Persian
// alternatives joined by "، ". Persian→Kurdish: every distinct Persian alternative
// is a headword, in dictionary order; its meaning is every Kurdish headword that
// gives it, in the Persian spelling of Kurdish (see PersianSpellingOfKurdish),
// without repeats, in dictionary order, joined by ",".

#include <span>
#include <string>
#include <string_view>

#include "dictionary/dictionary_source.h"
#include "dictionary/word_list_writer.h"

namespace dictionary {

WordListLines BuildWordLists(std::span<const SourceEntry> entries);

// How the Persian→Kurdish meaning list writes Kurdish: ە as ه followed by ZWNJ,
// ھ as ه.
std::u16string PersianSpellingOfKurdish(std::u16string_view kurdish);

}  // namespace dictionary
