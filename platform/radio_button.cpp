#include "platform/radio_button.h"

namespace platform {

TRadioButton::TRadioButton(TForm& parent, const ControlArgs& args, bool firstOfGroup)
    : TControl(parent, L"BUTTON",
               BS_AUTORADIOBUTTON | (firstOfGroup ? WS_GROUP : 0) | (args.rightToLeft ? BS_LEFTTEXT | BS_RIGHT : 0),
               args.rightToLeft ? WS_EX_RTLREADING | WS_EX_RIGHT : 0, args) {}

bool TRadioButton::Checked() const { return SendMessageW(Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED; }

void TRadioButton::SetChecked(bool checked) {
  SendMessageW(Handle(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
  wasChecked_ = checked;
}

void TRadioButton::Click() {
  // What an automatic radio button does on the user's click, then tells its parent.
  for (HWND w = GetWindow(Handle(), GW_HWNDFIRST); w; w = GetWindow(w, GW_HWNDNEXT))
    if (auto* button = dynamic_cast<TRadioButton*>(TControl::FromHandle(w)))
      SendMessageW(w, BM_SETCHECK, button == this ? BST_CHECKED : BST_UNCHECKED, 0);
  HandleCommand(BN_CLICKED);
}

void TRadioButton::HandleCommand(WORD code) {
  if (code != BN_CLICKED) return;
  // The button checks itself (and clears its group) before telling us; a click on the
  // button that was checked already is no selection.
  bool checked = Checked();
  bool selected = checked && !wasChecked_;
  wasChecked_ = checked;
  if (!selected) return;
  // The group's other buttons were cleared by the click.
  for (HWND w = GetWindow(Handle(), GW_HWNDFIRST); w; w = GetWindow(w, GW_HWNDNEXT))
    if (auto* other = dynamic_cast<TRadioButton*>(TControl::FromHandle(w)); other && other != this)
      other->wasChecked_ = other->Checked();
  if (onClick) onClick();
}

}  // namespace platform
