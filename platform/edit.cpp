#include "platform/edit.h"

#include <commctrl.h>

namespace platform {
namespace {

constexpr UINT_PTR kMemoKeysSubclass = 1;

DWORD ReadingStyle(const ControlArgs& args) { return args.rightToLeft ? WS_EX_RTLREADING | WS_EX_RIGHT : 0; }

// A multi-line edit takes every key, and on Escape asks its parent to close, as a
// dialog box would; for the main window that would end the program. Escape is left to
// the window's dialog keys instead, which do nothing with it.
LRESULT CALLBACK MemoKeysProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
  if (message == WM_GETDLGCODE) {
    LRESULT code = DefSubclassProc(window, message, wParam, lParam);
    const auto* key = reinterpret_cast<const MSG*>(lParam);
    if (key && key->message == WM_KEYDOWN && key->wParam == VK_ESCAPE) code &= ~DLGC_WANTALLKEYS;
    return code;
  }
  if (message == WM_NCDESTROY) RemoveWindowSubclass(window, MemoKeysProc, kMemoKeysSubclass);
  return DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace

TEdit::TEdit(TForm& parent, const ControlArgs& args)
    : TControl(parent, L"EDIT", ES_AUTOHSCROLL | (args.rightToLeft ? ES_RIGHT : 0),
               WS_EX_CLIENTEDGE | ReadingStyle(args), args),
      alertBrush_(CreateSolidBrush(kAlertBackground)),
      stemBrush_(CreateSolidBrush(kStemBackground)) {
  SendMessageW(Handle(), EM_SETLIMITTEXT, 0, 0);  // no length limit
}

void TEdit::SetCue(Cue cue) {
  if (cue == cue_) return;
  cue_ = cue;
  InvalidateRect(Handle(), nullptr, TRUE);
}

HBRUSH TEdit::HandleColour(HDC dc) {
  if (cue_ == Cue::None) return nullptr;
  const bool miss = cue_ == Cue::Miss;
  SetTextColor(dc, miss ? kAlertText : kStemText);
  SetBkColor(dc, miss ? kAlertBackground : kStemBackground);
  return miss ? alertBrush_.Get() : stemBrush_.Get();
}

void TEdit::SetText(const std::u16string& text) {
  if (Text() != text) WriteText(text);
}

int TEdit::SelStart() const {
  DWORD start = 0;
  SendMessageW(Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), 0);
  return static_cast<int>(start);
}

int TEdit::SelLength() const {
  DWORD start = 0, end = 0;
  SendMessageW(Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  return static_cast<int>(end - start);
}

void TEdit::SetSelStart(int position) { SendMessageW(Handle(), EM_SETSEL, position, position); }

void TEdit::HandleCommand(WORD code) {
  if (code == EN_CHANGE && onChange) onChange();
}

TMemo::TMemo(TForm& parent, const ControlArgs& args)
    : TControl(parent, L"EDIT", ES_MULTILINE | ES_READONLY | (args.rightToLeft ? ES_RIGHT : 0),
               WS_EX_CLIENTEDGE | (args.rightToLeft ? WS_EX_RTLREADING : 0), args) {
  SetWindowSubclass(Handle(), MemoKeysProc, kMemoKeysSubclass, 0);
}

void TMemo::SetText(std::u16string_view text) {
  if (Text() != text) WriteText(std::u16string(text));
}

void TMemo::SetStale(bool stale) {
  if (stale == stale_) return;
  stale_ = stale;
  InvalidateRect(Handle(), nullptr, TRUE);
}

HBRUSH TMemo::HandleColour(HDC dc) {
  if (!stale_) return nullptr;
  // The ground a read-only edit has by default; only the text changes.
  SetTextColor(dc, kStaleText);
  SetBkColor(dc, GetSysColor(COLOR_3DFACE));
  return GetSysColorBrush(COLOR_3DFACE);  // the system's, not owned
}

}  // namespace platform
