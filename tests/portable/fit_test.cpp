// Fitting pictures into boxes: shrink keeping proportions, whole pixels cut downwards,
// never enlarge.

#include <gtest/gtest.h>

#include "platform/portable/fit.h"

namespace {

using platform::Extent;
using platform::FitProportional;

TEST(FitProportional, ShrinksOnlyWhatDoesNotFit) {
  struct {
    Extent picture, box, fitted;
  } cases[] = {
      // Fits already: natural size, however much room is left.
      {{27, 27}, {27, 27}, {27, 27}},
      {{27, 27}, {100, 40}, {27, 27}},
      {{40, 40}, {490, 265}, {40, 40}},
      // Too tall: the height sets the scale; the width follows, cut downwards.
      {{27, 27}, {28, 26}, {26, 26}},
      {{40, 40}, {100, 26}, {26, 26}},
      {{490, 265}, {490, 200}, {369, 200}},  // 490 * 200 / 265 = 369.8
      // Too wide: the width sets the scale.
      {{490, 265}, {245, 200}, {245, 132}},  // 132.5
      {{100, 50}, {30, 100}, {30, 15}},
      {{3, 2}, {2, 100}, {2, 1}},  // 1.33
      // Too big both ways: the tighter side wins.
      {{490, 265}, {100, 100}, {100, 54}},  // 54.08
      {{265, 490}, {100, 100}, {54, 100}},
      {{200, 100}, {100, 50}, {100, 50}},   // same proportions: exact
      // Thin pictures may lose a side entirely rather than grow it.
      {{3, 1000}, {1000, 10}, {0, 10}},
  };
  for (const auto& c : cases) {
    Extent got = FitProportional(c.picture, c.box);
    EXPECT_EQ(got, c.fitted) << c.picture.width << "x" << c.picture.height << " in " << c.box.width << "x"
                             << c.box.height << " gave " << got.width << "x" << got.height;
  }
}

TEST(FitProportional, EmptyBoxesAndPictures) {
  struct {
    Extent picture, box, fitted;
  } cases[] = {
      {{27, 27}, {0, 0}, {0, 0}},
      {{27, 27}, {0, 30}, {0, 0}},
      {{27, 27}, {30, 0}, {0, 0}},
      {{27, 27}, {-5, 30}, {0, 0}},     // a negative side counts as empty
      {{0, 0}, {10, 10}, {0, 0}},
      {{0, 50}, {10, 10}, {0, 10}},     // no area: only clipped
      {{50, 0}, {10, 10}, {10, 0}},
      {{0, 50}, {0, 10}, {0, 10}},
      {{50, 0}, {10, 0}, {10, 0}},
  };
  for (const auto& c : cases) {
    Extent got = FitProportional(c.picture, c.box);
    EXPECT_EQ(got, c.fitted) << c.picture.width << "x" << c.picture.height << " in " << c.box.width << "x"
                             << c.box.height << " gave " << got.width << "x" << got.height;
  }
}

TEST(FitProportional, AlwaysInsideBoxAndPictureAndFillingOneSide) {
  for (int pw = 1; pw <= 12; ++pw)
    for (int ph = 1; ph <= 12; ++ph)
      for (int bw = 1; bw <= 12; ++bw)
        for (int bh = 1; bh <= 12; ++bh) {
          Extent got = FitProportional({pw, ph}, {bw, bh});
          SCOPED_TRACE(testing::Message() << pw << "x" << ph << " in " << bw << "x" << bh);
          ASSERT_LE(got.width, bw);
          ASSERT_LE(got.height, bh);
          ASSERT_LE(got.width, pw);
          ASSERT_LE(got.height, ph);
          if (pw > bw || ph > bh) {
            // One side fills the box; the other is its proportional size cut downwards.
            const bool heightFills = got.height == bh && got.width == pw * bh / ph;
            const bool widthFills = got.width == bw && got.height == ph * bw / pw;
            ASSERT_TRUE(heightFills || widthFills) << got.width << "x" << got.height;
          }
        }
}

TEST(FitProportional, LargeSidesDoNotOverflow) {
  // Crosswise products of sides this size exceed 32 bits.
  EXPECT_EQ(FitProportional({100000, 50000}, {60000, 60000}), (Extent{60000, 30000}));
  EXPECT_EQ(FitProportional({2000000000, 1000000000}, {1000, 1000}), (Extent{1000, 500}));
}

}  // namespace
