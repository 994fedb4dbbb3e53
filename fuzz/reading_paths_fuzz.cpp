// Every way of reading a list gives the scalar decoding's lines (or its empty result),
// for any bytes: the input as it is, behind the UTF-8 mark so that the UTF-8 paths see
// every input, and turned into text like a list's (Arabic letters, spaces, breaks, now
// and then a ZWNJ, a U+0000 or a stray byte) so that long runs reach the vectorised
// blocks.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "reading_paths_agree.h"

namespace {

void Check(const std::string& bytes) {
  const std::string wrong = reading_paths::Disagreement(std::as_bytes(std::span(bytes.data(), bytes.size())));
  if (!wrong.empty()) {
    std::fprintf(stderr, "reading paths disagree:%s\n", wrong.c_str());
    std::abort();
  }
}

// One piece of list-like text per input byte.
std::string ListLike(const std::uint8_t* data, std::size_t size) {
  std::string text;
  for (std::size_t i = 0; i < size; ++i) {
    const std::uint8_t b = data[i];
    switch (b % 16) {
      case 8: text += ' '; break;
      case 9: text += "\r\n"; break;
      case 10: text += '\r'; break;
      case 11: text += '\n'; break;
      case 12: text += "\xE2\x80\x8C"; break;                            // ZWNJ, three bytes
      case 13: text += static_cast<char>('a' + (b >> 4)); break;
      case 14: text += b == 0xFE ? static_cast<char>(0x80) : 'x'; break;  // now and then a stray byte
      case 15: text += b == 0xFF ? '\0' : '.'; break;                    // now and then a U+0000
      default:  // an Arabic-script letter: lead D8..DB, then a continuation byte
        text += static_cast<char>(0xD8 + (b >> 6));
        text += static_cast<char>(0x80 + (b & 0x3F));
    }
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  Check(bytes);
  Check("\xEF\xBB\xBF" + bytes);
  Check("\xEF\xBB\xBF" + ListLike(data, size));
  return 0;
}
