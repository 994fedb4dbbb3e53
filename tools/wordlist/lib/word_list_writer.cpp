/*
 * Turns UTF-16 lines into the bytes of a word list. Fault screens each line, a CR LF separates it
 * from the previous one, and AppendUtf8 encodes it, all after the UTF-8 mark. A line the format
 * cannot hold throws through Refuse, and WriteWordLists adds the list's file name to that message.
 */
#include "tools/wordlist/lib/word_list_writer.h"

#include <stdexcept>

namespace wordlist {
namespace {

constexpr std::string_view kMark = "\xEF\xBB\xBF";

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// What makes a line impossible to write, or empty when it can be written.
std::string Fault(std::u16string_view line) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    char16_t c = line[i];
    if (c == u'\r') return "contains a carriage return (CR)";
    if (c == u'\n') return "contains a line feed (LF)";
    if (c == 0) return "contains a NUL character (U+0000)";
    // A high unit followed by a low one is a whole pair, and both are stepped over. Any other
    // surrogate unit is broken, such as a lone U+DC00 or a high unit at the end of the line.
    if (IsHighSurrogate(c) && i + 1 < line.size() && IsLowSurrogate(line[i + 1])) {
      ++i;
    } else if (IsHighSurrogate(c) || IsLowSurrogate(c)) {
      return "contains a broken surrogate pair";
    }
  }
  return {};
}

void Refuse(std::size_t index, const std::string& why) {
  // index + 1 so the message counts lines from 1.
  throw std::invalid_argument("cannot write line " + std::to_string(index + 1) + " of the word list: it " + why);
}

}  // namespace

void AppendUtf8(std::u16string_view text, std::string& out) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1]))
      c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
    // Below 0x80 takes one byte, below 0x800 two, below 0x10000 three, and anything above four.
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
}

// Gives the byte count AppendUtf8 would write, without building the string.
std::size_t Utf8Length(std::u16string_view text) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char16_t c = text[i];
    if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      n += 4;
      ++i;
    } else {
      n += c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
    }
  }
  return n;
}

std::size_t CodePointCount(std::u16string_view text) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < text.size(); ++i)
    n += !(IsLowSurrogate(text[i]) && i > 0 && IsHighSurrogate(text[i - 1]));
  return n;
}

std::string WriteWordList(std::span<const std::u16string> lines) {
  std::string out(kMark);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (std::string why = Fault(lines[i]); !why.empty()) Refuse(i, why);
    // The separator goes before every line but the first, so nothing follows the last line.
    if (i > 0) out += "\r\n";
    AppendUtf8(lines[i], out);
  }
  // Checked after the loop, so even a list of one empty line is refused. An empty span yields only
  // the three mark bytes.
  if (!lines.empty() && lines.back().empty())
    Refuse(lines.size() - 1, "is the last line and empty; a list cannot end with an empty line");
  return out;
}

WordListFiles WriteWordLists(const WordListLines& lists) {
  WordListFiles files;
  for (std::size_t i = 0; i < kListCount; ++i) {
    try {
      files[i] = WriteWordList(lists[i]);
    } catch (const std::invalid_argument& e) {
      throw std::invalid_argument(std::string(kListFileNames[i]) + ": " + e.what());
    }
  }
  return files;
}

}  // namespace wordlist
