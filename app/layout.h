#pragma once
// Where every control of the main window stands, in pixels of a 96 pixels-per-inch
// layout measured from the top-left corner of the client area.

#include "platform/control.h"
#include "platform/form.h"

namespace layout {

inline const platform::FormArgs kForm{
    .caption = u"Darevoz Evevevi Raravoduvi",
    .clientWidth = 490,
    .clientHeight = 246,
    .colour = RGB(166, 202, 240),
};

inline const platform::ControlArgs kMeaningDisplay{.bounds = {36, 91, 265, 110}, .rightToLeft = true};
inline const platform::ControlArgs kSearchBox{.bounds = {126, 56, 339, 21}, .rightToLeft = true};
inline const platform::ControlArgs kHeadwordList{.bounds = {313, 92, 152, 109}, .rightToLeft = true};
inline const platform::ControlArgs kKurdishToPersian{
    .bounds = {22, 44, 98, 18}, .text = u"\u06A9\u0648\u0631\u062F\u06CC - \u0641\u0627\u0631\u0633\u06CC",
    .rightToLeft = true};
inline const platform::ControlArgs kPersianToKurdish{
    .bounds = {22, 68, 98, 17}, .text = u"\u0641\u0627\u0631\u0633\u06CC - \u06A9\u0648\u0631\u062F\u06CC",
    .rightToLeft = true};

}  // namespace layout
