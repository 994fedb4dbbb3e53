#pragma once
// The notification-area icon: shown while it lives, with the application title as its
// tip and a menu on the right mouse button. Added again when the taskbar is re-created.

#include "platform/popup_menu.h"
#include "platform/win.h"

#include <shellapi.h>

namespace platform {

class TTrayIcon {
 public:
  static constexpr UINT kCallbackMessage = WM_APP + 1;

  TTrayIcon(HWND owner, const wchar_t* iconResource, const std::u16string& tip);
  ~TTrayIcon();
  TTrayIcon(const TTrayIcon&) = delete;
  TTrayIcon& operator=(const TTrayIcon&) = delete;

  void SetPopupMenu(TPopupMenu& menu) { menu_ = &menu; }
  bool Visible() const { return added_; }
  void Remove();

  // Messages of the owner window the icon answers; true when it was one of them.
  bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

  // The menu's opening: the foreground first, the waiting messages, then the menu.
  void PopupAt(POINT at);

 private:
  NOTIFYICONDATAW Data() const;
  void Add();

  HWND owner_;  // not owned
  HICON icon_;  // from the module's resources: shared, never destroyed
  std::u16string tip_;
  UINT taskbarCreated_;
  bool added_ = false;
  TPopupMenu* menu_ = nullptr;  // not owned
};

}  // namespace platform
