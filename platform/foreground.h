#pragma once
// Bringing a top-level window to the user from the background: shown if hidden,
// restored if minimised (at its own place and size), and made the foreground window
// though another program's window is.

#include "platform/win.h"

namespace platform {

void ShowInForeground(HWND window);

}  // namespace platform
