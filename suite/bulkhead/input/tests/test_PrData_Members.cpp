// The chapters on primary supporting members, strake bands and corrugation,
// printed from the example's arrangement given members and bands.

#include "BhaConstantes.h"
#include "FM_PrintScreen.h"
#include "FiBSD2000.h"
#include "PrDataTestSupport.h"

#include <gtest/gtest.h>

namespace {
using namespace PrDataTest;
using PrDataMembersTest = ChapterFixture;

TEST(PrDataYesNoTest, NonZeroIsYes)
{
  const struct
  {
    std::int16_t value;
    const char* text;
  } cases[] = {{SuiteTrue, "Yes"}, {1, "Yes"}, {SuiteFalse, "No"}};
  for (const auto& c : cases)
    EXPECT_EQ(PrData::YesNo(c.value), c.text) << c.value;
}

TEST_F(PrDataMembersTest, MembersStandUnderTheirCoordinateAndOnlyBulkheadsWithMembersPrint)
{
  const auto page = recorded([](PrintTarget& t, PrData::ReportContext& c) { PrData::PrintPrimaryMembers(t, c); });
  ASSERT_TRUE(page->find("Primary supporting members"));
  const std::string vertical = BhaConstantes::OrientationName(1).value();
  const std::string horizontal = BhaConstantes::OrientationName(0).value();

  const auto y = page->find("4.250");
  ASSERT_TRUE(y);
  EXPECT_EQ(page->rowTexts(*y), (std::vector<std::string>{"1", "1", vertical, "4.250"}));
  // The decimal point on column 5 (Y) for the vertical member...
  EXPECT_NEAR(y->x + page->width("4"), page->columnX(35), 0.01);
  const auto z = page->find("7.500");
  ASSERT_TRUE(z);
  // ...on column 6 (Z) for the horizontal one, without the bulkhead number.
  EXPECT_EQ(page->rowTexts(*z), (std::vector<std::string>{"2", horizontal, "7.500"}));
  EXPECT_NEAR(z->x + page->width("7"), page->columnX(45), 0.01);
  EXPECT_GT(z->y, y->y);

  // Nothing of bulkhead 2, which has no members: only bulkhead 1's number
  // and the headings end at column 1.
  std::vector<std::string> atColumn1;
  for (const Printed& p : page->printed())
    if (std::fabs(p.x + page->width(p.text) - page->columnX(7)) < 0.01)
      atColumn1.push_back(p.text);
  EXPECT_EQ(atColumn1, (std::vector<std::string>{"Bulk.", "n°", "1"}));
}

TEST_F(PrDataMembersTest, MembersChapterPrintsNothingWithoutBulkheads)
{
  arrangement.Bulkheads.clear();
  const auto page = recorded([](PrintTarget& t, PrData::ReportContext& c) {
    PrData::PrintPrimaryMembers(t, c);
    PrData::PrintStrakeBands(t, c);
    PrData::PrintCorrugations(t, c);
  });
  EXPECT_TRUE(page->printed().empty());
  EXPECT_EQ(page->pages(), 1);
}

TEST_F(PrDataMembersTest, StrakesShareTheBandLineThenTakeOneLineEach)
{
  const std::vector<QString> pages =
      pdfPages("strake_bands.pdf", [](PrintTarget& t, PrData::ReportContext& c) { PrData::PrintStrakeBands(t, c); });
  ASSERT_EQ(pages.size(), 1u);
  const QString material = QString::fromStdString(FiBSD2000::GetMaterialName(1, BhaProgram::state().Bsd));
  ASSERT_FALSE(material.isEmpty());
  EXPECT_EQ(LinesWith(pages[0], {"Strake Bands"}).size(), 1);
  const QStringList first = LinesWith(pages[0], {"3.000"});
  ASSERT_EQ(first.size(), 1);
  EXPECT_EQ(Words(first[0]).mid(0, 6), (QStringList{"1", "1", "2.000", "1", "3.000", "14.500"}));
  EXPECT_TRUE(first[0].contains(material));
  const QStringList second = LinesWith(pages[0], {"9.000"});
  ASSERT_EQ(second.size(), 1);
  EXPECT_EQ(Words(second[0]).mid(0, 3), (QStringList{"2", "9.000", "12.000"}));
  // The band without strakes: its number and level alone.
  const QStringList empty = LinesWith(pages[0], {"6.000"});
  ASSERT_EQ(empty.size(), 1);
  EXPECT_EQ(Words(empty[0]), (QStringList{"2", "6.000"}));
}

TEST_F(PrDataMembersTest, CorrugationStartsANewPageOnlyWhenABulkheadIsCorrugated)
{
  // Without a corrugated bulkhead the chapter has nothing to say: no sheet
  // of its own, which would be left empty.
  for (BulkheadRecord& b : arrangement.Bulkheads)
    b.Type = SingleSkin;
  const auto plain = recorded([](PrintTarget& t, PrData::ReportContext& c) { PrData::PrintCorrugations(t, c); });
  EXPECT_EQ(plain->pages(), 1);
  EXPECT_FALSE(plain->find("Corrugation"));

  BulkheadRecord& b2 = bulkhead(2);
  b2.Type = Corrugated;
  b2.CorrStart = 1.5f;
  b2.CorrS1 = 1.8f;
  b2.CorrA = 0.9f;
  b2.CorrD = 0.75f;
  b2.FixedLower = SuiteTrue;
  b2.FixedUpper = SuiteFalse;
  const auto page = recorded([](PrintTarget& t, PrData::ReportContext& c) { PrData::PrintCorrugations(t, c); });
  EXPECT_EQ(page->pages(), 2);
  const auto title = page->find("Corrugation");
  ASSERT_TRUE(title);
  EXPECT_EQ(title->page, 2);
  const auto start = page->find("1.500");
  ASSERT_TRUE(start);
  EXPECT_EQ(page->rowTexts(*start), (std::vector<std::string>{"2", "1.500", "1.800", "0.900", "0.750", "Yes", "No"}));
  // Lower then upper support, each centred on its column.
  const auto row = page->rowOf(*start);
  EXPECT_NEAR(row[5].x + page->width("Yes") / 2.0, page->columnX(65), 0.01);
  EXPECT_NEAR(row[6].x + page->width("No") / 2.0, page->columnX(75), 0.01);
  EXPECT_EQ(page->count("Bulk."), 1);
}

TEST_F(PrDataMembersTest, AMemberTableBrokenAcrossPagesRepeatsItsHeading)
{
  // Many members on bulkhead 2: they do not fit below bulkhead 1's on a
  // short page, so they start a page with the heading printed again.
  BulkheadRecord& b2 = bulkhead(2);
  b2.Members.assign(13, {});
  for (std::size_t p = 1; p <= 12; ++p) {
    b2.Members[p].HV = 0;
    b2.Members[p].Pos = 10.0f + static_cast<float>(p);
  }
  const auto page = recorded([](PrintTarget& t, PrData::ReportContext& c) { PrData::PrintPrimaryMembers(t, c); }, 900);
  ASSERT_GE(page->pages(), 2);
  const auto first = page->find("11.000");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->page, 2);
  EXPECT_EQ(page->rowTexts(*first).front(), "2");
  EXPECT_EQ(page->count("Position"), 2);
  EXPECT_EQ(page->count("Primary supporting members"), 1);
}
TEST_F(PrDataMembersTest, OnlyTheFirstBulkheadWithMembersCountsForTheRoomAsked)
{
  // The chapter started a few lines above the bottom margin asks for the
  // members of the first bulkhead that has any, plus five lines, or for
  // nothing when no bulkhead has members.
  const double line = RecordedPage(settings).target->TextHeight(QStringLiteral("\u00C9g"));
  const double bottom = RecordedPage(settings).target->ScaleHeight() - settings.BottomMargin;
  const struct
  {
    double linesLeft;
    int first, second; // members of bulkheads 1 and 2
    int titlePage;
  } cases[] = {
      {8.5, 2, 30, 1}, // 7 lines fit; bulkhead 2's members do not count
      {8.5, 0, 30, 2}, // bulkhead 2 is the first with members: 35 lines
      {1.5, 0, 0, 1},  // nothing reserved
      {1.5, 2, 0, 2},
  };
  for (const auto& c : cases) {
    for (int b = 1; b <= 2; ++b) {
      const int n = b == 1 ? c.first : c.second;
      bulkhead(b).Members.assign(n > 0 ? static_cast<std::size_t>(n) + 1 : 0, {});
    }
    const double start = bottom - c.linesLeft * line;
    const auto page = recorded([&](PrintTarget& t, PrData::ReportContext& ctx) { PrData::PrintPrimaryMembers(t, ctx, start); });
    const auto title = page->find("Primary supporting members");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->page, c.titlePage) << c.linesLeft << " " << c.first << " " << c.second;
    if (c.titlePage == 1) {
      EXPECT_NEAR(title->y, start, 1e-3);
    }
  }
}

TEST_F(PrDataMembersTest, AClosedPreviewPrintsNoChapter)
{
  bulkhead(2).Type = Corrugated;
  const struct
  {
    const char* name;
    void (*print)(PrintTarget&, PrData::ReportContext&);
  } chapters[] = {
      {"members", [](PrintTarget& t, PrData::ReportContext& c) { PrData::PrintPrimaryMembers(t, c); }},
      {"stiffeners", [](PrintTarget& t, PrData::ReportContext& c) { PrData::PrintStiffeners(t, c); }},
      {"brackets", [](PrintTarget& t, PrData::ReportContext& c) { PrData::PrintBrackets(t, c); }},
      {"bands", [](PrintTarget& t, PrData::ReportContext& c) { PrData::PrintStrakeBands(t, c); }},
      {"compartments", [](PrintTarget& t, PrData::ReportContext& c) { PrData::PrintCompartments(t, c); }},
      {"resonance", [](PrintTarget& t, PrData::ReportContext& c) { PrData::PrintResonanceChapter(t, c); }},
      {"corrugation", [](PrintTarget& t, PrData::ReportContext& c) { PrData::PrintCorrugations(t, c); }},
  };
  for (const auto& chapter : chapters) {
    std::unique_ptr<FM_PrintScreen> window = PrintUtilities::MakePreviewWindow(QStringLiteral("Print Preview"));
    PrintTarget target(*window);
    PrintUtilities::InitPage(target, settings);
    ASSERT_TRUE(PrintUtilities::PrintCancelled(target));
    const QImage before = target.PageImage();
    PrData::ReportContext c = context();
    chapter.print(target, c);
    EXPECT_EQ(target.PageImage(), before) << chapter.name;
    EXPECT_EQ(target.CurrentY, 0.0) << chapter.name;
    EXPECT_EQ(target.PIC_Store().size(), 1u) << chapter.name;
  }
}
} // namespace
