#pragma once
// The form's hints: one tooltip window, with a tool for each control or picture that
// has a hint text.

#include <string>

#include "platform/win.h"

namespace platform {

class THints {
 public:
  explicit THints(HWND owner);
  ~THints();
  THints(const THints&) = delete;
  THints& operator=(const THints&) = delete;

  void Add(HWND window, const std::u16string& text);                // the whole window
  void Add(HWND window, const RECT& area, const std::u16string& text);  // part of a window
  HWND Handle() const { return tooltip_; }

 private:
  HWND tooltip_;
  UINT_PTR nextId_ = 1;
};

}  // namespace platform
