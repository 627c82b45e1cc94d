// The ordinary stiffeners chapter: the stiffeners with their spans, the
// scantling sketch and the table of end brackets, printed from the
// example's arrangement given stiffeners.

#include "DLL_GrKesp.h"
#include "FiBSD2000.h"
#include "MHyperShared.h"
#include "PrDataTestSupport.h"

#include <gtest/gtest.h>

namespace {
using namespace PrDataTest;
using PrDataStiffenersTest = ChapterFixture;

// Prints the ordinary stiffeners chapter on a recorded page and checks its parts: the stiffener
// table with its span lines, the scantling sketch and the table of end brackets. A row is found by
// a number that marks it, such as a position or bracket length, and its texts are compared in
// order; cells first drops the leader dots, which isDots recognises as non-empty text made of
// blanks and dots alone. Profile names, materials and the sign between dimensions are fetched from
// the program's own lookups, so the expected texts follow its resources. Stiffener lists count
// from index 1.
bool isDots(const std::string& text)
{
  return !text.empty() && text.find_first_not_of(" .") == std::string::npos;
}

// The row's texts without its leader dots.
std::vector<std::string> cells(const RecordedPage& page, const Printed& anchor)
{
  std::vector<std::string> kept;
  for (const std::string& t : page.rowTexts(anchor))
    if (!isDots(t))
      kept.push_back(t);
  return kept;
}

// The sign set between the two dimensions of a profile, as in 250.0 by 10.5, read from the
// resources so that expected texts are built with the same one.
std::string times()
{
  return DLL_GrKesp::GetResString(803);
}

void printStiffenerChapter(PrintTarget& t, PrData::ReportContext& c)
{
  PrData::PrintStiffeners(t, c);
}

TEST(PrDataProfileTextTest, WebAndFlangeFollowTheProfileType)
{
  const std::string x = times();
  const struct
  {
    std::int32_t type;
    bool web, flange;
  } cases[] = {{0, false, false}, {1, true, false},  {2, true, false}, {3, true, true},
               {4, true, true},   {5, false, false}, {6, true, false}};
  for (const auto& c : cases) {
    // All types get the same non-zero dimensions, so an empty text can only come from the type: 1,
    // 2 and 6 have a web alone, 3 and 4 also a flange, 0 and 5 neither.
    const ScantlingRecord s = Profile(c.type, 250.0f, 10.5f, 90.0f, 12.0f);
    EXPECT_EQ(PrData::ProfileWebText(s), c.web ? "250.0" + x + "10.5" : "") << c.type;
    EXPECT_EQ(PrData::ProfileFlangeText(s), c.flange ? "90.0" + x + "12.0" : "") << c.type;
    EXPECT_EQ(PrData::ProfileTypeText(s), MHyperShared::ProfileTypeName(c.type));
  }
}

TEST_F(PrDataStiffenersTest, AStiffenerOfTwoSpansPrintsThreeLines)
{
  const auto page = recorded(printStiffenerChapter);
  const std::string material = FiBSD2000::GetMaterialName(1, BhaProgram::state().Bsd);
  // The table cuts profile names to eight characters, so the expected names are cut the same way.
  const std::string bulb = MHyperShared::ProfileTypeName(2).substr(0, 8);
  const std::string tbar = MHyperShared::ProfileTypeName(4).substr(0, 8);
  const std::string x = times();

  const auto stiffener = page->find("1.600");
  ASSERT_TRUE(stiffener);
  // The line ends after the web text because a type 2 profile has no flange text.
  EXPECT_EQ(cells(*page, *stiffener), (std::vector<std::string>{"1", "1.600", material, bulb, "220.0" + x + "11.5"}));
  // A span without a profile of its own: its number and the bracket lengths.
  const auto span1 = page->find("0.400");
  ASSERT_TRUE(span1);
  EXPECT_EQ(cells(*page, *span1), (std::vector<std::string>{"1", "0.400", "0.300"}));
  const auto span2 = page->find("0.250");
  ASSERT_TRUE(span2);
  EXPECT_EQ(cells(*page, *span2), (std::vector<std::string>{"2", tbar, "300.0" + x + "12.0", "100.0" + x + "15.0", "0.250", "0.500"}));
  EXPECT_LT(stiffener->y, span1->y);
  EXPECT_LT(span1->y, span2->y);
  // The lengths end at columns 10 and 12.
  const auto row = page->rowOf(*span2);
  // The left edge plus the text's width is its right edge, so this checks right alignment on the
  // column.
  EXPECT_NEAR(row.back().x + page->width("0.500"), page->columnX(93), 0.01);

  // The primary member profile's name cut to eight characters.
  const auto primary = page->find("2.400");
  ASSERT_TRUE(primary);
  // The blank after "Primary" is the eighth character of the cut name and has to stay in the
  // expected text.
  EXPECT_EQ(cells(*page, *primary), (std::vector<std::string>{"2", "2.400", material, "Primary ", "800.0" + x + "12.0"}));
}

TEST_F(PrDataStiffenersTest, ThePositionHeadingFollowsEachBulkheadsStiffenerDirection)
{
  const auto page = recorded(printStiffenerChapter);
  std::vector<std::string> headings;
  // "Span" stands in the heading of the stiffener table, so it finds one heading row per bulkhead;
  // the third text of that row is the position heading.
  for (const Printed& p : page->printed())
    if (p.text == "Span")
      headings.push_back(page->rowTexts(p)[2]);
  EXPECT_EQ(headings, (std::vector<std::string>{DLL_GrKesp::GetResString(3669), DLL_GrKesp::GetResString(3670)}));
  const auto first = page->find("Bulkhead n° 1");
  const auto second = page->find("Bulkhead n° 2");
  ASSERT_TRUE(first);
  ASSERT_TRUE(second);
  // The left titles of the stiffener table and of the bracket table.
  EXPECT_EQ(page->count("Bulkhead n° 1"), 2);
  EXPECT_EQ(page->count("Bulkhead n° 2"), 2);
  EXPECT_DOUBLE_EQ(first->x, 0.0);
}

TEST_F(PrDataStiffenersTest, BracketsShowTheirProfileOnlyWhenEnabled)
{
  const auto page = recorded(printStiffenerChapter);
  const std::string x = times();
  const auto title = page->find("Lower and Upper Ends - Brackets");
  ASSERT_TRUE(title);
  const auto lower = page->find("0.450");
  ASSERT_TRUE(lower);
  EXPECT_GT(lower->y, title->y);
  EXPECT_EQ(page->rowTexts(*lower), (std::vector<std::string>{"1", "LowEnd", "Yes", "Yes", MHyperShared::ProfileTypeName(3),
                                                              "250.0" + x + "10.0", "90.0" + x + "12.0", "0.450"}));
  // The upper bracket is not enabled: its flags only, not its length.
  std::vector<std::vector<std::string>> upper;
  for (const Printed& p : page->printed())
    if (p.text == "UppEnd")
      upper.push_back(page->rowTexts(p));
  ASSERT_EQ(upper.size(), 3u);
  // The first upper row belongs to the lower row checked above. It has no stiffener number, which
  // is printed on the LowEnd line only.
  EXPECT_EQ(upper[0], (std::vector<std::string>{"UppEnd", "No", "No"}));
  EXPECT_FALSE(page->find("0.700"));
  EXPECT_EQ(page->count("LowEnd"), 3);
}

TEST_F(PrDataStiffenersTest, TheScantlingSketchStandsBetweenTheTwoTables)
{
  const auto page = recorded(printStiffenerChapter);
  // No painted position is expected to be negative, so a top still at -1 after the loop means that
  // no picture was recorded.
  double sketchTop = -1.0, sketchBottom = -1.0, sketchLeft = -1.0, sketchRight = -1.0;
  for (const Draw::RecordedCall& call : page->surface->calls())
    if (call.call == Draw::Call::Picture && call.image) {
      sketchLeft = call.points[0].x / 10000.0;
      sketchTop = call.points[0].y / 10000.0;
      sketchRight = call.points[1].x / 10000.0;
      sketchBottom = call.points[1].y / 10000.0;
    }
  ASSERT_GE(sketchTop, 0.0) << "the sketch is painted";
  // The sketch is six text lines high and three times as wide, so it grows with the font.
  const double h = 6.0 * page->target->TextHeight(QStringLiteral("\u00C9g"));
  EXPECT_NEAR(sketchBottom - sketchTop, h, 0.01);
  EXPECT_NEAR(sketchRight - sketchLeft, 3.0 * h, 0.01);
  EXPECT_NEAR(sketchLeft, 0.0, 0.01);
  const auto lastSpan = page->find("0.250");
  const auto brackets = page->find("Lower and Upper Ends - Brackets");
  ASSERT_TRUE(lastSpan);
  ASSERT_TRUE(brackets);
  EXPECT_GT(sketchTop, lastSpan->y);
  EXPECT_GT(brackets->y, sketchBottom);
}

TEST_F(PrDataStiffenersTest, AStiffenerThatDoesNotFitStartsAPageWithTheHeadingAgain)
{
  // Twelve stiffeners of two spans on bulkhead 1: on a short page the
  // stiffener table breaks between stiffeners, never inside one.
  BulkheadRecord& b1 = bulkhead(1);
  // Taken as a copy because assign replaces the very elements that a reference would point into.
  const SecondaryStiffRecord model = b1.Stiffeners[1];
  b1.Stiffeners.assign(13, model);
  // Positions run from 11.000 to 22.000, one value per stiffener, so a printed position tells
  // which stiffener it belongs to.
  for (std::size_t s = 1; s <= 12; ++s)
    b1.Stiffeners[s].Pos = 10.0f + static_cast<float>(s);
  const auto page = recorded(printStiffenerChapter, 1200);
  ASSERT_GE(page->pages(), 2);
  int headingsOnPage2 = 0;
  for (const Printed& p : page->printed())
    if (p.text == "Span" && p.page == 2)
      ++headingsOnPage2;
  EXPECT_EQ(headingsOnPage2, 1);
  // The first stiffener of page 2 has its two span lines on that page,
  // right below it.
  const std::vector<Printed> all = page->printed();
  // Takes the first of these positions, in the order of printing, that lies on page 2.
  const auto firstOnPage2 = std::find_if(all.begin(), all.end(), [](const Printed& p) {
    for (int s = 11; s <= 22; ++s)
      if (p.page == 2 && p.text == std::to_string(s) + ".000")
        return true;
    return false;
  });
  // The loop below starts its search here and reads this element, so it must exist.
  ASSERT_NE(firstOnPage2, all.end());
  const double line = page->target->TextHeight(QStringLiteral("\u00C9g"));
  // Searching onward from the stiffener finds its own span lines, 0.400 then 0.250. They lie one
  // and two lines below it, hence the limit of 2.5 line heights.
  for (const char* length : {"0.400", "0.250"}) {
    const auto span = std::find_if(firstOnPage2, all.end(), [&](const Printed& p) { return p.text == length; });
    ASSERT_NE(span, all.end()) << length;
    EXPECT_EQ(span->page, 2) << length;
    EXPECT_LT(span->y, firstOnPage2->y + 2.5 * line) << length;
  }
  // The chapter title is printed once, unlike the table heading that comes again after the page
  // break.
  EXPECT_EQ(page->count("Ordinary Stiffeners - Location and scantling"), 1);
}
} // namespace
