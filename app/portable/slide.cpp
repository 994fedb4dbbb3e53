#include "app/portable/slide.h"

namespace slide {

State Click(State s) {
  s.timerEnabled = true;
  return s;
}

State Tick(State s, Limits limits) {
  if (!s.keyboardShown) {
    s.height += 1;
    if (s.height == limits.open) {
      s.timerEnabled = false;
      s.keyboardShown = true;
    }
  } else {
    s.height -= 1;
    if (s.height == limits.closed) {
      s.timerEnabled = false;
      s.keyboardShown = false;
    }
  }
  return s;
}

}  // namespace slide
