#include "platform/button.h"

#include <commctrl.h>

namespace platform {
namespace {

constexpr UINT_PTR kEnterSubclass = 1;

}  // namespace

TButton::TButton(TForm& parent, const ControlArgs& args) : TControl(parent, L"BUTTON", BS_PUSHBUTTON | BS_CENTER, 0, args) {
  SetWindowSubclass(Handle(), SubclassProc, kEnterSubclass, 0);
}

TButton::~TButton() { RemoveWindowSubclass(Handle(), SubclassProc, kEnterSubclass); }

// In a dialog the focused push button is the default one, and the dialog keys press
// the default button on Enter (a BN_CLICKED to the parent). Our window is no dialog and
// has no default button, so the focused button says it is the default one itself.
LRESULT CALLBACK TButton::SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                       DWORD_PTR) {
  if (message == WM_GETDLGCODE) {
    LRESULT code = DefSubclassProc(window, message, wParam, lParam);
    if (GetFocus() == window && (code & DLGC_UNDEFPUSHBUTTON)) code = (code & ~DLGC_UNDEFPUSHBUTTON) | DLGC_DEFPUSHBUTTON;
    return code;
  }
  if (message == WM_NCDESTROY) RemoveWindowSubclass(window, SubclassProc, kEnterSubclass);
  return DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace platform
