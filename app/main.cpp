// Program entry: prepare the application, create the main window, run the loop.

#include "app/form1.h"
#include "platform/application.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  platform::TApplication application;
  application.Initialize();
  application.MainFormOnTaskBar = true;
  application.Title = u"Darevoz Evevevi Raravoduvi";
  application.CreateForm(Form1);
  return application.Run();
}
