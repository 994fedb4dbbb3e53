#pragma once
// A see-through child window that carries pictures: it paints no background of its
// own (the form's backdrop shows through), draws its pictures over it, and hands a
// click to the picture under the pointer. A press beside the pictures does nothing.

#include <vector>

#include "platform/control.h"
#include "platform/image.h"

namespace platform {

class TPanel : public TControl {
 public:
  TPanel(TForm& parent, const ControlArgs& args);
  ~TPanel() override;

  // The pictures lie in panel coordinates; the panel does not own them.
  void AddImage(TImage& image) { images_.push_back(&image); }

 private:
  static LRESULT CALLBACK SubclassProc(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  TImage* ImageAt(POINT p) const;

  std::vector<TImage*> images_;  // not owned
  TImage* pressed_ = nullptr;    // not owned
};

}  // namespace platform
