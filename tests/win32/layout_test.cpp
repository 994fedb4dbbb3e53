// Where the main window's controls stand and how they look to the system: bounds, the
// frameless colour-keyed window, right-to-left styles, fonts, tab order, stacking, hints
// and the letter buttons' captions. Bounds are designed for text 13 pixels high and
// scale with the measured height.

#include "form_fixture.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

using testing_support::TextOf;

// The form's fill colour and its layered colour key must both be this value, so the key cuts out
// exactly the fill.
constexpr COLORREF kKeyColour = RGB(166, 202, 240);
// The text height at which every designed bound is used unscaled.
constexpr int kDesignHeight = 13;

// Left, top, width and height in design pixels.
struct Box {
  int left, top, width, height;
};

// A child window of the form, as the design names it.
struct Child {
  const char* name;
  HWND window;
  Box designed;
};

class LayoutTest : public FormTest {
 protected:
  // MulDiv rounds to the nearest pixel. At a text height of 16, 490 becomes 7840 / 13 = 603.08,
  // which rounds to 603. At 13 every value is unchanged.
  int Scaled(int designed) const { return MulDiv(designed, form->TextHeight(), kDesignHeight); }
  // Left/top and width/height are scaled separately and then added. The right and bottom edges
  // therefore follow the rounding of each part, not Scaled(left + width).
  RECT ScaledRect(const Box& b) const {
    const int left = Scaled(b.left), top = Scaled(b.top);
    return {left, top, left + Scaled(b.width), top + Scaled(b.height)};
  }

  // Every child window the form should have, in designed client coordinates.
  std::vector<Child> Children() const {
    // Sixteen children in list order. This order, not the tab or stacking order, decides the names
    // in the overlap messages.
    return {
        {"edt1", form->edt1.Handle(), {126, 56, 339, 21}},
        {"mmo1", form->mmo1.Handle(), {36, 91, 265, 110}},
        {"lst1", form->lst1.Handle(), {313, 92, 152, 109}},
        {"rb1", form->rb1.Handle(), {22, 44, 98, 18}},
        {"rb2", form->rb2.Handle(), {22, 68, 98, 17}},
        {"btn2", form->btn2.Handle(), {364, 249, 51, 25}},
        {"btn3", form->btn3.Handle(), {307, 249, 51, 25}},
        {"btn4", form->btn4.Handle(), {250, 249, 51, 25}},
        {"btn5", form->btn5.Handle(), {193, 249, 51, 25}},
        {"btn6", form->btn6.Handle(), {136, 249, 51, 25}},
        {"btn7", form->btn7.Handle(), {22, 249, 51, 25}},
        {"btn8", form->btn8.Handle(), {79, 249, 51, 25}},
        {"Button1", form->Button1.Handle(), {421, 249, 52, 25}},
        {"Panel1", form->Panel1.Handle(), {8, 8, 42, 41}},
        {"Panel2", form->Panel2.Handle(), {392, 8, 81, 41}},
        {"Panel3", form->Panel3.Handle(), {0, 201, 64, 38}},
    };
  }

  // Builds the list again on each call. A null window gives "(none)" and any window not in the
  // list gives "(unknown window)".
  std::string NameOf(HWND window) const {
    for (const Child& c : Children())
      if (c.window == window) return c.name;
    return window ? "(unknown window)" : "(none)";
  }

  // The controls reached by Tab from the search box, until it comes round again (at
  // most a few more steps than there are controls).
  std::vector<std::string> TabOrder() const {
    std::vector<std::string> order;
    HWND start = form->edt1.Handle(), at = start;
    // GetNextDlgTabItem with FALSE steps forward. The loop stops on coming back to the search box
    // or on a null window. The 30-step cap ends the list if the order never returns to the start.
    for (int i = 0; i < 30; ++i) {
      at = GetNextDlgTabItem(form->Handle(), at, FALSE);
      order.push_back(NameOf(at));
      if (at == start || !at) break;
    }
    return order;
  }

  static RECT ClientRectOf(HWND window) {
    RECT r;
    GetWindowRect(window, &r);
    // Maps both corners of the screen rect into the parent's client coordinates, the frame the
    // designed boxes use.
    MapWindowPoints(HWND_DESKTOP, GetParent(window), reinterpret_cast<POINT*>(&r), 2);
    return r;
  }
};

// Turns a rect into one string, so a failed comparison prints all four edges together.
std::string Show(const RECT& r) {
  return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" + std::to_string(r.right) + "," +
         std::to_string(r.bottom) + ")";
}

// The font's height at each display density the tests run at (−11 at 96 pixels per
// inch, scaled to the nearest pixel), and the text height the layout is designed for.
struct DensityCase {
  int pixelsPerInch;
  // A negative value, so the font is sized by character height in pixels. At 120: −11 × 120 / 96 =
  // −13.75, which rounds to −14. At 144: −16.5 rounds to −17.
  int fontHeight;
};
constexpr DensityCase kDensities[] = {{96, -11}, {120, -14}, {144, -17}};

// The density this run's display was set to; the runs at other densities name theirs.
int ExpectedDensity() {
  const char* density = std::getenv("DAREVOZ_TEST_DENSITY");
  // Unset means 96. A value that is not a number gives 0, which fails the density assertion.
  return density ? std::atoi(density) : 96;
}

const DensityCase* DensityRow(int pixelsPerInch) {
  for (const DensityCase& row : kDensities)
    if (row.pixelsPerInch == pixelsPerInch) return &row;
  // A density missing from the table gives nullptr, which the test asserts against.
  return nullptr;
}

TEST_F(LayoutTest, FontAndTextHeightFollowTheDisplayDensity) {
  platform::ScopedGetDC screen(nullptr);
  const int density = GetDeviceCaps(screen, LOGPIXELSY);
  ASSERT_EQ(density, ExpectedDensity()) << "the display is not at the density this run is for";
  const DensityCase* row = DensityRow(density);
  ASSERT_TRUE(row) << density << " pixels per inch is not in the table";

  LOGFONTW face{};
  ASSERT_EQ(GetObjectW(form->Font(), sizeof face, &face), static_cast<int>(sizeof face));
  EXPECT_EQ(face.lfHeight, row->fontHeight);

  // The height everything is scaled by is that font's measured text height.
  platform::ScopedSelectObject select(screen, form->Font());
  TEXTMETRICW metrics{};
  ASSERT_TRUE(GetTextMetricsW(screen, &metrics));
  EXPECT_EQ(form->TextHeight(), metrics.tmHeight);
  EXPECT_EQ(SendMessageW(form->lst1.Handle(), LB_GETITEMHEIGHT, 0, 0), metrics.tmHeight) << "rows as high as the text";
  if (density == 96)
    EXPECT_EQ(form->TextHeight(), kDesignHeight) << "at the design density nothing is scaled";
  else
    EXPECT_GT(form->TextHeight(), kDesignHeight) << "the window grows with the display";
  // Prints the density, font and scaled client size to the run's output at every density.
  std::printf("%d pixels per inch: font %ld, text height %d, client %d x %d\n", density, face.lfHeight,
              form->TextHeight(), Scaled(490), Scaled(246));
}

TEST_F(LayoutTest, EveryChildStandsWhereDesigned) {
  const std::vector<Child> children = Children();
  for (const Child& c : children) {
    ASSERT_TRUE(IsWindow(c.window)) << c.name;
    EXPECT_EQ(GetParent(c.window), form->Handle()) << c.name;
    EXPECT_TRUE(IsWindowVisible(c.window)) << c.name;
    EXPECT_EQ(Show(ClientRectOf(c.window)), Show(ScaledRect(c.designed))) << c.name;
  }
  // And the form has no other child windows.
  int count = 0;
  // The counter advances for every child window, known or not. Sixteen children with no unknown
  // name means the form has exactly the listed children.
  for (HWND w = GetWindow(form->Handle(), GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT), ++count)
    EXPECT_NE(NameOf(w), "(unknown window)");
  EXPECT_EQ(count, static_cast<int>(children.size()));
}

TEST_F(LayoutTest, ClientAreaIsTheWholeWindow) {
  RECT client, window;
  GetClientRect(form->Handle(), &client);
  GetWindowRect(form->Handle(), &window);
  EXPECT_EQ(client.right, Scaled(490));
  EXPECT_EQ(client.bottom, Scaled(246));
  // A frameless window has the same size as its client area and the same origin.
  EXPECT_EQ(window.right - window.left, client.right) << "the window has a frame";
  EXPECT_EQ(window.bottom - window.top, client.bottom) << "the window has a frame or caption";
  POINT origin{0, 0};
  ClientToScreen(form->Handle(), &origin);
  EXPECT_EQ(origin.x, window.left);
  EXPECT_EQ(origin.y, window.top);
}

TEST_F(LayoutTest, FramelessColourKeyedPopup) {
  const HWND w = form->Handle();
  const LONG style = GetWindowLongW(w, GWL_STYLE), exStyle = GetWindowLongW(w, GWL_EXSTYLE);
  EXPECT_TRUE(style & WS_POPUP);
  EXPECT_EQ(style & WS_CAPTION, 0) << "no caption bar and no border";
  EXPECT_EQ(style & WS_THICKFRAME, 0);
  EXPECT_EQ(style & WS_DLGFRAME, 0);
  EXPECT_EQ(exStyle & (WS_EX_DLGMODALFRAME | WS_EX_CLIENTEDGE | WS_EX_WINDOWEDGE | WS_EX_STATICEDGE), 0);
  EXPECT_TRUE(exStyle & WS_EX_LAYERED);
  EXPECT_EQ(TextOf(w), u"Darevoz Evevevi Raravoduvi");

  COLORREF key = 0;
  BYTE alpha = 0;
  DWORD flags = 0;
  ASSERT_TRUE(GetLayeredWindowAttributes(w, &key, &alpha, &flags));
  // Only the colour key may be set; with LWA_ALPHA set as well, the whole window would also be
  // partly transparent.
  EXPECT_EQ(flags, static_cast<DWORD>(LWA_COLORKEY)) << "the colour key only, no see-through alpha";
  EXPECT_EQ(GetRValue(key), 166);
  EXPECT_EQ(GetGValue(key), 202);
  EXPECT_EQ(GetBValue(key), 240);
  EXPECT_EQ(form->Colour(), kKeyColour) << "the window's fill is what the key cuts out";
}

TEST_F(LayoutTest, RightToLeftControlsReadAndAlignRightToLeft) {
  struct Case {
    const char* name;
    HWND window;
    DWORD exStyle;    // all of these
    DWORD style;      // all of these
    DWORD forbidden;  // none of these
  };
  // The search box must be single-line. The meaning pane must be multi-line and read-only without
  // scroll bars. The options must put their text on the left of the button.
  const Case cases[] = {
      {"edt1", form->edt1.Handle(), WS_EX_RTLREADING | WS_EX_RIGHT, ES_RIGHT, ES_MULTILINE},
      {"lst1", form->lst1.Handle(), WS_EX_RTLREADING | WS_EX_RIGHT | WS_EX_LEFTSCROLLBAR, 0, 0},
      {"mmo1", form->mmo1.Handle(), WS_EX_RTLREADING, ES_RIGHT | ES_MULTILINE | ES_READONLY,
       WS_VSCROLL | WS_HSCROLL},
      {"rb1", form->rb1.Handle(), WS_EX_RTLREADING | WS_EX_RIGHT, BS_LEFTTEXT, 0},
      {"rb2", form->rb2.Handle(), WS_EX_RTLREADING | WS_EX_RIGHT, BS_LEFTTEXT, 0},
  };
  for (const Case& c : cases) {
    const DWORD style = GetWindowLongW(c.window, GWL_STYLE), exStyle = GetWindowLongW(c.window, GWL_EXSTYLE);
    EXPECT_EQ(exStyle & c.exStyle, c.exStyle) << c.name << " extended style " << std::hex << exStyle;
    EXPECT_EQ(style & c.style, c.style) << c.name << " style " << std::hex << style;
    EXPECT_EQ(style & c.forbidden, 0u) << c.name << " style " << std::hex << style;
    // Right-to-left reading, not a mirrored layout: the bounds above stay as designed.
    EXPECT_EQ(exStyle & WS_EX_LAYOUTRTL, 0u) << c.name;
  }
  // BS_TYPEMASK separates the button type from the other style bits.
  for (HWND radio : {form->rb1.Handle(), form->rb2.Handle()})
    EXPECT_EQ(GetWindowLongW(radio, GWL_STYLE) & BS_TYPEMASK, BS_AUTORADIOBUTTON) << NameOf(radio);
}

TEST_F(LayoutTest, EveryControlUsesTheFormsTahomaArabicFont) {
  const HFONT font = form->Font();
  LOGFONTW face{};
  ASSERT_EQ(GetObjectW(font, sizeof face, &face), static_cast<int>(sizeof face));
  EXPECT_STREQ(face.lfFaceName, L"Tahoma");
  EXPECT_EQ(face.lfCharSet, ARABIC_CHARSET);
  EXPECT_EQ(face.lfWeight, FW_NORMAL);
  EXPECT_FALSE(face.lfItalic || face.lfUnderline || face.lfStrikeOut);
  // Every child must report the form's own font handle, not just an equal font.
  for (const Child& c : Children())
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(c.window, WM_GETFONT, 0, 0)), font) << c.name;
}

TEST_F(LayoutTest, TabGoesThroughTheControlsAndTheCheckedOptionAndComesRound) {
  // Only the checked option of the group is a tab stop, and the panels are reached by Tab not at
  // all. edt1 closes the list because TabOrder stops on its return.
  const std::vector<std::string> withRb1 = {"mmo1", "lst1", "rb1",  "btn2", "btn3",    "btn4", "btn5",
                                            "btn6", "btn7", "btn8", "Button1", "edt1"};
  EXPECT_EQ(TabOrder(), withRb1);

  // The automatic radio moves the check to rb2, and Tab then reaches rb2 in rb1's place.
  ClickRadio(form->rb2);
  ASSERT_TRUE(form->rb2.Checked());
  std::vector<std::string> withRb2 = withRb1;
  std::replace(withRb2.begin(), withRb2.end(), std::string("rb1"), std::string("rb2"));
  EXPECT_EQ(TabOrder(), withRb2);

  ClickRadio(form->rb1);
  EXPECT_EQ(TabOrder(), withRb1);
}

TEST_F(LayoutTest, AboutPanelLiesOverTheFirstOptionAndNothingElseOverlaps) {
  // Children are stacked first to last from the top: the first window found lies above.
  std::map<HWND, int> depth;
  int d = 0;
  // GW_CHILD gives the topmost child and GW_HWNDNEXT goes downward, so depth 0 lies on top.
  for (HWND w = GetWindow(form->Handle(), GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) depth[w] = d++;
  ASSERT_TRUE(depth.count(form->Panel1.Handle()) && depth.count(form->rb1.Handle()));
  // Panel1 must come first in the stacking order, so it lies above rb1.
  EXPECT_LT(depth[form->Panel1.Handle()], depth[form->rb1.Handle()]) << "the about panel is under the option";

  // The only overlap is the panel's lower-right part over the option's box.
  const std::vector<Child> children = Children();
  std::vector<std::string> overlaps;
  // Each unordered pair is tested once. The name earlier in Children() comes first, which is why
  // the expected entry reads "rb1/Panel1".
  for (std::size_t i = 0; i < children.size(); ++i)
    for (std::size_t j = i + 1; j < children.size(); ++j) {
      RECT a = ClientRectOf(children[i].window), b = ClientRectOf(children[j].window), common;
      if (IntersectRect(&common, &a, &b))
        overlaps.push_back(std::string(children[i].name) + "/" + children[j].name + " " + Show(common));
    }
  // At 13 pixels: columns 22-49, rows 44-48.
  const RECT panel = ScaledRect({8, 8, 42, 41}), option = ScaledRect({22, 44, 98, 18});
  RECT expected;
  // The expected overlap is worked out from the scaled boxes, so the check holds at every density.
  IntersectRect(&expected, &panel, &option);
  EXPECT_EQ(overlaps, std::vector<std::string>{"rb1/Panel1 " + Show(expected)});
}

TEST_F(LayoutTest, SevenHintsOnThePicturesAndTheUnlabelledLetters) {
  const HWND tooltip = form->Hints().Handle();
  ASSERT_TRUE(IsWindow(tooltip));
  // Exactly seven tools; with each found hint unique below, all seven expected hints must be
  // present.
  ASSERT_EQ(SendMessageW(tooltip, TTM_GETTOOLCOUNT, 0, 0), 7);

  struct Hint {
    HWND window;   // the window the hint belongs to
    // A whole-window tool is identified by the window handle in uId. A picture's tool gives its
    // panel in hwnd and its box in rect.
    bool whole;    // the whole window, or a picture's box on it
    RECT area;     // the picture's box, in the panel's coordinates
  };
  const std::map<std::u16string, Hint> expected = {
      {u"About", {form->Panel1.Handle(), false, ScaledRect({4, 4, 28, 26})}},
      {u"Minimize", {form->Panel2.Handle(), false, ScaledRect({23, 4, 26, 27})}},
      {u"Close", {form->Panel2.Handle(), false, ScaledRect({55, 3, 26, 27})}},
      {u"Show Kurdish Keyboard", {form->Panel3.Handle(), false, ScaledRect({12, 2, 41, 41})}},
      {u"Half Space", {form->btn7.Handle(), true, {}}},
      {u"AE", {form->btn8.Handle(), true, {}}},
      {u"Kurdish HEH", {form->Button1.Handle(), true, {}}},
  };
  std::map<std::u16string, int> seen;
  // TTM_ENUMTOOLSW fills the tool by index and copies its text into our buffer. cbSize must be set
  // first.
  for (int i = 0; i < 7; ++i) {
    wchar_t text[256] = {};
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.lpszText = text;
    ASSERT_TRUE(SendMessageW(tooltip, TTM_ENUMTOOLSW, i, reinterpret_cast<LPARAM>(&tool))) << i;
    // wchar_t and char16_t are both 16-bit on Windows, so the cast reads the same code units.
    const std::u16string hint(reinterpret_cast<const char16_t*>(text));
    ++seen[hint];
    auto it = expected.find(hint);
    if (it == expected.end()) {
      ADD_FAILURE() << "unexpected hint #" << i << " of " << hint.size() << " characters";
      continue;
    }
    // Narrows each code unit by truncation, which keeps these ASCII hint texts intact.
    const std::string name(hint.begin(), hint.end());
    const Hint& h = it->second;
    if (h.whole) {
      EXPECT_TRUE(tool.uFlags & TTF_IDISHWND) << name;
      EXPECT_EQ(reinterpret_cast<HWND>(tool.uId), h.window) << name << " is on " << NameOf(reinterpret_cast<HWND>(tool.uId));
    } else {
      EXPECT_FALSE(tool.uFlags & TTF_IDISHWND) << name;
      EXPECT_EQ(tool.hwnd, h.window) << name << " is on " << NameOf(tool.hwnd);
      EXPECT_EQ(Show(tool.rect), Show(h.area)) << name;
    }
  }
  // Catches a hint that appears twice, which would otherwise hide a missing one.
  for (const auto& [hint, count] : seen) EXPECT_EQ(count, 1) << std::string(hint.begin(), hint.end());
  EXPECT_EQ(seen.size(), expected.size());
}

TEST_F(LayoutTest, LetterButtonsShowTheirLetters) {
  const std::pair<HWND, std::u16string> cases[] = {
      {form->btn2.Handle(), u"\u06C6"}, {form->btn3.Handle(), u"\u06B5"}, {form->btn4.Handle(), u"\u0695"},
      {form->btn5.Handle(), u"\u06A4"}, {form->btn6.Handle(), u"\u06CE"}, {form->btn7.Handle(), u"\u200C"},
      {form->btn8.Handle(), u"\u06D5"}, {form->Button1.Handle(), u"\u06BE"},
  };
  for (const auto& [button, letter] : cases) {
    EXPECT_EQ(TextOf(button), letter) << NameOf(button);
    // BS_PUSHBUTTON also rules out BS_DEFPUSHBUTTON, so no letter button is a default button.
    EXPECT_EQ(GetWindowLongW(button, GWL_STYLE) & BS_TYPEMASK, BS_PUSHBUTTON) << NameOf(button);
  }
}

TEST_F(LayoutTest, AboutPictureIsShrunkToTwentySixSquare) {
  // The box is 28 by 26, so a square picture that keeps its proportions is limited by the height.
  // It is drawn from the box's top-left corner.
  const RECT drawn = form->Image4.DrawnRect();
  const RECT box = ScaledRect({4, 4, 28, 26});
  EXPECT_EQ(drawn.left, box.left);
  EXPECT_EQ(drawn.top, box.top);
  EXPECT_EQ(drawn.right - drawn.left, drawn.bottom - drawn.top) << "proportions kept";
  EXPECT_LE(drawn.right, box.right);
  EXPECT_LE(drawn.bottom, box.bottom);
  // The exact 26-pixel square is checked only at the design density, where no rounding takes
  // place.
  if (form->TextHeight() == kDesignHeight) {
    EXPECT_EQ(Show(drawn), Show({4, 4, 30, 30}));
  }
}

}  // namespace
