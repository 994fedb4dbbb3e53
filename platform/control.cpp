#include "platform/control.h"

#include <stdexcept>

#include "platform/form.h"

namespace platform {
namespace {

// Marks the windows of our controls, with the control as the value. Only windows that
// carry it are ours: the user-data slot of a window someone else made may hold anything.
constexpr wchar_t kControlProperty[] = L"Darevoz.TControl";

}  // namespace

TControl::TControl(TForm& parent, const wchar_t* windowClass, DWORD style, DWORD exStyle, const ControlArgs& args)
    : parent_(parent) {
  if (args.tabStop) style |= WS_TABSTOP;
  const Bounds& b = args.bounds;
  window_ = CreateWindowExW(exStyle, windowClass, Wide(args.text), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, parent.Scale(b.left),
                            parent.Scale(b.top), parent.Scale(b.width), parent.Scale(b.height), parent.Handle(),
                            nullptr, GetModuleHandleW(nullptr), nullptr);
  if (!window_) throw std::runtime_error("cannot create a control window");
  SetPropW(window_, kControlProperty, this);
  SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(parent.Font()), FALSE);
}

TControl::~TControl() {
  if (IsWindow(window_)) {
    // Notifications sent while the window goes must not reach this half-destroyed object.
    RemovePropW(window_, kControlProperty);
    DestroyWindow(window_);
  }
}

TControl* TControl::FromHandle(HWND window) {
  // A window of another thread or process is never one of ours.
  if (!window || GetWindowThreadProcessId(window, nullptr) != GetCurrentThreadId()) return nullptr;
  return static_cast<TControl*>(GetPropW(window, kControlProperty));
}

Bounds TControl::BoundsRect() const {
  RECT r;
  GetWindowRect(window_, &r);
  MapWindowPoints(HWND_DESKTOP, GetParent(window_), reinterpret_cast<POINT*>(&r), 2);
  return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

void TControl::BringToFront() {
  SetWindowPos(window_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

std::u16string TControl::ReadText() const {
  std::u16string text;
  ReadText(text);
  return text;
}

void TControl::ReadText(std::u16string& text) const {
  int length = GetWindowTextLengthW(window_);
  text.resize(static_cast<std::size_t>(length) + 1);
  int got = GetWindowTextW(window_, reinterpret_cast<wchar_t*>(text.data()), length + 1);
  text.resize(static_cast<std::size_t>(got > 0 ? got : 0));
}

void TControl::WriteText(const std::u16string& text) { SetWindowTextW(window_, Wide(text)); }

}  // namespace platform
