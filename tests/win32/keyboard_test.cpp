// The letter buttons and the slide that shows them.

#include <string>
#include <vector>

#include "form_fixture.h"
#include "lookup/matcher.h"

namespace {

using testing_support::Pump;

// Dispatches messages, real timer ticks included, until done() or a time limit.
template <class Done>
bool PumpUntil(Done done, DWORD limitMs = 10000) {
  // The unsigned DWORD subtraction stays correct across the tick count's wrap-around. The function
  // returns false only when the limit passes before done() holds.
  const DWORD start = GetTickCount();
  while (!done()) {
    if (GetTickCount() - start > limitMs) return false;
    // Sleeps up to 20 ms unless a message or input arrives first, so the loop does not spin. Pump
    // then dispatches what came, including the WM_TIMER ticks that move the slide.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    Pump();
  }
  return true;
}

// A pointer to a TForm1 member, so one table serves each test's fresh form through form->*button.
struct Letter {
  platform::TButton TForm1::*button;
  char16_t character;
};

// Eight buttons with the one character each must append. The Enter test relies on this order to
// build its running expected text.
const Letter kLetters[] = {
    {&TForm1::Button1, u'\u06BE'}, {&TForm1::btn2, u'\u06C6'}, {&TForm1::btn3, u'\u06B5'},
    {&TForm1::btn4, u'\u0695'},    {&TForm1::btn5, u'\u06A4'}, {&TForm1::btn6, u'\u06CE'},
    {&TForm1::btn7, u'\u200C'},    {&TForm1::btn8, u'\u06D5'},
};

class KeyboardTest : public FormTest {
 protected:
  // BM_CLICK is sent synchronously. The following Pump handles whatever the click posted, such as
  // focus changes, before the test asserts.
  void Click(platform::TButton& button) {
    SendMessageW(button.Handle(), BM_CLICK, 0, 0);
    Pump();
  }
};

TEST_F(KeyboardTest, EachLetterAppendsAtTheEndWhateverTheCaretAndSelection) {
  const std::u16string start = u"\u0626\u0627\u0648";  // "ئاو"
  for (const Letter& letter : kLetters) {
    // The text is reset on each pass, so each letter is tested on its own starting text.
    form->edt1.SetText(start);
    form->edt1.SetFocus();
    // Selects the first character with the caret inside the text. The checks below still require
    // the letter at the very end, the caret after it and an empty selection.
    SendMessageW(form->edt1.Handle(), EM_SETSEL, 0, 1);  // part of the text selected
    Click(form->*letter.button);
    const std::u16string expected = start + letter.character;
    EXPECT_EQ(form->edt1.Text(), expected) << "letter U+" << std::hex << int(letter.character);
    EXPECT_EQ(form->edt1.SelStart(), static_cast<int>(expected.size()));
    EXPECT_EQ(form->edt1.SelLength(), 0);
    EXPECT_EQ(GetFocus(), form->edt1.Handle());
    // The lookup ran for the new text.
    const int found = lookup::FindHeadword(form->lst1.Items(), expected, 0).index;
    // When FindHeadword gives a negative index, only the text, caret and focus are checked. When
    // it finds a row, the list must select that row and the meaning pane must show that row's
    // entry from Meanings().
    if (found >= 0) {
      EXPECT_EQ(form->lst1.ItemIndex(), found);
      EXPECT_EQ(form->mmo1.Text(), form->Meanings()->Strings(found));
    }
  }
}

TEST_F(KeyboardTest, LetterRunsTheLookup) {
  // Setting the text alone runs the lookup; no click is needed for the list to move.
  form->edt1.SetText(u"\u0626\u0627");  // "ئا": item 1
  ASSERT_EQ(form->lst1.ItemIndex(), 1);
  // "ئاو" then "ئاوە": both begin headwords of the shipped list.
  form->edt1.SetText(u"\u0626\u0627\u0648");
  Click(form->btn8);
  const int found = lookup::FindHeadword(form->lst1.Items(), u"\u0626\u0627\u0648\u06D5", 0).index;
  ASSERT_GE(found, 0);
  EXPECT_EQ(form->lst1.ItemIndex(), found);
}

TEST_F(KeyboardTest, FiveClicksAppendFiveCharacters) {
  // The fresh form's search box starts empty, so five clicks leave exactly five characters and the
  // caret at index 5.
  for (int i = 0; i < 5; ++i) Click(form->btn5);
  EXPECT_EQ(form->edt1.Text(), std::u16string(5, u'\u06A4'));
  EXPECT_EQ(form->edt1.SelStart(), 5);
}

TEST_F(KeyboardTest, SpaceBarOnAFocusedLetterButtonActsAsAClick) {
  form->btn2.SetFocus();
  // The messages are posted rather than sent, so they pass through the message loop. The lParam
  // values give repeat count 1 and scan code 0x39. The key-up value also sets the previous-state
  // and transition bits.
  PostMessageW(form->btn2.Handle(), WM_KEYDOWN, VK_SPACE, 0x00390001);
  PostMessageW(form->btn2.Handle(), WM_KEYUP, VK_SPACE, 0xC0390001);
  Pump();
  EXPECT_EQ(form->edt1.Text(), u"\u06C6");
}

TEST_F(KeyboardTest, EnterOnAFocusedLetterButtonPressesItAndNowhereElse) {
  // The text is never reset here, so each press must add exactly one character to the running
  // string.
  std::u16string expected;
  for (const Letter& letter : kLetters) {
    testing_support::PressKey((form->*letter.button).Handle(), VK_RETURN);
    expected += letter.character;
    EXPECT_EQ(form->edt1.Text(), expected) << "letter U+" << std::hex << int(letter.character);
    // As for a click: the search box has the focus again, and Enter there presses nothing.
    ASSERT_EQ(GetFocus(), form->edt1.Handle());
    // Enter pressed with the search box focused must leave the text unchanged. No letter button
    // may act as a default button.
    testing_support::PressKeyboardKey(VK_RETURN);
    EXPECT_EQ(form->edt1.Text(), expected) << "Enter in the search box after U+" << std::hex << int(letter.character);
  }
}

TEST_F(KeyboardTest, SlideOpensAndClosesWithRealTimerTicks) {
  ASSERT_EQ(form->Height(), form->Scale(246));
  RECT before;
  GetWindowRect(form->Handle(), &before);
  // The first click enables tmr1. A second click while it runs must neither restart nor reverse
  // the slide.
  form->Image5Click();
  EXPECT_TRUE(form->tmr1.Enabled());
  form->Image5Click();  // during a slide: nothing changes
  // Real timer ticks move the height until the timer turns itself off. The test fails if that
  // takes more than ten seconds.
  ASSERT_TRUE(PumpUntil([&] { return !form->tmr1.Enabled(); }));
  EXPECT_EQ(form->Height(), form->Scale(280));
  EXPECT_EQ(keyboardShown, 1);
  RECT open;
  GetWindowRect(form->Handle(), &open);
  // Only the bottom edge moves: the top stays where it was and the width stays at 490 design
  // pixels.
  EXPECT_EQ(open.top, before.top);
  EXPECT_EQ(open.right - open.left, form->Scale(490));

  form->Image5Click();
  ASSERT_TRUE(PumpUntil([&] { return !form->tmr1.Enabled(); }));
  EXPECT_EQ(form->Height(), form->Scale(246));
  EXPECT_EQ(keyboardShown, 0);
}

TEST_F(KeyboardTest, SlideGoesOnAwayFromTheScreenAndTheWindowComesBackAtItsNewHeight) {
  struct Case {
    const char* name;
    std::vector<int> away;  // show commands that take the window away
    int back;               // the show command that brings it back
  } const cases[] = {
      {"hidden", {SW_HIDE}, SW_SHOW},
      {"minimised", {SW_MINIMIZE}, SW_RESTORE},
      {"minimised and hidden", {SW_MINIMIZE, SW_HIDE}, SW_RESTORE},
      {"maximised", {SW_SHOWMAXIMIZED}, SW_RESTORE},
  };
  const HWND w = form->Handle();
  RECT start;
  GetWindowRect(w, &start);
  for (const Case& c : cases) {
    // Each case opens and then closes the slide, so every case starts from the closed form that
    // SetUp gives.
    for (const auto& [shown, height] : {std::pair{true, 280}, std::pair{false, 246}}) {
      SCOPED_TRACE(std::string(c.name) + (shown ? ", opening" : ", closing"));
      form->Image5Click();
      // The window is taken away right after the slide starts. The timer must keep running and
      // finish the slide while the window is off the screen.
      for (int command : c.away) ShowWindow(w, command);
      ASSERT_TRUE(PumpUntil([&] { return !form->tmr1.Enabled(); }));
      EXPECT_EQ(keyboardShown, shown ? 1 : 0);
      EXPECT_EQ(form->Height(), form->Scale(height));
      ShowWindow(w, c.back);
      Pump();
      RECT back;
      GetWindowRect(w, &back);
      EXPECT_EQ(back.bottom - back.top, form->Scale(height));
      // The comparison is against the rect taken before any case ran, so the top edge must never
      // move, even after a maximise and restore.
      EXPECT_EQ(back.top, start.top) << "only the bottom edge moves";
      EXPECT_EQ(back.right - back.left, form->Scale(490));
    }
  }
}

}  // namespace

namespace {

// A plain TEST builds the form directly. keyboardShown is a global, so it is reset to keep earlier
// tests from deciding the result.
TEST(KeyboardTimer, NoTimerLeftShowsTheErrorAndStartsNoSlide) {
  // A window that is gone can have no timer: the same failure as a system out of timers.
  auto form = std::make_unique<TForm1>();
  keyboardShown = 0;
  // With its window destroyed, the form cannot start its timer.
  DestroyWindow(form->Handle());
  testing_support::MessageBoxCatcher catcher;
  ASSERT_TRUE(catcher.Catch([&] { platform::TForm::Guarded([&] { form->Image5Click(); }); }));
  EXPECT_EQ(catcher.text, u"Not enough timers available.");
  // The failure must leave no half-started slide: the timer is off and the flag is unchanged.
  EXPECT_FALSE(form->tmr1.Enabled());
  EXPECT_EQ(keyboardShown, 0);
}

}  // namespace
