// Times, under Wine, what the window does with full-size lists (loading at creation,
// switching direction, one lookup that finds nothing) beside the ordinary way: a
// standard list box filled with LB_ADDSTRING and searched with LB_FINDSTRING.
// Prints the median of several runs of each.

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "app/form1.h"
#include "bench/win32/bench_clock.h"
#include "lookup/headword_index.h"
#include "platform/application.h"
#include "platform/resource_stream.h"
#include "platform/string_list.h"
#include "platform/word_list_loader.h"

namespace {

double MedianMs(int runs, const std::function<void()>& work) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    double start = NowMs();
    work();
    times.push_back(NowMs() - start);
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

void Pump() {
  MSG m;
  while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&m);
}

// A standard list box holding its own strings: the ordinary way.
struct OrdinaryList {
  explicit OrdinaryList(HWND parent)
      : window(CreateWindowExW(0, L"LISTBOX", L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY, 313, 92, 152,
                               109, parent, nullptr, GetModuleHandleW(nullptr), nullptr)) {}
  ~OrdinaryList() { DestroyWindow(window); }
  void Load(const dictionary::LineStore& items) {
    SendMessageW(window, WM_SETREDRAW, FALSE, 0);
    SendMessageW(window, LB_RESETCONTENT, 0, 0);
    SendMessageW(window, LB_INITSTORAGE, items.Count(), items.Count() * 16);
    std::u16string item;
    for (std::size_t i = 0; i < items.Count(); ++i) {
      item.assign(items[i]);
      SendMessageW(window, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
    }
    SendMessageW(window, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(window, nullptr, TRUE);
  }
  HWND window;
};

}  // namespace

int wmain() {
  platform::TApplication application;
  application.Title = u"Darevoz Evevevi Raravoduvi";
  TForm1* form = new TForm1();  // left to the end of the process, like the program's window
  ShowWindow(form->Handle(), SW_SHOWNORMAL);
  Pump();
  constexpr int kRuns = 15;

  // As at the program's start: the window is built but not shown yet, so nothing is
  // painted. Each run gets a window of its own, built outside the timing.
  std::vector<double> startTimes, startOrdinaryTimes;
  for (int i = 0; i < kRuns; ++i) {
    TForm1* fresh = new TForm1();  // kept to the end of the process, like the windows above
    double t = NowMs();
    fresh->FormCreate();
    startTimes.push_back(NowMs() - t);
    HWND hidden = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 490, 246, nullptr, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
    t = NowMs();
    {
      OrdinaryList list(hidden);
      auto headwords = platform::ReadLines(platform::TResourceStream(u"kfk"));
      auto meanings = platform::ReadLines(platform::TResourceStream(u"kff"));
      list.Load(headwords);
    }
    startOrdinaryTimes.push_back(NowMs() - t);
    DestroyWindow(hidden);
  }
  std::sort(startTimes.begin(), startTimes.end());
  std::sort(startOrdinaryTimes.begin(), startOrdinaryTimes.end());
  const double atStart = startTimes[startTimes.size() / 2];
  const double atStartOrdinary = startOrdinaryTimes[startOrdinaryTimes.size() / 2];

  const double create = MedianMs(kRuns, [&] {
    form->FormCreate();
    Pump();
  });
  const double toPersian = MedianMs(kRuns, [&] {
    form->rb2Click();
    Pump();
    persianToKurdish = 1;  // the flag is set by the handler; reset the way back below
    form->rb1Click();
    Pump();
  });
  const double ordinary = MedianMs(kRuns, [&] {
    // The same load done the ordinary way: read both lists, add every headword.
    OrdinaryList list(form->Handle());
    auto headwords = platform::ReadLines(platform::TResourceStream(u"kfk"));
    auto meanings = platform::ReadLines(platform::TResourceStream(u"kff"));
    list.Load(headwords);
    Pump();
  });

  // Memory held for the loaded pair after FormCreate, against the lists' own size.
  form->FormCreate();
  const std::size_t heldHeadwords = form->lst1.Items().HeldBytes(), heldMeanings = form->Meanings()->HeldBytes();
  const std::size_t listBytes =
      platform::TResourceStream(u"kfk").Bytes().size() + platform::TResourceStream(u"kff").Bytes().size();

  const double readKfk = MedianMs(kRuns, [&] { platform::ReadLines(platform::TResourceStream(u"kfk")); });
  const double readKff = MedianMs(kRuns, [&] {
    platform::TStringList meanings;
    meanings.LoadFromStream(platform::TResourceStream(u"kff"));
  });
  const double readKffWhole = MedianMs(kRuns, [&] { platform::ReadLines(platform::TResourceStream(u"kff")); });
  const auto& items = form->lst1.Items();
  OrdinaryList searchable(form->Handle());
  searchable.Load(items);
  const std::u16string miss = u"\u0626\u0627x";
  int ours = 0, theirs = 0;
  const double findOurs = MedianMs(kRuns * 20, [&] { ours = form->lst1.FindString(0, miss).index; });
  // The search box's lookup: exact, folded, then by stem, with the headword index that
  // the first search by stem makes (timed once, then as a lookup pays it no more).
  const auto kurdish = lookup::Language::Kurdish;
  const double indexBuild = MedianMs(1, [&] { form->lst1.FindString(0, miss, kurdish); });
  lookup::HeadwordIndex timedIndex;
  const double indexBuildAgain = MedianMs(kRuns, [&] { timedIndex.Build(form->lst1.Items()); });
  int oursAll = 0, oursVerb = 0;
  const double findAllThree = MedianMs(kRuns * 20, [&] { oursAll = form->lst1.FindString(0, miss, kurdish).index; });
  // A verb form of no headword: every analysis of it looked up.
  const std::u16string verbMiss = u"\u0646\u06D5\u062F\u06D5\u0698\u0642\u0633\u0628\u0648\u0648\u0645\u06D5\u0648\u06D5";
  const double findVerbMiss = MedianMs(kRuns * 20, [&] { oursVerb = form->lst1.FindString(0, verbMiss, kurdish).index; });
  const double findStandard = MedianMs(kRuns, [&] {
    theirs = static_cast<int>(SendMessageW(searchable.window, LB_FINDSTRING, 0, reinterpret_cast<LPARAM>(miss.c_str())));
  });

  // Where the rest of a load goes under Wine: one repaint of a list box with its frame
  // (the scroll bar), which every load ends with, ours and the ordinary one alike.
  const double repaint = MedianMs(kRuns, [&] {
    RedrawWindow(form->lst1.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE | RDW_FRAME);
  });

  std::printf("Full-size lists under Wine (median of %d runs), %zu headwords\n", kRuns, items.Count());
  std::printf("  FormCreate at start, window not shown yet     %8.2f ms\n", atStart);
  std::printf("  the ordinary load, window not shown yet      %8.2f ms  -> FormCreate is %.1fx faster\n",
              atStartOrdinary, atStartOrdinary / atStart);
  std::printf("  In the shown window, with the repaints:\n");
  std::printf("  FormCreate (load kfk + kff)                  %8.2f ms\n", create);
  std::printf("  two direction switches (to fkf/fkk and back) %8.2f ms  (one switch about %.2f ms)\n", toPersian,
              toPersian / 2);
  std::printf("  ordinary load (read both, LB_ADDSTRING each) %8.2f ms  -> FormCreate is %.1fx faster\n", ordinary,
              ordinary / create);
  std::printf("    of which reading kfk %.2f ms (decoded), kff %.2f ms (checked and indexed; %.2f ms decoded whole);\n"
              "    one repaint of the list with its scroll bar %.2f ms\n",
              readKfk, readKff, readKffWhole, repaint);
  std::printf("  memory held for kfk + kff after FormCreate     %8zu bytes (headwords %zu, meanings %zu)\n",
              heldHeadwords + heldMeanings, heldHeadwords, heldMeanings);
  std::printf("  the two lists' text                          %8zu bytes -> %.2f bytes held per byte of text\n",
              listBytes, static_cast<double>(heldHeadwords + heldMeanings) / static_cast<double>(listBytes));
  std::printf("  lookup that finds nothing, ours              %8.4f ms  (answer %d; exact, then folded)\n", findOurs, ours);
  std::printf("  LB_FINDSTRING that finds nothing             %8.4f ms  (answer %d) -> ours is %.0fx faster\n",
              findStandard, theirs, findStandard / findOurs);
  std::printf("  lookup that finds nothing, all three searches %7.4f ms  (answer %d; index, then by stem) -> %.0fx faster"
              " than LB_FINDSTRING\n",
              findAllThree, oursAll, findStandard / findAllThree);
  std::printf("  the same for a verb form of no headword      %8.4f ms  (answer %d) -> %.0fx faster than LB_FINDSTRING\n",
              findVerbMiss, oursVerb, findStandard / findVerbMiss);
  std::printf("  headword index, made by the first search by stem %5.2f ms (again: median %.2f ms), holds %zu bytes\n",
              indexBuild, indexBuildAgain, timedIndex.HeldBytes());
  std::fflush(stdout);
  ExitProcess(0);  // skip taking the windows down (slow under Wine without a window manager)
}
