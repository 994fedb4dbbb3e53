#pragma once
// A picture without a window of its own, drawn by the window it lies on (the form or a
// panel) into its box by one of the fitting rules. Pictures that answer clicks lie on
// panels, which pass the clicks on.

#include <functional>
#include <optional>
#include <string>

#include "platform/control.h"
#include "platform/picture.h"

namespace platform {

enum class Fit {
  Stretch,       // exactly the size of the box
  Proportional,  // shrunk to fit, proportions kept; never enlarged
  Natural,       // natural size, cut off at the box
};

struct ImageArgs {
  Bounds bounds{};        // relative to the window it lies on
  const char16_t* picture = nullptr;  // RCDATA resource name
  Fit fit = Fit::Natural;
  std::u16string hint;
};

class TImage {
 public:
  // Reads the picture; a picture that cannot be read raises, and the box stays empty.
  explicit TImage(const ImageArgs& args, int scaleNum = 13, int scaleDen = 13);
  TImage(const TImage&) = delete;
  TImage& operator=(const TImage&) = delete;

  const Bounds& BoundsRect() const { return bounds_; }
  const std::u16string& Hint() const { return hint_; }
  bool Contains(POINT p) const;
  // The rectangle the picture covers inside its box, by the fitting rule.
  RECT DrawnRect() const;
  // Draws into dc, whose origin is the top-left corner of the window the image lies on.
  void Paint(HDC dc) const;

  std::function<void()> onClick;

 private:
  Bounds bounds_;
  Fit fit_;
  std::u16string hint_;
  std::optional<TPicture> picture_;
};

}  // namespace platform
