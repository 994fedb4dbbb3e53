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

  // How the text stands to the headword list: nothing to say (the usual look); a
  // miss, red on a light red ground, the way a browser's find bar shows that nothing
  // matches; or found by its stem, dark text on a light amber ground, because the
  // headword selected is not what was typed.
  enum class Cue { None, Miss, Stem };
  void SetCue(Cue cue);
  Cue CueShown() const { return cue_; }
  bool Alert() const { return cue_ == Cue::Miss; }

  std::function<void()> onChange;

  void HandleCommand(WORD code) override;
  HBRUSH HandleColour(HDC dc) override;

  static constexpr COLORREF kAlertText = RGB(200, 0, 0);
  static constexpr COLORREF kAlertBackground = RGB(255, 210, 210);
  static constexpr COLORREF kStemText = RGB(90, 60, 0);
  static constexpr COLORREF kStemBackground = RGB(255, 230, 160);

 private:
  mutable std::u16string textBuffer_;
  Cue cue_ = Cue::None;
  ScopedBrush alertBrush_;
  ScopedBrush stemBrush_;
};

class TMemo : public TControl {
 public:
  TMemo(TForm& parent, const ControlArgs& args);

  std::u16string Text() const { return ReadText(); }
  // Left untouched when it holds exactly this text already.
  void SetText(std::u16string_view text);

  // The text drawn greyed: what it shows is kept from before and answers nothing now.
  void SetStale(bool stale);
  bool Stale() const { return stale_; }

  // A read-only edit asks its parent for WM_CTLCOLORSTATIC.
  HBRUSH HandleColour(HDC dc) override;

  static constexpr COLORREF kStaleText = RGB(150, 150, 150);

 private:
  bool stale_ = false;
};

}  // namespace platform
