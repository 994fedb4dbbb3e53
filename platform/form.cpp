#include "platform/form.h"

#include <algorithm>
#include <stdexcept>

#include "platform/application.h"
#include "platform/control.h"

namespace platform {
namespace {

constexpr wchar_t kClassName[] = L"DarevozForm";

void RegisterFormClass(WNDPROC procedure) {
  // Registering again fails harmlessly with ERROR_CLASS_ALREADY_EXISTS.
  WNDCLASSEXW wc{sizeof wc};
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = procedure;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.hIcon = LoadIconW(GetModuleHandleW(nullptr), L"MAINICON");
  wc.lpszClassName = kClassName;
  RegisterClassExW(&wc);
}

}  // namespace

TForm::TForm(const FormArgs& args)
    : font_(CreateFontW(args.fontHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, args.fontCharset,
                        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, args.fontFace)),
      background_(CreateSolidBrush(args.colour)) {
  RegisterFormClass(WindowProc);
  RECT r{0, 0, args.clientWidth, args.clientHeight};
  AdjustWindowRectEx(&r, args.style, FALSE, args.exStyle);
  window_ = CreateWindowExW(args.exStyle, kClassName, Wide(args.caption), args.style, 0, 0, r.right - r.left,
                            r.bottom - r.top, nullptr, nullptr, GetModuleHandleW(nullptr), this);
  if (!window_) throw std::runtime_error("cannot create the main window");
}

TForm::~TForm() {
  if (IsWindow(window_)) {
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
  }
}

int TForm::ClientWidth() const {
  RECT r;
  GetClientRect(window_, &r);
  return r.right;
}

int TForm::ClientHeight() const {
  RECT r;
  GetClientRect(window_, &r);
  return r.bottom;
}

int TForm::Height() const {
  RECT r;
  GetWindowRect(window_, &r);
  return r.bottom - r.top;
}

void TForm::SetHeight(int height) {
  RECT r;
  GetWindowRect(window_, &r);
  SetWindowPos(window_, nullptr, 0, 0, r.right - r.left, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm::CentreOnWorkArea() {
  RECT work{}, window{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  GetWindowRect(window_, &window);
  int width = window.right - window.left, height = window.bottom - window.top;
  int left = std::max<int>(((work.right - work.left) - width) / 2, GetSystemMetrics(SM_XVIRTUALSCREEN));
  int top = std::max<int>(((work.bottom - work.top) - height) / 2, GetSystemMetrics(SM_YVIRTUALSCREEN));
  SetWindowPos(window_, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm::ReportError(const std::u16string& message) {
  if (Application) Application->ShowException(message);
}

LRESULT TForm::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      if (TControl* control = TControl::FromHandle(reinterpret_cast<HWND>(lParam))) {
        control->HandleCommand(HIWORD(wParam));
        return 0;
      }
      break;
    case WM_DRAWITEM: {
      auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (TControl* control = TControl::FromHandle(item->hwndItem)) {
        control->HandleDrawItem(*item);
        return TRUE;
      }
      break;
    }
    case WM_ERASEBKGND: {
      RECT r;
      GetClientRect(window_, &r);
      FillRect(reinterpret_cast<HDC>(wParam), &r, background_.Get());
      return 1;
    }
    case WM_ACTIVATE:
      // Like a dialog: the focus comes back to where it was, or at first to the first
      // control in tab order.
      if (LOWORD(wParam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus && IsChild(window_, focus)) focused_ = focus;
      } else if (!HIWORD(wParam)) {
        HWND target = focused_ && IsWindow(focused_) ? focused_ : GetNextDlgTabItem(window_, nullptr, FALSE);
        if (target) ::SetFocus(target);
      }
      return 0;
    case WM_CLOSE:
      // Closing the main window ends the application, with no question asked.
      if (Application) Application->Terminate();
      return 0;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

LRESULT CALLBACK TForm::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* created = reinterpret_cast<TForm*>(reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams);
    created->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
  }
  auto* self = reinterpret_cast<TForm*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!self) return DefWindowProcW(window, message, wParam, lParam);
  return Guarded([&] { return self->HandleMessage(message, wParam, lParam); }, LRESULT{0});
}

}  // namespace platform
