// The slide's state table: closed, opening, open, closing, closed again.

#include <gtest/gtest.h>

#include "app/portable/slide.h"

namespace {

using slide::State;

constexpr slide::Limits kLimits{246, 280};
const State kClosed{246, false, false};
const State kOpen{280, true, false};

// Clicks, then ticks until the timer stops; answers the state and the ticks it took.
std::pair<State, int> ClickAndRunOut(State s) {
  s = slide::Click(s);
  int ticks = 0;
  while (s.timerEnabled && ticks < 1000) {
    s = slide::Tick(s, kLimits);
    ++ticks;
  }
  return {s, ticks};
}

TEST(Slide, OpensAndClosesInThirtyFourTicksEach) {
  auto [open, up] = ClickAndRunOut(kClosed);
  EXPECT_EQ(open, kOpen);
  EXPECT_EQ(up, 34);
  auto [closed, down] = ClickAndRunOut(open);
  EXPECT_EQ(closed, kClosed);
  EXPECT_EQ(down, 34);
}

TEST(Slide, EachTickMovesOnePixelAndOnlyTheEndsTurnTheFlag) {
  State s = slide::Click(kClosed);
  s = slide::Tick(s, kLimits);
  EXPECT_EQ(s, (State{247, false, true}));
  for (int i = 0; i < 32; ++i) s = slide::Tick(s, kLimits);
  EXPECT_EQ(s, (State{279, false, true}));
  s = slide::Tick(s, kLimits);
  EXPECT_EQ(s, kOpen);

  s = slide::Tick(slide::Click(s), kLimits);
  EXPECT_EQ(s, (State{279, true, true}));
}

TEST(Slide, ClicksDuringASlideChangeNothing) {
  State s = slide::Tick(slide::Click(kClosed), kLimits);
  const State during = s;
  EXPECT_EQ(slide::Click(s), during);
  for (int i = 0; i < 10; ++i) s = slide::Tick(slide::Click(s), kLimits);
  EXPECT_EQ(s.height, 257);
  EXPECT_FALSE(s.keyboardShown);
  EXPECT_TRUE(s.timerEnabled);
}

TEST(Slide, ClickAlonePerformsNoStep) {
  EXPECT_EQ(slide::Click(kClosed), (State{246, false, true}));
  EXPECT_EQ(slide::Click(kOpen), (State{280, true, true}));
}

TEST(Slide, ScaledLimitsAreReachedExactly) {
  const slide::Limits scaled{265, 302};  // a 14-pixel font: 246 and 280 times 14/13
  State s{265, false, true};
  int ticks = 0;
  while (s.timerEnabled) s = slide::Tick(s, scaled), ++ticks;
  EXPECT_EQ(s, (State{302, true, false}));
  EXPECT_EQ(ticks, 37);
}

TEST(Slide, AHeightAtOrPastItsEndStopsThereAtTheEnd) {
  // A window made taller or shorter than the slide would make it (a maximised one, or
  // one the system resized) must still end its slide.
  struct Case {
    State before, after;
  } const cases[] = {
      {{768, false, true}, kOpen},               // far past the open height
      {{280, false, true}, kOpen},               // at it already
      {{200, true, true}, kClosed},              // below the closed height
      {{246, true, true}, kClosed},              // at it already
      {{200, false, true}, {201, false, true}},  // below the open height: goes on
      {{768, true, true}, {767, true, true}},    // above the closed height: goes on
  };
  for (const Case& c : cases) {
    EXPECT_EQ(slide::Tick(c.before, kLimits), c.after)
        << "from " << c.before.height << (c.before.keyboardShown ? " closing" : " opening");
  }
}

}  // namespace
