// Time from starting the program to its first complete paint, under Wine: the real
// executable is started as a new process and timed until its message loop first waits
// for input (WaitForInputIdle), which it reaches only once the window is built, its
// lists are loaded and every pending paint is done. Then it is closed as a user closes
// it, so that it takes its notification icon away itself.
//
// Timed for the executable as built (the shipped lists) and for a copy of it whose four
// word lists are replaced by the full-size ones; beside them, as a baseline, a program
// that shows nothing but an empty window of the same size and a notification icon.
//
// The notification area: Wine's shell hides its window when the last icon goes, and
// without a window manager that takes two seconds, during which an icon being added
// waits. A process that is killed leaves its icon behind for the shell to take away
// later, at a moment of its choosing. So each instance is closed, not killed, and the
// benchmark holds an icon of its own throughout, so the area never empties (as on a
// desktop).
//
//   first_paint_bench [Darevoz.exe] [folder of the full-size lists]
//
// Without arguments the paths of the build are used (Unix paths become Z:\ paths).

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "bench/win32/bench_clock.h"
#include "platform/win.h"

#include <shellapi.h>

namespace {

constexpr int kRuns = 7;
constexpr DWORD kPatience = 30000;  // ms: a start that takes longer counts as failed
constexpr wchar_t kFormClass[] = L"DarevozForm";
constexpr const wchar_t* kLists[] = {L"KFK", L"KFF", L"FKF", L"FKK"};
constexpr WORD kListLanguage = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
constexpr DWORD kClosing = 15000;  // ms an instance has to close before it is killed

std::wstring Widen(const char* s) {
  std::wstring out;
  const int n = MultiByteToWideChar(CP_UTF8, 0, s, -1, nullptr, 0);
  if (n > 1) {
    out.resize(static_cast<std::size_t>(n - 1));
    MultiByteToWideChar(CP_UTF8, 0, s, -1, out.data(), n);
  }
  return out;
}

std::string Narrow(const std::wstring& s) {
  std::string out;
  const int n = WideCharToMultiByte(CP_UTF8, 0, s.c_str(), -1, nullptr, 0, nullptr, nullptr);
  if (n > 1) {
    out.resize(static_cast<std::size_t>(n - 1));
    WideCharToMultiByte(CP_UTF8, 0, s.c_str(), -1, out.data(), n, nullptr, nullptr);
  }
  return out;
}

// A path Windows programs under Wine understand: Unix paths are reached through Z:.
std::wstring WindowsPath(std::wstring path) {
  if (!path.empty() && path[0] == L'/') path = L"Z:" + path;
  std::replace(path.begin(), path.end(), L'/', L'\\');
  return path;
}

std::wstring OwnFolder() {
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring folder = path;
  return folder.substr(0, folder.find_last_of(L'\\') + 1);
}

bool ReadWholeFile(const std::wstring& path, std::vector<char>& data) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  LARGE_INTEGER size{};
  bool ok = GetFileSizeEx(file, &size) && size.QuadPart > 0 && size.QuadPart < 0x7FFFFFFF;
  if (ok) {
    data.resize(static_cast<std::size_t>(size.QuadPart));
    DWORD got = 0;
    ok = ReadFile(file, data.data(), static_cast<DWORD>(data.size()), &got, nullptr) && got == data.size();
  }
  CloseHandle(file);
  return ok;
}

// Copies the executable and puts the full-size lists in place of its own.
bool MakeFullSizeCopy(const std::wstring& original, const std::wstring& listFolder, const std::wstring& copy) {
  if (!CopyFileW(original.c_str(), copy.c_str(), FALSE)) {
    std::fprintf(stderr, "cannot copy %s (error %lu)\n", Narrow(original).c_str(), GetLastError());
    return false;
  }
  std::vector<std::vector<char>> lists(std::size(kLists));
  for (std::size_t i = 0; i < lists.size(); ++i) {
    const std::wstring path = listFolder + L"\\" + kLists[i] + L".txt";
    if (!ReadWholeFile(path, lists[i])) {
      std::fprintf(stderr, "cannot read %s\n", Narrow(path).c_str());
      return false;
    }
  }
  HANDLE update = BeginUpdateResourceW(copy.c_str(), FALSE);
  if (!update) return false;
  bool ok = true;
  for (std::size_t i = 0; i < lists.size(); ++i)
    ok = ok && UpdateResourceW(update, RT_RCDATA, kLists[i], kListLanguage, lists[i].data(),
                               static_cast<DWORD>(lists[i].size()));
  if (!EndUpdateResourceW(update, !ok) || !ok) {
    std::fprintf(stderr, "cannot replace the lists in %s (error %lu)\n", Narrow(copy).c_str(), GetLastError());
    return false;
  }
  return true;
}

// The size in bytes of the executable's four lists together, read from the file.
DWORD ListBytes(const std::wstring& executable) {
  HMODULE module = LoadLibraryExW(executable.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (!module) return 0;
  DWORD total = 0;
  for (const wchar_t* name : kLists)
    if (HRSRC found = FindResourceExW(module, RT_RCDATA, name, kListLanguage)) total += SizeofResource(module, found);
  FreeLibrary(module);
  return total;
}

struct FindArgs {
  DWORD process;
  HWND found;
};

BOOL CALLBACK FindForm(HWND window, LPARAM lParam) {
  auto* args = reinterpret_cast<FindArgs*>(lParam);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  if (owner != args->process || std::wstring(name) != kFormClass) return TRUE;
  args->found = window;
  return FALSE;
}

HWND MainWindowOf(DWORD process) {
  FindArgs args{process, nullptr};
  EnumWindows(FindForm, reinterpret_cast<LPARAM>(&args));
  return args.found;
}

// Whether the window is on the screen with nothing left to paint.
bool PaintedCompletely(HWND window) {
  if (!window || !IsWindowVisible(window)) return false;
  if (GetUpdateRect(window, nullptr, FALSE)) return false;
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    if (IsWindowVisible(child) && GetUpdateRect(child, nullptr, FALSE)) return false;
  return true;
}

// A notification icon of a hidden window, for as long as it lives.
class NotificationIcon {
 public:
  explicit NotificationIcon(HWND owner) {
    data_.cbSize = sizeof data_;
    data_.hWnd = owner;
    data_.uID = 1;
    data_.uFlags = NIF_ICON | NIF_TIP;
    data_.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
    lstrcpynW(data_.szTip, L"first paint", static_cast<int>(std::size(data_.szTip)));
    added_ = Shell_NotifyIconW(NIM_ADD, &data_);
  }
  ~NotificationIcon() {
    if (added_) Shell_NotifyIconW(NIM_DELETE, &data_);
  }
  NotificationIcon(const NotificationIcon&) = delete;
  NotificationIcon& operator=(const NotificationIcon&) = delete;

 private:
  NOTIFYICONDATAW data_{};
  bool added_ = false;
};

constexpr wchar_t kHolderClass[] = L"FirstPaintBenchIconHolder";

HWND CreateHiddenWindow(const wchar_t* className, WNDPROC procedure) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = procedure;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.hbrBackground = GetSysColorBrush(COLOR_WINDOW);
  wc.lpszClassName = className;
  RegisterClassExW(&wc);
  return CreateWindowExW(0, className, L"", WS_POPUP, 100, 100, 490, 246, nullptr, nullptr,
                         GetModuleHandleW(nullptr), nullptr);
}

struct Timing {
  double ms = 0;
  bool ok = false;
  bool complete = false;
};

Timing StartOnce(const std::wstring& executable, const wchar_t* arguments) {
  Timing timing;
  std::wstring commandLine = L"\"" + executable + L"\" " + arguments;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  const double start = NowMs();
  if (!CreateProcessW(executable.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process)) {
    std::fprintf(stderr, "cannot start %s (error %lu)\n", Narrow(executable).c_str(), GetLastError());
    return timing;
  }
  const DWORD waited = WaitForInputIdle(process.hProcess, kPatience);
  timing.ms = NowMs() - start;
  timing.ok = waited == 0;
  // Held where it went idle while the window is looked at.
  SuspendThread(process.hThread);
  const HWND window = MainWindowOf(process.dwProcessId);
  if (timing.ok) timing.complete = PaintedCompletely(window);
  ResumeThread(process.hThread);
  if (window) PostMessageW(window, WM_CLOSE, 0, 0);
  if (!window || WaitForSingleObject(process.hProcess, kClosing) != WAIT_OBJECT_0) {
    TerminateProcess(process.hProcess, 0);
    WaitForSingleObject(process.hProcess, kPatience);
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return timing;
}

// Starts the executable twice to warm up, then kRuns times; prints the median.
bool Measure(const char* label, const std::wstring& executable, const wchar_t* arguments = L"") {
  for (int i = 0; i < 2; ++i) StartOnce(executable, arguments);
  std::vector<double> times;
  int incomplete = 0;
  for (int i = 0; i < kRuns; ++i) {
    const Timing t = StartOnce(executable, arguments);
    if (!t.ok) {
      std::printf("first paint, %s: the program did not become idle within %lu ms\n", label, kPatience);
      return false;
    }
    if (!t.complete) ++incomplete;
    times.push_back(t.ms);
  }
  std::sort(times.begin(), times.end());
  std::printf("first paint, %s: %.0f ms (median of %d; fastest %.0f, slowest %.0f)\n", label,
              times[times.size() / 2], kRuns, times.front(), times.back());
  if (incomplete)
    std::printf("  note: in %d of %d runs the window still had areas to paint when the program went idle\n",
                incomplete, kRuns);
  return true;
}

LRESULT CALLBACK BareWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProcW(window, message, wParam, lParam);
}

// For the baseline: an empty window of the program's size and a notification icon,
// shown and painted, then a message loop until the window is closed. What any program
// with these pays to start under Wine. Run from first_paint_baseline.exe, this same
// program linked as a windowed one: Wine never reports a console program idle.
int BareWindow() {
  HWND window = CreateHiddenWindow(kFormClass, BareWindowProc);
  NotificationIcon icon(window);
  ShowWindow(window, SW_SHOWNORMAL);
  UpdateWindow(window);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc > 1 && std::wstring(argv[1]) == L"--bare-window") return BareWindow();
  const std::wstring executable = WindowsPath(argc > 1 ? argv[1] : Widen(DAREVOZ_EXE));
  const std::wstring listFolder = WindowsPath(argc > 2 ? argv[2] : Widen(FULLSIZE_DIR));
  const std::wstring copy = OwnFolder() + L"Darevoz-fullsize.exe";

  const NotificationIcon keepsTheAreaShown(CreateHiddenWindow(kHolderClass, DefWindowProcW));
  bool ok = Measure("an empty window and a tray icon (baseline)", OwnFolder() + L"first_paint_baseline.exe",
                    L"--bare-window");
  ok = Measure("shipped lists", executable) && ok;
  if (MakeFullSizeCopy(executable, listFolder, copy)) {
    ok = Measure("full-size lists", copy) && ok;
  } else {
    ok = false;
  }
  std::printf("  (word lists in the executables: shipped %lu KB, full-size %lu KB)\n", ListBytes(executable) / 1024,
              ListBytes(copy) / 1024);
  std::fflush(stdout);
  return ok ? 0 : 1;
}
