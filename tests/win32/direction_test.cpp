// Creating the window loads the Kurdish to Persian pair; the two options switch pairs.

#include "form_fixture.h"

namespace {

using testing_support::Type;

// A fresh window shows the kfk store's headwords, no selection, an empty search box and meaning,
// and holds as many meanings as the kff store has.
TEST_F(FormTest, CreationLoadsKurdishToPersian) {
  auto kfk = Embedded(u"kfk");
  ASSERT_EQ(form->lst1.Count(), static_cast<int>(kfk.Count()));
  EXPECT_EQ(form->lst1.Items()[0], u"\u0626\u0627");
  EXPECT_EQ(form->lst1.ItemIndex(), -1);
  EXPECT_EQ(form->Meanings()->Count(), static_cast<int>(Embedded(u"kff").Count()));
  EXPECT_EQ(form->edt1.Text(), u"");
  EXPECT_EQ(form->mmo1.Text(), u"");
  EXPECT_TRUE(form->rb1.Checked());
  EXPECT_FALSE(form->rb2.Checked());
  EXPECT_EQ(persianToKurdish, 0);
  EXPECT_EQ(keyboardShown, 0);
  EXPECT_TRUE(IsWindowVisible(form->Handle()));
}

// Switching to rb2 loads the fkf and fkk stores and clears the list's selection, but keeps the
// typed text and the meaning shown. Switching back restores every kfk headword, in order.
TEST_F(FormTest, SwitchingLoadsTheOtherPairAndKeepsSearchAndMeaning) {
  Type(form->edt1.Handle(), u"\u0626\u0627");
  const std::u16string meaning = form->mmo1.Text();
  ASSERT_FALSE(meaning.empty());

  ClickRadio(form->rb2);
  EXPECT_EQ(persianToKurdish, 1);
  EXPECT_TRUE(form->rb2.Checked());
  EXPECT_FALSE(form->rb1.Checked());
  EXPECT_EQ(form->lst1.Count(), static_cast<int>(Embedded(u"fkf").Count()));
  EXPECT_EQ(form->Meanings()->Count(), static_cast<int>(Embedded(u"fkk").Count()));
  EXPECT_EQ(form->lst1.Items()[0], u"\u0622\u0628");
  EXPECT_EQ(form->lst1.ItemIndex(), -1);
  EXPECT_EQ(form->edt1.Text(), u"\u0626\u0627");
  EXPECT_EQ(form->mmo1.Text(), meaning);

  ClickRadio(form->rb1);
  EXPECT_EQ(persianToKurdish, 0);
  auto kfk = Embedded(u"kfk");
  ASSERT_EQ(form->lst1.Count(), static_cast<int>(kfk.Count()));
  for (std::size_t i = 0; i < kfk.Count(); ++i) ASSERT_EQ(form->lst1.Items()[i], kfk[i]) << i;
  EXPECT_EQ(form->Meanings()->Strings(1), Embedded(u"kff")[1]);
}

TEST_F(FormTest, ClickingTheSelectedOptionLoadsNothing) {
  form->lst1.SetItemIndex(2);  // a reload would clear the selection
  // The earlier test shows a reload resets the selection to -1, so a selection that is still 2
  // here, or still 1 below, shows that nothing was loaded.
  ClickRadio(form->rb1);
  EXPECT_EQ(form->lst1.ItemIndex(), 2);
  EXPECT_EQ(persianToKurdish, 0);

  ClickRadio(form->rb2);
  form->lst1.SetItemIndex(1);
  ClickRadio(form->rb2);
  EXPECT_EQ(form->lst1.ItemIndex(), 1);
  EXPECT_EQ(persianToKurdish, 1);
}

// The handlers are called without changing the option. rb1Click does nothing while the flag is 0;
// a second rb2Click leaves the flag at 1.
TEST_F(FormTest, HandlersDecideByTheFlagNotByTheOption) {
  form->rb1Click();  // Kurdish to Persian already: nothing
  EXPECT_EQ(form->lst1.Items()[0], u"\u0626\u0627");
  form->rb2Click();
  EXPECT_EQ(form->lst1.Items()[0], u"\u0622\u0628");
  form->rb2Click();
  EXPECT_EQ(persianToKurdish, 1);
}

}  // namespace
