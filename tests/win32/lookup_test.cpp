// Typing into the search box looks up the headword; browsing the list shows meanings.

#include "form_fixture.h"
#include "lookup/prefix_find.h"

namespace {

using testing_support::MessageBoxCatcher;
using testing_support::PressKey;
using testing_support::Pump;
using testing_support::Type;

const std::u16string kAa = u"\u0626\u0627";          // the first Kurdish headword
const std::u16string kAaw = u"\u0626\u0627\u0648";   // water

class LookupTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    kfk = Embedded(u"kfk");
    kff = Embedded(u"kff");
  }
  void Backspace() { Type(form->edt1.Handle(), u"\b"); }
  int Expected(std::u16string_view text) { return lookup::FindPrefix(kfk, text, 0); }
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
  Backspace();
  Backspace();
  EXPECT_EQ(form->lst1.ItemIndex(), 1);
}

TEST_F(LookupTest, EmptyTextChangesNothing) {
  Type(form->edt1.Handle(), kAaw);
  const int water = form->lst1.ItemIndex();
  for (int i = 0; i < 3; ++i) Backspace();
  EXPECT_EQ(form->edt1.Text(), u"");
  EXPECT_EQ(form->lst1.ItemIndex(), 1) << "the last non-empty text was a prefix of item 1";
  EXPECT_NE(water, 1);
  EXPECT_EQ(form->mmo1.Text(), MeaningOf(1));
}

TEST_F(LookupTest, AfterASwitchTheWholeTextIsLookedUpInTheNewList) {
  Type(form->edt1.Handle(), u"\u0622");  // alef with madda: begins nothing in Kurdish
  EXPECT_EQ(form->lst1.ItemIndex(), -1);
  ClickRadio(form->rb2);
  EXPECT_EQ(form->lst1.ItemIndex(), -1);
  Type(form->edt1.Handle(), u"\u0628");
  EXPECT_EQ(form->lst1.ItemIndex(), 1);
  EXPECT_EQ(form->lst1.Items()[1], u"\u0622\u0628 \u0622\u0634\u0627\u0645");
  EXPECT_EQ(form->mmo1.Text(), u"\u0626\u0627\u0648\u062E\u06C6\u0631");
  Type(form->edt1.Handle(), u" ");  // not trimmed: "آب " still reaches "آب آشام"
  EXPECT_EQ(form->lst1.ItemIndex(), 1);
}

TEST_F(LookupTest, LookupOfTheSelectedItemDoesNotScroll) {
  if (form->lst1.Count() < 60) GTEST_SKIP() << "needs a list longer than a few screens";
  Type(form->edt1.Handle(), kAa);
  SendMessageW(form->lst1.Handle(), LB_SETTOPINDEX, 40, 0);
  form->edt1Change();
  EXPECT_EQ(SendMessageW(form->lst1.Handle(), LB_GETTOPINDEX, 0, 0), 40);
  Type(form->edt1.Handle(), u"\u0648");  // another item: scrolled into view
  const auto top = SendMessageW(form->lst1.Handle(), LB_GETTOPINDEX, 0, 0);
  const int selected = form->lst1.ItemIndex();
  EXPECT_GT(selected, 1);
  EXPECT_LE(top, selected);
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
  LPARAM at = MAKELPARAM((row.left + row.right) / 2, (row.top + row.bottom) / 2);
  PostMessageW(form->lst1.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
  PostMessageW(form->lst1.Handle(), WM_LBUTTONUP, 0, at);
  Pump();
  EXPECT_EQ(form->lst1.ItemIndex(), 2);
  EXPECT_EQ(form->mmo1.Text(), MeaningOf(2));
}

TEST_F(LookupTest, TypeAheadInTheListReachesItemZero) {
  form->lst1.SetFocus();
  Type(form->lst1.Handle(), kAa);
  EXPECT_EQ(form->lst1.ItemIndex(), 0);
  EXPECT_EQ(form->mmo1.Text(), MeaningOf(0));
  Type(form->lst1.Handle(), u"\u0648");  // "ئاو"
  EXPECT_EQ(form->lst1.ItemIndex(), lookup::FindPrefix(kfk, kAaw, -1));
  Type(form->lst1.Handle(), u"\b");
  EXPECT_EQ(form->lst1.ItemIndex(), 0);
  Type(form->lst1.Handle(), u"\b\b");
  EXPECT_EQ(form->lst1.ItemIndex(), 0) << "an empty prefix selects the first headword";
}

TEST_F(LookupTest, TypeAheadWithoutMatchChangesNothing) {
  form->lst1.SetFocus();
  Type(form->lst1.Handle(), kAaw);
  const int water = form->lst1.ItemIndex();
  Type(form->lst1.Handle(), u"xq");
  EXPECT_EQ(form->lst1.ItemIndex(), water);
  EXPECT_EQ(form->mmo1.Text(), MeaningOf(water));
}

TEST_F(LookupTest, SelectedIndexBeyondTheMeaningsShowsTheErrorBox) {
  // A headword list one longer than its meaning list.
  dictionary::LineStore longer;
  for (std::size_t i = 0; i < kfk.Count(); ++i) longer.Append(kfk[i]);
  longer.Append(u"\u0632\u0632");
  const int beyond = static_cast<int>(kfk.Count());
  form->lst1.Assign(std::move(longer));
  form->lst1.SetItemIndex(beyond - 1);
  form->lst1Click();
  const std::u16string meaning = form->mmo1.Text();

  MessageBoxCatcher catcher;
  form->lst1.SetFocus();
  ASSERT_TRUE(catcher.Catch([&] { PressKey(form->lst1.Handle(), VK_DOWN); }));
  EXPECT_EQ(form->lst1.ItemIndex(), beyond);
  EXPECT_EQ(catcher.caption, u"Darevoz Evevevi Raravoduvi");
  EXPECT_EQ(catcher.text, u"List index out of bounds (" + std::u16string(u"") +
                              [&] { auto s = std::to_string(beyond); return std::u16string(s.begin(), s.end()); }() +
                              u")");
  EXPECT_EQ(form->mmo1.Text(), meaning);
}

}  // namespace
