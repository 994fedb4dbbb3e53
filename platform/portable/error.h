#pragma once
// The error type every handler may raise, and the text the error box shows for it.

#include <stdexcept>
#include <string>

namespace platform {

class Error : public std::runtime_error {
 public:
  explicit Error(std::u16string message) : std::runtime_error("error"), message_(std::move(message)) {}
  const std::u16string& Message() const { return message_; }

 private:
  std::u16string message_;
};

// "List index out of bounds (%d)"
Error ListIndexOutOfBounds(long long index);
// "Resource %s not found"
Error ResourceNotFound(std::u16string_view name);

// The error box's text: the message, with a full stop appended when its last
// character's code is above that of "." (so a message ending in ")" gets none).
std::u16string ErrorBoxText(std::u16string_view message);

}  // namespace platform
