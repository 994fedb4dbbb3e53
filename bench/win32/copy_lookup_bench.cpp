// Times, under Wine, a double copy from the second copy to the word's meaning on the
// screen (the meaning display's text set and painted), with full-size lists, beside the
// ordinary way of getting a word from another program into the dictionary: pasting it
// into the search box. Prints the median of several runs of each.
//
// A second thread plays the program copied from: it has a window of its own and handles
// its messages while it waits, as a program's window thread does.

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "app/form1.h"
#include "bench/win32/bench_clock.h"
#include "platform/application.h"
#include "platform/resource_stream.h"
#include "platform/word_list_loader.h"

namespace {

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// Handles this thread's messages for a while, as the program's loop does.
void PumpFor(double ms) {
  const double end = NowMs() + ms;
  while (NowMs() < end) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    platform::TApplication::ProcessMessages();
  }
}

// The program copied from, on a thread of its own.
class Copier {
 public:
  Copier() : thread_([this] { Run(); }) {
    while (!ready_) Sleep(1);
  }
  ~Copier() {
    stop_ = true;
    SetEvent(wake_);
    thread_.join();
    CloseHandle(wake_);
  }
  // Starts `count` copies of text, `gapMs` apart; SecondCopyAt() is the moment the
  // second began (0 until then).
  void Copy(std::u16string text, int count, DWORD gapMs = 150) {
    text_ = std::move(text);
    count_ = count;
    gapMs_ = gapMs;
    secondCopyAt_ = 0;
    done_ = false;
    SetEvent(wake_);
  }
  double SecondCopyAt() const { return secondCopyAt_; }
  bool Done() const { return done_; }

 private:
  void Wait(HANDLE event, DWORD ms) {
    const DWORD start = GetTickCount();
    for (DWORD waited = 0; waited < ms; waited = GetTickCount() - start) {
      if (MsgWaitForMultipleObjects(event ? 1 : 0, &event, FALSE, ms - waited, QS_ALLINPUT) == WAIT_OBJECT_0) return;
      MSG m;
      while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&m);
    }
  }
  void PutText() {
    while (!OpenClipboard(window_)) Wait(nullptr, 1);
    EmptyClipboard();
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text_.size() + 1) * sizeof(char16_t));
    auto* units = static_cast<char16_t*>(GlobalLock(memory));
    std::copy(text_.begin(), text_.end(), units);
    units[text_.size()] = 0;
    GlobalUnlock(memory);
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
  }
  void Run() {
    window_ = CreateWindowExW(0, L"STATIC", L"copier", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    ready_ = true;
    while (!stop_) {
      Wait(wake_, INFINITE);
      if (stop_) break;
      for (int i = 0; i < count_; ++i) {
        if (i) Wait(nullptr, gapMs_);
        if (i == 1) secondCopyAt_ = NowMs();
        PutText();
      }
      done_ = true;
    }
    DestroyWindow(window_);
  }

  HANDLE wake_ = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  HWND window_ = nullptr;
  std::u16string text_;
  int count_ = 0;
  DWORD gapMs_ = 0;
  std::atomic<double> secondCopyAt_{0};
  std::atomic<bool> ready_{false}, done_{false}, stop_{false};
  std::thread thread_;
};

// Where one run's time went.
struct Run {
  double total;    // from the second copy (or the paste) to the meaning painted
  double toRead;   // from the second copy to the window beginning to handle the change
  double handler;  // the window handling the change: reading, deciding, showing, looking up
};

bool MeaningOnScreen(TForm1& form, const std::u16string& meaning) {
  return IsWindowVisible(form.Handle()) && !IsIconic(form.Handle()) && form.mmo1.Text() == meaning &&
         !GetUpdateRect(form.mmo1.Handle(), nullptr, FALSE);
}

// Runs the program's loop until the meaning is on the screen; `started` is when the
// measured action began (read again on every turn: the copier sets it).
Run LoopUntilShown(TForm1& form, const std::u16string& meaning, const std::function<double()>& started) {
  Run run{-1, 0, 0};
  const double giveUp = NowMs() + 5000;
  while (NowMs() < giveUp) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    MSG m;
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
      const bool change = m.message == WM_CLIPBOARDUPDATE;
      const double begin = NowMs();
      platform::TApplication::ProcessMessage(m);
      const double end = NowMs();
      if (change && started() > 0) run = {-1, begin - started(), end - begin};
      if (started() > 0 && MeaningOnScreen(form, meaning)) {
        run.total = NowMs() - started();
        return run;
      }
    }
  }
  return run;  // never shown: total stays -1
}

// Runs the tests' copier (a second program) with one step, handling this thread's
// messages meanwhile; answers how long the window took to handle the clipboard's change,
// or -1 when none came.
double ChangeHandledMs(const std::wstring& step) {
  wchar_t self[MAX_PATH];
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring command(self);
  command.resize(command.find_last_of(L"\\/") + 1);
  command = L"\"" + command + L"..\\..\\tests\\win32\\clipboard_copier.exe\" " + step;
  STARTUPINFOW startup{sizeof startup};
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
    return -1;
  double handled = -1;
  const double giveUp = NowMs() + 30000;
  while (handled < 0 && NowMs() < giveUp) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    MSG m;
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
      const double begin = NowMs();
      platform::TApplication::ProcessMessage(m);
      if (m.message == WM_CLIPBOARDUPDATE) handled = NowMs() - begin;
    }
  }
  WaitForSingleObject(process.hProcess, 30000);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return handled;
}

struct Word {
  std::u16string text;
  std::u16string meaning;
};

// Two headwords far down a list (found after a long search), with different meanings.
std::vector<Word> WordsOf(const char16_t* headwords, const char16_t* meanings) {
  const auto items = platform::ReadLines(platform::TResourceStream(headwords));
  const auto lines = platform::ReadLines(platform::TResourceStream(meanings));
  std::vector<Word> words;
  for (std::size_t i = items.Count() * 9 / 10; words.size() < 2 && i < items.Count(); ++i)
    if (items[i].find(u' ') == std::u16string_view::npos && (words.empty() || lines[i] != words[0].meaning))
      words.push_back({std::u16string(items[i]), std::u16string(lines[i])});
  return words;
}

}  // namespace

int wmain() {
  platform::TApplication application;
  application.Title = u"Darevoz Evevevi Raravoduvi";
  application.CreateForm(Form1);
  TForm1& form = *Form1;
  PumpFor(300);
  Copier copier;
  const std::vector<Word> kurdish = WordsOf(u"kfk", u"kff"), persian = WordsOf(u"fkf", u"fkk");
  if (kurdish.size() < 2 || persian.size() < 2) return 1;

  auto doubleCopies = [&](int runs, const std::vector<Word>& words, const std::function<void()>& before) {
    std::vector<Run> results;
    for (int i = 0; i < runs; ++i) {
      const Word& w = words[i % 2];
      before();
      PumpFor(700);  // no copy before this one pairs with it
      copier.Copy(w.text, 2);
      results.push_back(LoopUntilShown(form, w.meaning, [&] { return copier.SecondCopyAt(); }));
      PumpFor(50);
    }
    return results;
  };
  auto column = [](const std::vector<Run>& runs, double Run::*field) {
    std::vector<double> v;
    for (const Run& r : runs)
      if (r.total >= 0) v.push_back(r.*field);  // a run that never showed the meaning is counted below
    return v.empty() ? -1.0 : Median(v);
  };
  auto failed = [](const std::vector<Run>& runs) {
    return std::count_if(runs.begin(), runs.end(), [](const Run& r) { return r.total < 0; });
  };
  auto kurdishToPersian = [&] {
    if (persianToKurdish) form.rb1.Click();
  };

  constexpr int kRuns = 15;
  const auto inFront = doubleCopies(kRuns, kurdish, [&] { kurdishToPersian(); });
  const auto minimised = doubleCopies(kRuns, kurdish, [&] { form.Image3Click(); });
  const auto hidden = doubleCopies(7, kurdish, [&] { form.Hide1Click(); });  // hiding waits ~2 s under Wine
  const auto switched = doubleCopies(kRuns, persian, [&] { kurdishToPersian(); });

  // The ordinary way: the word copied once, then pasted over the search box's text.
  std::vector<Run> pasted;
  kurdishToPersian();
  for (int i = 0; i < kRuns; ++i) {
    const Word& w = kurdish[i % 2];
    copier.Copy(w.text, 1);
    while (!copier.Done()) PumpFor(5);
    PumpFor(100);
    const double start = NowMs();
    SendMessageW(form.edt1.Handle(), EM_SETSEL, 0, -1);
    SendMessageW(form.edt1.Handle(), WM_PASTE, 0, 0);
    pasted.push_back(LoopUntilShown(form, w.meaning, [&] { return start; }));
  }

  // A 10 MB text copied by another program: nothing is looked up; how long the window
  // is busy with the change, beside a word's copy. (Within one process Wine hands the
  // data over without copying it, so these copies come from the tests' copier.)
  std::vector<double> hugeBusy, wordBusy;
  for (int i = 0; i < 7; ++i)
    for (auto [step, busy] : {std::pair{L"copy=" + std::wstring(kurdish[0].text.begin(), kurdish[0].text.end()),
                                        &wordBusy},
                              {std::wstring(L"huge=10:x"), &hugeBusy}}) {
      PumpFor(700);
      if (double ms = ChangeHandledMs(step); ms >= 0) busy->push_back(ms);
    }
  if (hugeBusy.empty() || wordBusy.empty()) return 1;

  std::printf("Double copy under Wine, full-size lists (%zu Kurdish headwords), median of %d runs (hidden: 7)\n",
              form.lst1.Count() ? static_cast<std::size_t>(form.lst1.Count()) : 0, kRuns);
  std::printf("  from the second copy to the meaning painted:\n");
  std::printf("    window shown, behind                       %8.2f ms  (change reached the window after %.2f ms,"
              " handled in %.2f ms)\n",
              column(inFront, &Run::total), column(inFront, &Run::toRead), column(inFront, &Run::handler));
  std::printf("    window minimised before                    %8.2f ms  (handled in %.2f ms)\n",
              column(minimised, &Run::total), column(minimised, &Run::handler));
  std::printf("    window hidden before                       %8.2f ms  (handled in %.2f ms)\n",
              column(hidden, &Run::total), column(hidden, &Run::handler));
  std::printf("    a Persian word: direction switched         %8.2f ms  (handled in %.2f ms)\n",
              column(switched, &Run::total), column(switched, &Run::handler));
  std::printf("  the ordinary way: the word pasted into the search box, to the meaning painted\n");
  std::printf("                                               %8.2f ms\n", column(pasted, &Run::total));
  std::printf("  the window busy with one change copied by another program: a word %.2f ms;"
              " a 10 MB text %.2f ms (nothing looked up)\n",
              Median(wordBusy), Median(hugeBusy));
  long missed = 0;
  for (auto [name, runs] : {std::pair{"shown", &inFront}, {"minimised", &minimised}, {"hidden", &hidden},
                            {"switched", &switched}, {"pasted", &pasted}})
    if (const long n = failed(*runs)) {
      std::printf("  %ld %s runs never showed the meaning\n", n, name);
      missed += n;
    }
  std::fflush(stdout);
  ExitProcess(missed ? 1 : 0);  // skip taking the window down (slow under Wine without a window manager)
}
