/*
 * Every hint is a tool of the one tooltip window, which subclasses the tool's window to watch the
 * mouse itself.
 */
#include "platform/hints.h"

#include <commctrl.h>

namespace platform {

THints::THints(HWND owner)
    : tooltip_(CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr,
                               GetModuleHandleW(nullptr), nullptr)) {}

THints::~THints() {
  // The check is there because the tooltip is an owned popup and may already have been destroyed
  // along with its owner.
  if (IsWindow(tooltip_)) DestroyWindow(tooltip_);
}

void THints::Add(HWND window, const std::u16string& text) {
  TOOLINFOW tool{sizeof tool};
  // With TTF_IDISHWND the tool is the whole window, named by its handle; the parent is the tool's
  // window.
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = GetParent(window);
  tool.uId = reinterpret_cast<UINT_PTR>(window);
  tool.lpszText = const_cast<wchar_t*>(Wide(text));
  SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void THints::Add(HWND window, const RECT& area, const std::u16string& text) {
  TOOLINFOW tool{sizeof tool};
  tool.uFlags = TTF_SUBCLASS;
  tool.hwnd = window;
  // Each rectangle gets its own id, counted up from 1, so two areas of one window stay apart.
  tool.uId = nextId_++;
  tool.rect = area;
  tool.lpszText = const_cast<wchar_t*>(Wide(text));
  SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

}  // namespace platform
