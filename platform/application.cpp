/*
 * Holds the process's one application object, which the constructor publishes in Application.
 * Adopt takes ownership of the main form, then runs its creation handler, centres it and shows it.
 * Run pumps messages through ProcessMessage until a quit message arrives. ProcessMessages drains
 * the queue the same way without blocking.
 */
#include "platform/application.h"

#include <commctrl.h>

namespace platform {

TApplication* Application = nullptr;

TApplication::TApplication() {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
  Application = this;
}

TApplication::~TApplication() {
  // The window is destroyed while Application still points here, so messages sent during its
  // teardown still find the object.
  mainForm_.reset();
  if (Application == this) Application = nullptr;
}

void TApplication::Adopt(std::unique_ptr<TForm> form) {
  // Taken before the move, because form is empty once mainForm_ owns it.
  TForm& f = *form;
  mainForm_ = std::move(form);
  if (f.onCreate) TForm::Guarded([&] { f.onCreate(); });
  f.CentreOnWorkArea();
  ShowWindow(f.Handle(), SW_SHOWNORMAL);
  UpdateWindow(f.Handle());
}

int TApplication::Run() {
  if (!mainForm_) return 0;
  HWND main = mainForm_->Handle();
  STARTUPINFOW startup{sizeof startup};
  GetStartupInfoW(&startup);
  if (startup.dwFlags & STARTF_USESHOWWINDOW) {
    if (startup.wShowWindow == SW_SHOWMAXIMIZED) ShowWindow(main, SW_SHOWMAXIMIZED);
    if (startup.wShowWindow == SW_SHOWMINNOACTIVE) ShowWindow(main, SW_SHOWMINNOACTIVE);
  }
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) ProcessMessage(message);
  mainForm_.reset();
  return 0;
}

void TApplication::Terminate() { PostQuitMessage(0); }

void TApplication::ProcessMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      // Posted again with the same exit code, so Run's GetMessageW still ends the loop.
      PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    ProcessMessage(message);
  }
}

void TApplication::ProcessMessage(const MSG& message) {
  HWND main = Application && Application->mainForm_ ? Application->mainForm_->Handle() : nullptr;
  // A copy because the message calls take a non-const MSG pointer.
  MSG copy = message;
  if (main && IsDialogMessageW(main, &copy)) return;
  TranslateMessage(&copy);
  DispatchMessageW(&copy);
}

void TApplication::Minimize() {
  HWND main = mainForm_ ? mainForm_->Handle() : nullptr;
  if (main && !IsIconic(main)) ShowWindow(main, SW_MINIMIZE);
}

void TApplication::ShowMessage(std::u16string_view text) {
  std::u16string copy(text);
  HWND owner = mainForm_ ? mainForm_->Handle() : nullptr;
  MessageBoxW(owner, Wide(copy), Wide(Title), MB_OK);
}

void TApplication::ShowException(std::u16string_view message) {
  std::u16string text = ErrorBoxText(message);
  HWND owner = mainForm_ ? mainForm_->Handle() : nullptr;
  MessageBoxW(owner, Wide(text), Wide(Title), MB_OK | MB_ICONERROR);
}

}  // namespace platform
