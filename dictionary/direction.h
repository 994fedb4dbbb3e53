#pragma once
// The two dictionary directions and the embedded lists each one loads.

namespace dictionary {

enum class Direction { KurdishToPersian, PersianToKurdish };

struct DirectionLists {
  const char16_t* headwords;  // resource name of the headword list
  const char16_t* meanings;   // resource name of the meaning list
};

constexpr DirectionLists ListsOf(Direction d) {
  return d == Direction::KurdishToPersian ? DirectionLists{u"kfk", u"kff"}
                                          : DirectionLists{u"fkf", u"fkk"};
}

}  // namespace dictionary
