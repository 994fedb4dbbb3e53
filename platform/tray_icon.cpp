#include "platform/tray_icon.h"

#include <shellapi.h>

#include "platform/application.h"

namespace platform {

TTrayIcon::TTrayIcon(HWND owner, const wchar_t* iconResource, const std::u16string& tip)
    : owner_(owner),
      icon_(static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), iconResource, IMAGE_ICON,
                                          GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), LR_SHARED))),
      tip_(tip),
      taskbarCreated_(RegisterWindowMessageW(L"TaskbarCreated")) {
  Add();
}

TTrayIcon::~TTrayIcon() { Remove(); }

NOTIFYICONDATAW TTrayIcon::Data() const {
  NOTIFYICONDATAW data{};
  data.cbSize = sizeof data;
  data.hWnd = owner_;
  data.uID = 1;
  data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  data.uCallbackMessage = kCallbackMessage;
  data.hIcon = icon_;
  tip_.copy(reinterpret_cast<char16_t*>(data.szTip), std::size(data.szTip) - 1);
  return data;
}

void TTrayIcon::Add() {
  NOTIFYICONDATAW data = Data();
  // An icon the notification area still holds cannot be added twice; it is kept.
  added_ = Shell_NotifyIconW(NIM_ADD, &data) || Shell_NotifyIconW(NIM_MODIFY, &data);
}

void TTrayIcon::Remove() {
  if (!added_) return;
  NOTIFYICONDATAW data = Data();
  Shell_NotifyIconW(NIM_DELETE, &data);
  added_ = false;
}

void TTrayIcon::PopupAt(POINT at) {
  // A menu opened from the notification area closes on a click elsewhere only when its
  // owner is the foreground application.
  SetForegroundWindow(owner_);
  TApplication::ProcessMessages();
  if (menu_) menu_->Popup(owner_, at);
}

bool TTrayIcon::HandleMessage(UINT message, WPARAM, LPARAM lParam) {
  if (message == kCallbackMessage) {
    if (LOWORD(lParam) == WM_RBUTTONUP) {
      POINT at;
      GetCursorPos(&at);
      PopupAt(at);
    }
    return true;  // the left button and double clicks do nothing
  }
  if (message == taskbarCreated_ && taskbarCreated_) {
    added_ = false;
    Add();
    return true;
  }
  return false;
}

}  // namespace platform
