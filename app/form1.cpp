#include "app/form1.h"

#include <optional>

#include "app/layout.h"
#include "app/portable/about_text.h"
#include "app/portable/slide.h"
#include "lookup/copied_text.h"
#include "lookup/copy_direction.h"
#include "platform/application.h"
#include "platform/foreground.h"
#include "platform/resource_stream.h"
#include "platform/word_list_loader.h"

std::int32_t persianToKurdish = 0;
std::int32_t keyboardShown = 0;
TForm1* Form1 = nullptr;

namespace {

RECT ToRect(const platform::Bounds& b) { return {b.left, b.top, b.left + b.width, b.top + b.height}; }

// The rules the search by stem takes apart a form with: those of the language typed.
lookup::Language SearchLanguage() {
  return persianToKurdish ? lookup::Language::Persian : lookup::Language::Kurdish;
}

platform::TEdit::Cue CueFor(const lookup::Match& match) {
  if (match.Missed()) return platform::TEdit::Cue::Miss;
  return match.kind == lookup::Match::Kind::Stem ? platform::TEdit::Cue::Stem : platform::TEdit::Cue::None;
}

}  // namespace

TForm1::TForm1()
    : TForm(layout::kForm),
      Show1{u"Show"},
      Hide1{u"Hide"},
      About1{u"Exit"},
      About2{u"About"},
      trycn1(Handle(), L"TRAYICON", platform::Application ? platform::Application->Title : layout::kForm.caption),
      Image1(layout::kBackground, TextHeight(), kDesignTextHeight),
      edt1(*this, layout::kSearchBox),
      mmo1(*this, layout::kMeaningDisplay),
      lst1(*this, layout::kHeadwordList),
      rb1(*this, layout::kKurdishToPersian, true),
      rb2(*this, layout::kPersianToKurdish, false),
      btn2(*this, layout::kLetterOe),
      btn3(*this, layout::kLetterLl),
      btn4(*this, layout::kLetterRr),
      btn5(*this, layout::kLetterVe),
      btn6(*this, layout::kLetterEe),
      btn7(*this, layout::kLetterZwnj),
      btn8(*this, layout::kLetterAe),
      Button1(*this, layout::kLetterHeh),
      Panel1(*this, layout::kAboutPanel),
      Image4(layout::kAboutPicture, TextHeight(), kDesignTextHeight),
      Panel2(*this, layout::kWindowPanel),
      Image3(layout::kMinimizePicture, TextHeight(), kDesignTextHeight),
      Image2(layout::kClosePicture, TextHeight(), kDesignTextHeight),
      Panel3(*this, layout::kKeyboardPanel),
      Image5(layout::kKeyboardPicture, TextHeight(), kDesignTextHeight),
      tmr1(*this, 1),
      clipboard1(Handle(), lookup::kLongestCopy),
      hints_(Handle()) {
  for (platform::TMenuItem* item : {&Show1, &Hide1, &About1, &About2}) pm1.Add(*item);
  trycn1.SetPopupMenu(pm1);

  AddBackdropImage(Image1);
  for (platform::TPanel* panel : {&Panel1, &Panel2, &Panel3}) panel->BringToFront();
  Panel1.AddImage(Image4);
  Panel2.AddImage(Image3);
  Panel2.AddImage(Image2);
  Panel3.AddImage(Image5);

  for (auto [panel, image] : {std::pair{&Panel1, &Image4}, {&Panel2, &Image3}, {&Panel2, &Image2}, {&Panel3, &Image5}})
    hints_.Add(panel->Handle(), ToRect(image->BoundsRect()), image->Hint());
  hints_.Add(btn7.Handle(), u"Half Space");
  hints_.Add(btn8.Handle(), u"AE");
  hints_.Add(Button1.Handle(), u"Kurdish HEH");

  // Set before the click handlers are bound, so no handler runs for it. Setting the
  // check also makes the checked option the group's only tab stop.
  rb1.SetChecked(true);
  rb2.SetChecked(false);
  onCreate = [this] { FormCreate(); };
  edt1.onChange = [this] { edt1Change(); };
  lst1.onClick = [this] { lst1Click(); };
  rb1.onClick = [this] { rb1Click(); };
  rb2.onClick = [this] { rb2Click(); };
  Button1.onClick = [this] { Button1Click(); };
  btn2.onClick = [this] { btn2Click(); };
  btn3.onClick = [this] { btn3Click(); };
  btn4.onClick = [this] { btn4Click(); };
  btn5.onClick = [this] { btn5Click(); };
  btn6.onClick = [this] { btn6Click(); };
  btn7.onClick = [this] { btn7Click(); };
  btn8.onClick = [this] { btn8Click(); };
  Image2.onClick = [this] { Image2Click(); };
  Image3.onClick = [this] { Image3Click(); };
  Image4.onClick = [this] { Image4Click(); };
  Image5.onClick = [this] { Image5Click(); };
  tmr1.onTimer = [this] { tmr1Timer(); };
  clipboard1.onChange = [this](std::u16string_view text) { clipboard1Change(text); };
  Show1.onClick = [this] { Show1Click(); };
  Hide1.onClick = [this] { Hide1Click(); };
  About1.onClick = [this] { About1Click(); };
  About2.onClick = [this] { About2Click(); };
}

LRESULT TForm1::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCHITTEST) return WMNCHitTest(wParam, lParam);
  if (trycn1.HandleMessage(message, wParam, lParam)) return 0;
  if (clipboard1.HandleMessage(message, wParam, lParam)) return 0;
  if (message == WM_ENDSESSION && wParam) trycn1.Remove();  // logging off or shutting down
  return TForm::HandleMessage(message, wParam, lParam);
}

// ---- Loading the pair ----

void TForm1::FormCreate() {
  // The meaning list exists before anything can fail, so the handlers always have one.
  fawords = std::make_unique<platform::TStringList>();
  LoadPair(dictionary::Direction::KurdishToPersian);
  keyboardShown = 0;
  persianToKurdish = 0;
}

void TForm1::LoadPair(dictionary::Direction direction) {
  const auto lists = dictionary::ListsOf(direction);
  platform::TResourceStream headwords(lists.headwords), meanings(lists.meanings);
  // Each load empties its list first (the headword list inside one redraw).
  lst1.LoadFromStream(headwords);
  fawords->LoadFromStream(meanings);
}

void TForm1::rb1Click() {
  if (persianToKurdish != 1) return;
  LoadPair(dictionary::Direction::KurdishToPersian);
  persianToKurdish = 0;
  FindSearchText();  // nothing is selected; only the search box shows whether its text is in the new list
}

void TForm1::rb2Click() {
  if (persianToKurdish != 0) return;
  LoadPair(dictionary::Direction::PersianToKurdish);
  persianToKurdish = 1;
  FindSearchText();
}

// ---- Lookup and browsing ----

lookup::Match TForm1::FindSearchText() {
  const lookup::Match match = lst1.FindString(0, edt1.TextView(), SearchLanguage());
  edt1.SetCue(CueFor(match));
  mmo1.SetStale(match.Missed());
  return match;
}

void TForm1::edt1Change() {
  const lookup::Match match = FindSearchText();
  if (!match.Found()) return;
  lst1.SetItemIndex(match.index);
  mmo1.SetText(fawords->Strings(lst1.ItemIndex()));
}

void TForm1::lst1Click() {
  mmo1.SetText(fawords->Strings(lst1.ItemIndex()));
  mmo1.SetStale(false);  // the meaning of the headword just selected
}

// ---- The letter buttons ----

void TForm1::AppendLetter(char16_t letter) {
  // At the logical end, whatever the caret and the selection; storing the text runs
  // the lookup before the focus comes back.
  std::u16string text = edt1.Text();
  text += letter;
  edt1.SetText(text);
  edt1.SetFocus();
  edt1.SetSelStart(static_cast<int>(edt1.Text().size()));
}

void TForm1::Button1Click() { AppendLetter(u'\u06BE'); }
void TForm1::btn2Click() { AppendLetter(u'\u06C6'); }
void TForm1::btn3Click() { AppendLetter(u'\u06B5'); }
void TForm1::btn4Click() { AppendLetter(u'\u0695'); }
void TForm1::btn5Click() { AppendLetter(u'\u06A4'); }
void TForm1::btn6Click() { AppendLetter(u'\u06CE'); }
void TForm1::btn7Click() { AppendLetter(u'\u200C'); }
void TForm1::btn8Click() { AppendLetter(u'\u06D5'); }

// ---- The frameless window ----

LRESULT TForm1::WMNCHitTest(WPARAM wParam, LPARAM lParam) {
  // Every point the window itself answers for acts as its title bar: dragging moves it.
  LRESULT hit = DefWindowProcW(Handle(), WM_NCHITTEST, wParam, lParam);
  return hit == HTCLIENT ? HTCAPTION : hit;
}

void TForm1::Image2Click() { platform::Application->Terminate(); }
void TForm1::Image3Click() { platform::Application->Minimize(); }
void TForm1::Image4Click() { platform::Application->ShowMessage(about::AboutText(about::kFirstWordPicture)); }

// ---- The tray menu ----

void TForm1::Show1Click() {
  // A hidden window comes back in the state it was hidden in; a minimised one stays so.
  if (!IsWindowVisible(Handle())) ShowWindow(Handle(), IsIconic(Handle()) ? SW_SHOWMINNOACTIVE : SW_SHOW);
  SetForegroundWindow(Handle());
  BringWindowToTop(Handle());
}

void TForm1::Hide1Click() {
  if (IsWindowVisible(Handle())) ShowWindow(Handle(), SW_HIDE);
}

void TForm1::About1Click() { platform::Application->Terminate(); }

void TForm1::About2Click() { platform::Application->ShowMessage(about::AboutText(about::kFirstWordMenu)); }

// ---- The keyboard slide ----

void TForm1::Image5Click() { tmr1.SetEnabled(slide::Click({Height(), keyboardShown != 0, tmr1.Enabled()}).timerEnabled); }

void TForm1::tmr1Timer() {
  const slide::Limits limits{Scale(layout::kClosedHeight), Scale(layout::kOpenHeight)};
  const slide::State next = slide::Tick({Height(), keyboardShown != 0, tmr1.Enabled()}, limits);
  SetHeight(next.height);
  keyboardShown = next.keyboardShown ? 1 : 0;
  tmr1.SetEnabled(next.timerEnabled);
}

// ---- Copied twice: looked up ----

void TForm1::clipboard1Change(std::u16string_view text) {
  if (doubleCopy_.Changed(text, GetTickCount())) LookUpCopied(text);
}

dictionary::Direction TForm1::CurrentDirection() const {
  return persianToKurdish ? dictionary::Direction::PersianToKurdish : dictionary::Direction::KurdishToPersian;
}

void TForm1::LookUpCopied(std::u16string_view copied) {
  const lookup::CopiedText text = lookup::TrimCopied(copied);
  if (text.whole.empty()) return;  // nothing to look up: nothing shows
  const dictionary::Direction current = CurrentDirection();
  // The other direction's headwords, read only when they are asked about (rarely: the
  // current list finds nothing and the text has no Kurdish letter) and dropped after.
  // Both are asked by beginnings only (exact, then folded): the search by stem would
  // first build a headword index, which costs more than the whole lookup, and the
  // Kurdish letters already tell most Kurdish forms. The lookup itself then runs all
  // three searches in the direction chosen.
  std::optional<dictionary::LineStore> other;
  const lookup::CopyLookup choice =
      lookup::ChooseCopyLookup(text, current, [&](dictionary::Direction d, std::u16string_view t) {
        if (d == current) return lst1.FindString(0, t).Found();
        if (!other) other = platform::ReadLines(platform::TResourceStream(dictionary::ListsOf(d).headwords));
        return lookup::FindHeadword(*other, t, 0).Found();
      });

  // Looked up before the window comes forward: a hidden or minimised window then paints
  // the result once, as it appears.
  if (choice.direction != current) (choice.direction == dictionary::Direction::KurdishToPersian ? rb1 : rb2).Click();
  const std::u16string wanted(choice.text);
  if (edt1.Text() == wanted)
    edt1Change();  // the same text is no change, but is looked up again all the same
  else
    edt1.SetText(wanted);
  platform::ShowInForeground(Handle());
  // Focused as Tab focuses it, which selects the whole text: typing replaces it.
  SendMessageW(Handle(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(edt1.Handle()), TRUE);
}
