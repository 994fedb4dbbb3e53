/*
 * Subclasses a STATIC child so that its messages pass through HandleMessage, with the object
 * pointer as the subclass reference data; the subclass is set in the constructor and removed in
 * the destructor. Painting draws the parent form's backdrop and then each image in the order
 * added. A click reaches an image's onClick only when the press and the release both land on that
 * same image.
 */
#include "platform/panel.h"

#include <commctrl.h>

#include "platform/form.h"

namespace platform {
namespace {

constexpr UINT_PTR kPanelSubclass = 2;

}  // namespace

// A STATIC window with SS_NOTIFY gets the mouse; everything it would paint is ours.
TPanel::TPanel(TForm& parent, const ControlArgs& args) : TControl(parent, L"STATIC", SS_NOTIFY | SS_OWNERDRAW, 0, args) {
  SetWindowSubclass(Handle(), SubclassProc, kPanelSubclass, reinterpret_cast<DWORD_PTR>(this));
}

TPanel::~TPanel() { RemoveWindowSubclass(Handle(), SubclassProc, kPanelSubclass); }

// Searches from the last image added, so where images overlap, the one painted last (on top) gets
// the click.
TImage* TPanel::ImageAt(POINT p) const {
  for (auto it = images_.rbegin(); it != images_.rend(); ++it)
    if ((*it)->Contains(p)) return *it;
  return nullptr;
}

LRESULT TPanel::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // The coordinates go through short so that, while the mouse is captured, a point left of or
  // above the panel comes out negative instead of near 65535.
  POINT p{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
  switch (message) {
    // Claiming the background as erased stops the default fill; WM_PAINT draws the form's backdrop
    // instead.
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(Handle(), &ps);
      Parent().PaintBackdrop(dc, Handle());
      for (TImage* image : images_) image->Paint(dc);
      EndPaint(Handle(), &ps);
      return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      // A double click counts as a press. Capture is taken so the release still arrives here when
      // the pointer has left the panel.
      pressed_ = ImageAt(p);
      if (pressed_) SetCapture(Handle());
      return 0;
    case WM_LBUTTONUP: {
      TImage* released = ImageAt(p);
      TImage* pressed = pressed_;
      pressed_ = nullptr;
      if (GetCapture() == Handle()) ReleaseCapture();
      // pressed_ is cleared before the handler runs, so whatever the handler does, no stale press
      // is left behind.
      if (pressed && pressed == released && pressed->onClick) TForm::Guarded([&] { pressed->onClick(); });
      return 0;
    }
  }
  return DefSubclassProc(Handle(), message, wParam, lParam);
}

LRESULT CALLBACK TPanel::SubclassProc(HWND, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR self) {
  return reinterpret_cast<TPanel*>(self)->HandleMessage(message, wParam, lParam);
}

}  // namespace platform
