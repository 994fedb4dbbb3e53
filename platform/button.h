#pragma once
// A push button. Pressed by a click, by Space, and by Enter while it has the focus,
// as the focused push button of a dialog is.

#include <functional>

#include "platform/control.h"

namespace platform {

class TButton : public TControl {
 public:
  TButton(TForm& parent, const ControlArgs& args);
  ~TButton() override;

  std::function<void()> onClick;

  void HandleCommand(WORD code) override {
    if (code == BN_CLICKED && onClick) onClick();
  }

 private:
  static LRESULT CALLBACK SubclassProc(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
};

}  // namespace platform
