#pragma once
// The spelling rules of the shipped dictionary, beyond what the source format needs:
// Persian and Kurdish written with their own letters (ی and ک, never the Arabic ي ى
// ك ة), no tatweel, no vowel marks, no Latin letters, no stray spaces or ZWNJs;
// Persian meanings without Kurdish letters, glosses or repeats; and the lists made
// from the source beginning with their fixed first lines, with every Kurdish meaning
// of the Persian→Kurdish list written as the Kurdish headword it comes from.

#include "tools/wordlist/lib/dictionary_source.h"
#include "tools/wordlist/lib/findings.h"
#include "tools/wordlist/lib/word_list_writer.h"

namespace wordlist {

void CheckOrthography(const DictionarySource& source, FindingLog& log);

// On the lists built from the source.
void CheckBuiltLists(const WordListLines& lists, FindingLog& log);

}  // namespace wordlist
