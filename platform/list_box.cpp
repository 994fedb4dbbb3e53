#include "platform/list_box.h"

#include <commctrl.h>

#include "platform/form.h"
#include "platform/gdi.h"
#include "platform/portable/error.h"
#include "platform/word_list_loader.h"

namespace platform {
namespace {

constexpr UINT_PTR kTypeAheadSubclass = 1;

bool IsKeyDown(LPARAM message, WPARAM key) {
  const auto* m = reinterpret_cast<const MSG*>(message);
  return m && m->message == WM_KEYDOWN && m->wParam == key;
}

// One row's text, vertically centred, 2 pixels in from the side it is aligned to.
// Right-aligned text is placed by ExtTextOutW from the right edge: DrawTextW measures
// Arabic-script text before shaping on some systems and so stops short of the edge
// by varying amounts.
void DrawItemText(HDC dc, const RECT& row, std::u16string_view text, bool rightToLeft) {
  constexpr int kInset = 2;
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  const int top = row.top + (row.bottom - row.top - metrics.tmHeight) / 2;
  ScopedTextAlign align(dc, rightToLeft ? TA_RIGHT | TA_TOP | TA_RTLREADING : TA_LEFT | TA_TOP);
  const int x = rightToLeft ? row.right - kInset : row.left + kInset;
  ExtTextOutW(dc, x, top, ETO_CLIPPED, &row, reinterpret_cast<const wchar_t*>(text.data()),
              static_cast<UINT>(text.size()), nullptr);
}

}  // namespace

TListBox::TListBox(TForm& parent, const ControlArgs& args)
    : TControl(parent, L"LISTBOX",
               LBS_NOTIFY | LBS_NODATA | LBS_OWNERDRAWFIXED | LBS_NOINTEGRALHEIGHT | WS_VSCROLL,
               WS_EX_CLIENTEDGE | (args.rightToLeft ? WS_EX_RTLREADING | WS_EX_RIGHT | WS_EX_LEFTSCROLLBAR : 0),
               args),
      rightToLeft_(args.rightToLeft) {
  // Rows as high as the font's text.
  SendMessageW(Handle(), LB_SETITEMHEIGHT, 0, parent.TextHeight());
  SetWindowSubclass(Handle(), SubclassProc, kTypeAheadSubclass, reinterpret_cast<DWORD_PTR>(this));
}

// Nothing reaches this object once it is going, though its window outlives it briefly.
TListBox::~TListBox() { RemoveWindowSubclass(Handle(), SubclassProc, kTypeAheadSubclass); }

void TListBox::LoadFromStream(const TResourceStream& stream) { Assign(ReadLines(stream)); }

void TListBox::Assign(dictionary::LineStore items) {
  HWND list = Handle();
  // Redrawing is held back while a shown list is emptied and filled, then done once.
  // A list not shown yet (the load at creation) has nothing to hold back, and turning
  // redrawing back on is not free.
  const bool shown = IsWindowVisible(list);
  if (shown) SendMessageW(list, WM_SETREDRAW, FALSE, 0);
  if (!items_.Empty()) SendMessageW(list, LB_RESETCONTENT, 0, 0);
  items_ = std::move(items);
  search_.Forget();
  LRESULT result = SendMessageW(list, LB_SETCOUNT, items_.Count(), 0);
  if (shown) {
    SendMessageW(list, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list, nullptr, TRUE);
  }
  if (result == LB_ERR || result == LB_ERRSPACE) {
    items_.Clear();
    SendMessageW(list, LB_RESETCONTENT, 0, 0);
    throw Error(u"Unable to insert a line");
  }
}

int TListBox::ItemIndex() const { return static_cast<int>(SendMessageW(Handle(), LB_GETCURSEL, 0, 0)); }

void TListBox::SetItemIndex(int index) {
  if (index != ItemIndex()) Select(index);
}

void TListBox::SelectAsUser(int index) {
  Select(index);
  if (onClick) onClick();
}

void TListBox::Select(int index) {
  SendMessageW(Handle(), LB_SETCURSEL, index, 0);
  accessibility_.SelectionChanged(ItemIndex());
}

LRESULT TListBox::TextLength(WPARAM index) const {
  return index < items_.Count() ? static_cast<LRESULT>(items_[index].size()) : LB_ERR;
}

LRESULT TListBox::CopyText(WPARAM index, LPARAM buffer) const {
  if (index >= items_.Count() || !buffer) return LB_ERR;
  const std::u16string_view text = items_[index];
  auto* out = reinterpret_cast<char16_t*>(buffer);
  text.copy(out, text.size());
  out[text.size()] = u'\0';
  return static_cast<LRESULT>(text.size());
}

lookup::Match TListBox::FindString(int start, std::u16string_view text) const {
  return lookup::FindHeadword(items_, text, start);
}

lookup::Match TListBox::FindString(int start, std::u16string_view text, lookup::Language language) const {
  return search_.Find(items_, text, start, language);
}

void TListBox::HandleCommand(WORD code) {
  if (code != LBN_SELCHANGE) return;
  accessibility_.SelectionChanged(ItemIndex());
  if (onClick) onClick();
}

void TListBox::HandleDrawItem(const DRAWITEMSTRUCT& item) {
  if (item.itemID == static_cast<UINT>(-1)) return;
  const bool selected = item.itemState & ODS_SELECTED;
  HDC dc = item.hDC;
  FillRect(dc, &item.rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  if (item.itemID < items_.Count()) {
    std::u16string_view text = items_[item.itemID];
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    DrawItemText(dc, item.rcItem, text, rightToLeft_);
  }
  if (item.itemState & ODS_FOCUS) DrawFocusRect(dc, &item.rcItem);
}

bool TListBox::TypeAheadChar(char16_t ch) {
  if (auto index = typeAhead_.Type(ch, GetTickCount(), items_)) SelectAsUser(*index);
  return !lookup::PassesToList(ch);
}

LRESULT CALLBACK TListBox::SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                        DWORD_PTR self) {
  auto* list = reinterpret_cast<TListBox*>(self);
  switch (message) {
    case WM_GETOBJECT:
      if (LRESULT answer = TForm::Guarded([&] { return list->accessibility_.Answer(wParam, lParam); }, LRESULT{0}))
        return answer;
      break;
    case LB_GETTEXTLEN:
    case LB_GETTEXT:
      // The text only for senders on this thread. For a list without strings the system
      // gives a sender in another process a buffer of a pointer's size, whatever the
      // text's length, and a sender on another thread cannot be told from one in another
      // process: both get the answer of a list without strings (the item's data).
      // Accessibility tools elsewhere name the items through the accessible object.
      if (InSendMessageEx(nullptr) != ISMEX_NOSEND) break;
      return message == LB_GETTEXT ? list->CopyText(wParam, lParam) : list->TextLength(wParam);
  }
  if (message == WM_CHAR) {
    bool consumed = TForm::Guarded([&] { return list->TypeAheadChar(static_cast<char16_t>(wParam)); }, true);
    if (consumed) return 0;
  } else if (message == WM_GETDLGCODE) {
    // Enter and Escape go to the type-ahead, not to the window's dialog keys.
    LRESULT code = DefSubclassProc(window, message, wParam, lParam);
    if (IsKeyDown(lParam, VK_RETURN) || IsKeyDown(lParam, VK_ESCAPE)) code |= DLGC_WANTMESSAGE;
    return code;
  } else if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(window, SubclassProc, kTypeAheadSubclass);
  }
  return DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace platform
