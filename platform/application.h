#pragma once
// The application object: COM on the UI thread, title, main window, message loop,
// terminate and minimise, and the default error handler that shows the error box.

#include <memory>
#include <string>

#include "platform/com_apartment.h"
#include "platform/form.h"
#include "platform/win.h"

namespace platform {

class TApplication {
 public:
  TApplication();
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  void Initialize() {}
  bool MainFormOnTaskBar = true;
  std::u16string Title;

  // Builds the form, runs its creation event (an error goes to the error box and
  // creation goes on), shows it centred and makes it the main window.
  template <class Form>
  void CreateForm(Form*& reference) {
    auto form = std::make_unique<Form>();
    reference = form.get();
    Adopt(std::move(form));
  }
  TForm* MainForm() const { return mainForm_.get(); }

  // Applies the launcher's show command, then dispatches messages until Terminate.
  // Destroys the main window afterwards. Answers the exit status.
  int Run();
  void Terminate();
  // Handles the messages waiting for this thread, each as the loop does, then returns.
  // A quit request stays pending for the loop.
  static void ProcessMessages();
  // One message as the loop handles it: keys the main window moves its focus with (Tab,
  // Shift+Tab, the arrows between options) go to its dialog-key handling, which
  // translates and dispatches the rest of its messages; other windows' messages are
  // translated and dispatched.
  static void ProcessMessage(const MSG& message);
  void Minimize();
  // The plain message box: the title as caption, no icon, one OK button (Esc answers it).
  void ShowMessage(std::u16string_view text);
  // The default error handler: the error box, then the program goes on.
  void ShowException(std::u16string_view message);
  // For tests: hands back the main form and stops owning it.
  std::unique_ptr<TForm> ReleaseMainForm() { return std::move(mainForm_); }

 private:
  void Adopt(std::unique_ptr<TForm> form);

  // First in, last out: COM outlives every window and the objects they hand out.
  ScopedComApartment com_;
  std::unique_ptr<TForm> mainForm_;
};

// The one application object of the process.
extern TApplication* Application;

}  // namespace platform
