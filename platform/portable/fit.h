#pragma once
// Fitting a picture into a box without distorting it. Pure arithmetic, no Windows headers.

#include <algorithm>
#include <cstdint>

namespace platform {

struct Extent {
  int width = 0;
  int height = 0;
  friend bool operator==(const Extent&, const Extent&) = default;
};

// A picture larger than its box in either direction shrinks, keeping its proportions, until
// it fits; sizes are cut down to whole pixels (27x27 in a 28x26 box gives 26x26). A picture
// that already fits keeps its natural size: nothing is ever enlarged. A box with a negative
// side counts as empty.
constexpr Extent FitProportional(Extent picture, Extent box) {
  const int64_t boxWidth = std::max(box.width, 0);
  const int64_t boxHeight = std::max(box.height, 0);
  const int64_t width = std::max(picture.width, 0);
  const int64_t height = std::max(picture.height, 0);
  if (width <= boxWidth && height <= boxHeight) return {static_cast<int>(width), static_cast<int>(height)};
  // A picture without area has no proportions to keep: each side is only clipped.
  if (width == 0 || height == 0) {
    return {static_cast<int>(std::min(width, boxWidth)), static_cast<int>(std::min(height, boxHeight))};
  }
  // The side with the smaller box-to-picture ratio sets the scale; compared crosswise to
  // stay in whole numbers (boxWidth / width <= boxHeight / height).
  if (boxWidth * height <= boxHeight * width) {
    return {static_cast<int>(boxWidth), static_cast<int>(height * boxWidth / width)};
  }
  return {static_cast<int>(width * boxHeight / height), static_cast<int>(boxHeight)};
}

}  // namespace platform
