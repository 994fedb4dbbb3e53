// Accessibility tools read the headword list as they would a standard list box: through
// its accessible object (items named by their headwords, their role and states), the
// focus and selection events, and LB_GETTEXT / LB_GETTEXTLEN.

#include "form_fixture.h"  // first: the program's settings for <windows.h>

#include <oleacc.h>

#include <string>
#include <vector>

namespace {

using testing_support::PressKey;
using testing_support::Pump;
using testing_support::Type;

VARIANT Child(long id) {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_I4;
  v.lVal = id;
  return v;
}

// Focus and selection events raised for this process, in order.
struct Event {
  DWORD kind;
  HWND window;
  LONG object, child;
};
std::vector<Event>* recorded = nullptr;

void CALLBACK Record(HWINEVENTHOOK, DWORD kind, HWND window, LONG object, LONG child, DWORD, DWORD) {
  if (recorded) recorded->push_back({kind, window, object, child});
}

class AccessibilityTest : public FormTest {
 protected:
  void SetUp() override {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    FormTest::SetUp();
    recorded = &events;
    hook = SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_SELECTION, nullptr, Record, GetCurrentProcessId(), 0,
                           WINEVENT_OUTOFCONTEXT);
  }
  void TearDown() override {
    if (hook) UnhookWinEvent(hook);
    recorded = nullptr;
    if (list) list->Release();
    FormTest::TearDown();
    CoUninitialize();
  }

  IAccessible* ListObject() {
    if (!list) {
      EXPECT_EQ(AccessibleObjectFromWindow(form->lst1.Handle(), OBJID_CLIENT, __uuidof(IAccessible),
                                           reinterpret_cast<void**>(&list)),
                S_OK);
    }
    return list;
  }
  std::u16string NameOf(long child) {
    BSTR name = nullptr;
    if (ListObject()->get_accName(Child(child), &name) != S_OK || !name) return u"<none>";
    std::u16string text(reinterpret_cast<const char16_t*>(name), SysStringLen(name));
    SysFreeString(name);
    return text;
  }
  long Long(HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, VARIANT*), long child) {
    VARIANT out;
    VariantInit(&out);
    if ((ListObject()->*get)(Child(child), &out) != S_OK || out.vt != VT_I4) return -1;
    return out.lVal;
  }
  long StateOf(long child) { return Long(&IAccessible::get_accState, child); }
  long RoleOf(long child) { return Long(&IAccessible::get_accRole, child); }

  // The events recorded so far, after the waiting ones are delivered.
  std::vector<Event> Events() {
    Pump();
    return events;
  }

  IAccessible* list = nullptr;
  HWINEVENTHOOK hook = nullptr;
  std::vector<Event> events;
};

TEST_F(AccessibilityTest, ItemsAreChildrenNamedByTheirHeadwordsInBothDirections) {
  for (platform::TRadioButton* direction : {&form->rb1, &form->rb2}) {
    ClickRadio(*direction);
    const auto& items = form->lst1.Items();
    ASSERT_NE(ListObject(), nullptr);
    long count = -1;
    EXPECT_EQ(list->get_accChildCount(&count), S_OK);
    EXPECT_EQ(count, form->lst1.Count());
    EXPECT_EQ(RoleOf(CHILDID_SELF), ROLE_SYSTEM_LIST);
    for (long child : {1L, 2L, count / 2, count}) {
      EXPECT_EQ(NameOf(child), std::u16string(items[child - 1])) << "child " << child;
      EXPECT_EQ(RoleOf(child), ROLE_SYSTEM_LISTITEM) << "child " << child;
    }
    BSTR name = nullptr;
    for (long wrong : {count + 1, -1L}) EXPECT_EQ(list->get_accName(Child(wrong), &name), E_INVALIDARG) << wrong;
  }
}

TEST_F(AccessibilityTest, TheSelectedItemIsSelectedAndFocusedWhereTheKeyboardIs) {
  ASSERT_NE(ListObject(), nullptr);
  Type(form->edt1.Handle(), u"\u0626\u0627\u0648");  // a lookup, the focus in the search box
  const long selected = form->lst1.ItemIndex() + 1;
  ASSERT_GT(selected, 0);
  EXPECT_TRUE(StateOf(selected) & STATE_SYSTEM_SELECTED);
  EXPECT_FALSE(StateOf(selected) & STATE_SYSTEM_FOCUSED);
  EXPECT_FALSE(StateOf(selected + 1) & STATE_SYSTEM_SELECTED);
  EXPECT_TRUE(StateOf(selected + 1) & STATE_SYSTEM_SELECTABLE);

  form->lst1.SetFocus();
  Pump();
  EXPECT_TRUE(StateOf(selected) & STATE_SYSTEM_FOCUSED);
  VARIANT focus, selection;
  EXPECT_EQ(list->get_accFocus(&focus), S_OK);
  EXPECT_EQ(focus.lVal, selected);
  EXPECT_EQ(list->get_accSelection(&selection), S_OK);
  EXPECT_EQ(selection.lVal, selected);
}

TEST_F(AccessibilityTest, SelectionChangesRaiseEventsWhetherByLookupOrByTheUser) {
  Type(form->edt1.Handle(), u"\u0626\u0627\u0648");
  const LONG found = form->lst1.ItemIndex() + 1;
  auto seen = [&](DWORD kind, LONG child) {
    for (const Event& e : Events())
      if (e.kind == kind && e.window == form->lst1.Handle() && e.object == OBJID_CLIENT && e.child == child)
        return true;
    return false;
  };
  EXPECT_TRUE(seen(EVENT_OBJECT_SELECTION, found)) << "a lookup's selection";

  form->lst1.SetFocus();
  Pump();
  PressKey(form->lst1.Handle(), VK_DOWN);
  ASSERT_EQ(form->lst1.ItemIndex() + 1, found + 1);
  EXPECT_TRUE(seen(EVENT_OBJECT_SELECTION, found + 1)) << "the user's selection";
  EXPECT_TRUE(seen(EVENT_OBJECT_FOCUS, found + 1)) << "the focus moves with it in the list";
}

TEST_F(AccessibilityTest, TheListAnswersForItsTextAsAListWithStringsWould) {
  for (platform::TRadioButton* direction : {&form->rb1, &form->rb2}) {
    ClickRadio(*direction);
    HWND lst = form->lst1.Handle();
    const auto& items = form->lst1.Items();
    const int count = form->lst1.Count();
    for (int i : {0, 1, count / 3, count - 1}) {
      const std::u16string expected(items[i]);
      EXPECT_EQ(SendMessageW(lst, LB_GETTEXTLEN, i, 0), static_cast<LRESULT>(expected.size())) << i;
      std::u16string buffer(expected.size() + 1, u'#');
      EXPECT_EQ(SendMessageW(lst, LB_GETTEXT, i, reinterpret_cast<LPARAM>(buffer.data())),
                static_cast<LRESULT>(expected.size()));
      EXPECT_EQ(buffer, expected + u'\0') << "item " << i << ", terminated";
    }
    wchar_t buffer[8];
    EXPECT_EQ(SendMessageW(lst, LB_GETTEXTLEN, count, 0), LB_ERR);
    EXPECT_EQ(SendMessageW(lst, LB_GETTEXT, count, reinterpret_cast<LPARAM>(buffer)), LB_ERR);
    EXPECT_EQ(SendMessageW(lst, LB_GETTEXTLEN, static_cast<WPARAM>(-1), 0), LB_ERR);
  }
}

}  // namespace
