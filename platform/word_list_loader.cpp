/*
 * Supplies the ANSI code-page decoder for 8-bit text and reads a resource's bytes as a word list
 * with it.
 */
#include "platform/word_list_loader.h"

#include "dictionary/word_list_reader.h"

namespace platform {

std::u16string DecodeAnsi(std::string_view bytes) {
  if (bytes.empty()) return {};
  // With no output buffer the call returns the length needed; a failure returns 0 and leaves an
  // empty string.
  int n = MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
  std::u16string out(static_cast<std::size_t>(n > 0 ? n : 0), u'\0');
  if (n > 0)
    MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()),
                        reinterpret_cast<wchar_t*>(out.data()), n);
  return out;
}

dictionary::LineStore ReadLines(const TResourceStream& stream) {
  return dictionary::ReadWordList(stream.Bytes(), DecodeAnsi);
}

}  // namespace platform
