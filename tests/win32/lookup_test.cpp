// Typing into the search box looks up the headword; browsing the list shows meanings.

#include <cstdint>
#include <vector>

#include "form_fixture.h"
#include "lookup/matcher.h"
#include "platform/portable/ascii.h"

namespace {

using testing_support::MessageBoxCatcher;
using testing_support::PressKey;
using testing_support::Pump;
using testing_support::Type;

// Typed into the search box, kAa selects item 1, while the list's own type-ahead with the same
// letters lands on item 0 (see the tests below).
const std::u16string kAa = u"\u0626\u0627";          // the first Kurdish headword
const std::u16string kAaw = u"\u0626\u0627\u0648";   // water
const std::u16string kFestival = u"\u0626\u0627\u06BE\u06D5\u0646\u06AF";       // "ئاھەنگ"
const std::u16string kFestivalTyped = u"\u0626\u0627\u0647\u06D5\u0646\u06AF";  // the same with heh for heh doachashmee
const std::u16string kWaterInPersian = u"\u0622\u0628";                         // "آب": begins no Kurdish headword
const std::u16string kBooks = u"کتێبەکان";        // "the books": begins no headword, found by its stem
const std::u16string kBook = u"کتێب";
const std::u16string kBooksInPersian = u"کتاب‌ها";  // the same in Persian, with the non-joiner

// Puts text on the clipboard and pastes it with Ctrl+V, through the program's loop.
void Paste(HWND window, const std::u16string& text) {
  // The clipboard is opened with no owner window; if that fails, ASSERT_TRUE returns from this
  // function before anything is allocated.
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  // One extra unit holds the terminating zero: a 2-unit text takes 3 units, 6 bytes.
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(char16_t));
  auto* units = static_cast<char16_t*>(GlobalLock(memory));
  std::copy(text.begin(), text.end(), units);
  units[text.size()] = u'\0';
  GlobalUnlock(memory);
  SetClipboardData(CF_UNICODETEXT, memory);  // the clipboard owns it now
  CloseClipboard();
  // Keys sent with SendInput go to the window that has the keyboard focus, so the target gets it
  // first.
  testing_support::FocusForKeys(window);
  INPUT inputs[4] = {};
  // Ctrl down, V down, V up, Ctrl up: the first two entries press keys and the last two release
  // them, so Ctrl is held for the whole V stroke.
  const WORD keys[4] = {VK_CONTROL, 'V', 'V', VK_CONTROL};
  for (int i = 0; i < 4; ++i) {
    inputs[i].type = INPUT_KEYBOARD;
    inputs[i].ki.wVk = keys[i];
    inputs[i].ki.dwFlags = i >= 2 ? KEYEVENTF_KEYUP : 0;
  }
  SendInput(4, inputs, sizeof(INPUT));
  // Running the program's loop here lets the paste and the lookup it starts finish before the
  // caller checks the form.
  Pump();
}

// The share of a window's inside that the screen shows in one colour, read until two
// readings agree (a repaint reaches the display a moment later).
double ShareOnScreen(HWND window, COLORREF colour) {
  RECT client{};
  GetClientRect(window, &client);
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  // The client rectangle always starts at 0,0, so its right and bottom edges are its width and
  // height.
  const int width = client.right, height = client.bottom;
  BITMAPINFO info{};
  // A negative height gives a top-down bitmap, so row 0 of the pixels is the window's top row.
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB};
  // A 32-bit DIB pixel holds red in bits 16 to 23 and blue in bits 0 to 7, the reverse of a
  // COLORREF; RGB(255,0,0), 0x0000FF, becomes 0xFF0000.
  const std::uint32_t wanted = GetRValue(colour) << 16 | GetGValue(colour) << 8 | GetBValue(colour);
  // -1 is no share a reading can give, so the first reading never ends the loop.
  double share = -1;
  // At most 40 readings about 25 ms apart; when no two agree, the last one is answered.
  for (int attempt = 0; attempt < 40; ++attempt) {
    UpdateWindow(window);
    Pump();
    platform::ScopedGetDC screen(nullptr);
    platform::ScopedMemoryDC memory(screen);
    void* bits = nullptr;
    platform::ScopedBitmap bitmap(CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    // -1 fails both kinds of check callers make (greater than 0.5, equal to 0).
    if (!bitmap.Get()) return -1;
    {
      platform::ScopedSelectObject select(memory, bitmap.Get());
      // The copy comes from the screen, so another window lying over this one would be read
      // instead; the tests that read the screen raise the form to the top first.
      BitBlt(memory, 0, 0, width, height, screen, origin.x, origin.y, SRCCOPY | CAPTUREBLT);
      // GDI may batch drawing, so it is flushed before the bits are read directly.
      GdiFlush();
    }
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    int matching = 0;
    // The top byte of each pixel is masked off so only the colour is compared.
    for (int i = 0; i < width * height; ++i) matching += (pixels[i] & 0xFFFFFF) == wanted;
    // For example, 300 matching pixels in a 10 by 100 window give a share of 0.3.
    const double now = static_cast<double>(matching) / (width * height);
    if (now == share) break;
    share = now;
    Sleep(25);
  }
  return share;
}

class LookupTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    // The headword and meaning lists are read here so expected indices and meanings come from the
    // data itself rather than from the form.
    kfk = Embedded(u"kfk");
    kff = Embedded(u"kff");
  }
  void Backspace() { Type(form->edt1.Handle(), u"\b"); }
  // Asks the matcher with 0 as its third argument, where the list's type-ahead tests below pass
  // -1.
  int Expected(std::u16string_view text) { return lookup::FindHeadword(kfk, text, 0).index; }
  // The search box as the screen shows it: tinted (about all of it) or not at all.
  void ExpectTinted(bool tinted) {
    // Both the control's own flag and the pixels on the screen are checked, so a flag set without
    // a repaint fails.
    EXPECT_EQ(form->edt1.Alert(), tinted);
    const double share = ShareOnScreen(form->edt1.Handle(), platform::TEdit::kAlertBackground);
    // The text and border cover part of the box, so a tinted box needs more than half its pixels
    // tinted, not all; an untinted one must have none.
    if (tinted)
      EXPECT_GT(share, 0.5) << "the search box is not tinted on the screen";
    else
      EXPECT_EQ(share, 0) << "the search box is tinted on the screen";
  }
  // The meaning shown for headword i is line i of the meaning list.
  std::u16string MeaningOf(int i) { return std::u16string(kff[static_cast<std::size_t>(i)]); }

  dictionary::LineStore kfk, kff;
};

TEST_F(LookupTest, TypingSelectsFirstHeadwordAfterItemZeroAndShowsItsMeaning) {
  Type(form->edt1.Handle(), kAa);
  EXPECT_EQ(form->edt1.Text(), kAa);
  EXPECT_EQ(form->lst1.ItemIndex(), 1);
  EXPECT_EQ(form->mmo1.Text(), u"\u0647\u0645\u06CC\u0646\u060C \u0627\u06CC\u0646 \u06CC\u06A9\u06CC");
  EXPECT_EQ(GetFocus(), form->edt1.Handle()) << "the focus stays in the search box";
}

TEST_F(LookupTest, EachDeletionLooksUpAgain) {
  Type(form->edt1.Handle(), kAaw);
  const int water = Expected(kAaw);
  // Water must lie beyond item 1, or the check after the deletion could not tell the two lookups
  // apart.
  ASSERT_GT(water, 1);
  EXPECT_EQ(form->lst1.ItemIndex(), water);
  EXPECT_EQ(form->mmo1.Text(), MeaningOf(water));
  Backspace();
  EXPECT_EQ(form->edt1.Text(), kAa);
  EXPECT_EQ(form->lst1.ItemIndex(), 1);
  EXPECT_EQ(form->mmo1.Text(), MeaningOf(1));
}

TEST_F(LookupTest, NoMatchKeepsHeadwordAndMeaningUntilTextMatchesAgain) {
  Type(form->edt1.Handle(), kAaw);
  const int water = form->lst1.ItemIndex();
  Type(form->edt1.Handle(), u"x");
  EXPECT_EQ(form->lst1.ItemIndex(), water);
  EXPECT_EQ(form->mmo1.Text(), MeaningOf(water));
  // Two deletions remove the x and the last letter, leaving kAa, which selects item 1 again.
  Backspace();
  Backspace();
  EXPECT_EQ(form->lst1.ItemIndex(), 1);
}

TEST_F(LookupTest, EmptyTextChangesNothing) {
  Type(form->edt1.Handle(), kAaw);
  const int water = form->lst1.ItemIndex();
  // Three deletions empty the three-unit text; the empty text looks nothing up, so the selection
  // stays where the two-unit text put it.
  for (int i = 0; i < 3; ++i) Backspace();
  EXPECT_EQ(form->edt1.Text(), u"");
  EXPECT_EQ(form->lst1.ItemIndex(), 1) << "the last non-empty text was a prefix of item 1";
  EXPECT_NE(water, 1);
  EXPECT_EQ(form->mmo1.Text(), MeaningOf(1));
}

TEST_F(LookupTest, AfterASwitchTheWholeTextIsLookedUpInTheNewList) {
  Type(form->edt1.Handle(), u"\u0622");  // alef with madda: begins nothing in Kurdish
  EXPECT_EQ(form->lst1.ItemIndex(), -1);
  // Switching the direction keeps the text but selects nothing, even before a further letter is
  // typed.
  ClickRadio(form->rb2);
  EXPECT_EQ(form->lst1.ItemIndex(), -1);
  // The whole text, not just the new letter, is looked up in the other list.
  Type(form->edt1.Handle(), u"\u0628");
  EXPECT_EQ(form->lst1.ItemIndex(), 1);
  EXPECT_EQ(form->lst1.Items()[1], u"\u0622\u0628 \u0622\u0634\u0627\u0645");
  EXPECT_EQ(form->mmo1.Text(), u"\u0626\u0627\u0648\u062E\u06C6\u0631");
  Type(form->edt1.Handle(), u" ");  // not trimmed: "آب " still reaches "آب آشام"
  EXPECT_EQ(form->lst1.ItemIndex(), 1);
}

TEST_F(LookupTest, TypingFindsAHeadwordWrittenWithOtherLetters) {
  Type(form->edt1.Handle(), kFestivalTyped);
  const int festival = form->lst1.ItemIndex();
  ASSERT_GE(festival, 0);
  EXPECT_EQ(kfk[static_cast<std::size_t>(festival)], kFestival);
  EXPECT_EQ(form->mmo1.Text(), MeaningOf(festival));
  EXPECT_FALSE(form->edt1.Alert());
}

TEST_F(LookupTest, SearchBoxIsTintedWhileItsTextBeginsNoHeadword) {
  // Raising the form keeps other windows from covering the pixels that ShareOnScreen reads.
  SetWindowPos(form->Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  Type(form->edt1.Handle(), kAaw);
  const int water = form->lst1.ItemIndex();
  ExpectTinted(false);
  Type(form->edt1.Handle(), u"x");
  ExpectTinted(true);
  EXPECT_EQ(form->lst1.ItemIndex(), water) << "the selection stays";
  EXPECT_EQ(form->mmo1.Text(), MeaningOf(water)) << "the meaning stays";
  EXPECT_EQ(GetFocus(), form->edt1.Handle());
  Backspace();  // matches again
  ExpectTinted(false);
  Type(form->edt1.Handle(), u"x");
  for (int i = 0; i < 4; ++i) Backspace();  // empty
  EXPECT_EQ(form->edt1.Text(), u"");
  ExpectTinted(false);
  // A vowel mark alone leaves nothing to look for, so no tint is set.
  Type(form->edt1.Handle(), u"\u064E");  // nothing but a vowel mark: nothing to look for
  EXPECT_FALSE(form->edt1.Alert());
}

TEST_F(LookupTest, DirectionSwitchLooksAgainWhetherTheTextBeginsAHeadword) {
  SetWindowPos(form->Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  Type(form->edt1.Handle(), kWaterInPersian);
  ExpectTinted(true);
  // The switch reruns the tint test on the same text under the other list.
  ClickRadio(form->rb2);
  ExpectTinted(false);
  EXPECT_EQ(form->lst1.ItemIndex(), -1) << "a switch selects nothing";
  ClickRadio(form->rb1);
  ExpectTinted(true);
}

TEST_F(LookupTest, PastedInflectedFormSelectsItsHeadwordWithTheStemCue) {
  SetWindowPos(form->Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  // Pasting goes through Ctrl+V and the program's loop, as a user's paste does.
  Paste(form->edt1.Handle(), kBooks);
  ASSERT_EQ(form->edt1.Text(), kBooks);
  const int book = form->lst1.ItemIndex();
  ASSERT_GE(book, 0);
  EXPECT_EQ(kfk[static_cast<std::size_t>(book)], kBook);
  EXPECT_EQ(form->mmo1.Text(), MeaningOf(book));
  EXPECT_EQ(form->edt1.CueShown(), platform::TEdit::Cue::Stem);
  // The stem cue must cover over half the box while no pixel shows the alert colour.
  EXPECT_GT(ShareOnScreen(form->edt1.Handle(), platform::TEdit::kStemBackground), 0.5) << "the stem cue is on the screen";
  EXPECT_EQ(ShareOnScreen(form->edt1.Handle(), platform::TEdit::kAlertBackground), 0);
  EXPECT_FALSE(form->mmo1.Stale());
  // A miss changes the cue but keeps the selection the stem lookup made.
  Backspace();  // کتێبەکا: no headword's form any more
  EXPECT_EQ(form->edt1.CueShown(), platform::TEdit::Cue::Miss);
  EXPECT_EQ(form->lst1.ItemIndex(), book);
  Type(form->edt1.Handle(), u"ن");
  EXPECT_EQ(form->edt1.CueShown(), platform::TEdit::Cue::Stem);
}

TEST_F(LookupTest, AMissGreysTheKeptMeaningUntilTheNextMatch) {
  SetWindowPos(form->Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  const COLORREF usualText = GetSysColor(COLOR_WINDOWTEXT);
  Type(form->edt1.Handle(), kAaw);
  const int water = form->lst1.ItemIndex();
  EXPECT_FALSE(form->mmo1.Stale());
  // Before the miss some letters of the meaning show in the system's window text colour.
  EXPECT_GT(ShareOnScreen(form->mmo1.Handle(), usualText), 0) << "the meaning in the usual colour";
  Type(form->edt1.Handle(), u"x");
  EXPECT_TRUE(form->mmo1.Stale());
  EXPECT_EQ(form->mmo1.Text(), MeaningOf(water)) << "the meaning stays";
  // After the miss every letter is greyed: not one pixel keeps the usual colour.
  EXPECT_EQ(ShareOnScreen(form->mmo1.Handle(), usualText), 0) << "no letter in the usual colour";
  EXPECT_GT(ShareOnScreen(form->mmo1.Handle(), platform::TMemo::kStaleText), 0) << "the letters greyed";
  Backspace();  // matches again
  EXPECT_FALSE(form->mmo1.Stale());
  EXPECT_GT(ShareOnScreen(form->mmo1.Handle(), usualText), 0);
  Type(form->edt1.Handle(), u"x");
  // Choosing a headword in the list clears the greying even though the search text still misses.
  form->lst1.SetFocus();
  PressKey(form->lst1.Handle(), VK_DOWN);  // a headword chosen in the list shows its own meaning
  EXPECT_FALSE(form->mmo1.Stale());
}

TEST_F(LookupTest, DirectionSwitchLooksTheFormUpByTheOtherLanguagesRules) {
  Type(form->edt1.Handle(), kBooksInPersian);
  EXPECT_EQ(form->edt1.CueShown(), platform::TEdit::Cue::Miss) << "the Kurdish rules know no ها";
  ClickRadio(form->rb2);
  EXPECT_EQ(form->edt1.CueShown(), platform::TEdit::Cue::Stem);
  EXPECT_FALSE(form->mmo1.Stale());
  Type(form->edt1.Handle(), u"ی");  // کتاب‌های: the ezafe after the plural
  const int book = form->lst1.ItemIndex();
  ASSERT_GE(book, 0);
  EXPECT_EQ(form->lst1.Items()[static_cast<std::size_t>(book)], u"کتاب");
  ClickRadio(form->rb1);
  EXPECT_EQ(form->edt1.CueShown(), platform::TEdit::Cue::Miss);
}

TEST_F(LookupTest, TypeAheadInTheListKeepsToBeginnings) {
  // ئاوەکان is a form of ئاو, but the list's type-ahead seeks beginnings only: it
  // stays on what the longest beginning of it found.
  const std::u16string typed = kAaw + u"ەکان";
  // The expected index is the one found by the longest beginning of the typed text that matches
  // anything: each prefix is tried and the last hit kept.
  int expected = -1;
  for (std::size_t n = 1; n <= typed.size(); ++n)
    if (const lookup::Match m = lookup::FindHeadword(kfk, typed.substr(0, n), -1); m.Found()) expected = m.index;
  form->lst1.SetFocus();
  Type(form->lst1.Handle(), typed);
  EXPECT_EQ(form->lst1.ItemIndex(), expected);
  // The selected headword is not water itself, which a lookup by stem would have chosen.
  EXPECT_NE(kfk[static_cast<std::size_t>(form->lst1.ItemIndex())], kAaw);
}

TEST_F(LookupTest, LookupOfTheSelectedItemDoesNotScroll) {
  if (form->lst1.Count() < 60) GTEST_SKIP() << "needs a list longer than a few screens";
  Type(form->edt1.Handle(), kAa);
  // With row 40 at the top, item 1 lies out of view.
  SendMessageW(form->lst1.Handle(), LB_SETTOPINDEX, 40, 0);
  // Looking up the same text again selects the item already selected and must leave the scroll
  // position alone.
  form->edt1Change();
  EXPECT_EQ(SendMessageW(form->lst1.Handle(), LB_GETTOPINDEX, 0, 0), 40);
  Type(form->edt1.Handle(), u"\u0648");  // another item: scrolled into view
  const auto top = SendMessageW(form->lst1.Handle(), LB_GETTOPINDEX, 0, 0);
  const int selected = form->lst1.ItemIndex();
  EXPECT_GT(selected, 1);
  EXPECT_LE(top, selected);
  // A newly selected item is scrolled into view: it lies between the top row and about eight rows
  // below it.
  EXPECT_LT(selected, top + 8) << "about eight rows are in view";
}

TEST_F(LookupTest, LongPasteCompletes) {
  // The lookup itself takes a million characters in its stride (see the portable tests
  // and the benchmark); the edit control under Wine is slow with texts that long.
  std::u16string huge = kAa + std::u16string(19'998, u'\u0648');
  form->edt1.SetText(huge);
  EXPECT_EQ(form->edt1.Text().size(), 20'000u);
  EXPECT_EQ(form->lst1.ItemIndex(), -1);
}

TEST_F(LookupTest, ArrowKeysInTheListShowEachMeaning) {
  form->lst1.SetFocus();
  // The first Down lands on item 0.
  PressKey(form->lst1.Handle(), VK_DOWN);
  EXPECT_EQ(form->lst1.ItemIndex(), 0);
  EXPECT_EQ(form->mmo1.Text(), MeaningOf(0));
  PressKey(form->lst1.Handle(), VK_DOWN);
  EXPECT_EQ(form->lst1.ItemIndex(), 1);
  EXPECT_EQ(form->mmo1.Text(), MeaningOf(1));
  PressKey(form->lst1.Handle(), VK_END);
  const int last = form->lst1.Count() - 1;
  EXPECT_EQ(form->lst1.ItemIndex(), last);
  EXPECT_EQ(form->mmo1.Text(), MeaningOf(last));
  EXPECT_EQ(form->edt1.Text(), u"") << "browsing leaves the search box alone";
}

TEST_F(LookupTest, MouseClickOnARowShowsItsMeaning) {
  RECT row{};
  SendMessageW(form->lst1.Handle(), LB_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&row));
  // The click lands in the middle of row 2, in the list's client coordinates.
  LPARAM at = MAKELPARAM((row.left + row.right) / 2, (row.top + row.bottom) / 2);
  PostMessageW(form->lst1.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
  PostMessageW(form->lst1.Handle(), WM_LBUTTONUP, 0, at);
  // The posted button messages are only handled once the loop runs.
  Pump();
  EXPECT_EQ(form->lst1.ItemIndex(), 2);
  EXPECT_EQ(form->mmo1.Text(), MeaningOf(2));
}

TEST_F(LookupTest, TypeAheadInTheListReachesItemZero) {
  form->lst1.SetFocus();
  Type(form->lst1.Handle(), kAa);
  // The type-ahead reaches item 0, which the search box skips for the same letters.
  EXPECT_EQ(form->lst1.ItemIndex(), 0);
  EXPECT_EQ(form->mmo1.Text(), MeaningOf(0));
  Type(form->lst1.Handle(), u"\u0648");  // "ئاو"
  EXPECT_EQ(form->lst1.ItemIndex(), lookup::FindHeadword(kfk, kAaw, -1).index);
  Type(form->lst1.Handle(), u"\b");
  EXPECT_EQ(form->lst1.ItemIndex(), 0);
  // Deleting past the start of the prefix empties it, and the empty prefix selects item 0.
  Type(form->lst1.Handle(), u"\b\b");
  EXPECT_EQ(form->lst1.ItemIndex(), 0) << "an empty prefix selects the first headword";
}

TEST_F(LookupTest, TypeAheadInTheListFindsAHeadwordWrittenWithOtherLetters) {
  form->lst1.SetFocus();
  Type(form->lst1.Handle(), kFestivalTyped);  // with ه where the headword has ھ
  const int festival = form->lst1.ItemIndex();
  ASSERT_GE(festival, 0);
  EXPECT_EQ(kfk[static_cast<std::size_t>(festival)], kFestival);
  EXPECT_EQ(form->mmo1.Text(), MeaningOf(festival));
}

TEST_F(LookupTest, TypeAheadWithoutMatchChangesNothing) {
  form->lst1.SetFocus();
  Type(form->lst1.Handle(), kAaw);
  const int water = form->lst1.ItemIndex();
  // A prefix that begins nothing leaves the selection and the meaning unchanged.
  Type(form->lst1.Handle(), u"xq");
  EXPECT_EQ(form->lst1.ItemIndex(), water);
  EXPECT_EQ(form->mmo1.Text(), MeaningOf(water));
}

TEST_F(LookupTest, SelectedIndexBeyondTheMeaningsShowsTheErrorBox) {
  // A headword list one longer than its meaning list.
  dictionary::LineStore longer;
  // A copy of every headword plus one more, so the last index has no line in the meaning list.
  for (std::size_t i = 0; i < kfk.Count(); ++i) longer.Append(kfk[i]);
  longer.Append(u"\u0632\u0632");
  const int beyond = static_cast<int>(kfk.Count());
  form->lst1.Assign(std::move(longer));
  form->lst1.SetItemIndex(beyond - 1);
  // Clicking on the last item that has a meaning shows it; the memo's text is kept to check it
  // survives the error.
  form->lst1Click();
  const std::u16string meaning = form->mmo1.Text();

  MessageBoxCatcher catcher;
  form->lst1.SetFocus();
  // Moving down to the index with no meaning must bring up a message box, which the catcher takes
  // instead of a user.
  ASSERT_TRUE(catcher.Catch([&] { PressKey(form->lst1.Handle(), VK_DOWN); }));
  EXPECT_EQ(form->lst1.ItemIndex(), beyond);
  // The caption is the application title set in the tests' main.
  EXPECT_EQ(catcher.caption, u"Darevoz Evevevi Raravoduvi");
  EXPECT_EQ(catcher.text, u"List index out of bounds (" + platform::FromAscii(std::to_string(beyond)) + u")");
  EXPECT_EQ(form->mmo1.Text(), meaning);
}

}  // namespace
