#pragma once
// A popup menu of plain items, opened at a point; the chosen item's onClick runs.

#include <functional>
#include <string>
#include <vector>

#include "platform/win.h"

namespace platform {

struct TMenuItem {
  std::u16string caption;
  std::function<void()> onClick;
};

class TPopupMenu {
 public:
  TPopupMenu() = default;
  TPopupMenu(const TPopupMenu&) = delete;
  TPopupMenu& operator=(const TPopupMenu&) = delete;

  // The items are not owned; they must live as long as the menu.
  void Add(TMenuItem& item) { items_.push_back(&item); }
  const std::vector<TMenuItem*>& Items() const { return items_; }

  // Opens the menu at a screen point for the owner window and runs what is chosen.
  void Popup(HWND owner, POINT at);
  // The menu as Windows holds it, built afresh (the caller destroys it).
  HMENU Build() const;

 private:
  std::vector<TMenuItem*> items_;  // not owned
};

}  // namespace platform
