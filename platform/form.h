#pragma once
// Base of the program's window: one top-level window, its font, and the dispatch of
// messages to the form and of notifications to the controls that sent them.

#include <functional>
#include <string>

#include "platform/gdi.h"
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

  int ClientWidth() const;
  int ClientHeight() const;
  int Height() const;
  void SetHeight(int height);
  void CentreOnWorkArea();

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
      std::string what = e.what();
      ReportError(std::u16string(what.begin(), what.end()));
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

  HWND window_ = nullptr;
  HWND focused_ = nullptr;  // not owned: the control that had the focus when the form was left
  ScopedFont font_;
  ScopedBrush background_;
};

}  // namespace platform
