#include "platform/button.h"

namespace platform {

TButton::TButton(TForm& parent, const ControlArgs& args) : TControl(parent, L"BUTTON", BS_PUSHBUTTON | BS_CENTER, 0, args) {}

}  // namespace platform
