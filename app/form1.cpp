#include "app/form1.h"

#include "app/layout.h"
#include "platform/resource_stream.h"

std::int32_t persianToKurdish = 0;
std::int32_t keyboardShown = 0;
TForm1* Form1 = nullptr;

TForm1::TForm1()
    : TForm(layout::kForm),
      edt1(*this, layout::kSearchBox),
      mmo1(*this, layout::kMeaningDisplay),
      lst1(*this, layout::kHeadwordList),
      rb1(*this, layout::kKurdishToPersian, true),
      rb2(*this, layout::kPersianToKurdish, false) {
  // Checked before the click handlers are bound, so no handler runs for it.
  rb1.SetChecked(true);
  onCreate = [this] { FormCreate(); };
  edt1.onChange = [this] { edt1Change(); };
  lst1.onClick = [this] { lst1Click(); };
  rb1.onClick = [this] { rb1Click(); };
  rb2.onClick = [this] { rb2Click(); };
}

void TForm1::FormCreate() {
  // The meaning list exists before anything can fail, so the handlers always have one.
  fawords = std::make_unique<platform::TStringList>();
  const auto lists = dictionary::ListsOf(dictionary::Direction::KurdishToPersian);
  platform::TResourceStream headwords(lists.headwords), meanings(lists.meanings);
  lst1.LoadFromStream(headwords);
  fawords->LoadFromStream(meanings);
  keyboardShown = 0;
  persianToKurdish = 0;
}

void TForm1::LoadPair(dictionary::Direction direction) {
  const auto lists = dictionary::ListsOf(direction);
  platform::TResourceStream headwords(lists.headwords), meanings(lists.meanings);
  lst1.Clear();
  lst1.LoadFromStream(headwords);
  fawords->Clear();
  fawords->LoadFromStream(meanings);
}

void TForm1::rb1Click() {
  if (persianToKurdish != 1) return;
  LoadPair(dictionary::Direction::KurdishToPersian);
  persianToKurdish = 0;
}

void TForm1::rb2Click() {
  if (persianToKurdish != 0) return;
  LoadPair(dictionary::Direction::PersianToKurdish);
  persianToKurdish = 1;
}

void TForm1::edt1Change() {
  int found = lst1.FindString(0, edt1.Text());
  if (found < 0) return;
  lst1.SetItemIndex(found);
  mmo1.SetText(fawords->Strings(lst1.ItemIndex()));
}

void TForm1::lst1Click() { mmo1.SetText(fawords->Strings(lst1.ItemIndex())); }
