#pragma once
// The main window and its handlers.

#include <cstdint>
#include <memory>

#include "app/portable/double_copy.h"
#include "dictionary/direction.h"
#include "platform/button.h"
#include "platform/clipboard_watcher.h"
#include "platform/edit.h"
#include "platform/form.h"
#include "platform/hints.h"
#include "platform/image.h"
#include "platform/list_box.h"
#include "platform/panel.h"
#include "platform/popup_menu.h"
#include "platform/timer.h"
#include "platform/tray_icon.h"
#include "platform/radio_button.h"
#include "platform/string_list.h"

// Which pair the two lists hold: 0 Kurdish to Persian, 1 Persian to Kurdish.
extern std::int32_t persianToKurdish;
// Whether the letter row has been slid into view.
extern std::int32_t keyboardShown;

class TForm1 : public platform::TForm {
 public:
  TForm1();

  // The tray icon and its menu come first: the window's messages reach the icon from
  // the moment the controls begin to be built until the last of them is gone.
  platform::TMenuItem Show1;
  platform::TMenuItem Hide1;
  platform::TMenuItem About1;
  platform::TMenuItem About2;
  platform::TPopupMenu pm1;
  platform::TTrayIcon trycn1;

  // The background picture, drawn by the window itself beneath every child.
  platform::TImage Image1;

  // Child windows in creation order, which is the tab order (the keyboard focus
  // follows the order of the windows). The panels are no tab stops and are brought
  // above the rest, so the about panel covers the strip of the first option it
  // overlaps.
  platform::TEdit edt1;
  platform::TMemo mmo1;
  platform::TListBox lst1;
  platform::TRadioButton rb1;
  platform::TRadioButton rb2;
  platform::TButton btn2;
  platform::TButton btn3;
  platform::TButton btn4;
  platform::TButton btn5;
  platform::TButton btn6;
  platform::TButton btn7;
  platform::TButton btn8;
  platform::TButton Button1;
  platform::TPanel Panel1;
  platform::TImage Image4;
  platform::TPanel Panel2;
  platform::TImage Image3;
  platform::TImage Image2;
  platform::TPanel Panel3;
  platform::TImage Image5;

  platform::TTimer tmr1;
  // Looks up a text copied twice in a row in any program.
  platform::TClipboardWatcher clipboard1;

  void FormCreate();
  void edt1Change();
  void lst1Click();
  void rb1Click();
  void rb2Click();
  void Button1Click();
  void btn2Click();
  void btn3Click();
  void btn4Click();
  void btn5Click();
  void btn6Click();
  void btn7Click();
  void btn8Click();
  void Image2Click();
  void Image3Click();
  void Image4Click();
  void Image5Click();
  void tmr1Timer();
  void clipboard1Change(std::u16string_view text);
  void Show1Click();
  void Hide1Click();
  void About1Click();
  void About2Click();
  LRESULT WMNCHitTest(WPARAM wParam, LPARAM lParam);

  // The meaning list: line i is the meaning of item i of lst1.
  const platform::TStringList* Meanings() const { return fawords.get(); }
  const platform::THints& Hints() const { return hints_; }

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void LoadPair(dictionary::Direction direction);
  // Looks the search text up in the headword list (by stem too, in the language of the
  // direction) and shows in the search box how it was found; a miss greys the meaning
  // kept on display.
  lookup::Match FindSearchText();
  void AppendLetter(char16_t letter);
  dictionary::Direction CurrentDirection() const;
  // Shows the window in front with the copied text looked up, as typed, in the
  // direction the text asks for.
  void LookUpCopied(std::u16string_view copied);

  platform::THints hints_;
  double_copy::Detector doubleCopy_;
  std::unique_ptr<platform::TStringList> fawords;
};

extern TForm1* Form1;
