#pragma once
// Writes lines as a word list: the UTF-8 mark, then the lines in UTF-8 separated by
// CR LF, with nothing after the last line. Also names the four lists of a dictionary.

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wordlist {

// The four lists of a dictionary, always in this order: Kurdish→Persian headwords and
// meanings, then Persian→Kurdish headwords and meanings.
constexpr std::size_t kKfk = 0, kKff = 1, kFkf = 2, kFkk = 3, kListCount = 4;
constexpr std::array<std::string_view, kListCount> kListFileNames = {"KFK.txt", "KFF.txt", "FKF.txt",
                                                                     "FKK.txt"};
// Each direction's headword list and the meaning list that pairs with it line by line.
constexpr std::array<std::array<std::size_t, 2>, 2> kListPairs = {{{kKfk, kKff}, {kFkf, kFkk}}};

using WordListLines = std::array<std::vector<std::u16string>, kListCount>;
using WordListFiles = std::array<std::string, kListCount>;  // the bytes of each file

// The bytes of a list. Throws std::invalid_argument, naming the line, for a line the
// format cannot hold: one with CR, LF, U+0000 or a broken surrogate pair, and an
// empty last line (a reader would not see it).
std::string WriteWordList(std::span<const std::u16string> lines);

WordListFiles WriteWordLists(const WordListLines& lists);

// UTF-16 to UTF-8 (the code units must form whole code points).
void AppendUtf8(std::u16string_view text, std::string& out);
std::size_t Utf8Length(std::u16string_view text);
std::size_t CodePointCount(std::u16string_view text);

}  // namespace wordlist
