// The headword list draws its rows itself: right-to-left items end at the row's right
// edge, 2 pixels in, whatever letters they hold (shaping must not move them).

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "form_fixture.h"

namespace {

// One row drawn by the list into a white 32-bit bitmap; answers the rightmost column
// that holds ink, or -1 for an empty row.
int RightmostInk(TForm1& form, int item, int width, int height) {
  testing_support::DibSection bitmap(width, height);
  if (!bitmap.Valid()) return -2;
  platform::ScopedGetDC screen(nullptr);
  platform::ScopedMemoryDC memory(screen);
  {
    platform::ScopedSelectObject selectBitmap(memory, bitmap.Get());
    platform::ScopedSelectObject selectFont(memory, form.Font());
    DRAWITEMSTRUCT draw{};
    draw.CtlType = ODT_LISTBOX;
    draw.itemID = static_cast<UINT>(item);
    draw.itemAction = ODA_DRAWENTIRE;
    draw.hwndItem = form.lst1.Handle();
    draw.hDC = memory;
    draw.rcItem = {0, 0, width, height};
    form.lst1.HandleDrawItem(draw);
  }
  const std::uint32_t* pixels = bitmap.Pixels();
  const std::uint32_t background = pixels[0];
  for (int x = width - 1; x >= 0; --x)
    for (int y = 0; y < height; ++y)
      if (pixels[y * width + x] != background) return x;
  return -1;
}

TEST_F(FormTest, RightToLeftItemsEndAtTheRowsRightEdge) {
  constexpr int kWidth = 160;
  const int height = form->TextHeight() + 2;
  // The first items of the shipped list: ە, وو, ێ and joined and unjoined endings.
  const int count = std::min(form->lst1.Count(), 60);
  ASSERT_GT(count, 10);
  std::vector<int> rightmost;
  int lowest = kWidth, highest = -1;
  for (int i = 0; i < count; ++i) {
    if (form->lst1.Items()[i].empty()) continue;
    const int x = RightmostInk(*form, i, kWidth, height);
    lowest = std::min(lowest, x);
    highest = std::max(highest, x);
    EXPECT_GE(x, kWidth - 1 - 2 - 2) << "item " << i << " stops short of the right edge";
    EXPECT_LE(x, kWidth - 1 - 2 + 1) << "item " << i << " runs into the edge";
  }
  EXPECT_LE(highest - lowest, 2) << "items stand unevenly at the right";
}

}  // namespace
