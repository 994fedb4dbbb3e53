#include "platform/list_accessible.h"

#include <oleacc.h>

#include <atomic>

#include "platform/form.h"
#include "platform/list_box.h"

namespace platform {

// The list's client object. Child ids 1..Count() are the items; CHILDID_SELF is the
// list itself, for which the system's standard object answers what is not ours (its
// place, its parent, its neighbours). Systems without one (Wine) get plain answers.
class ListAccessibility::Object final : public IAccessible {
 public:
  Object(TListBox& list, IAccessible* standard) : list_(&list), standard_(standard) {}

  void Disconnect() { list_ = nullptr; }

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** out) override {
    if (!out) return E_POINTER;
    if (id == IID_IUnknown || id == IID_IDispatch || id == __uuidof(IAccessible)) {
      *out = static_cast<IAccessible*>(this);
      AddRef();
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

  // IDispatch: tools use the vtable; there is no type library to offer.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    if (!count) return E_POINTER;
    *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
    return E_NOTIMPL;
  }

  // IAccessible
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    if (!parent) return E_POINTER;
    *parent = nullptr;
    if (!list_) return CO_E_OBJNOTCONNECTED;
    return standard_ ? standard_->get_accParent(parent) : S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
    if (!count) return E_POINTER;
    if (!list_) return CO_E_OBJNOTCONNECTED;
    *count = list_->Count();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    int item;
    if (HRESULT hr = Item(child, item); FAILED(hr)) return hr;
    return item < 0 ? E_INVALIDARG : S_FALSE;  // items are plain elements, not objects
  }
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    if (!name) return E_POINTER;
    *name = nullptr;
    int item;
    if (HRESULT hr = Item(child, item); FAILED(hr)) return hr;
    if (item < 0) return standard_ ? standard_->get_accName(Self(), name) : S_FALSE;
    const std::u16string_view text = list_->Items()[item];
    *name = SysAllocStringLen(reinterpret_cast<const OLECHAR*>(text.data()), static_cast<UINT>(text.size()));
    return *name ? S_OK : E_OUTOFMEMORY;
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    if (!value) return E_POINTER;
    *value = nullptr;
    int item;
    if (HRESULT hr = Item(child, item); FAILED(hr)) return hr;
    return DISP_E_MEMBERNOTFOUND;
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override {
    return NothingFor(child, text);
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    if (!role) return E_POINTER;
    VariantInit(role);
    int item;
    if (HRESULT hr = Item(child, item); FAILED(hr)) return hr;
    role->vt = VT_I4;
    role->lVal = item < 0 ? ROLE_SYSTEM_LIST : ROLE_SYSTEM_LISTITEM;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    if (!state) return E_POINTER;
    VariantInit(state);
    int item;
    if (HRESULT hr = Item(child, item); FAILED(hr)) return hr;
    HWND list = list_->Handle();
    if (item < 0) {
      if (standard_) return standard_->get_accState(Self(), state);
      state->vt = VT_I4;
      state->lVal = STATE_SYSTEM_FOCUSABLE | (GetFocus() == list ? STATE_SYSTEM_FOCUSED : 0);
      return S_OK;
    }
    long flags = STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_FOCUSABLE;
    if (item == list_->ItemIndex()) {
      flags |= STATE_SYSTEM_SELECTED;
      if (GetFocus() == list) flags |= STATE_SYSTEM_FOCUSED;
    }
    RECT row{}, client{};
    GetClientRect(list, &client);
    if (SendMessageW(list, LB_GETITEMRECT, item, reinterpret_cast<LPARAM>(&row)) == LB_ERR ||
        row.bottom <= client.top || row.top >= client.bottom)
      flags |= STATE_SYSTEM_OFFSCREEN | STATE_SYSTEM_INVISIBLE;
    state->vt = VT_I4;
    state->lVal = flags;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override { return NothingFor(child, help); }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT, long* topic) override {
    if (file) *file = nullptr;
    if (topic) *topic = 0;
    return list_ ? DISP_E_MEMBERNOTFOUND : CO_E_OBJNOTCONNECTED;
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* keys) override {
    return NothingFor(child, keys);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
    if (!focus) return E_POINTER;
    VariantInit(focus);
    if (!list_) return CO_E_OBJNOTCONNECTED;
    if (GetFocus() != list_->Handle()) return S_FALSE;
    const int selected = list_->ItemIndex();
    focus->vt = VT_I4;
    focus->lVal = selected >= 0 ? selected + 1 : CHILDID_SELF;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
    if (!selection) return E_POINTER;
    VariantInit(selection);
    if (!list_) return CO_E_OBJNOTCONNECTED;
    const int selected = list_->ItemIndex();
    if (selected < 0) return S_FALSE;
    selection->vt = VT_I4;
    selection->lVal = selected + 1;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    return NothingFor(child, action);
  }
  HRESULT STDMETHODCALLTYPE accSelect(long how, VARIANT child) override {
    int item;
    if (HRESULT hr = Item(child, item); FAILED(hr)) return hr;
    if (item < 0) {
      if (standard_) return standard_->accSelect(how, Self());
      if (how & SELFLAG_TAKEFOCUS) SetFocus(list_->Handle());
      return S_OK;
    }
    if (how & (SELFLAG_ADDSELECTION | SELFLAG_REMOVESELECTION | SELFLAG_EXTENDSELECTION)) return E_INVALIDARG;
    if (how & SELFLAG_TAKEFOCUS) SetFocus(list_->Handle());
    if (!(how & SELFLAG_TAKESELECTION)) return S_OK;
    // As a user's choice: the selection event follows, so the meaning is shown. Its
    // handler runs under the same guard as every handler of a click or a key (an error
    // goes to the error box, never out through COM); the caller is told it failed.
    return TForm::Guarded([&] {
      list_->SelectAsUser(item);
      return S_OK;
    }, E_FAIL);
  }
  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override {
    if (!left || !top || !width || !height) return E_POINTER;
    int item;
    if (HRESULT hr = Item(child, item); FAILED(hr)) return hr;
    RECT row{};
    if (item < 0) {
      if (standard_) return standard_->accLocation(left, top, width, height, Self());
      GetWindowRect(list_->Handle(), &row);
      *left = row.left;
      *top = row.top;
      *width = row.right - row.left;
      *height = row.bottom - row.top;
      return S_OK;
    }
    if (SendMessageW(list_->Handle(), LB_GETITEMRECT, item, reinterpret_cast<LPARAM>(&row)) == LB_ERR)
      return E_FAIL;
    MapWindowPoints(list_->Handle(), nullptr, reinterpret_cast<POINT*>(&row), 2);
    *left = row.left;
    *top = row.top;
    *width = row.right - row.left;
    *height = row.bottom - row.top;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
    if (!end) return E_POINTER;
    VariantInit(end);
    int item;
    if (HRESULT hr = Item(start, item); FAILED(hr)) return hr;
    const int count = list_->Count();
    int to = -1;
    if (item < 0) {
      if (direction == NAVDIR_FIRSTCHILD) to = 0;
      else if (direction == NAVDIR_LASTCHILD) to = count - 1;
      else return standard_ ? standard_->accNavigate(direction, Self(), end) : S_FALSE;
    } else if (direction == NAVDIR_NEXT || direction == NAVDIR_DOWN) {
      to = item + 1;
    } else if (direction == NAVDIR_PREVIOUS || direction == NAVDIR_UP) {
      to = item - 1;
    } else if (direction == NAVDIR_FIRSTCHILD || direction == NAVDIR_LASTCHILD) {
      return E_INVALIDARG;
    }
    if (to < 0 || to >= count) return S_FALSE;
    end->vt = VT_I4;
    end->lVal = to + 1;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* hit) override {
    if (!hit) return E_POINTER;
    VariantInit(hit);
    if (!list_) return CO_E_OBJNOTCONNECTED;
    HWND list = list_->Handle();
    POINT p{x, y};
    ScreenToClient(list, &p);
    RECT client{};
    GetClientRect(list, &client);
    if (!PtInRect(&client, p)) return standard_ ? standard_->accHitTest(x, y, hit) : S_FALSE;
    // From the top row and the rows' one height (LB_ITEMFROMPOINT answers in 16 bits,
    // too few for a list of more than 65,535 items).
    const auto top = static_cast<long>(SendMessageW(list, LB_GETTOPINDEX, 0, 0));
    const auto height = static_cast<long>(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
    const long item = height > 0 ? top + (p.y - client.top) / height : -1;
    hit->vt = VT_I4;
    hit->lVal = item >= 0 && item < list_->Count() ? item + 1 : CHILDID_SELF;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    int item;
    if (HRESULT hr = Item(child, item); FAILED(hr)) return hr;
    return item < 0 && standard_ ? standard_->accDoDefaultAction(Self()) : DISP_E_MEMBERNOTFOUND;
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

 private:
  ~Object() {
    if (standard_) standard_->Release();
  }

  // The item a child id names: -1 for the list itself, E_INVALIDARG for no item. As the
  // standard objects take them: a 32- or 16-bit number, or nothing for the list itself.
  HRESULT Item(const VARIANT& child, int& item) const {
    if (!list_) return CO_E_OBJNOTCONNECTED;
    long id;
    switch (child.vt) {
      case VT_EMPTY: id = CHILDID_SELF; break;
      case VT_I4: id = child.lVal; break;
      case VT_I2: id = child.iVal; break;
      default: return E_INVALIDARG;
    }
    if (id == CHILDID_SELF) {
      item = -1;
      return S_OK;
    }
    if (id < 1 || id > list_->Count()) return E_INVALIDARG;
    item = static_cast<int>(id) - 1;
    return S_OK;
  }

  // The list itself as the standard object is asked for it, whichever way the caller
  // named it.
  static VARIANT Self() {
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    return self;
  }

  // Texts the items do not have: the list's own come from the standard object.
  HRESULT NothingFor(const VARIANT& child, BSTR* text) {
    if (!text) return E_POINTER;
    *text = nullptr;
    int item;
    if (HRESULT hr = Item(child, item); FAILED(hr)) return hr;
    return DISP_E_MEMBERNOTFOUND;
  }

  std::atomic<ULONG> references_{1};
  TListBox* list_;         // not owned; null once the list is gone
  IAccessible* standard_;  // one reference, or null where the system has no standard object
};

ListAccessibility::~ListAccessibility() {
  if (!object_) return;
  object_->Disconnect();
  object_->Release();
}

LRESULT ListAccessibility::Answer(WPARAM wParam, LPARAM lParam) {
  if (static_cast<LONG>(lParam) != static_cast<LONG>(OBJID_CLIENT)) return 0;
  if (!object_) {
    IAccessible* standard = nullptr;
    if (FAILED(CreateStdAccessibleObject(list_.Handle(), OBJID_CLIENT, __uuidof(IAccessible),
                                         reinterpret_cast<void**>(&standard))))
      standard = nullptr;
    object_ = new Object(list_, standard);
  }
  return LresultFromObject(__uuidof(IAccessible), wParam, static_cast<IAccessible*>(object_));
}

void ListAccessibility::SelectionChanged(int index) const {
  if (index < 0) return;
  HWND list = list_.Handle();
  // Focus moves with the selection only where the keyboard is, as in a standard list.
  if (GetFocus() == list) NotifyWinEvent(EVENT_OBJECT_FOCUS, list, OBJID_CLIENT, index + 1);
  NotifyWinEvent(EVENT_OBJECT_SELECTION, list, OBJID_CLIENT, index + 1);
}

}  // namespace platform
