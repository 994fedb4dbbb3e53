#pragma once
// What screen readers and other accessibility tools see of the headword list. The list
// draws its items itself and holds no strings, so the system cannot describe them; this
// answers for it, as a standard list box would: a list whose children are its items,
// named by their text, with the selected and focused states.

#include "platform/win.h"

namespace platform {

class TListBox;

class ListAccessibility {
 public:
  explicit ListAccessibility(TListBox& list) : list_(list) {}
  ~ListAccessibility();  // tools that still hold the object get "disconnected" from then on
  ListAccessibility(const ListAccessibility&) = delete;
  ListAccessibility& operator=(const ListAccessibility&) = delete;

  // The answer to WM_GETOBJECT: our object for the client area, 0 for anything else
  // (the default window procedure answers those).
  LRESULT Answer(WPARAM wParam, LPARAM lParam);
  // Tells listening tools that item `index` is now the selected and focused one.
  void SelectionChanged(int index) const;

 private:
  class Object;
  TListBox& list_;
  Object* object_ = nullptr;  // one reference, made on the first request
};

}  // namespace platform
