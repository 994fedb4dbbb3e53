/*
 * Every rectangle here is left, top, width and height, which form1.cpp turns into a RECT by adding
 * the width and height to the left and top. The form opens at the closed height, and the slide
 * grows it to the open height to bring the letter row in.
 */
#pragma once
// Where everything on the main window stands, in pixels of a 96 pixels-per-inch layout
// measured from the top-left corner of the client area (a panel's pictures from the
// panel's corner).

#include "platform/control.h"
#include "platform/form.h"
#include "platform/image.h"

namespace layout {

constexpr COLORREF kSkyBlue = RGB(166, 202, 240);  // the window's colour and its colour key
// The letter row runs from 249 to 274, so at 246 it lies wholly below the window and at 280 wholly
// inside it.
constexpr int kClosedHeight = 246;
constexpr int kOpenHeight = 280;

// The client height starts at kClosedHeight, the same value tmr1Timer scales as the slide's closed
// end.
inline const platform::FormArgs kForm{
    .caption = u"Darevoz Evevevi Raravoduvi",
    .clientWidth = 490,
    .clientHeight = kClosedHeight,
    .colour = kSkyBlue,
    .style = WS_POPUP | WS_CLIPCHILDREN,
    .exStyle = WS_EX_APPWINDOW | WS_EX_CONTROLPARENT | WS_EX_LAYERED,
    .colourKey = true,
};

inline const platform::ImageArgs kBackground{.bounds = {0, 0, 490, 243}, .picture = u"BACKGROUND",
                                             .fit = platform::Fit::Stretch};

inline const platform::ControlArgs kSearchBox{.bounds = {126, 56, 339, 21}, .rightToLeft = true};
inline const platform::ControlArgs kMeaningDisplay{.bounds = {36, 91, 265, 110}, .rightToLeft = true};
inline const platform::ControlArgs kHeadwordList{.bounds = {313, 92, 152, 109}, .rightToLeft = true};
// The two options hold the same pair of words in opposite order, one for each direction.
inline const platform::ControlArgs kKurdishToPersian{
    .bounds = {22, 44, 98, 18}, .text = u"\u06A9\u0648\u0631\u062F\u06CC - \u0641\u0627\u0631\u0633\u06CC",
    .rightToLeft = true};
inline const platform::ControlArgs kPersianToKurdish{
    .bounds = {22, 68, 98, 17}, .text = u"\u0641\u0627\u0631\u0633\u06CC - \u06A9\u0648\u0631\u062F\u06CC",
    .rightToLeft = true};

// The letter row, below the closed height.
constexpr int kLetterTop = 249, kLetterHeight = 25;
// Each button's text is the letter its click appends. The buttons are 51 wide at steps of 57 from
// 22 to 421, and the last is 52 wide, so the row ends at 473, the right edge of the window panel.
inline const platform::ControlArgs kLetterOe{.bounds = {364, kLetterTop, 51, kLetterHeight}, .text = u"\u06C6"};
inline const platform::ControlArgs kLetterLl{.bounds = {307, kLetterTop, 51, kLetterHeight}, .text = u"\u06B5"};
inline const platform::ControlArgs kLetterRr{.bounds = {250, kLetterTop, 51, kLetterHeight}, .text = u"\u0695"};
inline const platform::ControlArgs kLetterVe{.bounds = {193, kLetterTop, 51, kLetterHeight}, .text = u"\u06A4"};
inline const platform::ControlArgs kLetterEe{.bounds = {136, kLetterTop, 51, kLetterHeight}, .text = u"\u06CE"};
inline const platform::ControlArgs kLetterZwnj{.bounds = {22, kLetterTop, 51, kLetterHeight}, .text = u"\u200C"};
inline const platform::ControlArgs kLetterAe{.bounds = {79, kLetterTop, 51, kLetterHeight}, .text = u"\u06D5"};
inline const platform::ControlArgs kLetterHeh{.bounds = {421, kLetterTop, 52, kLetterHeight}, .text = u"\u06BE"};

// It spans 8 to 49 down and the first option starts at 44, so it covers that option's strip from
// 44 to 49.
inline const platform::ControlArgs kAboutPanel{.bounds = {8, 8, 42, 41}, .tabStop = false};
inline const platform::ImageArgs kAboutPicture{.bounds = {4, 4, 28, 26}, .picture = u"ABOUT",
                                               .fit = platform::Fit::Proportional, .hint = u"About"};
inline const platform::ControlArgs kWindowPanel{.bounds = {392, 8, 81, 41}, .tabStop = false};
inline const platform::ImageArgs kMinimizePicture{.bounds = {23, 4, 26, 27}, .picture = u"MINIMIZE",
                                                  .hint = u"Minimize"};
inline const platform::ImageArgs kClosePicture{.bounds = {55, 3, 26, 27}, .picture = u"CLOSE", .hint = u"Close"};
inline const platform::ControlArgs kKeyboardPanel{.bounds = {0, 201, 64, 38}, .tabStop = false};
inline const platform::ImageArgs kKeyboardPicture{.bounds = {12, 2, 41, 41}, .picture = u"KEYBOARD",
                                                  .hint = u"Show Kurdish Keyboard"};

}  // namespace layout
