#pragma once
// The slide that shows and hides the letter row: the window grows or shrinks by one
// pixel per timer tick between its closed and open heights.

namespace slide {

struct State {
  int height;
  bool keyboardShown;
  bool timerEnabled;
  friend bool operator==(const State&, const State&) = default;
};

struct Limits {
  int closed;  // the row lies below the window
  int open;    // the row lies inside the window
};

// A click on the keyboard picture: the timer runs (a running timer goes on as it is).
// The direction is the ticks' business.
State Click(State s);

// One tick: exactly one pixel towards the other end; reaching that end, or passing it
// (the height is then set to the end), stops the timer and turns the flag.
State Tick(State s, Limits limits);

}  // namespace slide
