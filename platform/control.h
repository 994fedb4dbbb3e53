#pragma once
// Base of every child control: owns its window, knows the form it sits on, and gets
// back the notifications its parent receives for it.

#include <string>

#include "platform/win.h"

namespace platform {

class TForm;

struct Bounds {
  int left, top, width, height;
};

struct ControlArgs {
  Bounds bounds{};
  std::u16string text;
  bool rightToLeft = false;  // right-to-left reading and right alignment
  bool tabStop = true;
};

class TControl {
 public:
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;
  virtual ~TControl();

  HWND Handle() const { return window_; }
  TForm& Parent() const { return parent_; }
  void SetFocus() { ::SetFocus(window_); }
  Bounds BoundsRect() const;
  // Above every sibling where they overlap (the tab order does not change for
  // controls that are no tab stops).
  void BringToFront();

  // Notifications from the parent window (WM_COMMAND, WM_DRAWITEM, WM_CTLCOLOREDIT).
  virtual void HandleCommand(WORD /*code*/) {}
  virtual void HandleDrawItem(const DRAWITEMSTRUCT& /*item*/) {}
  // WM_CTLCOLOREDIT: sets dc's colours and answers the brush for the control's
  // background, or null for the system's look.
  virtual HBRUSH HandleColour(HDC /*dc*/) { return nullptr; }

  // The control whose window this is, or null for any window that is not one of our
  // controls' (another thread's or process's, or one the system made).
  static TControl* FromHandle(HWND window);

 protected:
  TControl(TForm& parent, const wchar_t* windowClass, DWORD style, DWORD exStyle, const ControlArgs& args);

  std::u16string ReadText() const;
  // Into a string kept for it: no allocation while the string's capacity suffices.
  void ReadText(std::u16string& text) const;
  void WriteText(const std::u16string& text);

 private:
  TForm& parent_;
  HWND window_ = nullptr;
};

}  // namespace platform
