#include "platform/portable/error.h"

namespace platform {
namespace {

std::u16string Ascii(std::string_view s) { return std::u16string(s.begin(), s.end()); }

}  // namespace

Error ListIndexOutOfBounds(long long index) {
  return Error(u"List index out of bounds (" + Ascii(std::to_string(index)) + u")");
}

Error ResourceNotFound(std::u16string_view name) {
  return Error(u"Resource " + std::u16string(name) + u" not found");
}

std::u16string ErrorBoxText(std::u16string_view message) {
  std::u16string text(message);
  if (!text.empty() && text.back() > u'.') text += u'.';
  return text;
}

}  // namespace platform
