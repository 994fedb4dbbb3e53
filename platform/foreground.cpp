#include "platform/foreground.h"

namespace platform {

void ShowInForeground(HWND window) {
  if (IsIconic(window))
    ShowWindow(window, SW_RESTORE);  // shows a hidden one too
  else if (!IsWindowVisible(window))
    ShowWindow(window, SW_SHOW);
  // The system lets only the program that had the last input take the foreground; for
  // the moment of the request this thread shares the input state of the foreground
  // window's thread, and so counts as that program.
  const DWORD ours = GetCurrentThreadId();
  const HWND foreground = GetForegroundWindow();
  const DWORD theirs = foreground ? GetWindowThreadProcessId(foreground, nullptr) : 0;
  const bool attached = theirs && theirs != ours && AttachThreadInput(theirs, ours, TRUE);
  SetForegroundWindow(window);
  BringWindowToTop(window);
  if (attached) AttachThreadInput(theirs, ours, FALSE);
}

}  // namespace platform
