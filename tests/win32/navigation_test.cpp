// Keys typed as the user types them, through the program's own message loop: Tab and
// Shift+Tab through the controls, Enter and Escape in the headword list's type-ahead.

#include <string>
#include <vector>

#include "form_fixture.h"

namespace {

using testing_support::PressKeyboardKey;
using testing_support::Pump;

const std::u16string kAa = u"\u0626\u0627";  // the first Kurdish headword

class NavigationTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    SetForegroundWindow(form->Handle());
    Pump();
  }

  // The tab stops in the order Tab visits them (the checked option only).
  std::vector<std::pair<const char*, HWND>> TabStops() const {
    HWND option = form->rb1.Checked() ? form->rb1.Handle() : form->rb2.Handle();
    return {{"edt1", form->edt1.Handle()}, {"mmo1", form->mmo1.Handle()}, {"lst1", form->lst1.Handle()},
            {form->rb1.Checked() ? "rb1" : "rb2", option}, {"btn2", form->btn2.Handle()},
            {"btn3", form->btn3.Handle()}, {"btn4", form->btn4.Handle()}, {"btn5", form->btn5.Handle()},
            {"btn6", form->btn6.Handle()}, {"btn7", form->btn7.Handle()}, {"btn8", form->btn8.Handle()},
            {"Button1", form->Button1.Handle()}};
  }

  std::string FocusName() const {
    HWND focus = GetFocus();
    for (const auto& [name, window] : TabStops())
      if (window == focus) return name;
    return focus == form->Handle() ? "the window" : focus ? "(another window)" : "(none)";
  }
};

TEST_F(NavigationTest, TabAndShiftTabGoRoundFromEveryControlWithTheWindowClosedOrOpen) {
  // Closed, the letter buttons lie below the window and still keep their places.
  for (int height : {246, 280}) {
    form->SetHeight(form->Scale(height));
    for (bool secondOption : {false, true}) {
      ClickRadio(secondOption ? form->rb2 : form->rb1);
      const auto stops = TabStops();
      const std::size_t n = stops.size();
      for (std::size_t i = 0; i < n; ++i) {
        SCOPED_TRACE(std::string("height ") + std::to_string(height) + ", from " + stops[i].first);
        SetFocus(stops[i].second);
        ASSERT_EQ(FocusName(), stops[i].first);
        PressKeyboardKey(VK_TAB);
        EXPECT_EQ(FocusName(), stops[(i + 1) % n].first) << "Tab";
        SetFocus(stops[i].second);
        PressKeyboardKey(VK_TAB, true);
        EXPECT_EQ(FocusName(), stops[(i + n - 1) % n].first) << "Shift+Tab";
      }
    }
  }
}

TEST_F(NavigationTest, TabIntoTheSearchBoxSelectsItsText) {
  form->edt1.SetText(kAa);
  for (bool shift : {false, true}) {
    SetFocus(shift ? form->mmo1.Handle() : form->Button1.Handle());
    form->edt1.SetSelStart(1);
    PressKeyboardKey(VK_TAB, shift);
    ASSERT_EQ(GetFocus(), form->edt1.Handle());
    EXPECT_EQ(form->edt1.SelLength(), 2) << (shift ? "Shift+Tab" : "Tab");
  }
}

}  // namespace

namespace {

using testing_support::QuitWasRequested;
using testing_support::TypeOnKeyboard;

TEST_F(NavigationTest, EnterAndEscapeJoinTheTypeAheadPrefix) {
  const std::u16string kAaw = kAa + u"\u0648";  // begins another headword
  const int aaw = form->lst1.FindString(-1, kAaw).index;
  ASSERT_GT(aaw, 0);
  struct Case {
    const char* name;
    WORD key;
  } const cases[] = {{"Enter", VK_RETURN}, {"Escape", VK_ESCAPE}};
  for (const Case& c : cases) {
    Sleep(600);  // a fresh prefix
    form->lst1.SetFocus();
    TypeOnKeyboard(kAa);
    ASSERT_EQ(form->lst1.ItemIndex(), 0) << c.name;
    // The key joins the prefix, so the next letter makes a prefix that begins nothing
    // and the selection stays; had the key gone elsewhere, it would reach "ئاو".
    PressKeyboardKey(c.key);
    TypeOnKeyboard(u"\u0648");
    EXPECT_EQ(form->lst1.ItemIndex(), 0) << c.name;
    EXPECT_EQ(GetFocus(), form->lst1.Handle()) << c.name;
    EXPECT_FALSE(QuitWasRequested()) << c.name;
  }
  // Without them the same letters reach the other headword.
  Sleep(600);
  TypeOnKeyboard(kAaw);
  EXPECT_EQ(form->lst1.ItemIndex(), aaw);
}

TEST_F(NavigationTest, EnterAndEscapeLeaveTheWindowOpenWhereverTheFocusIs) {
  for (const auto& [name, window] : TabStops()) {
    for (WORD key : {VK_RETURN, VK_ESCAPE}) {
      SetFocus(window);
      PressKeyboardKey(key);
      EXPECT_FALSE(QuitWasRequested()) << name << (key == VK_RETURN ? " Enter" : " Escape");
      EXPECT_TRUE(IsWindowVisible(form->Handle())) << name;
    }
  }
}

}  // namespace
