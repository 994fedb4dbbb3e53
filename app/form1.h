#pragma once
// The main window and its handlers.

#include <cstdint>
#include <memory>

#include "dictionary/direction.h"
#include "platform/edit.h"
#include "platform/form.h"
#include "platform/list_box.h"
#include "platform/radio_button.h"
#include "platform/string_list.h"

// Which pair the two lists hold: 0 Kurdish to Persian, 1 Persian to Kurdish.
extern std::int32_t persianToKurdish;
// Whether the letter row has been slid into view.
extern std::int32_t keyboardShown;

class TForm1 : public platform::TForm {
 public:
  TForm1();

  // Controls, in creation order. Child windows take the keyboard focus in the order
  // they were created, so this is the tab order; the one place where two of them
  // overlap (a panel over the first option) stacks the same way in both orders.
  platform::TEdit edt1;
  platform::TMemo mmo1;
  platform::TListBox lst1;
  platform::TRadioButton rb1;
  platform::TRadioButton rb2;

  void FormCreate();
  void edt1Change();
  void lst1Click();
  void rb1Click();
  void rb2Click();

  // The meaning list: line i is the meaning of item i of lst1.
  const platform::TStringList* Meanings() const { return fawords.get(); }

 private:
  void LoadPair(dictionary::Direction direction);

  std::unique_ptr<platform::TStringList> fawords;
};

extern TForm1* Form1;
