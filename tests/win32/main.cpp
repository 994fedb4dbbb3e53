// The Win32 tests share one application object, as the program does.

#include <gtest/gtest.h>

#include "platform/application.h"

int wmain(int argc, wchar_t** argv) {
  testing::InitGoogleTest(&argc, argv);
  platform::TApplication application;
  application.Title = u"Darevoz Evevevi Raravoduvi";
  return RUN_ALL_TESTS();
}
