#include "app/portable/slide.h"

namespace slide {

State Click(State s) {
  s.timerEnabled = true;
  return s;
}

State Tick(State s, Limits limits) {
  // A height that passes its end (a window made taller or shorter by something other
  // than the slide) stops there too, at the end itself, so every slide ends.
  if (!s.keyboardShown) {
    s.height += 1;
    if (s.height >= limits.open) {
      s.height = limits.open;
      s.timerEnabled = false;
      s.keyboardShown = true;
    }
  } else {
    s.height -= 1;
    if (s.height <= limits.closed) {
      s.height = limits.closed;
      s.timerEnabled = false;
      s.keyboardShown = false;
    }
  }
  return s;
}

}  // namespace slide
