// Asks a list box in another process for the text of items, as any program may:
//   list_text_probe <window, hex> <index>...
// prints, for each index, "<LB_GETTEXTLEN> <LB_GETTEXT> <units written>": the answers,
// and how many units of a large buffer the answer changed. Exit status 0 when every
// question was answered, 1 when one was not (the window gone or not answering).

#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <vector>

namespace {

constexpr UINT kWaitMs = 10000;

bool Ask(HWND list, UINT message, WPARAM index, LPARAM buffer, LRESULT& answer) {
  DWORD_PTR result = 0;
  if (!SendMessageTimeoutW(list, message, index, buffer, SMTO_ABORTIFHUNG, kWaitMs, &result)) return false;
  answer = static_cast<LRESULT>(result);
  return true;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 3) return 2;
  HWND list = reinterpret_cast<HWND>(static_cast<ULONG_PTR>(std::wcstoull(argv[1], nullptr, 16)));
  constexpr char16_t kUntouched = 0xFDD0;  // a noncharacter no answer holds
  for (int i = 2; i < argc; ++i) {
    const auto index = static_cast<WPARAM>(static_cast<LONG_PTR>(std::wcstoll(argv[i], nullptr, 10)));
    std::vector<wchar_t> buffer(8192, static_cast<wchar_t>(kUntouched));
    LRESULT length = 0, copied = 0;
    if (!Ask(list, LB_GETTEXTLEN, index, 0, length) ||
        !Ask(list, LB_GETTEXT, index, reinterpret_cast<LPARAM>(buffer.data()), copied))
      return 1;
    std::size_t written = 0;
    for (std::size_t u = 0; u < buffer.size(); ++u)
      if (buffer[u] != static_cast<wchar_t>(kUntouched)) written = u + 1;
    std::printf("%lld %lld %zu\n", static_cast<long long>(length), static_cast<long long>(copied), written);
  }
  std::fflush(stdout);
  return 0;
}
