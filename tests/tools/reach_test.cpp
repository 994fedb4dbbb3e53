// How the search box reaches the frequent word forms: each way a form can end, over a
// few headwords chosen for it; the two files the check reads; and what it counts as an
// error (a form that finds nothing, an exception no longer needed).

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tools/wordlist/lib/reach.h"

namespace {

using namespace wordlist;
using lookup::Language;

// The first line is searched last, as in the shipped lists.
dictionary::LineStore KurdishHeadwords() {
  dictionary::LineStore items;
  for (auto line : {u"ئا", u"کتێب", u"چوون", u"کردار", u"کردن", u"ماڵ"}) items.Append(line);
  return items;
}

struct ReachCase {
  const char* name;
  std::u16string_view form;
  Reach how;
  std::u16string_view headword;  // the one selected; empty for nothing
};

void PrintTo(const ReachCase& c, std::ostream* out) { *out << c.name; }

const ReachCase kCases[] = {
    {"TheHeadwordItself", u"کتێب", Reach::Headword, u"کتێب"},
    {"TheHeadwordTypedOnAPersianKeyboard", u"کتیب", Reach::Headword, u"کتێب"},
    {"FoundByItsStem", u"کتێبەکان", Reach::Stem, u"کتێب"},
    {"ItsOwnLongerHeadword", u"چوو", Reach::Prefix, u"چوون"},  // the infinitive of a past stem
    {"TakenByAnotherWord", u"کرد", Reach::Taken, u"کردار"},    // its own کردن is never tried
    {"Nothing", u"کامەران", Reach::Nothing, u""},
};

class FormsReach : public testing::TestWithParam<ReachCase> {};

TEST_P(FormsReach, AsTheSearchBoxEnds) {
  static const dictionary::LineStore items = KurdishHeadwords();
  static const lookup::HeadwordIndex index = [] {
    lookup::HeadwordIndex built;
    built.Build(items);
    return built;
  }();
  const ReachCase& c = GetParam();
  const FormReach reach = ReachOf(items, index, c.form, Language::Kurdish);
  EXPECT_EQ(ReachName(reach.how), ReachName(c.how));
  if (c.headword.empty())
    EXPECT_EQ(reach.item, -1);
  else
    EXPECT_TRUE(reach.item >= 0 && items[static_cast<std::size_t>(reach.item)] == c.headword) << reach.item;
}

INSTANTIATE_TEST_SUITE_P(Table, FormsReach, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

std::vector<std::pair<Fault, std::size_t>> FindingsOf(const FindingLog& log) {
  std::vector<std::pair<Fault, std::size_t>> out;
  for (const auto& f : log.Kept()) out.emplace_back(f.fault, f.line);
  return out;
}

TEST(FormList, OneFormALineWithCommentsAndBlankLines) {
  FindingLog log;
  const auto forms = ParseFormList("forms.txt",
                                   "\xEF\xBB\xBF# the commonest forms\r\n"
                                   "\xD9\x88\r\n"      // و
                                   "\n"
                                   "bad\xFF\n"         // not UTF-8
                                   "two\tfields\n"
                                   " padded\n"
                                   "\xD9\x84\xDB\x95",  // لە, with no break after it
                                   log);
  ASSERT_EQ(forms.size(), 2u);
  EXPECT_EQ(forms[0].form, u"و");
  EXPECT_EQ(forms[0].line, 2u);
  EXPECT_EQ(forms[1].form, u"لە");
  EXPECT_EQ(forms[1].line, 7u);
  EXPECT_EQ(FindingsOf(log), (std::vector<std::pair<Fault, std::size_t>>{
                                 {Fault::BadFormLine, 4}, {Fault::BadFormLine, 5}, {Fault::BadFormLine, 6}}));
}

TEST(ReachExceptions, LanguageFormAndReason) {
  FindingLog log;
  const auto exceptions = ParseReachExceptions("exceptions.txt",
                                               "# reviewed\n"
                                               "Persian\tabc\ta spelling the dictionary does not use\n"
                                               "Persian\tabc\n"           // no reason
                                               "Persian\tabc\t\n"         // an empty reason
                                               "Greek\tabc\ta reason\n",  // neither language
                                               log);
  ASSERT_EQ(exceptions.size(), 1u);
  EXPECT_EQ(exceptions[0].language, Language::Persian);
  EXPECT_EQ(exceptions[0].form, u"abc");
  EXPECT_EQ(exceptions[0].reason, "a spelling the dictionary does not use");
  EXPECT_EQ(exceptions[0].line, 2u);
  EXPECT_EQ(FindingsOf(log), (std::vector<std::pair<Fault, std::size_t>>{
                                 {Fault::BadFormLine, 3}, {Fault::BadFormLine, 4}, {Fault::BadFormLine, 5}}));
}

TEST(JudgeReach, OnlyAFormThatFindsNothingUnexcusedAndStaleExceptionsAreErrors) {
  const std::vector<ReachException> exceptions = {
      {Language::Kurdish, u"کامەران", "a name", 1},  // still finds nothing: kept
      {Language::Kurdish, u"کتێبەکان", "old", 2},    // found by its stem now
      {Language::Kurdish, u"نەبوو", "old", 3},       // not in the list
      {Language::Persian, u"کامران", "a name", 4},   // the other language: not judged here
  };
  std::vector<ListedForm> forms = {{u"کتێب", 1},    {u"کتێبەکان", 2}, {u"کرد", 3},
                                   {u"کامەران", 4}, {u"مریەم", 5}};
  const LanguageReach reach = MeasureReach(KurdishHeadwords(), std::move(forms), Language::Kurdish, exceptions);
  EXPECT_EQ(reach.counts.forms, 5u);
  EXPECT_EQ(reach.counts.Reached(), 2u);
  EXPECT_EQ(reach.counts.taken, 1u);
  EXPECT_EQ(reach.counts.nothing, 2u);
  EXPECT_EQ(reach.forms[3].exception, &exceptions[0]);

  FindingLog log;
  JudgeReach(reach, exceptions, "forms.txt", "exceptions.txt", log);
  std::vector<std::pair<std::string, std::size_t>> found;
  for (const auto& f : log.Kept()) found.emplace_back(f.file, f.line);
  EXPECT_EQ(found, (std::vector<std::pair<std::string, std::size_t>>{
                       {"forms.txt", 5}, {"exceptions.txt", 2}, {"exceptions.txt", 3}}));
}

}  // namespace
