#pragma once
// Single-line edit (the search box) and read-only multi-line text (the meaning display).

#include <functional>
#include <string>
#include <string_view>

#include "platform/control.h"
#include "platform/gdi.h"

namespace platform {

class TEdit : public TControl {
 public:
  TEdit(TForm& parent, const ControlArgs& args);

  std::u16string Text() const { return ReadText(); }
  // The text without a copy of its own, valid until the next call: read into a
  // buffer the box keeps, so that looking up what is typed allocates nothing.
  std::u16string_view TextView() const {
    ReadText(textBuffer_);
    return textBuffer_;
  }
  // Replacing the text with a different one raises onChange before this returns;
  // the same text again is no change.
  void SetText(const std::u16string& text);
  int SelStart() const;
  void SetSelStart(int position);  // caret there, nothing selected
  int SelLength() const;

  // The alert look: the text in red on a light red ground, the way a browser's find
  // bar shows that nothing matches; off, the usual look.
  void SetAlert(bool alert);
  bool Alert() const { return alert_; }

  std::function<void()> onChange;

  void HandleCommand(WORD code) override;
  HBRUSH HandleColour(HDC dc) override;

  static constexpr COLORREF kAlertText = RGB(200, 0, 0);
  static constexpr COLORREF kAlertBackground = RGB(255, 210, 210);

 private:
  mutable std::u16string textBuffer_;
  bool alert_ = false;
  ScopedBrush alertBrush_;
};

class TMemo : public TControl {
 public:
  TMemo(TForm& parent, const ControlArgs& args);

  std::u16string Text() const { return ReadText(); }
  // Left untouched when it holds exactly this text already.
  void SetText(std::u16string_view text);
};

}  // namespace platform
