// The frameless window: dragging surface, its pictures, the tray menu, the about box.

#include "app/portable/about_text.h"
#include "form_fixture.h"

#include <commctrl.h>

namespace {

using testing_support::MessageBoxCatcher;
using testing_support::Pump;
using testing_support::QuitWasRequested;

// A left click at a point of a window's client area, as the mouse sends it.
void ClickAt(HWND window, POINT p) {
  // The messages are posted, not sent, so they arrive through the program's own loop in Pump, as
  // real mouse input would; the point is in the receiving window's client coordinates.
  LPARAM at = MAKELPARAM(p.x, p.y);
  PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
  PostMessageW(window, WM_LBUTTONUP, 0, at);
  Pump();
}

// The result is used as a point in the panel that holds the image. For example, left 10 and width
// 20 give x 20.
POINT CentreOf(const platform::TImage& image) {
  const auto& b = image.BoundsRect();
  return {b.left + b.width / 2, b.top + b.height / 2};
}

// WM_NCHITTEST expects screen coordinates, so the client point is converted before the message is
// sent.
LRESULT HitTest(HWND window, POINT client) {
  ClientToScreen(window, &client);
  return SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(client.x, client.y));
}

class WindowTest : public FormTest {
 protected:
  void TearDown() override {
    QuitWasRequested();  // no quit request leaks into the next test
    FormTest::TearDown();
  }
};

// HTCAPTION on bare background is what lets the frameless window be dragged by it, while each
// child must answer HTCLIENT so that it keeps its own clicks.
TEST_F(WindowTest, BackgroundDragsAndChildrenAnswerForThemselves) {
  EXPECT_EQ(HitTest(form->Handle(), {250, 30}), HTCAPTION);
  EXPECT_EQ(HitTest(form->Handle(), {250, 220}), HTCAPTION);
  for (HWND child : {form->edt1.Handle(), form->lst1.Handle(), form->mmo1.Handle(), form->rb1.Handle(),
                     form->rb2.Handle(), form->Panel1.Handle(), form->Panel2.Handle(), form->Panel3.Handle()}) {
    RECT r;
    GetClientRect(child, &r);
    // Two pixels in from the bottom-right corner keeps the point inside the child and clear of its
    // edge.
    EXPECT_EQ(HitTest(child, {r.right - 2, r.bottom - 2}), HTCLIENT) << "child " << child;
  }
}

// A second click on an already minimised window must leave it minimised and must not post a quit
// request.
TEST_F(WindowTest, MinimisePictureMinimisesAndAgainChangesNothing) {
  ClickAt(form->Panel2.Handle(), CentreOf(form->Image3));
  EXPECT_TRUE(IsIconic(form->Handle()));
  ClickAt(form->Panel2.Handle(), CentreOf(form->Image3));
  EXPECT_TRUE(IsIconic(form->Handle()));
  EXPECT_FALSE(QuitWasRequested());
}

TEST_F(WindowTest, ClosePictureEndsTheApplication) {
  ClickAt(form->Panel2.Handle(), CentreOf(form->Image2));
  EXPECT_TRUE(QuitWasRequested());
}

// These points lie on the panels but outside their pictures.
TEST_F(WindowTest, PressOnAPanelBesideItsPictureDoesNothing) {
  ClickAt(form->Panel2.Handle(), {5, 35});
  ClickAt(form->Panel1.Handle(), {38, 36});
  EXPECT_FALSE(QuitWasRequested());
  EXPECT_FALSE(IsIconic(form->Handle()));
}

// Both routes show the same caption but different first words, and unlike the error box in
// resources_test, the about box has no icon.
TEST_F(WindowTest, AboutPictureAndAboutItemShowTheirTexts) {
  struct Case {
    std::function<void()> open;
    std::u16string_view firstWord;
  } cases[] = {
      {[&] { ClickAt(form->Panel1.Handle(), CentreOf(form->Image4)); }, about::kFirstWordPicture},
      {[&] { form->About2.onClick(); }, about::kFirstWordMenu},
  };
  for (const auto& c : cases) {
    MessageBoxCatcher catcher;
    ASSERT_TRUE(catcher.Catch(c.open));
    EXPECT_EQ(catcher.caption, u"Darevoz Evevevi Raravoduvi");
    EXPECT_EQ(catcher.text, about::AboutText(c.firstWord));
    EXPECT_FALSE(catcher.hasIcon);
  }
}

// Build returns a new menu handle that the caller owns, so the test destroys it.
TEST_F(WindowTest, TrayMenuHasFourItemsInOrder) {
  std::vector<std::u16string> captions;
  for (auto* item : form->pm1.Items()) captions.push_back(item->caption);
  EXPECT_EQ(captions, (std::vector<std::u16string>{u"Show", u"Hide", u"Exit", u"About"}));
  HMENU menu = form->pm1.Build();
  ASSERT_EQ(GetMenuItemCount(menu), 4);
  for (int i = 0; i < 4; ++i) {
    MENUITEMINFOW info{sizeof info, MIIM_FTYPE | MIIM_STATE};
    GetMenuItemInfoW(menu, i, TRUE, &info);
    EXPECT_EQ(info.fType & MFT_SEPARATOR, 0u);
    EXPECT_EQ(info.fState & (MFS_DISABLED | MFS_CHECKED), 0u);
  }
  DestroyMenu(menu);
  EXPECT_TRUE(form->trycn1.Visible());
}

// This test covers three states: shown, hidden, and minimised then hidden.
TEST_F(WindowTest, ShowAndHideAcrossTheThreeStates) {
  HWND w = form->Handle();
  form->Hide1.onClick();
  EXPECT_FALSE(IsWindowVisible(w));
  form->Hide1.onClick();  // hidden already: nothing
  EXPECT_FALSE(IsWindowVisible(w));
  form->Show1.onClick();
  EXPECT_TRUE(IsWindowVisible(w));
  EXPECT_FALSE(IsIconic(w));
  form->Show1.onClick();  // shown already: only to the front
  EXPECT_TRUE(IsWindowVisible(w));

  form->Image3Click();  // minimised, then hidden: comes back minimised
  form->Hide1.onClick();
  EXPECT_FALSE(IsWindowVisible(w));
  form->Show1.onClick();
  EXPECT_TRUE(IsWindowVisible(w));
  EXPECT_TRUE(IsIconic(w)) << "Show never restores a minimised window";
  // The window is restored so it is not left minimised for TearDown.
  ShowWindow(w, SW_RESTORE);
}

// The click handler that this test calls must post a quit request even while the window is hidden.
TEST_F(WindowTest, ExitWorksFromHidden) {
  form->Hide1.onClick();
  form->About1.onClick();
  EXPECT_TRUE(QuitWasRequested());
}

TEST_F(WindowTest, TrayIconIsGoneWithItsOwnerAndComesBackWithTheTaskbar) {
  // NIM_MODIFY with only the owner and id 1 set changes nothing, but it succeeds only while an
  // icon with that pair is registered, so it serves as a presence probe.
  auto stillThere = [&](HWND owner) {
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof data;
    data.hWnd = owner;
    data.uID = 1;
    return Shell_NotifyIconW(NIM_MODIFY, &data) != FALSE;
  };
  HWND owner = form->Handle();
  ASSERT_TRUE(stillThere(owner));
  // The taskbar was re-created: the icon is added again.
  SendMessageW(owner, RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
  EXPECT_TRUE(form->trycn1.Visible());
  EXPECT_TRUE(stillThere(owner));
  form->trycn1.Remove();
  EXPECT_FALSE(stillThere(owner));
}

TEST_F(WindowTest, SystemCloseEndsTheApplicationWithoutAsking) {
  SendMessageW(form->Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_TRUE(QuitWasRequested());
}

// The stranger's user-data slot holds 0x10, and its messages must have no effect: no quit, an
// empty memo, FALSE for the draw request, and the default answer for the colour request.
TEST_F(WindowTest, NotificationsFromAWindowNotOursAreIgnored) {
  // A child window the program did not make, whose user-data slot holds what its maker
  // put there: nothing of ours may be looked for in it.
  const HWND stranger = CreateWindowExW(0, L"BUTTON", L"x", WS_CHILD | BS_OWNERDRAW, 0, 0, 10, 10, form->Handle(),
                                        nullptr, GetModuleHandleW(nullptr), nullptr);
  ASSERT_TRUE(stranger);
  SetWindowLongPtrW(stranger, GWLP_USERDATA, 0x10);
  const LPARAM from = reinterpret_cast<LPARAM>(stranger);
  SendMessageW(form->Handle(), WM_COMMAND, MAKEWPARAM(0, BN_CLICKED), from);
  // The device context is taken only for the draw request and is released right after it.
  DRAWITEMSTRUCT item{ODT_BUTTON, 0, 0, ODA_DRAWENTIRE, 0, stranger, GetDC(stranger), {0, 0, 10, 10}, 0};
  EXPECT_EQ(SendMessageW(form->Handle(), WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&item)), FALSE);
  ReleaseDC(stranger, item.hDC);
  EXPECT_EQ(SendMessageW(form->Handle(), WM_CTLCOLORSTATIC, 0, from),
            DefWindowProcW(form->Handle(), WM_CTLCOLORSTATIC, 0, from));
  DestroyWindow(stranger);
  EXPECT_FALSE(QuitWasRequested());
  EXPECT_EQ(form->mmo1.Text(), u"");
}

// Sends the taskbar's re-creation message to the parent while the window goes.
LRESULT CALLBACK TaskbarCreatedOnDestroy(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                         DWORD_PTR) {
  // The message is sent synchronously, so the parent handles it while this child is still being
  // destroyed.
  if (message == WM_DESTROY) SendMessageW(GetParent(window), RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
  return DefSubclassProc(window, message, wParam, lParam);
}

TEST(WindowLifetime, TrayIconAnswersUntilTheLastControlIsGoneAndGoesWithTheWindow) {
  auto form = std::make_unique<TForm1>();
  const HWND owner = form->Handle();
  // The first control built is the last destroyed; the message it sends then must find
  // the icon still there, and the icon must still be removed afterwards.
  SetWindowSubclass(form->edt1.Handle(), TaskbarCreatedOnDestroy, 1, 0);
  // Resetting the form destroys edt1 along with it, which fires the subclass above in the middle
  // of teardown.
  form.reset();
  NOTIFYICONDATAW data{};
  data.cbSize = sizeof data;
  data.hWnd = owner;
  data.uID = 1;
  EXPECT_FALSE(Shell_NotifyIconW(NIM_MODIFY, &data)) << "the icon outlived its window";
}

}  // namespace
