/*
 * Builds the about box text: the given first word, then name and version, maker, blank and credit
 * lines.
 */
#include "app/portable/about_text.h"

#include "resources/maker.h"

namespace about {

std::u16string AboutText(std::u16string_view firstWord) {
  std::u16string text(firstWord);
  text += u" Darevoz Evevevi Raravoduvi Version 2.0 \r\n";
  text += DAREVOZ_MAKER_U u" - " DAREVOZ_CONTACT_U u"\r\n";
  text += u" \r\n";
  text += u"Word lists gathered and checked by the " DAREVOZ_MAKER_U u" volunteers";
  return text;
}

}  // namespace about
