#include "platform/form.h"

#include <algorithm>
#include <stdexcept>

#include "platform/application.h"
#include "platform/control.h"
#include "platform/image.h"
#include "platform/radio_button.h"
#include "platform/timer.h"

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

int ScreenDensity() {
  ScopedGetDC screen(nullptr);
  return GetDeviceCaps(screen, LOGPIXELSY);
}

// A minimised or maximised window is not at the size it is given: its restored
// rectangle is, and the window comes back at that size.
bool AwayFromItsSize(HWND window) { return IsIconic(window) || IsZoomed(window); }

}  // namespace

TForm::TForm(const FormArgs& args)
    : colour_(args.colour),
      // The font's height is designed for 96 pixels per inch and follows the display's.
      font_(CreateFontW(MulDiv(args.fontHeight, ScreenDensity(), kDesignDensity), 0, 0, 0, FW_NORMAL, FALSE, FALSE,
                        FALSE, args.fontCharset, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                        DEFAULT_PITCH, args.fontFace)) {
  RegisterFormClass(WindowProc);
  {
    ScopedGetDC screen(nullptr);
    ScopedSelectObject select(screen, font_.Get());
    TEXTMETRICW metrics{};
    if (GetTextMetricsW(screen, &metrics) && metrics.tmHeight > 0) textHeight_ = metrics.tmHeight;
  }
  RECT r{0, 0, Scale(args.clientWidth), Scale(args.clientHeight)};
  AdjustWindowRectEx(&r, args.style, FALSE, args.exStyle);
  window_ = CreateWindowExW(args.exStyle, kClassName, Wide(args.caption), args.style, 0, 0, r.right - r.left,
                            r.bottom - r.top, nullptr, nullptr, GetModuleHandleW(nullptr), this);
  if (!window_) throw std::runtime_error("cannot create the main window");
  if (args.colourKey) SetLayeredWindowAttributes(window_, args.colour, 0, LWA_COLORKEY);
}

void TForm::AddBackdropImage(const TImage& image) {
  backdropImages_.push_back(&image);
  backdropSize_ = {};
}

void TForm::EnsureBackdrop() {
  RECT client;
  GetClientRect(window_, &client);
  if (backdrop_.Get() && backdropSize_.cx == client.right && backdropSize_.cy == client.bottom) return;
  backdropSize_ = {client.right, client.bottom};
  ScopedGetDC screen(window_);
  backdrop_ = ScopedBitmap(CreateCompatibleBitmap(screen, std::max<LONG>(client.right, 1), std::max<LONG>(client.bottom, 1)));
  {
    ScopedMemoryDC memory(screen);
    ScopedSelectObject select(memory, backdrop_.Get());
    ScopedBrush fill(CreateSolidBrush(colour_));
    FillRect(memory, &client, fill.Get());
    for (const TImage* image : backdropImages_) image->Paint(memory);
  }
  backdropBrush_ = ScopedBrush(CreatePatternBrush(backdrop_.Get()));
}

void TForm::PaintBackdrop(HDC dc, HWND child) {
  EnsureBackdrop();
  POINT origin{0, 0};
  if (child) MapWindowPoints(child, window_, &origin, 1);
  ScopedMemoryDC memory(dc);
  ScopedSelectObject select(memory, backdrop_.Get());
  BitBlt(dc, -origin.x, -origin.y, backdropSize_.cx, backdropSize_.cy, memory, 0, 0, SRCCOPY);
}

TForm::~TForm() {
  if (IsWindow(window_)) {
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
  }
}

int TForm::Height() const {
  RECT r;
  if (AwayFromItsSize(window_)) {
    WINDOWPLACEMENT placement{sizeof placement};
    GetWindowPlacement(window_, &placement);
    r = placement.rcNormalPosition;
  } else {
    GetWindowRect(window_, &r);
  }
  return r.bottom - r.top;
}

void TForm::SetHeight(int height) {
  if (AwayFromItsSize(window_)) {
    WINDOWPLACEMENT placement{sizeof placement};
    GetWindowPlacement(window_, &placement);
    placement.rcNormalPosition.bottom = placement.rcNormalPosition.top + height;
    // Applying a placement also applies its show command: keep the window as it is,
    // hidden or shown, and never activate it.
    placement.showCmd = IsWindowVisible(window_) ? SW_SHOWNA : SW_HIDE;
    placement.flags = 0;
    SetWindowPlacement(window_, &placement);
    return;
  }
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

TControl* TForm::ControlOf(HWND window) const {
  TControl* control = TControl::FromHandle(window);
  return control && &control->Parent() == this ? control : nullptr;
}

void TForm::FocusControl(HWND control) {
  if (!control || !IsChild(window_, control)) return;
  // As with Tab in a dialog: an edit that takes the focus this way selects its text.
  if (SendMessageW(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) SendMessageW(control, EM_SETSEL, 0, -1);
  ::SetFocus(control);
}

void TForm::ReportError(const std::u16string& message) {
  if (Application) Application->ShowException(message);
}

LRESULT TForm::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      if (TControl* control = ControlOf(reinterpret_cast<HWND>(lParam))) {
        control->HandleCommand(HIWORD(wParam));
        return 0;
      }
      break;
    case WM_DRAWITEM: {
      auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (TControl* control = ControlOf(item->hwndItem)) {
        control->HandleDrawItem(*item);
        return TRUE;
      }
      break;
    }
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(window_, &ps);
      PaintBackdrop(dc, nullptr);
      EndPaint(window_, &ps);
      return 0;
    }
    case WM_PRINTCLIENT:
      PaintBackdrop(reinterpret_cast<HDC>(wParam), nullptr);
      return 0;
    case WM_SIZE:
      InvalidateRect(window_, nullptr, FALSE);
      break;
    case WM_CTLCOLOREDIT:
      if (TControl* control = ControlOf(reinterpret_cast<HWND>(lParam)))
        if (HBRUSH brush = control->HandleColour(reinterpret_cast<HDC>(wParam))) return reinterpret_cast<LRESULT>(brush);
      break;
    case WM_CTLCOLORSTATIC: {
      // A read-only edit (the meaning display) may have colours of its own; radio
      // buttons show the backdrop behind them instead of a box of their own.
      HWND child = reinterpret_cast<HWND>(lParam);
      TControl* control = ControlOf(child);
      if (control)
        if (HBRUSH brush = control->HandleColour(reinterpret_cast<HDC>(wParam))) return reinterpret_cast<LRESULT>(brush);
      if (!dynamic_cast<TRadioButton*>(control)) break;
      EnsureBackdrop();
      HDC dc = reinterpret_cast<HDC>(wParam);
      POINT origin{0, 0};
      MapWindowPoints(child, window_, &origin, 1);
      SetBkMode(dc, TRANSPARENT);
      SetBrushOrgEx(dc, -origin.x, -origin.y, nullptr);
      return reinterpret_cast<LRESULT>(backdropBrush_.Get());
    }
    case WM_TIMER:
      for (TTimer* timer : timers_)
        if (timer->Id() == wParam) {
          if (timer->onTimer) timer->onTimer();
          return 0;
        }
      break;
    case WM_NEXTDLGCTL:
      // What a dialog does when a control hands the focus on (a multi-line edit does so
      // for Tab and Shift+Tab): the next or previous tab stop, or the given control.
      FocusControl(LOWORD(lParam) ? reinterpret_cast<HWND>(wParam)
                                  : GetNextDlgTabItem(window_, GetFocus(), wParam != 0));
      return 0;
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
