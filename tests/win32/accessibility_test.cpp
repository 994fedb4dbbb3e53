// Accessibility tools read the headword list as they would a standard list box: through
// its accessible object (items named by their headwords, their role and states, child
// ids of every kind the standard objects take, hit testing in lists of any length), the
// focus and selection events, and LB_GETTEXT / LB_GETTEXTLEN. The program's thread is a
// COM apartment that serves the object.

#include "form_fixture.h"  // first: the program's settings for <windows.h>

#include <oleacc.h>

#include <string>
#include <vector>

namespace {

using testing_support::MessageBoxCatcher;
using testing_support::PressKey;
using testing_support::Pump;
using testing_support::Type;

// Builds a 32-bit child id. Id 0 (CHILDID_SELF) is the list itself, and items are numbered from 1,
// so item i of the list is child i + 1.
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
// Global because the WinEvent callback takes no user data. SetUp points it at the fixture's
// vector, and TearDown clears it, so a callback after the test records nothing.
std::vector<Event>* recorded = nullptr;

// With WINEVENT_OUTOFCONTEXT, events reach this callback through the hooking thread's message
// queue, which is why Events pumps before reading.
void CALLBACK Record(HWINEVENTHOOK, DWORD kind, HWND window, LONG object, LONG child, DWORD, DWORD) {
  if (recorded) recorded->push_back({kind, window, object, child});
}

class AccessibilityTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    recorded = &events;
    // Hooks the events from EVENT_OBJECT_FOCUS through EVENT_OBJECT_SELECTION raised by any thread
    // of this process.
    hook = SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_SELECTION, nullptr, Record, GetCurrentProcessId(), 0,
                           WINEVENT_OUTOFCONTEXT);
  }
  void TearDown() override {
    // Unhooks before clearing recorded, then releases the reference ListObject took, all before
    // the base fixture's teardown.
    if (hook) UnhookWinEvent(hook);
    recorded = nullptr;
    if (list) list->Release();
    FormTest::TearDown();
  }

  // Fetches the list box's client accessible object once and keeps it for the whole test. If the
  // call fails, the EXPECT records it and list stays null, which callers catch with ASSERT_NE.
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
  // Calls an IAccessible getter through a member pointer. Returns -1 when the call fails or the
  // answer is not a 32-bit integer.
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

  // The accessible object, owned by this fixture once fetched.
  IAccessible* list = nullptr;
  HWINEVENTHOOK hook = nullptr;
  std::vector<Event> events;
};

// Clicking a direction reloads the list, while the cached object obtained in the first pass is
// used for both directions. The samples are the first, second, middle and last children, and child
// ids count + 1 and -1 must be rejected.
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
  // A lookup selects its match while the keyboard focus stays in the search box, so the item is
  // selected but not focused. ItemIndex is 0-based, hence the + 1 for the child id.
  Type(form->edt1.Handle(), u"\u0626\u0627\u0648");  // a lookup, the focus in the search box
  const long selected = form->lst1.ItemIndex() + 1;
  ASSERT_GT(selected, 0);
  EXPECT_TRUE(StateOf(selected) & STATE_SYSTEM_SELECTED);
  EXPECT_FALSE(StateOf(selected) & STATE_SYSTEM_FOCUSED);
  EXPECT_FALSE(StateOf(selected + 1) & STATE_SYSTEM_SELECTED);
  EXPECT_TRUE(StateOf(selected + 1) & STATE_SYSTEM_SELECTABLE);

  // Once the list has the focus, the same item is focused, and get_accFocus and get_accSelection
  // both name it.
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
  // Looks through every event recorded so far for one of the given kind on the list's client
  // object and child.
  auto seen = [&](DWORD kind, LONG child) {
    for (const Event& e : Events())
      if (e.kind == kind && e.window == form->lst1.Handle() && e.object == OBJID_CLIENT && e.child == child)
        return true;
    return false;
  };
  EXPECT_TRUE(seen(EVENT_OBJECT_SELECTION, found)) << "a lookup's selection";

  form->lst1.SetFocus();
  Pump();
  // The down arrow moves the selection one row. The test then expects both a selection event and a
  // focus event for the new child.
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
      // The buffer is filled with # and is one longer than the text, so the comparison sees that
      // the terminating NUL was written and nothing past it.
      std::u16string buffer(expected.size() + 1, u'#');
      EXPECT_EQ(SendMessageW(lst, LB_GETTEXT, i, reinterpret_cast<LPARAM>(buffer.data())),
                static_cast<LRESULT>(expected.size()));
      EXPECT_EQ(buffer, expected + u'\0') << "item " << i << ", terminated";
    }
    wchar_t buffer[8];
    // Index count is one past the last item and -1 is below the first; both must fail with LB_ERR.
    EXPECT_EQ(SendMessageW(lst, LB_GETTEXTLEN, count, 0), LB_ERR);
    EXPECT_EQ(SendMessageW(lst, LB_GETTEXT, count, reinterpret_cast<LPARAM>(buffer)), LB_ERR);
    EXPECT_EQ(SendMessageW(lst, LB_GETTEXTLEN, static_cast<WPARAM>(-1), 0), LB_ERR);
  }
}

TEST_F(AccessibilityTest, TheProgramsThreadIsASingleThreadedApartment) {
  APTTYPE type{};
  APTTYPEQUALIFIER qualifier{};
  // Asked on the test's thread, which is the program's thread; it must be a single-threaded
  // apartment, main or not.
  ASSERT_EQ(CoGetApartmentType(&type, &qualifier), S_OK);
  EXPECT_TRUE(type == APTTYPE_MAINSTA || type == APTTYPE_STA) << type;
}

TEST_F(AccessibilityTest, ChildIdsAreTakenAsTheStandardObjectsTakeThem) {
  const auto& items = form->lst1.Items();
  const long count = form->lst1.Count();
  ASSERT_NE(ListObject(), nullptr);
  // Builds a child id of the given VARIANT type. Only VT_I4 and VT_I2 get a value.
  auto id = [](VARTYPE type, long value) {
    VARIANT v;
    VariantInit(&v);
    v.vt = type;
    if (type == VT_I4) v.lVal = value;
    if (type == VT_I2) v.iVal = static_cast<SHORT>(value);
    return v;
  };
  struct Case {
    const char* name;
    VARIANT child;
    HRESULT result;
    long role;  // when answered
    long item;  // whose name is answered; -1 for none
  };
  VARIANT text = id(VT_BSTR, 0);
  // Standard list objects accept 16-bit child ids as they do 32-bit ones, and treat an empty
  // VARIANT as the list itself. Role 0 and item -1 are placeholders for rows expected to fail.
  const Case cases[] = {
      {"nothing: the list", id(VT_EMPTY, 0), S_OK, ROLE_SYSTEM_LIST, -1},
      {"32-bit 0: the list", id(VT_I4, 0), S_OK, ROLE_SYSTEM_LIST, -1},
      {"16-bit 0: the list", id(VT_I2, 0), S_OK, ROLE_SYSTEM_LIST, -1},
      {"32-bit 1: first item", id(VT_I4, 1), S_OK, ROLE_SYSTEM_LISTITEM, 0},
      {"16-bit 1: first item", id(VT_I2, 1), S_OK, ROLE_SYSTEM_LISTITEM, 0},
      {"16-bit 2: second item", id(VT_I2, 2), S_OK, ROLE_SYSTEM_LISTITEM, 1},
      {"16-bit last item", id(VT_I2, count), S_OK, ROLE_SYSTEM_LISTITEM, count - 1},
      {"16-bit -1", id(VT_I2, -1), E_INVALIDARG, 0, -1},
      {"32-bit past the end", id(VT_I4, count + 1), E_INVALIDARG, 0, -1},
      {"a string", text, E_INVALIDARG, 0, -1},
  };
  // A 16-bit id holds at most 32767, so the 16-bit last-item row can reach the end only if the
  // list is no longer than that.
  ASSERT_LE(count, 32767) << "the 16-bit cases need a list a 16-bit id can reach the end of";
  for (const Case& c : cases) {
    VARIANT role;
    VariantInit(&role);
    EXPECT_EQ(list->get_accRole(c.child, &role), c.result) << c.name;
    // The role is compared only when the call should succeed.
    if (c.result == S_OK) {
      EXPECT_EQ(role.lVal, c.role) << c.name;
    }
    BSTR name = nullptr;
    const HRESULT named = list->get_accName(c.child, &name);
    // A name is compared for item children. A failing row expects get_accName to fail with the
    // same HRESULT. For the list itself, the name is not checked.
    if (c.item >= 0) {
      ASSERT_EQ(named, S_OK) << c.name;
      EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(name), SysStringLen(name)),
                std::u16string(items[c.item]))
          << c.name;
    } else if (c.result != S_OK) {
      EXPECT_EQ(named, c.result) << c.name;
    }
    // SysFreeString does nothing with a null BSTR, so this holds when no name was returned.
    SysFreeString(name);
  }
}

TEST_F(AccessibilityTest, HitTestingFindsTheRowUnderThePointInListsOfAnyLength) {
  HWND lst = form->lst1.Handle();
  struct Case {
    const char* name;
    long count;  // items in the list; 0 for the shipped list
    long top;    // the first row wanted in view
  };
  // The shipped-list rows come first because each 70,000-item row replaces the list for the rows
  // after it. The later rows put the top row past what a 16-bit value holds, and just below that
  // limit.
  const Case cases[] = {
      {"shipped list, at the top", 0, 0},
      {"shipped list, scrolled", 0, 5000},
      {"70,000 items, near the top", 70000, 10},
      {"70,000 items, top past 65,535", 70000, 69990},
      {"70,000 items, top at 65,530", 70000, 65530},
  };
  for (const Case& c : cases) {
    if (c.count) {
      dictionary::LineStore many;
      for (long i = 0; i < c.count; ++i) many.Append(u"\u0626\u0627\u0648");
      form->lst1.Assign(std::move(many));
    }
    // The list may not honour the requested top, so the real top is read back and used.
    SendMessageW(lst, LB_SETTOPINDEX, c.top, 0);
    Pump();
    const long top = static_cast<long>(SendMessageW(lst, LB_GETTOPINDEX, 0, 0));
    EXPECT_GE(top, c.top - 20) << c.name;  // the list may hold the last rows down to a full page
    RECT client{};
    GetClientRect(lst, &client);
    // Walks the visible rows from the top until a row starts below the client area. In each row it
    // tries the first, middle and last pixel lines, skipping any that fall below a partly visible
    // last row.
    for (long item = top; item < form->lst1.Count(); ++item) {
      RECT row{};
      ASSERT_NE(SendMessageW(lst, LB_GETITEMRECT, item, reinterpret_cast<LPARAM>(&row)), LB_ERR);
      if (row.top >= client.bottom) break;
      for (LONG y : {row.top, (row.top + row.bottom) / 2, row.bottom - 1}) {
        if (y >= client.bottom) continue;
        POINT p{(client.left + client.right) / 2, y};
        // accHitTest takes screen coordinates, and the hit must be the child id item + 1.
        ClientToScreen(lst, &p);
        VARIANT hit;
        ASSERT_EQ(ListObject()->accHitTest(p.x, p.y, &hit), S_OK) << c.name;
        EXPECT_EQ(hit.vt, VT_I4) << c.name;
        EXPECT_EQ(hit.lVal, item + 1) << c.name << ", row of item " << item << ", y " << y;
      }
    }
  }
}

TEST_F(AccessibilityTest, SelectingAnItemWhoseHandlerFailsShowsTheErrorBoxAndAnswersAFailure) {
  // A headword list one longer than its meaning list (as when a meaning list fails to
  // load): showing the last headword's meaning fails.
  dictionary::LineStore longer;
  const auto& items = form->lst1.Items();
  // Copies every headword and adds one more, so the last item has no meaning in the meaning list.
  // last is the new count, which is that item's child id.
  for (std::size_t i = 0; i < items.Count(); ++i) longer.Append(items[i]);
  longer.Append(u"\u0632\u0632");
  const long last = static_cast<long>(longer.Count());
  form->lst1.Assign(std::move(longer));
  ASSERT_NE(ListObject(), nullptr);

  MessageBoxCatcher catcher;
  HRESULT result = S_OK;
  // Selecting the extra item must raise the program's error box and return a failure. The box
  // names the 0-based index: with n shipped items the new one is index n and child n + 1.
  ASSERT_TRUE(catcher.Catch([&] { result = list->accSelect(SELFLAG_TAKESELECTION, Child(last)); }));
  EXPECT_TRUE(FAILED(result)) << std::hex << result;
  EXPECT_EQ(catcher.text, u"List index out of bounds (" + platform::FromAscii(std::to_string(last - 1)) + u")");
  EXPECT_EQ(form->lst1.ItemIndex(), last - 1) << "selected all the same, as a click on it would";

  // An item whose meaning is there is selected and shown as before.
  EXPECT_EQ(list->accSelect(SELFLAG_TAKESELECTION, Child(2)), S_OK);
  EXPECT_EQ(form->lst1.ItemIndex(), 1);
  EXPECT_EQ(form->mmo1.Text(), form->Meanings()->Strings(1));
}

}  // namespace
