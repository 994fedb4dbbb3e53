// Plays, for the tests, a program that the user copies from: each argument is one step,
// done in order, each copy the way a program makes one (open the clipboard, empty it,
// put the data, close it).
//
//   copy=TEXT         a copy of TEXT as Unicode text
//   withheld=NAME:N=TEXT  a copy of TEXT with the registered format NAME holding the DWORD N
//   huge=MB:TEXT      a copy of TEXT followed by a line break and MB megabytes of text
//   image             a copy of a picture (a 1x1 device-independent bitmap)
//   files             a copy of a file (a drop list naming one file)
//   burst=N           N copies of N different texts, one right after the other
//   hold=MS           keeps the clipboard open for MS milliseconds, changing nothing
//   sleep=MS          waits MS milliseconds, handling its window's messages as a program does
//
// Exits with status 0 when every step was done, 1 otherwise.

#include <windows.h>
#include <shlobj.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

HWND owner = nullptr;

HGLOBAL Global(const void* bytes, std::size_t size) {
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
  if (!memory) return nullptr;
  std::memcpy(GlobalLock(memory), bytes, size);
  GlobalUnlock(memory);
  return memory;
}

HGLOBAL Text(const std::wstring& text) { return Global(text.c_str(), (text.size() + 1) * sizeof(wchar_t)); }

// Waits as a program's window thread does: handling its messages meanwhile.
void Wait(DWORD ms) {
  const DWORD start = GetTickCount();
  for (DWORD waited = 0; waited < ms; waited = GetTickCount() - start) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, ms - waited, QS_ALLINPUT);
    MSG m;
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&m);
  }
}

bool Open() {
  for (int attempt = 0; attempt < 100; ++attempt) {
    if (OpenClipboard(owner)) return true;
    Wait(10);
  }
  return false;
}

// One copy: every format put while the clipboard is open once.
bool Put(const std::vector<std::pair<UINT, HGLOBAL>>& formats) {
  if (!Open()) return false;
  EmptyClipboard();
  bool ok = true;
  for (auto [format, data] : formats) ok = SetClipboardData(format, data) && ok;
  CloseClipboard();
  return ok;
}

bool Step(const std::wstring& step) {
  const std::size_t eq = step.find(L'=');
  const std::wstring name = step.substr(0, eq);
  const std::wstring value = eq == std::wstring::npos ? L"" : step.substr(eq + 1);
  if (name == L"copy") return Put({{CF_UNICODETEXT, Text(value)}});
  if (name == L"withheld") {
    const std::size_t colon = value.find(L':'), second = value.find(L'=');
    const UINT format = RegisterClipboardFormatW(value.substr(0, colon).c_str());
    const DWORD flag = std::stoul(value.substr(colon + 1, second - colon - 1));
    return Put({{CF_UNICODETEXT, Text(value.substr(second + 1))}, {format, Global(&flag, sizeof flag)}});
  }
  if (name == L"huge") {
    const std::size_t colon = value.find(L':');
    std::wstring text = value.substr(colon + 1) + L"\r\n";
    text.resize(text.size() + std::stoul(value.substr(0, colon)) * 1024 * 1024 / sizeof(wchar_t), L'\x0628');
    return Put({{CF_UNICODETEXT, Text(text)}});
  }
  if (name == L"image") {
    struct {
      BITMAPINFOHEADER header;
      DWORD pixel;
    } dib{{sizeof(BITMAPINFOHEADER), 1, 1, 1, 32, BI_RGB}, 0x00FF0000};
    return Put({{CF_DIB, Global(&dib, sizeof dib)}});
  }
  if (name == L"files") {
    const wchar_t path[] = L"C:\\windows\\win.ini\0";  // with the list's closing empty name
    std::vector<char> drop(sizeof(DROPFILES) + sizeof path);
    auto* header = reinterpret_cast<DROPFILES*>(drop.data());
    header->pFiles = sizeof(DROPFILES);
    header->fWide = TRUE;
    std::memcpy(drop.data() + sizeof(DROPFILES), path, sizeof path);
    return Put({{CF_HDROP, Global(drop.data(), drop.size())}});
  }
  if (name == L"burst") {
    bool ok = true;
    for (unsigned long i = 0, n = std::stoul(value); i < n; ++i)
      ok = Put({{CF_UNICODETEXT, Text(L"burst " + std::to_wstring(i))}}) && ok;
    return ok;
  }
  if (name == L"hold") {
    if (!Open()) return false;
    Sleep(std::stoul(value));
    CloseClipboard();
    return true;
  }
  if (name == L"sleep") {
    Wait(std::stoul(value));
    return true;
  }
  return false;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  owner = CreateWindowExW(0, L"STATIC", L"copier", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
  bool ok = owner != nullptr;
  for (int i = 1; i < argc && ok; ++i) ok = Step(argv[i]);
  return ok ? 0 : 1;
}
