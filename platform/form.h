#pragma once
// Base of the program's window: one top-level window, its font, and the dispatch of
// messages to the form and of notifications to the controls that sent them.

#include <functional>
#include <string>
#include <vector>

#include "platform/gdi.h"
#include "platform/portable/ascii.h"
#include "platform/portable/error.h"
#include "platform/win.h"

namespace platform {

struct FormArgs {
  std::u16string caption;
  int clientWidth = 0;
  int clientHeight = 0;
  COLORREF colour = RGB(240, 240, 240);
  DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
  DWORD exStyle = WS_EX_APPWINDOW | WS_EX_CONTROLPARENT;
  bool colourKey = false;  // pixels painted exactly in `colour` are holes in the window
  const wchar_t* fontFace = L"Tahoma";
  int fontHeight = -11;
  BYTE fontCharset = ARABIC_CHARSET;
};

class TForm {
 public:
  TForm(const TForm&) = delete;
  TForm& operator=(const TForm&) = delete;
  virtual ~TForm();

  HWND Handle() const { return window_; }
  HFONT Font() const { return font_.Get(); }
  COLORREF Colour() const { return colour_; }

  // The layout is designed for 96 pixels per inch and a font 13 pixels high. The font's
  // height follows the display's density; where the font then measures otherwise than
  // 13, every place and size is scaled by the measured height over 13.
  int TextHeight() const { return textHeight_; }
  int Scale(int designed) const { return MulDiv(designed, textHeight_, kDesignTextHeight); }
  static constexpr int kDesignTextHeight = 13;
  static constexpr int kDesignDensity = 96;

  // Pictures lying on the form itself, drawn over its colour in the order added; with
  // the colour they make the backdrop that see-through children show.
  void AddBackdropImage(const class TImage& image);
  // Paints, into dc of a child window (or of the form for null), what the form shows
  // behind that child.
  void PaintBackdrop(HDC dc, HWND child);

  // The outer height the window has when shown normally; for a minimised or maximised
  // window, the height it comes back at, which is also what SetHeight changes then.
  int Height() const;
  void SetHeight(int height);
  void CentreOnWorkArea();

  // Timers deliver their ticks through the form's window.
  void AddTimer(class TTimer& timer) { timers_.push_back(&timer); }
  void RemoveTimer(const TTimer& timer) { std::erase(timers_, &timer); }

  // The creation event, run once by the application after the window is built.
  std::function<void()> onCreate;

  // Runs f; an error escaping it goes to the application's error box, and `fallback`
  // is answered instead. Every message the program handles passes through here.
  template <class F, class R = std::invoke_result_t<F>>
  static R Guarded(F&& f, R fallback = R()) {
    try {
      return f();
    } catch (const Error& e) {
      ReportError(e.Message());
    } catch (const std::exception& e) {
      ReportError(FromAscii(e.what()));
    }
    return fallback;
  }
  template <class F>
    requires std::is_void_v<std::invoke_result_t<F>>
  static void Guarded(F&& f) {
    Guarded([&] { f(); return 0; }, 0);
  }

 protected:
  explicit TForm(const FormArgs& args);
  virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  static LRESULT CALLBACK WindowProc(HWND, UINT, WPARAM, LPARAM);
  static void ReportError(const std::u16string& message);

  void EnsureBackdrop();
  // The control of this form whose window this is; null for any other window.
  class TControl* ControlOf(HWND window) const;
  void FocusControl(HWND control);

  HWND window_ = nullptr;
  COLORREF colour_;
  int textHeight_ = kDesignTextHeight;
  std::vector<const TImage*> backdropImages_;  // not owned
  ScopedBitmap backdrop_;                       // the colour and the pictures, client-sized
  SIZE backdropSize_{};
  ScopedBrush backdropBrush_;                   // the backdrop as a brush, for see-through controls
  std::vector<TTimer*> timers_;  // not owned
  HWND focused_ = nullptr;  // not owned: the control that had the focus when the form was left
  ScopedFont font_;
};

}  // namespace platform
