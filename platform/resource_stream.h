#pragma once
// A read-only view of one raw-data (RT_RCDATA) resource of the running executable.
// Names match without regard to case; a missing resource raises "Resource %s not found".

#include <cstddef>
#include <span>
#include <string>

#include "platform/win.h"

namespace platform {

class TResourceStream {
 public:
  explicit TResourceStream(std::u16string name, HINSTANCE module = nullptr);
  TResourceStream(const TResourceStream&) = delete;
  TResourceStream& operator=(const TResourceStream&) = delete;

  std::span<const std::byte> Bytes() const { return bytes_; }
  const std::u16string& Name() const { return name_; }

 private:
  std::u16string name_;
  // Resource memory belongs to the loaded module and needs no release.
  std::span<const std::byte> bytes_;
};

}  // namespace platform
