#pragma once
// A PNG picture from the executable's RCDATA resources, ready to blend onto a device context.

#include <string>

#include "platform/gdi.h"
#include "platform/portable/fit.h"
#include "platform/win.h"

namespace platform {

class TPicture {
 public:
  // Loads and decodes the named RCDATA resource (names match without regard to case).
  // Raises "Resource %s not found" when it is missing, and an Error naming the picture
  // when it is not a PNG we can read.
  explicit TPicture(std::u16string name, HINSTANCE module = nullptr);
  TPicture(const TPicture&) = delete;
  TPicture& operator=(const TPicture&) = delete;
  TPicture(TPicture&&) noexcept = default;
  TPicture& operator=(TPicture&&) noexcept = default;

  int Width() const { return width_; }
  int Height() const { return height_; }
  SIZE Size() const { return {width_, height_}; }
  const std::u16string& Name() const { return name_; }

  // Blends the picture over what is already on dc, through its alpha, stretched to fill
  // destination. An empty destination draws nothing.
  void Draw(HDC dc, RECT destination) const;

 private:
  std::u16string name_;
  int width_ = 0;
  int height_ = 0;
  // 32-bit top-down DIB section of premultiplied BGRA, the form AlphaBlend takes.
  ScopedBitmap bitmap_;
};

// FitProportional for the API's SIZE.
inline SIZE FitProportional(SIZE picture, SIZE box) {
  Extent fitted = FitProportional(Extent{picture.cx, picture.cy}, Extent{box.cx, box.cy});
  return {fitted.width, fitted.height};
}

}  // namespace platform
