/*
 * Builds the texts of the shared Error messages and of the error box.
 */
#include "platform/portable/error.h"

#include "platform/portable/ascii.h"

namespace platform {

Error ListIndexOutOfBounds(long long index) {
  std::u16string message = u"List index out of bounds (";
  message += FromAscii(std::to_string(index));
  message += u')';
  return Error(std::move(message));
}

Error ResourceNotFound(std::u16string_view name) {
  std::u16string message = u"Resource ";
  message += name;
  message += u" not found";
  return Error(std::move(message));
}

std::u16string ErrorBoxText(std::u16string_view message) {
  std::u16string text(message);
  // "Resource LOGO not found" gains a full stop; "List index out of bounds (5)" ends in ')', which
  // is below '.', and a text already ending in '.' is left as is.
  if (!text.empty() && text.back() > u'.') text += u'.';
  return text;
}

}  // namespace platform
