/*
 * Places an unwindowed picture in a scaled box and draws it into the DC of the window it lies on.
 */
#include "platform/image.h"

#include "platform/form.h"

namespace platform {

// Every coordinate is scaled by scaleNum/scaleDen and rounded by MulDiv. For example, left 26 at
// 16/13 becomes 32.
TImage::TImage(const ImageArgs& args, int scaleNum, int scaleDen)
    : bounds_{MulDiv(args.bounds.left, scaleNum, scaleDen), MulDiv(args.bounds.top, scaleNum, scaleDen),
              MulDiv(args.bounds.width, scaleNum, scaleDen), MulDiv(args.bounds.height, scaleNum, scaleDen)},
      fit_(args.fit),
      hint_(args.hint) {
  // A picture that cannot be read is reported, and its box stays empty.
  if (args.picture) TForm::Guarded([&] { picture_.emplace(args.picture); });
}

bool TImage::Contains(POINT p) const {
  // The box is half-open, so a point on its right or bottom edge is outside it.
  return p.x >= bounds_.left && p.x < bounds_.left + bounds_.width && p.y >= bounds_.top &&
         p.y < bounds_.top + bounds_.height;
}

RECT TImage::DrawnRect() const {
  const int x = bounds_.left, y = bounds_.top;
  // Without a picture the result is an empty rectangle at the box's corner.
  if (!picture_) return {x, y, x, y};
  SIZE size = picture_->Size();
  switch (fit_) {
    case Fit::Stretch:
      size = {bounds_.width, bounds_.height};
      break;
    case Fit::Proportional:
      size = FitProportional(size, {bounds_.width, bounds_.height});
      break;
    case Fit::Natural:
      break;
  }
  return {x, y, x + size.cx, y + size.cy};
}

void TImage::Paint(HDC dc) const {
  if (!picture_) return;
  // Whatever lies outside the box is cut off.
  const int saved = SaveDC(dc);
  IntersectClipRect(dc, bounds_.left, bounds_.top, bounds_.left + bounds_.width, bounds_.top + bounds_.height);
  picture_->Draw(dc, DrawnRect());
  RestoreDC(dc, saved);
}

}  // namespace platform
