#pragma once
// Helpers for driving real windows in tests: pumping messages, typing with real
// keyboard messages, and catching the message boxes the program shows.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <thread>

#include "app/form1.h"
#include "platform/application.h"

namespace testing_support {

// A 32-bit top-down bitmap in memory whose pixels the test can read (0x00RRGGBB).
class DibSection {
 public:
  DibSection(int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB};
    platform::ScopedGetDC screen(nullptr);
    bitmap_ = platform::ScopedBitmap(CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits_, nullptr, 0));
  }
  bool Valid() const { return bitmap_.Get() && bits_; }
  HBITMAP Get() const { return bitmap_.Get(); }
  const std::uint32_t* Pixels() const {
    GdiFlush();
    return static_cast<const std::uint32_t*>(bits_);
  }

 private:
  platform::ScopedBitmap bitmap_;
  void* bits_ = nullptr;  // owned by the bitmap
};

// Handles every message waiting for this thread as the program's own loop does. A quit
// request stays pending, for the test to see.
inline void Pump() { platform::TApplication::ProcessMessages(); }

// Presses and releases a key on the keyboard, with Shift held when asked: the system
// queues it for the window that has the focus, and the program's loop handles it.
inline void PressKeyboardKey(WORD key, bool shift = false) {
  INPUT inputs[4] = {};
  UINT count = 0;
  auto add = [&](WORD vk, bool up) {
    INPUT& in = inputs[count++];
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    in.ki.wScan = static_cast<WORD>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
    in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  };
  if (shift) add(VK_SHIFT, false);
  add(key, false);
  add(key, true);
  if (shift) add(VK_SHIFT, true);
  SendInput(count, inputs, sizeof(INPUT));
  Pump();
}

// Types text on the keyboard, one UTF-16 code unit per key, as an input method does:
// the focused window gets it as characters through the program's loop.
inline void TypeOnKeyboard(std::u16string_view text) {
  for (char16_t c : text) {
    INPUT inputs[2] = {};
    for (int i = 0; i < 2; ++i) {
      inputs[i].type = INPUT_KEYBOARD;
      inputs[i].ki.wScan = c;
      inputs[i].ki.dwFlags = KEYEVENTF_UNICODE | (i ? KEYEVENTF_KEYUP : 0);
    }
    SendInput(2, inputs, sizeof(INPUT));
    Pump();
  }
}

// Gives a window the keyboard focus, its top-level window first made the active one,
// so that what the keyboard sends goes to it.
inline void FocusForKeys(HWND window) {
  HWND top = GetAncestor(window, GA_ROOT);
  if (GetForegroundWindow() != top) SetForegroundWindow(top);
  if (GetFocus() != window) SetFocus(window);
}

// Types text into a window on the keyboard.
inline void Type(HWND window, std::u16string_view text) {
  FocusForKeys(window);
  TypeOnKeyboard(text);
}

inline void PressKey(HWND window, UINT key) {
  FocusForKeys(window);
  PressKeyboardKey(static_cast<WORD>(key));
}

// Takes a pending quit request off the queue; true when there was one.
// The path of a program relative to the folder of this test program (the build puts
// the tests' helper programs beside them).
inline std::wstring BesideTests(std::wstring_view relative) {
  wchar_t self[MAX_PATH];
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring path(self);
  path.resize(path.find_last_of(L"\\/") + 1);
  return path.append(relative);
}

inline bool QuitWasRequested() {
  MSG m;
  return PeekMessageW(&m, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != FALSE;
}

inline std::u16string TextOf(HWND window) {
  wchar_t buffer[1024] = {};
  GetWindowTextW(window, buffer, 1024);
  return std::u16string(reinterpret_cast<const char16_t*>(buffer));
}

// Watches, from a second thread, for the next message box of this process; records its
// caption and text and presses its OK button.
class MessageBoxCatcher {
 public:
  MessageBoxCatcher() : thread_([this] { Watch(); }) {}
  ~MessageBoxCatcher() {
    stop_ = true;
    thread_.join();
  }
  // Runs f on this thread (which shows the box), then waits until the box was seen.
  template <class F>
  bool Catch(F&& f) {
    f();
    for (int i = 0; i < 200 && !seen_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return seen_;
  }
  std::u16string caption, text;
  bool hasIcon = false;

 private:
  void Watch() {
    const DWORD process = GetCurrentProcessId();
    while (!stop_ && !seen_) {
      HWND box = nullptr;
      while ((box = FindWindowExW(nullptr, box, L"#32770", nullptr))) {
        DWORD owner = 0;
        GetWindowThreadProcessId(box, &owner);
        if (owner == process && IsWindowVisible(box)) break;
      }
      if (box) {
        caption = TextOf(box);
        text = TextOf(GetDlgItem(box, 0xFFFF));
        for (HWND c = GetWindow(box, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
          if ((GetWindowLongW(c, GWL_STYLE) & SS_TYPEMASK) == SS_ICON && SendMessageW(c, STM_GETICON, 0, 0))
            hasIcon = true;
        seen_ = true;
        PostMessageW(box, WM_COMMAND, IDOK, 0);
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  std::atomic<bool> stop_{false}, seen_{false};
  std::thread thread_;
};

}  // namespace testing_support
