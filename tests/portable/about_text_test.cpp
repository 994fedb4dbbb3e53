// The about box's text, byte for byte, for both first words.

#include <gtest/gtest.h>

#include "app/portable/about_text.h"
#include "resources/maker.h"

namespace {

TEST(AboutText, FourLinesThatDifferOnlyInTheFirstWord) {
  // Everything after the first word is the same for both; it is built from the maker macros, so
  // the expectation follows them.
  const std::u16string rest = u" Darevoz Evevevi Raravoduvi Version 2.0 \r\n" DAREVOZ_MAKER_U u" - " DAREVOZ_CONTACT_U
                              u"\r\n \r\nWord lists gathered and checked by the " DAREVOZ_MAKER_U u" volunteers";
  EXPECT_EQ(about::AboutText(about::kFirstWordMenu), u"Nermak" + rest);
  // The two first words differ only in their second character.
  EXPECT_EQ(about::AboutText(about::kFirstWordPicture), u"N\u00EArmak" + rest);
  const std::u16string text = about::AboutText(about::kFirstWordMenu);
  EXPECT_NE(text.back(), u'\n') << "no break after the last line";
  EXPECT_NE(text.find(u'@'), std::u16string::npos) << "a contact address";
}

}  // namespace
