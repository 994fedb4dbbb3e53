// Other threads and other programs asking the headword list for an item's text
// (LB_GETTEXTLEN, LB_GETTEXT). For a list that keeps no strings the system hands a
// sender in another process a buffer the size of a pointer, so the list answers them
// exactly as a standard list without strings does, however long the item: asked side
// by side with such a list, from a second process and from a second thread.

#include "form_fixture.h"  // first: the program's settings for <windows.h>

#include <algorithm>
#include <atomic>
#include <cwchar>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <thread>
#include <vector>

namespace {

using testing_support::Pump;

std::wstring ProbePath() { return testing_support::BesideTests(L"list_text_probe.exe"); }

struct WindowCloser {
  void operator()(HWND window) const { DestroyWindow(window); }
};
using ScopedWindow = std::unique_ptr<std::remove_pointer_t<HWND>, WindowCloser>;

struct Handle {
  HANDLE h = nullptr;
  ~Handle() {
    if (h) CloseHandle(h);
  }
};

// Runs the probe against `list` for `indices` while this thread goes on handling its
// messages (the probe's questions among them); answers what it printed, or "" when
// it did not finish with status 0.
std::string AskFromAnotherProcess(HWND list, const std::vector<long long>& indices) {
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  Handle read, write;
  if (!CreatePipe(&read.h, &write.h, &inherit, 0)) return "";
  SetHandleInformation(read.h, HANDLE_FLAG_INHERIT, 0);
  wchar_t window[32];
  swprintf(window, 32, L"%llx", static_cast<unsigned long long>(reinterpret_cast<ULONG_PTR>(list)));
  std::wstring command = L"\"" + ProbePath() + L"\" " + window;
  for (long long i : indices) command += L" " + std::to_wstring(i);
  STARTUPINFOW startup{sizeof startup};
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = write.h;
  startup.hStdError = write.h;
  PROCESS_INFORMATION info{};
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &info))
    return "";
  Handle process{info.hProcess}, thread{info.hThread};
  CloseHandle(std::exchange(write.h, nullptr));  // the probe holds the only writing end now

  std::string out;
  auto drain = [&] {
    DWORD waiting = 0;
    while (PeekNamedPipe(read.h, nullptr, 0, nullptr, &waiting, nullptr) && waiting) {
      char chunk[512];
      DWORD got = 0;
      if (!ReadFile(read.h, chunk, sizeof chunk, &got, nullptr) || !got) break;
      out.append(chunk, got);
    }
  };
  const DWORD start = GetTickCount();
  while (MsgWaitForMultipleObjects(1, &process.h, FALSE, 50, QS_ALLINPUT) != WAIT_OBJECT_0) {
    Pump();
    drain();
    if (GetTickCount() - start > 30000) {
      TerminateProcess(process.h, 3);
      return "";
    }
  }
  drain();
  DWORD status = 1;
  GetExitCodeProcess(process.h, &status);
  std::erase(out, '\r');  // the probe's output is text: its lines end in CR LF
  return status == 0 ? out : "";
}

// What a sender on another thread of this process gets, in the probe's format.
std::string AskFromAnotherThread(HWND list, const std::vector<long long>& indices) {
  std::string out;
  std::atomic<bool> done{false};
  std::thread asker([&] {
    for (long long i : indices) {
      constexpr wchar_t kUntouched = 0xFDD0;
      std::vector<wchar_t> buffer(8192, kUntouched);
      const auto index = static_cast<WPARAM>(i);
      const LRESULT length = SendMessageW(list, LB_GETTEXTLEN, index, 0);
      const LRESULT copied = SendMessageW(list, LB_GETTEXT, index, reinterpret_cast<LPARAM>(buffer.data()));
      std::size_t written = 0;
      for (std::size_t u = 0; u < buffer.size(); ++u)
        if (buffer[u] != kUntouched) written = u + 1;
      out += std::to_string(length) + " " + std::to_string(copied) + " " + std::to_string(written) + "\n";
    }
    done = true;
  });
  // The questions are answered by this thread's message handling.
  while (!done) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT | QS_SENDMESSAGE);
    Pump();
  }
  asker.join();
  return out;
}

class ListTextTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    // Long headwords: 120 characters and far more, the first lines of the list.
    dictionary::LineStore items;
    for (std::size_t length : {120u, 121u, 500u, 4000u}) items.Append(std::u16string(length, u'\u06D5'));
    for (int i = 0; i < 20; ++i) items.Append(u"\u0626\u0627\u0648");
    count = static_cast<long long>(items.Count());
    form->lst1.Assign(std::move(items));
    // A standard list box drawn by its owner and keeping no strings, as many items.
    standard.reset(CreateWindowExW(0, L"LISTBOX", nullptr, WS_CHILD | LBS_OWNERDRAWFIXED | LBS_NODATA, 0, 0, 50, 50,
                                   form->Handle(), nullptr, GetModuleHandleW(nullptr), nullptr));
    ASSERT_TRUE(standard);
    SendMessageW(standard.get(), LB_SETCOUNT, static_cast<WPARAM>(count), 0);
  }

  std::vector<long long> Indices() const { return {0, 1, 2, 3, 4, count - 1, count, count + 100, -1}; }

  // Our list still answers its own thread with the text.
  void ExpectTextOnItsOwnThread() {
    const auto& items = form->lst1.Items();
    for (int i : {0, 3}) {
      std::u16string buffer(items[i].size() + 1, u'#');
      EXPECT_EQ(SendMessageW(form->lst1.Handle(), LB_GETTEXT, i, reinterpret_cast<LPARAM>(buffer.data())),
                static_cast<LRESULT>(items[i].size()));
      EXPECT_EQ(buffer, std::u16string(items[i]) + u'\0');
    }
  }

  long long count = 0;
  ScopedWindow standard;
};

TEST_F(ListTextTest, AnotherProcessGetsWhatAListWithoutStringsAnswers) {
  const std::string ours = AskFromAnotherProcess(form->lst1.Handle(), Indices());
  const std::string plain = AskFromAnotherProcess(standard.get(), Indices());
  ASSERT_NE(plain, "") << "the probe could not ask the standard list";
  EXPECT_EQ(ours, plain);
  // Nothing beyond a pointer's size written, for the longest headword as for the rest.
  EXPECT_EQ(plain.substr(0, plain.find('\n')),
            std::to_string(sizeof(ULONG_PTR)) + " " + std::to_string(sizeof(ULONG_PTR)) + " " +
                std::to_string(sizeof(ULONG_PTR) / sizeof(wchar_t)));
  EXPECT_TRUE(IsWindow(form->lst1.Handle()));
  ExpectTextOnItsOwnThread();
}

TEST_F(ListTextTest, AnotherThreadGetsWhatAListWithoutStringsAnswers) {
  const std::string ours = AskFromAnotherThread(form->lst1.Handle(), Indices());
  const std::string plain = AskFromAnotherThread(standard.get(), Indices());
  ASSERT_EQ(std::count(plain.begin(), plain.end(), '\n'), static_cast<long>(Indices().size()));
  EXPECT_EQ(ours, plain);
  ExpectTextOnItsOwnThread();
}

}  // namespace
