/*
 * Builds a fresh Windows menu for each popup, giving the items command ids 1..n in their order,
 * then maps the returned id back to the item and runs its handler.
 */
#include "platform/popup_menu.h"

#include "platform/form.h"

namespace platform {

HMENU TPopupMenu::Build() const {
  HMENU menu = CreatePopupMenu();
  // Ids start at 1 because TrackPopupMenuEx returns 0 when nothing is chosen.
  UINT id = 1;
  for (const TMenuItem* item : items_) AppendMenuW(menu, MF_STRING, id++, Wide(item->caption));
  return menu;
}

void TPopupMenu::Popup(HWND owner, POINT at) {
  HMENU menu = Build();
  UINT chosen = TrackPopupMenuEx(menu, TPM_RIGHTBUTTON | TPM_RETURNCMD | TPM_NONOTIFY, at.x, at.y, owner, nullptr);
  DestroyMenu(menu);
  // Lets the menu close properly when the user clicks elsewhere.
  PostMessageW(owner, WM_NULL, 0, 0);
  // With three items, id 2 runs items_[1]; 0 (cancelled) runs nothing.
  if (chosen >= 1 && chosen <= items_.size()) {
    TMenuItem* item = items_[chosen - 1];
    if (item->onClick) TForm::Guarded([&] { item->onClick(); });
  }
}

}  // namespace platform
