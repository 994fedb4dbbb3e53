#pragma once
// The headword list: a virtual list box. The items live in our own line store; the
// control only knows their count and asks us to draw the rows it shows, so a list of
// tens of thousands of items is loaded with one message.

#include <functional>
#include <string_view>

#include "dictionary/line_store.h"
#include "lookup/headword_search.h"
#include "lookup/matcher.h"
#include "lookup/type_ahead.h"
#include "platform/control.h"
#include "platform/list_accessible.h"
#include "platform/resource_stream.h"

namespace platform {

class TListBox : public TControl {
 public:
  TListBox(TForm& parent, const ControlArgs& args);
  ~TListBox() override;

  const dictionary::LineStore& Items() const { return items_; }
  int Count() const { return static_cast<int>(items_.Count()); }
  // Replaces every item; nothing selected afterwards, no selection event.
  void LoadFromStream(const TResourceStream& stream);
  void Assign(dictionary::LineStore items);

  int ItemIndex() const;
  // Selects by code (scrolled into view, no selection event); nothing happens when
  // the index is the selected one already.
  void SetItemIndex(int index);
  // Selects as the user would: the selection event follows.
  void SelectAsUser(int index);
  // The item for a typed text, searched from start+1 on, wrapping round (exact, then
  // folded: lookup/matcher.h).
  lookup::Match FindString(int start, std::u16string_view text) const;
  // The same, then by stem in `language` (lookup/headword_search.h).
  lookup::Match FindString(int start, std::u16string_view text, lookup::Language language) const;

  // The selection event: selection changed by the user or by the type-ahead.
  std::function<void()> onClick;

  void HandleCommand(WORD code) override;
  void HandleDrawItem(const DRAWITEMSTRUCT& item) override;

 private:
  static LRESULT CALLBACK SubclassProc(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
  bool TypeAheadChar(char16_t ch);  // true when the character is consumed
  void Select(int index);           // LB_SETCURSEL, and tells accessibility tools
  // LB_GETTEXTLEN and LB_GETTEXT answered from our store, as a list with strings would
  // (for senders on the list's own thread only: see SubclassProc).
  LRESULT TextLength(WPARAM index) const;
  LRESULT CopyText(WPARAM index, LPARAM buffer) const;

  dictionary::LineStore items_;
  mutable lookup::HeadwordSearch search_;  // its index is made on first need
  lookup::TypeAhead typeAhead_;
  bool rightToLeft_;
  ListAccessibility accessibility_{*this};
};

}  // namespace platform
