// The error box's text rule and the messages the program raises.

#include <gtest/gtest.h>

#include "platform/portable/error.h"

namespace {

// A full stop is added only when the last code unit is above '.' (U+002E); an empty message stays
// empty, and one already ending in '.' gets nothing more.
TEST(ErrorBoxText, FullStopOnlyAfterCharactersAboveIt) {
  struct {
    std::u16string message, shown;
  } cases[] = {
      {u"List index out of bounds (3)", u"List index out of bounds (3)"},
      {u"Resource kfk not found", u"Resource kfk not found."},
      {u"Done.", u"Done."},
      {u"Odd-", u"Odd-"},         // '-' is below '.'
      {u"Slash/", u"Slash/."},    // '/' is above '.'
      {u"\u0622\u0628", u"\u0622\u0628."},
      {u"", u""},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::ErrorBoxText(c.message), c.shown);
}

TEST(ErrorMessages, AreWordedExactly) {
  // The index is shown signed, and Message() itself adds no full stop.
  EXPECT_EQ(platform::ListIndexOutOfBounds(-1).Message(), u"List index out of bounds (-1)");
  EXPECT_EQ(platform::ListIndexOutOfBounds(55936).Message(), u"List index out of bounds (55936)");
  EXPECT_EQ(platform::ResourceNotFound(u"kfk").Message(), u"Resource kfk not found");
}

}  // namespace
