// A double copy looked up: telling it from other clipboard changes, what of the copied
// text is looked up, and in which direction.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/portable/double_copy.h"
#include "lookup/copied_text.h"
#include "lookup/copy_direction.h"
#include "lookup/matcher.h"

namespace {

using dictionary::Direction;

// ---- Telling a double copy from other changes ----

struct Change {
  // A clipboard change: its text, the tick count in ms when it happened, and whether Changed must
  // call it a double copy.
  std::u16string text;
  std::uint32_t ms;
  bool doubleCopy;
};

struct DetectorCase {
  const char* name;
  std::vector<Change> changes;
};

// Lets a failing test print the case name instead of the case's contents.
void PrintTo(const DetectorCase& c, std::ostream* out) { *out << c.name; }

class DoubleCopyDetector : public testing::TestWithParam<DetectorCase> {};

TEST_P(DoubleCopyDetector, AnswersEachChange) {
  // A fresh detector for each sequence, fed the changes in order, since each answer depends on the
  // changes before it.
  double_copy::Detector detector;
  for (std::size_t i = 0; i < GetParam().changes.size(); ++i) {
    const Change& c = GetParam().changes[i];
    EXPECT_EQ(detector.Changed(c.text, c.ms), c.doubleCopy) << "change " << i << " at " << c.ms;
  }
}

// A run of changes of one text, every 40 ms from 1000 to 2000 ms: one long copy.
std::vector<Change> RunOfChanges() {
  std::vector<Change> run;
  // Gives 26 changes, none of them a double copy.
  for (std::uint32_t ms = 1000; ms <= 2000; ms += 40) run.push_back({u"a", ms, false});
  return run;
}

// Two copies of one text 600 ms apart pair (1000 then 1600), but 601 ms apart do not. A copy too
// late to pair becomes the first of a new pair, and after a pair the next copy starts over.
// Changes close together, 10 ms apart or a run 40 ms apart, count as one copy. An empty or
// different text between two copies ends the pair. Across the wrap, 0xFFFFFF00 to 0x100 is 256 +
// 256 = 512 ms, so those copies pair. The last case needs texts compared by whole code units, not
// by their low byte.
const DetectorCase kDetectorCases[] = {
    {"SingleCopy", {{u"a", 1000, false}}},
    {"SameTextWithinTheTime", {{u"a", 1000, false}, {u"a", 1600, true}}},
    {"SameTextJustTooLate", {{u"a", 1000, false}, {u"a", 1601, false}}},
    {"TwoDifferentTexts", {{u"a", 1000, false}, {u"b", 1200, false}}},
    {"LateCopyBeginsTheNextPair", {{u"a", 1000, false}, {u"a", 2000, false}, {u"a", 2300, true}}},
    {"ThirdPressNothingFourthPairs",
     {{u"a", 1000, false}, {u"a", 1200, true}, {u"a", 1400, false}, {u"a", 1600, true}}},
    {"ChangesOfOneCopyAreOneCopy", {{u"a", 1000, false}, {u"a", 1010, false}, {u"a", 1300, true}}},
    {"ChangesOfTheSecondCopyBeginNoPair",
     {{u"a", 1000, false}, {u"a", 1200, true}, {u"a", 1210, false}, {u"a", 1500, false}, {u"a", 1700, true}}},
    {"RunOfChangesIsOneCopy", RunOfChanges()},
    {"NoTextBetweenEndsThePair", {{u"a", 1000, false}, {u"", 1100, false}, {u"a", 1200, false}}},
    {"OtherTextBetweenEndsThePair", {{u"a", 1000, false}, {u"b", 1100, false}, {u"a", 1200, false}}},
    {"AcrossTheTickCountWrap", {{u"a", 0xFFFFFF00u, false}, {u"a", 0x00000100u, true}}},
    {"TextsDifferingInOneUnitsHighByte", {{u"\u0627", 1000, false}, {u"\u0727", 1100, false}}},
};

// The lambda makes each case's name its test name, so those names must be unique and valid as test
// names.
INSTANTIATE_TEST_SUITE_P(Sequences, DoubleCopyDetector, testing::ValuesIn(kDetectorCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- What of the copied text is looked up ----

struct TrimCase {
  const char* name;
  std::u16string copied;
  std::u16string whole;
  std::u16string firstWord;
};

void PrintTo(const TrimCase& c, std::ostream* out) { *out << c.name; }

class CopiedTextTrimming : public testing::TestWithParam<TrimCase> {};

TEST_P(CopiedTextTrimming, KeepsTheLineWithoutWhatSurroundsIt) {
  const lookup::CopiedText text = lookup::TrimCopied(GetParam().copied);
  EXPECT_EQ(std::u16string(text.whole), GetParam().whole);
  EXPECT_EQ(std::u16string(text.firstWord), GetParam().firstWord);
}

const std::u16string kWater = u"\u0626\u0627\u0648";                      // ئاو
const std::u16string kTeacher = u"\u0645\u064F\u0639\u064E\u0644\u0651\u0650\u0645";  // مُعَلِّم
const std::u16string kIGo = u"\u0645\u06CC\u200C\u0631\u0648\u0645";      // می‌روم
const std::u16string kColdWater = u"\u0626\u0627\u0648\u06CC \u0633\u0627\u0631\u062F";  // ئاوی سارد
// One unit short of the 64-unit cut.
const std::u16string k63(63, u'a');

// Only the first line with something in it is kept. Spaces, punctuation, vowel marks, tatweel and
// directional marks are stripped from its ends but kept inside it. The line is cut to 64 UTF-16
// units: a space left at the cut is dropped, and a surrogate pair the cut would split is dropped
// whole, so 63 + 2 units keep 63. The first word ends at a space, a comma or a hyphen, and loses
// any mark just before a space.
const TrimCase kTrimCases[] = {
    {"PlainWord", kWater, kWater, kWater},
    {"SpacesAround", u"  " + kWater + u"\t\u00A0", kWater, kWater},
    {"Guillemets", u"\u00AB" + kWater + u"\u00BB\u060C", kWater, kWater},
    {"ArabicQuestionMarkAndSemicolon", kWater + u"\u061F\u061B", kWater, kWater},
    {"LatinPunctuation", u"(water).", u"water", u"water"},
    {"QuotationMarksAndEllipsis", u"\u201C" + kWater + u"\u2026\u201D", kWater, kWater},
    {"VowelMarksAndTatweelAtTheEnds", u"\u064E" + kWater + u"\u0640\u064B", kWater, kWater},
    {"DirectionalMarksAtTheEnds", u"\u200F\u202B" + kWater + u"\u202C\u200E", kWater, kWater},
    {"MarksInsideAreKept", kTeacher + u".", kTeacher, kTeacher},
    {"NonJoinerInsideIsKept", kIGo, kIGo, kIGo},
    {"SeveralWords", kColdWater + u"!", kColdWater, u"\u0626\u0627\u0648\u06CC"},
    {"WordsJoinedByAComma", kWater + u"\u060C\u0646\u0627\u0646", kWater + u"\u060C\u0646\u0627\u0646", kWater},
    {"MarkBeforeTheSpaceEndsTheWord", u"\u06A9\u062A\u0627\u0628\u064C \u062E\u0648\u0628",
     u"\u06A9\u062A\u0627\u0628\u064C \u062E\u0648\u0628", u"\u06A9\u062A\u0627\u0628"},
    {"HyphenEndsTheWord", u"e-mail", u"e-mail", u"e"},
    {"FirstLineOnly", kWater + u"\r\n\u0646\u0627\u0646", kWater, kWater},
    {"FirstLineWithSomethingInIt", u"\r\n \u00BB\n\u2029" + kWater + u"\n\u0646\u0627\u0646", kWater, kWater},
    {"LongLineCutTo64", std::u16string(100, u'\u0628'), std::u16string(64, u'\u0628'), std::u16string(64, u'\u0628')},
    {"CutAfterASpaceLeavesNoSpace", k63 + u" bbbb", k63, k63},
    {"CutNeverSplitsAPair", k63 + u"\U0001F600", k63, k63},
    {"PairKeptWhenItFits", u"\U0001F600", u"\U0001F600", u"\U0001F600"},
    {"OnlyPunctuation", u"...!\u061F \u00AB\u00BB", u"", u""},
    {"OnlyMarks", u"\u064E\u0640\u200C", u"", u""},
    {"Empty", u"", u"", u""},
    {"OnlyLineBreaks", u"\r\n\r\n", u"", u""},
};

INSTANTIATE_TEST_SUITE_P(Table, CopiedTextTrimming, testing::ValuesIn(kTrimCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- In which direction, and the whole or its first word ----

dictionary::LineStore Store(std::initializer_list<std::u16string_view> lines) {
  // Builds a headword list line by line, in the order given.
  dictionary::LineStore s;
  for (auto l : lines) s.Append(l);
  return s;
}

// One lookup: the direction in use, the copied text, and the direction and text the choice must
// give.
struct DirectionCase {
  const char* name;
  Direction current;
  std::u16string copied;
  Direction expected;
  std::u16string text;
  bool asksTheOther;  // whether the other direction's list had to be searched
};

void PrintTo(const DirectionCase& c, std::ostream* out) { *out << c.name; }

class CopyDirection : public testing::TestWithParam<DirectionCase> {
 protected:
  // A few headwords of each direction: ئا ئاو نان کتێب سەگ دار ; آ آب «آب و هوا» نان کتاب سگ «دار و درخت».
  const dictionary::LineStore kurdish = Store({u"\u0626\u0627", u"\u0626\u0627\u0648", u"\u0646\u0627\u0646",
                                               u"\u06A9\u062A\u06CE\u0628", u"\u0633\u06D5\u06AF",
                                               u"\u062F\u0627\u0631"});
  // Holds headwords of several words, so that a whole copied line can be found as one headword.
  const dictionary::LineStore persian =
      Store({u"\u0622", u"\u0622\u0628", u"\u0622\u0628 \u0648 \u0647\u0648\u0627", u"\u0646\u0627\u0646",
             u"\u06A9\u062A\u0627\u0628", u"\u0633\u06AF", u"\u062F\u0627\u0631 \u0648 \u062F\u0631\u062E\u062A"});
};

TEST_P(CopyDirection, ChoosesAsTypingWouldFind) {
  const DirectionCase& c = GetParam();
  bool askedTheOther = false;
  // Answers from the two fixed lists, and records whether any query went to the direction not in
  // use.
  const lookup::Finds finds = [&](Direction d, std::u16string_view text) {
    askedTheOther |= d != c.current;
    return lookup::FindHeadword(d == Direction::KurdishToPersian ? kurdish : persian, text, 0).Found();
  };
  // The choice works on the trimmed text, so the trimming rules above apply here too.
  const lookup::CopyLookup choice = lookup::ChooseCopyLookup(lookup::TrimCopied(c.copied), c.current, finds);
  EXPECT_EQ(choice.direction, c.expected);
  EXPECT_EQ(std::u16string(choice.text), c.text);
  EXPECT_EQ(askedTheOther, c.asksTheOther);
}

constexpr Direction kKurdish = Direction::KurdishToPersian;
constexpr Direction kPersian = Direction::PersianToKurdish;
const std::u16string kDog = u"\u0633\u06D5\u06AF";                       // سەگ
const std::u16string kEarth = u"\u0632\u06D5\u0648\u06CC";               // زەوی: in neither list
const std::u16string kBread = u"\u0646\u0627\u0646";                     // نان: in both
const std::u16string kWaterFa = u"\u0622\u0628";                         // آب
const std::u16string kWeather = u"\u0622\u0628 \u0648 \u0647\u0648\u0627";  // آب و هوا
const std::u16string kTree = u"\u062F\u0627\u0631";                     // دار
const std::u16string kTreeAndWood = u"\u062F\u0627\u0631 \u0648 \u062F\u0631\u062E\u062A";

// A text with a Kurdish-only letter goes Kurdish whether it is found or not, and with Kurdish
// current, Persian is never asked. Otherwise the current direction stays when it finds the text or
// when neither direction does, and it switches only when the other direction alone finds it. The
// whole text is tried before its first word, and the current direction's first word wins over the
// other's whole, as with the tree headword. A text found only after folding a letter still counts
// and is returned as copied.
const DirectionCase kDirectionCases[] = {
    {"KurdishLetterPicksKurdish", kPersian, kDog, kKurdish, kDog, true},
    {"KurdishLetterPicksKurdishFoundOrNot", kPersian, kEarth, kKurdish, kEarth, true},
    {"KurdishLetterNeverAsksPersian", kKurdish, kDog, kKurdish, kDog, false},
    {"BothFindKurdishStays", kKurdish, kBread, kKurdish, kBread, false},
    {"BothFindPersianStays", kPersian, kBread, kPersian, kBread, false},
    {"OnlyTheOtherFindsSwitchesToPersian", kKurdish, kWaterFa, kPersian, kWaterFa, true},
    {"OnlyTheOtherFindsSwitchesToKurdish", kPersian, kWater, kKurdish, kWater, true},
    {"NeitherFindsCurrentStays", kPersian, u"xyz", kPersian, u"xyz", true},
    {"WholeBeforeFirstWord", kPersian, kWeather + u".", kPersian, kWeather, false},
    {"FirstWordWhenTheWholeIsNotFound", kKurdish, kBread + u" \u0648 \u0626\u0627\u0648", kKurdish, kBread, false},
    {"OtherFindsOnlyTheFirstWord", kKurdish, kWaterFa + u" \u0633\u0631\u062F", kPersian, kWaterFa, true},
    {"CurrentsFirstWordBeforeTheOthersWhole", kKurdish, kTreeAndWood, kKurdish, kTree, false},
    {"FoldedFindCounts", kPersian, u"\u0643\u062A\u0627\u0628", kPersian, u"\u0643\u062A\u0627\u0628", false},
};

// Each test is named after its case, as above.
INSTANTIATE_TEST_SUITE_P(Table, CopyDirection, testing::ValuesIn(kDirectionCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
