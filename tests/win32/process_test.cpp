// The real executable as a user starts it: exit status, the start minimised, the tray
// menu driven with the keyboard, the close picture.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "win32_test_support.h"

namespace {

// The tests live in tests\win32 of the same build.
std::wstring ProgramPath() { return testing_support::BesideTests(L"..\\..\\app\\Darevoz.exe"); }

struct FindArgs {
  DWORD process;
  const wchar_t* className;
  HWND found;
};

BOOL CALLBACK MatchWindow(HWND w, LPARAM p) {
  auto* a = reinterpret_cast<FindArgs*>(p);
  DWORD owner = 0;
  wchar_t name[64] = {};
  GetWindowThreadProcessId(w, &owner);
  GetClassNameW(w, name, 64);
  if (owner != a->process || std::wstring(name) != a->className) return TRUE;
  a->found = w;
  return FALSE;
}

// A running copy of the program, ended at the latest when the test ends.
class Program {
 public:
  explicit Program(WORD showCommand = SW_SHOWNORMAL) {
    STARTUPINFOW startup{sizeof startup};
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = showCommand;
    std::wstring path = ProgramPath();
    started_ = CreateProcessW(path.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info_);
    if (started_) WaitForInputIdle(info_.hProcess, 20000);
  }
  ~Program() {
    if (!started_) return;
    if (WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(info_.hProcess, 1);
    CloseHandle(info_.hThread);
    CloseHandle(info_.hProcess);
  }
  bool Started() const { return started_; }

  // A top-level window of the given class in this process, waited for.
  HWND Window(const wchar_t* className, DWORD waitMs = 10000) const {
    for (DWORD waited = 0; waited <= waitMs; waited += 50) {
      FindArgs args{info_.dwProcessId, className, nullptr};
      EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&args));
      if (args.found) return args.found;
      Sleep(50);
    }
    return nullptr;
  }

  // Waits for the program to end; answers its exit status, or -1 when it did not end.
  long ExitStatus(DWORD waitMs = 15000) const {
    if (WaitForSingleObject(info_.hProcess, waitMs) != WAIT_OBJECT_0) return -1;
    DWORD status = 0;
    GetExitCodeProcess(info_.hProcess, &status);
    return static_cast<long>(status);
  }

  // Opens the tray menu as the right mouse button does and chooses item `index` (0-based)
  // with the arrow keys and Enter.
  bool ChooseFromTrayMenu(HWND main, int index) const {
    constexpr UINT kTrayCallback = WM_APP + 1;
    PostMessageW(main, kTrayCallback, 1, WM_RBUTTONUP);
    HWND menu = Window(L"#32768", 5000);
    if (!menu) return false;
    for (int i = 0; i <= index; ++i) PostMessageW(menu, WM_KEYDOWN, VK_DOWN, 0);
    PostMessageW(menu, WM_KEYDOWN, VK_RETURN, 0);
    Sleep(300);
    return true;
  }

 private:
  PROCESS_INFORMATION info_{};
  bool started_ = false;
};

std::vector<HWND> ChildrenOfClass(HWND parent, const wchar_t* className) {
  std::vector<HWND> found;
  for (HWND c = FindWindowExW(parent, nullptr, className, nullptr); c; c = FindWindowExW(parent, c, className, nullptr))
    found.push_back(c);
  return found;
}

TEST(Program, ClosePictureEndsWithStatusZero) {
  Program program;
  ASSERT_TRUE(program.Started());
  HWND main = program.Window(L"DarevozForm");
  ASSERT_TRUE(main);
  wchar_t caption[64] = {};
  GetWindowTextW(main, caption, 64);
  EXPECT_STREQ(caption, L"Darevoz Evevevi Raravoduvi");
  auto panels = ChildrenOfClass(main, L"Static");
  ASSERT_EQ(panels.size(), 3u);
  const LPARAM closePicture = MAKELPARAM(68, 16);  // the close picture on the right-hand panel
  PostMessageW(panels[1], WM_LBUTTONDOWN, MK_LBUTTON, closePicture);
  PostMessageW(panels[1], WM_LBUTTONUP, 0, closePicture);
  EXPECT_EQ(program.ExitStatus(), 0);
}

TEST(Program, TrayMenuHidesAndExitsFromHidden) {
  Program program;
  HWND main = program.Window(L"DarevozForm");
  ASSERT_TRUE(main);
  EXPECT_TRUE(IsWindowVisible(main));
  ASSERT_TRUE(program.ChooseFromTrayMenu(main, 1));  // Hide
  EXPECT_FALSE(IsWindowVisible(main));
  ASSERT_TRUE(program.ChooseFromTrayMenu(main, 2));  // Exit
  EXPECT_EQ(program.ExitStatus(), 0);
}

TEST(Program, StartedMinimisedShowsOnlyItsTaskbarButton) {
  Program program(SW_SHOWMINNOACTIVE);
  HWND main = program.Window(L"DarevozForm");
  ASSERT_TRUE(main);
  Sleep(200);
  EXPECT_TRUE(IsIconic(main));
  SendMessageTimeoutW(main, WM_SYSCOMMAND, SC_CLOSE, 0, SMTO_ABORTIFHUNG, 5000, nullptr);
  EXPECT_EQ(program.ExitStatus(), 0);
}

}  // namespace
