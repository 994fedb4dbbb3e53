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
    // Left open on purpose: taking a window off the screen under Wine without a window
    // manager waits two seconds for the manager's answer. The process's end closes it.
    const HWND left = platform::Application->ReleaseMainForm().release()->Handle();
    EnableWindow(left, FALSE);
    RemoveClipboardFormatListener(left);  // a copy is answered by the next test's window alone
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
