// What the screen shows of the window: the colour key cuts holes where the window is
// painted sky blue (outside the curved outline of the background picture and in the
// rows below it), and the picture panels show the background picture through them.
// The screen is read back through the desktop's device context.

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "form_fixture.h"

namespace {

using testing_support::Pump;

constexpr COLORREF kKeyColour = RGB(166, 202, 240);

// A copy of part of the screen, 32 bits a pixel, top row first.
class ScreenCopy {
 public:
  ScreenCopy(int left, int top, int width, int height) : width_(width), height_(height) {
    testing_support::DibSection bitmap(width, height);
    if (!bitmap.Valid()) return;
    platform::ScopedGetDC screen(nullptr);
    platform::ScopedMemoryDC memory(screen);
    {
      platform::ScopedSelectObject select(memory, bitmap.Get());
      BitBlt(memory, 0, 0, width, height, screen, left, top, SRCCOPY | CAPTUREBLT);
    }
    pixels_.assign(bitmap.Pixels(), bitmap.Pixels() + static_cast<std::size_t>(width) * height);
  }

  bool Valid() const { return !pixels_.empty(); }
  bool operator==(const ScreenCopy& other) const { return pixels_ == other.pixels_; }
  COLORREF At(int x, int y) const {
    std::uint32_t p = pixels_[static_cast<std::size_t>(y) * width_ + x];
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
  }

  // Writes a 24-bit BMP, for looking at after a failure.
  bool Save(const char* path) const {
    const int rowBytes = (width_ * 3 + 3) & ~3;
    BITMAPFILEHEADER file{};
    BITMAPINFOHEADER header{sizeof header, width_, height_, 1, 24, BI_RGB};
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof file + sizeof header;
    file.bfSize = file.bfOffBits + rowBytes * height_;
    FILE* out = std::fopen(path, "wb");
    if (!out) return false;
    std::fwrite(&file, sizeof file, 1, out);
    std::fwrite(&header, sizeof header, 1, out);
    std::vector<unsigned char> row(rowBytes);
    for (int y = height_ - 1; y >= 0; --y) {
      for (int x = 0; x < width_; ++x) {
        COLORREF c = At(x, y);
        row[x * 3] = GetBValue(c);
        row[x * 3 + 1] = GetGValue(c);
        row[x * 3 + 2] = GetRValue(c);
      }
      std::fwrite(row.data(), row.size(), 1, out);
    }
    return std::fclose(out) == 0;
  }

 private:
  int width_, height_;
  std::vector<std::uint32_t> pixels_;
};

std::string Show(COLORREF c) {
  return "rgb(" + std::to_string(GetRValue(c)) + "," + std::to_string(GetGValue(c)) + "," +
         std::to_string(GetBValue(c)) + ")";
}

class ScreenTest : public FormTest {
 protected:
  // The window's place while the screen is read, and a place apart from it where the
  // window waits while the screen beneath is read first.
  static constexpr POINT kPlace{100, 100};
  static constexpr POINT kAside{560, 470};

  int Scaled(int designed) const { return MulDiv(designed, form->TextHeight(), 13); }

  void MoveTo(POINT p) {
    SetWindowPos(form->Handle(), HWND_TOP, p.x, p.y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    Pump();
  }

  // The screen where the client area is at kPlace, read until two readings agree and
  // `ready` holds (a move or a paint reaches the display a moment later), or about two
  // seconds passed.
  ScreenCopy ReadPlace(const std::function<bool(const ScreenCopy&)>& ready) {
    ScreenCopy last(kPlace.x, kPlace.y, width, height);
    for (int i = 0; i < 40 && last.Valid(); ++i) {
      Sleep(50);
      UpdateWindow(form->Handle());
      Pump();
      ScreenCopy copy(kPlace.x, kPlace.y, width, height);
      const bool settled = copy == last && ready(copy);
      last = std::move(copy);
      if (settled) break;
    }
    return last;
  }

  void SetUp() override {
    FormTest::SetUp();
    RECT client;
    GetClientRect(form->Handle(), &client);
    width = client.right;
    height = client.bottom;
    MoveTo(kAside);
    beneath = std::make_unique<ScreenCopy>(ReadPlace([](const ScreenCopy&) { return true; }));
    MoveTo(kPlace);
    RedrawWindow(form->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  }

  void TearDown() override {
    if (HasFailure() && shown) {
      const char* path = "screen_test_failure.bmp";
      if (shown->Save(path)) std::printf("the screen under the window is saved in %s\n", path);
    }
    FormTest::TearDown();
  }

  int width = 0, height = 0;
  std::unique_ptr<ScreenCopy> beneath, shown;
};

TEST_F(ScreenTest, KeyColouredPixelsShowTheScreenBeneathAndPanelsShowTheBackground) {
  ASSERT_TRUE(beneath->Valid()) << "cannot read the screen";
  // A point inside the outline, clear of every control.
  const POINT inside{Scaled(245), Scaled(30)};
  const COLORREF under = beneath->At(inside.x, inside.y);
  ASSERT_NE(under, kKeyColour) << "the screen beneath is sky blue itself: holes could not be told apart";

  shown = std::make_unique<ScreenCopy>(
      ReadPlace([&](const ScreenCopy& s) { return s.At(inside.x, inside.y) != beneath->At(inside.x, inside.y); }));
  ASSERT_TRUE(shown->Valid());
  const COLORREF face = shown->At(inside.x, inside.y);
  ASSERT_NE(face, under) << "the window does not show on the screen";
  EXPECT_NE(face, kKeyColour) << "inside the outline the background picture is drawn";

  // Holes: the corners outside the curved outline and the rows under the picture.
  std::vector<POINT> holes = {{0, 0}, {width - 1, 0}, {1, 1}, {width - 2, 1}};
  for (int y = Scaled(243); y < height; ++y)
    for (int x = 0; x < width; ++x) holes.push_back({x, y});
  int wrong = 0;
  for (POINT p : holes) {
    if (shown->At(p.x, p.y) == beneath->At(p.x, p.y)) continue;
    if (++wrong <= 5)
      ADD_FAILURE() << "client (" << p.x << "," << p.y << ") shows " << Show(shown->At(p.x, p.y))
                    << " over " << Show(beneath->At(p.x, p.y)) << ": not a hole";
  }
  EXPECT_EQ(wrong, 0) << "pixels that should be holes";

  // A panel shows the form's background where it has no picture: the picture's rows
  // are of one colour, so the panel's pixel matches the form's beside the panel.
  struct Beside {
    const char* panel;
    POINT onPanel, onForm;  // client coordinates, same row
  };
  const Beside panels[] = {
      {"Panel1 (about)", {44, 28}, {60, 28}},
      {"Panel2 (between minimise and close)", {444, 28}, {380, 28}},
      {"Panel2 (left of minimise)", {397, 20}, {380, 20}},
      {"Panel3 (keyboard)", {6, 211}, {70, 211}},
  };
  const COLORREF buttonFace = GetSysColor(COLOR_BTNFACE);
  for (const Beside& b : panels) {
    const COLORREF panel = shown->At(Scaled(b.onPanel.x), Scaled(b.onPanel.y));
    const COLORREF beside = shown->At(Scaled(b.onForm.x), Scaled(b.onForm.y));
    EXPECT_NE(panel, kKeyColour) << b.panel << " is a hole";
    EXPECT_NE(panel, buttonFace) << b.panel << " is painted grey";
    EXPECT_NE(panel, beneath->At(Scaled(b.onPanel.x), Scaled(b.onPanel.y))) << b.panel << " is not drawn";
    EXPECT_EQ(Show(panel), Show(beside)) << b.panel << " does not show the background";
  }
}

}  // namespace
