// The embedded word lists, found by name without regard to case; the error box.

#include <gtest/gtest.h>

#include "platform/application.h"
#include "platform/resource_stream.h"
#include "platform/string_list.h"
#include "win32_test_support.h"

namespace {

// The same table of lower and upper case names drives each pass; ASSERT_GE checks that the list
// has at least three bytes before byte 0 is read, and it ends the whole test at the first short
// list. The failure message names the list by its first letter, cast to char.
TEST(EmbeddedLists, OpenByLowerAndUpperCaseNames) {
  for (auto [lower, upper] : {std::pair{u"kfk", u"KFK"}, {u"kff", u"KFF"}, {u"fkf", u"FKF"}, {u"fkk", u"FKK"}}) {
    platform::TResourceStream a(lower), b(upper);
    ASSERT_GE(a.Bytes().size(), 3u) << "list " << static_cast<char>(upper[0]);
    // Both streams return the same data pointer, so both spellings of a name open the same
    // embedded bytes rather than two separate lists.
    EXPECT_EQ(a.Bytes().data(), b.Bytes().data());
    EXPECT_EQ(static_cast<unsigned char>(a.Bytes()[0]), 0xEF);  // every list starts with the mark
  }
}

// Paired lists must have equal line counts, so line i of one matches line i of its partner. The
// fixed first lines catch a rebuilt list whose lines have shifted or been reordered.
TEST(EmbeddedLists, PairsHaveEqualLengths) {
  platform::TStringList kfk, kff, fkf, fkk;
  kfk.LoadFromStream(platform::TResourceStream(u"kfk"));
  kff.LoadFromStream(platform::TResourceStream(u"kff"));
  fkf.LoadFromStream(platform::TResourceStream(u"fkf"));
  fkk.LoadFromStream(platform::TResourceStream(u"fkk"));
  EXPECT_EQ(kfk.Count(), kff.Count());
  EXPECT_EQ(fkf.Count(), fkk.Count());
  EXPECT_EQ(kfk.Strings(0), u"\u0626\u0627");
  EXPECT_EQ(kfk.Strings(1), u"\u0626\u0627\u0626\u06D5\u0645\u06D5");
  EXPECT_EQ(kff.Strings(1), u"\u0647\u0645\u06CC\u0646\u060C \u0627\u06CC\u0646 \u06CC\u06A9\u06CC");
  EXPECT_EQ(fkf.Strings(0), u"\u0622\u0628");
  EXPECT_EQ(fkf.Strings(1), u"\u0622\u0628 \u0622\u0634\u0627\u0645");
  EXPECT_EQ(fkk.Strings(1), u"\u0626\u0627\u0648\u062E\u06C6\u0631");
}

// The error message repeats the requested name exactly as it was given.
TEST(EmbeddedLists, MissingListRaisesResourceNotFound) {
  try {
    platform::TResourceStream missing(u"xyz");
    FAIL() << "no error";
  } catch (const platform::Error& e) {
    EXPECT_EQ(e.Message(), u"Resource xyz not found");
  }
}

// A list with no lines rejects index -1, and the message shows the index in parentheses.
TEST(StringList, IndexOutsideRaises) {
  platform::TStringList list;
  try {
    list.Strings(-1);
    FAIL() << "no error";
  } catch (const platform::Error& e) {
    EXPECT_EQ(e.Message(), u"List index out of bounds (-1)");
  }
}

// The expected texts show a full stop added to the first message, while the second, which ends in
// a closing parenthesis, is shown unchanged.
TEST(ErrorBox, ShowsTitleTextAndIconAndTheProgramGoesOn) {
  struct Case {
    std::u16string message, shown;
  } cases[] = {
      {u"Resource kfk not found", u"Resource kfk not found."},
      {u"List index out of bounds (7)", u"List index out of bounds (7)"},
  };
  for (const auto& c : cases) {
    // Each case gets a new catcher, because a catcher's watcher thread stops after the first box
    // it sees.
    testing_support::MessageBoxCatcher catcher;
    bool ranOn = false;
    // The watcher presses OK from its own thread, so a box shown here is closed and the lambda can
    // go on to set ranOn.
    ASSERT_TRUE(catcher.Catch([&] {
      platform::TForm::Guarded([&] { throw platform::Error(c.message); });
      ranOn = true;
    }));
    EXPECT_TRUE(ranOn);
    EXPECT_EQ(catcher.caption, u"Darevoz Evevevi Raravoduvi");
    EXPECT_EQ(catcher.text, c.shown);
    EXPECT_TRUE(catcher.hasIcon);
  }
}

}  // namespace
