// Copying a word twice in another program shows it looked up: a second process plays
// that program (copier/copier.cpp) while the window handles its messages.

#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "form_fixture.h"
#include "lookup/matcher.h"

namespace {

using testing_support::Pump;

const std::u16string kWater = u"\u0626\u0627\u0648";                  // ئاو: Kurdish only, no Kurdish letter
const std::u16string kDog = u"\u0633\u06D5\u06AF";                    // سەگ: with a Kurdish letter
const std::u16string kBread = u"\u0646\u0627\u0646";                  // نان: in both directions
const std::u16string kBook = u"\u06A9\u062A\u0627\u0628";             // کتاب: Persian only
const std::u16string kFestival = u"\u0626\u0627\u06BE\u06D5\u0646\u06AF";  // ئاھەنگ

// Each UTF-16 unit becomes one wchar_t, and wchar_t is 16 bits on Windows, so the text reaches the
// copier's command line unit for unit, surrogate pairs included.
std::wstring W(const std::u16string& s) { return std::wstring(s.begin(), s.end()); }
// Builds the copier's step that puts the text on the clipboard as Unicode text.
std::wstring CopyOf(const std::u16string& s) { return L"copy=" + W(s); }

std::wstring CopierPath() { return testing_support::BesideTests(L"clipboard_copier.exe"); }

// Adds to FormTest a way to run the copier while the window keeps handling messages, and holds the
// two embedded stores that the checks compare the window against.
class ClipboardLookupTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    // Loaded once per test so that expected indexes and counts come from the embedded lists rather
    // than from the window's own copies.
    kfk = Embedded(u"kfk");
    fkf = Embedded(u"fkf");
  }

  // Runs the copier with these steps while this thread handles its messages as the
  // program's loop does, then goes on handling them for `settleMs`. Answers whether
  // every step was done; `longestAnswerMs` is the longest the window took meanwhile to
  // answer a message sent to it from another thread.
  bool Copy(const std::vector<std::wstring>& steps, DWORD settleMs = 300) {
    // Every part is quoted, so a step containing spaces, such as the " ...؟" text, still arrives
    // as one argument.
    std::wstring command = L"\"" + CopierPath() + L"\"";
    for (const auto& s : steps) command += L" \"" + s + L"\"";
    STARTUPINFOW startup{sizeof startup};
    PROCESS_INFORMATION process{};
    // CreateProcessW may write into the command buffer, so it gets the string's writable data; a
    // copier that cannot start counts as a failed run.
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
      return false;
    // done asks the watcher to stop; stopped tells this thread that the watcher's last
    // SendMessageTimeoutW has returned.
    std::atomic<bool> done{false}, stopped{false};
    std::atomic<double> longest{0};
    // SendMessageTimeoutW from another thread blocks until this thread handles the WM_NULL in
    // Pump, so each elapsed time is how long the window took to answer. The handle is captured by
    // value so the watcher never reads form.
    std::thread watch([&, window = form->Handle()] {
      while (!done) {
        const auto start = std::chrono::steady_clock::now();
        // A single wait is capped at 30000 ms, so a hung window shows up as about 30000 in the
        // longest time instead of stalling the watcher forever.
        SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 30000, nullptr);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        // Only the watcher writes longest, so the separate read and store cannot lose a larger
        // value.
        if (ms > longest) longest = ms;
        Sleep(5);
      }
      stopped = true;
    });
    const DWORD deadline = GetTickCount() + 60000;
    // Returns WAIT_OBJECT_0 once the copier exits. Otherwise it wakes on a message or after 100
    // ms, and Pump handles that message. Clipboard changes and the watcher's probes are answered
    // only while this loop pumps. The loop gives up after 60 s.
    while (MsgWaitForMultipleObjects(1, &process.hProcess, FALSE, 100, QS_ALLINPUT) != WAIT_OBJECT_0 &&
           GetTickCount() < deadline)
      Pump();
    // Keeps handling messages after the copier has exited, so that work the window starts after
    // the last copy is finished before the checks. The default of 300 ms means at most 30 rounds
    // of about 10 ms.
    for (DWORD waited = 0; waited < settleMs; waited += 10) {
      Pump();
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    Pump();
    // Set only after the final Pump. The watcher may be blocked in SendMessageTimeoutW waiting on
    // this thread, so joining without pumping first could hang for up to 30 s.
    done = true;
    while (!stopped) Pump();  // its last message answered
    watch.join();
    longestAnswerMs = longest;
    // The status starts at 1 so that a failed GetExitCodeProcess reads as failure. A copier still
    // running at the deadline reports STILL_ACTIVE, which is not 0, so the run also counts as
    // failed.
    DWORD status = 1;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return status == 0;
  }
  // Two equal copies 150 ms apart. The tests elsewhere show that the same two copies one second
  // apart bring nothing.
  bool CopyTwice(const std::u16string& text) { return Copy({CopyOf(text), L"sleep=150", CopyOf(text)}); }

  // Handles messages until a copy made before can pair with none to come.
  void LetThePairTimePass() {
    // About 70 rounds of 10 ms, handling messages throughout, so that any earlier copy has aged
    // out before the next run.
    for (DWORD waited = 0; waited < 700; waited += 10) {
      Pump();
      Sleep(10);
    }
  }
  void Hide() {
    // Calls the button's handler directly, then pumps so the messages it causes are handled before
    // the next step.
    form->Hide1.onClick();
    Pump();
  }
  void PutAnotherWindowInFront() {
    // The assertion confirms the form really lost the foreground; otherwise a case that expects it
    // to be brought forward would prove nothing.
    SetForegroundWindow(GetDesktopWindow());
    Pump();
    ASSERT_NE(GetForegroundWindow(), form->Handle());
  }
  // Both the flag and the option must agree: persian 1 means rb2 is checked, and 0 means it is
  // not.
  bool DirectionIs(int persian) { return persianToKurdish == persian && form->rb2.Checked() == (persian == 1); }

  // The window shows `text` in the search box, selected and focused, with the headword
  // the lookup gives for it and its meaning.
  void ExpectLookedUp(const std::u16string& text, const dictionary::LineStore& headwords) {
    const HWND w = form->Handle();
    EXPECT_TRUE(IsWindowVisible(w));
    EXPECT_FALSE(IsIconic(w));
    EXPECT_EQ(GetForegroundWindow(), w);
    EXPECT_EQ(form->edt1.Text(), text);
    EXPECT_EQ(GetFocus(), form->edt1.Handle());
    EXPECT_EQ(form->edt1.SelStart(), 0);
    EXPECT_EQ(form->edt1.SelLength(), static_cast<int>(text.size())) << "the whole text is selected";
    // The expected index comes from lookup::FindHeadword over the given store. A negative index
    // means no match and stops the check. The meaning is then compared at the same index, so the
    // list and the meanings are parallel by position.
    const int index = lookup::FindHeadword(headwords, text, 0).index;
    ASSERT_GE(index, 0);
    EXPECT_EQ(form->lst1.ItemIndex(), index);
    EXPECT_EQ(form->mmo1.Text(), form->Meanings()->Strings(index));
  }

  // Kept alongside the window so expectations do not depend on what the window itself loaded.
  dictionary::LineStore kfk, fkf;
  // Written by every Copy call; it only describes the most recent run.
  double longestAnswerMs = 0;
};

// Whatever state the window starts in, two equal copies must show it in front, holding the text,
// with the matching headword selected and its meaning. The last case expects only kWater shown, so
// the lookup text is cut from the copied text without the marks around it or anything after the
// line break.
TEST_F(ClipboardLookupTest, TwoEqualCopiesBringTheWindowWithTheWordAndItsMeaning) {
  struct Case {
    const char* before;
    std::function<void()> put;
    std::u16string copied;
    std::u16string shown;
  } cases[] = {
      {"hidden", [&] { Hide(); }, kWater, kWater},
      {"minimised", [&] { form->Image3Click(); }, kFestival, kFestival},
      {"minimised, then hidden", [&] { form->Image3Click(), Hide(); }, kBread, kBread},
      {"behind another window", [&] { PutAnotherWindowInFront(); }, kDog, kDog},
      {"behind another window, the same text in the search box", [&] { PutAnotherWindowInFront(); }, kDog, kDog},
      {"minimised; copied with punctuation and a second line", [&] { form->Image3Click(); },
       u"\u00AB" + kWater + u"\u00BB\u060C\r\n" + kBread, kWater},
  };
  // Captured once before any case runs, so every case must restore the same position and size.
  RECT placed{};
  GetWindowRect(form->Handle(), &placed);
  // The cases run in order on one window without clearing the search box, so the fifth case starts
  // with kDog already in it from the fourth.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before);
    form->lst1.SetItemIndex(0);  // another headword than the one looked up
    c.put();
    ASSERT_TRUE(CopyTwice(c.copied));
    ExpectLookedUp(c.shown, kfk);
    RECT now{};
    GetWindowRect(form->Handle(), &now);
    EXPECT_TRUE(EqualRect(&now, &placed)) << "the window comes back where it was, at its size";
  }
}

// Opens the keyboard slide, then minimises and looks a word up; the slide must still be open and
// the height unchanged afterwards.
TEST_F(ClipboardLookupTest, SlideStateStaysAsItWas) {
  form->Image5Click();
  // The timer handler is driven directly instead of waiting for real timer messages. The cap of
  // 400 calls ends the loop even if the timer never turns itself off.
  for (int i = 0; i < 400 && form->tmr1.Enabled(); ++i) form->tmr1Timer();
  ASSERT_EQ(keyboardShown, 1);
  const int openHeight = form->Height();
  form->Image3Click();
  ASSERT_TRUE(CopyTwice(kWater));
  ExpectLookedUp(kWater, kfk);
  EXPECT_EQ(keyboardShown, 1);
  EXPECT_EQ(form->Height(), openHeight);
}

// The direction after the lookup depends on the copied text. A Kurdish letter always picks
// Kurdish, even when neither list finds the text. Otherwise the direction whose list finds the
// text wins, and when both find it the starting direction stays.
TEST_F(ClipboardLookupTest, DirectionFollowsTheText) {
  struct Case {
    const char* name;
    int startPersian;
    std::u16string copied;
    int persian;
  } cases[] = {
      {"a Kurdish letter picks Kurdish", 1, kDog, 0},
      {"a Kurdish letter in a text neither finds", 1, u"\u0632\u06D5\u0648\u06CCxq", 0},
      {"only Kurdish finds it", 1, kWater, 0},
      {"only Persian finds it", 0, kBook, 1},
      {"both find it: Kurdish stays", 0, kBread, 0},
      {"both find it: Persian stays", 1, kBread, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClickRadio(c.startPersian ? form->rb2 : form->rb1);
    ASSERT_TRUE(DirectionIs(c.startPersian));
    // Cleared so that the text checked at the end can only have come from this copy.
    form->edt1.SetText(u"");
    ASSERT_TRUE(CopyTwice(c.copied));
    EXPECT_TRUE(DirectionIs(c.persian));
    EXPECT_TRUE(form->rb1.Checked() == (c.persian == 0));
    // Matching the count of the expected direction's store shows the list was reloaded, not just
    // the option flipped.
    EXPECT_EQ(form->lst1.Count(), static_cast<int>((c.persian ? fkf : kfk).Count())) << "the lists were loaded";
    EXPECT_EQ(form->edt1.Text(), c.copied);
  }
}

// After each of these runs the window must stay hidden and the search box empty: single copies,
// unequal pairs, pairs too far apart, non-text data, text without a word, text marked by a
// registered format holding 0, and a 10 MB text.
TEST_F(ClipboardLookupTest, NotADoubleCopyOfATextNothingShows) {
  const std::wstring withheld = L"withheld=";
  struct Case {
    const char* name;
    std::vector<std::wstring> steps;
  } cases[] = {
      {"a single copy", {CopyOf(kWater)}},
      {"two different texts", {CopyOf(kWater), L"sleep=150", CopyOf(kBread)}},
      {"two copies a second apart", {CopyOf(kWater), L"sleep=1000", CopyOf(kWater)}},
      {"a picture between", {CopyOf(kWater), L"sleep=100", L"image", L"sleep=100", CopyOf(kWater)}},
      {"a picture twice", {L"image", L"sleep=150", L"image"}},
      {"files twice", {L"files", L"sleep=150", L"files"}},
      {"nothing to look up", {CopyOf(u" ...\u061F"), L"sleep=150", CopyOf(u" ...\u061F")}},
      {"excluded from watching",
       {withheld + L"ExcludeClipboardContentFromMonitorProcessing:0=" + W(kWater), L"sleep=150",
        withheld + L"ExcludeClipboardContentFromMonitorProcessing:0=" + W(kWater)}},
      {"kept out of the history",
       {withheld + L"CanIncludeInClipboardHistory:0=" + W(kWater), L"sleep=150",
        withheld + L"CanIncludeInClipboardHistory:0=" + W(kWater)}},
      {"kept off the cloud",
       {withheld + L"CanUploadToCloudClipboard:0=" + W(kWater), L"sleep=150",
        withheld + L"CanUploadToCloudClipboard:0=" + W(kWater)}},
      {"a 10 MB text twice", {L"huge=10:" + W(kWater), L"sleep=150", L"huge=10:" + W(kWater)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    form->edt1.SetText(u"");
    Hide();
    // Prevents the last copy of the previous case from pairing with the first copy of this one.
    LetThePairTimePass();
    ASSERT_TRUE(Copy(c.steps));
    EXPECT_FALSE(IsWindowVisible(form->Handle()));
    EXPECT_EQ(form->edt1.Text(), u"");
  }
  // A flag that allows the text is no reason to leave it.
  Hide();
  ASSERT_TRUE(Copy({withheld + L"CanIncludeInClipboardHistory:1=" + W(kWater), L"sleep=150",
                    withheld + L"CanIncludeInClipboardHistory:1=" + W(kWater)}));
  EXPECT_EQ(form->edt1.Text(), kWater);
}

// Heavy clipboard traffic must not block the window. The watcher's longest answer time has to stay
// under kHangMs, and a double copy right afterwards must still work.
TEST_F(ClipboardLookupTest, HugeTextsBurstsAndAHeldClipboardLeaveTheWindowAnswering) {
  // A hang check, not a speed figure (the benchmark prints those): the window handles
  // what waits for it in well under the bound, and a double copy afterwards works.
  constexpr double kHangMs = 3000;
  struct Case {
    const char* name;
    std::vector<std::wstring> steps;
  } cases[] = {
      {"a 10 MB text", {L"huge=10:" + W(kWater)}},
      {"a thousand changes", {L"burst=1000"}},
      {"a clipboard held a second after a copy", {CopyOf(kWater), L"hold=1000"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    form->edt1.SetText(u"");
    // Lets the previous case's kBread pair age out so it cannot combine with this case's copies.
    LetThePairTimePass();
    ASSERT_TRUE(Copy(c.steps));
    std::printf("  [%s: the window answered a message within %.1f ms at the longest]\n", c.name, longestAnswerMs);
    EXPECT_LT(longestAnswerMs, kHangMs);
    // None of these runs is two equal copies: the huge text is copied once, the burst copies are
    // all different texts, and holding the clipboard changes nothing.
    EXPECT_EQ(form->edt1.Text(), u"") << "nothing was looked up";
    // Proves the window still reacts after the load, not merely that it answered messages.
    ASSERT_TRUE(CopyTwice(kBread));
    EXPECT_EQ(form->edt1.Text(), kBread);
  }
}

}  // namespace
