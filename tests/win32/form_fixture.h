#pragma once
// A fresh main window for each test, created the way the program creates it.

#include <gtest/gtest.h>

#include "app/form1.h"
#include "platform/application.h"
#include "platform/resource_stream.h"
#include "platform/word_list_loader.h"
#include "win32_test_support.h"

class FormTest : public testing::Test {
 protected:
  void SetUp() override {
    platform::Application->CreateForm(Form1);
    form = Form1;
    testing_support::Pump();
  }
  void TearDown() override {
    platform::Application->ReleaseMainForm().reset();
    Form1 = nullptr;
    testing_support::Pump();
  }

  static dictionary::LineStore Embedded(const char16_t* name) {
    return platform::ReadLines(platform::TResourceStream(name));
  }
  void ClickRadio(platform::TRadioButton& button) {
    SendMessageW(button.Handle(), BM_CLICK, 0, 0);
    testing_support::Pump();
  }

  TForm1* form = nullptr;
};
