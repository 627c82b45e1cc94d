// The compartments chapter of the input-data report: its six tables on a
// recording printer and, for the example's item 1, in a PDF file.

#include "CompartmentReportFixture.h"

#include "FM_PrintScreen.h"
#include "report/MPrintData_Compartments.h"

// In the fixture's namespace: the test sources are compiled in batches.
namespace CompartmentReport {
namespace {
class CompartmentChapter : public ReportTest
{
protected:
  // A hold not loaded with rule highest points and no free-surface list, a
  // ballast tank with computed centre and three free surfaces, a fuel tank
  // with an empty free-surface list.
  void smallSection()
  {
    CompartmentRecord hold = compartment("Hold_5", 3, 0, std::nullopt);
    hold.UseCalcRoll = SuiteTrue;
    hold.LoadFlag = {0, SuiteTrue, 0, 0}; // pitch requested only
    hold.LoadFlag4 = SuiteTrue;
    CompartmentRecord ballast = compartment("WB tank", 1, 1, std::vector<FillingLevelRecord>{level(2.0f, 20.0f, 15.0f), level(5.5f, 20.0f, 15.0f), level(9.0f, 20.0f, 15.0f)});
    ballast.UseCalcYZ = SuiteTrue;
    ballast.LoadFlag5 = SuiteTrue;
    CompartmentRecord fuel = compartment("Fuel", 4, 2, std::vector<FillingLevelRecord>{});
    setCompartments(mySection, {hold, ballast, fuel});
  }
};
} // namespace

TEST_F(CompartmentChapter, SixTablesInTheirOrderWithTheStoredValues)
{
  smallSection();
  MPrintData::ReportContext report = context();
  MPrintData::PrintCompartments(myTarget, report);
  const std::vector<std::string> all = texts();
  const std::string titles[] = {MPrintData::ChapterTitle(MPrintData::ChapterCompartments),
                                "Compartment dimensions (m) (italic values are computed)",
                                "Highest point / total acceleration",
                                "Compartment loading",
                                "Request for calculation of dynamic pressure (no restrictions on the filling level)",
                                "Free surface dimensions for evaluation of risk of resonance"};
  auto position = [&all](const std::string& text) { return std::find(all.begin(), all.end(), text) - all.begin(); };
  for (std::size_t k = 1; k < std::size(titles); ++k)
    EXPECT_LT(position(titles[k - 1]), position(titles[k])) << titles[k];

  // Table 1: name, destination and type on two lines.
  EXPECT_EQ(lineOf("WB tank"), (std::vector<std::string>{"2", "WB tank", "Ballast"}));
  EXPECT_TRUE(has(all, "Hold_5")); // printed as typed, not as a subscript
  EXPECT_EQ(calls("Fuel").size(), 2u);

  // Table 2: the entries 1, 3, 10, 19, 5 upright, 6 to 9 italic when computed.
  const std::vector<std::string> dimensions = {"2", "1.250", "3.250", "10.250", "19.250", "5.250", "6.250", "7.250", "8.250", "9.250"};
  bool found = false;
  for (const Draw::RecordedCall& row : calls("6.250")) {
    std::vector<std::string> line;
    for (const Draw::RecordedCall& call : myPrinter.calls())
      if (call.call == Draw::Call::Text && call.points.front().y == row.points.front().y)
        line.push_back(call.text);
    if (line == dimensions) {
      found = true;
      EXPECT_TRUE(row.font.italic);
    } else if (line.size() == dimensions.size() && line[0] == "1") {
      EXPECT_FALSE(row.font.italic);
    }
  }
  EXPECT_TRUE(found);
  EXPECT_FALSE(calls("1.250").front().font.italic);

  // Table 3: rule values instead of numbers for the hold.
  EXPECT_EQ(lineOf("Rule values"), (std::vector<std::string>{"1", "Rule values"}));
  EXPECT_EQ(count(all, "11.250"), 2); // the tank and the fuel tank's case 'c'

  // Table 4: not loaded is the number and the name alone.
  EXPECT_EQ(lineOf("Not loaded"), (std::vector<std::string>{"1", "Not loaded"}));
  EXPECT_EQ(lineOf("Liquid cargo"), (std::vector<std::string>{"3", "Liquid cargo", "101.000", "102.000", "103.000", "104.000", "105.000",
                                                              "106.000", "107.000"}));

  // Table 5: roll, sway, pitch requests and the dialog's tank-geometry texts.
  const std::vector<Draw::RecordedCall> requests = calls("Smooth tanks or bottom girders height is less than 0,1H");
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(lineOf("Smooth tanks or bottom girders height is less than 0,1H"),
            (std::vector<std::string>{"1", "2.250", "4.250", "No", "No", "Yes", "Smooth tanks or bottom girders height is less than 0,1H"}));
  EXPECT_EQ(count(all, "Bottom girders height is not less than 0,1H"), 2);
  EXPECT_EQ(count(all, "Smooth tanks or bottom transverses height is less than 0,1H"), 1);
  EXPECT_EQ(count(all, "Bottom transverses height is not less than 0,1H"), 2);

  // Table 6: "nothing" without a list, three lines for three levels, the
  // name alone for an empty list.
  EXPECT_EQ(lineOf("nothing"), (std::vector<std::string>{"1", "Hold_5", "nothing"}));
  const std::vector<Draw::RecordedCall> levels[] = {calls("2.000"), calls("5.500"), calls("9.000")};
  for (const auto& c : levels)
    ASSERT_EQ(c.size(), 1u);
  EXPECT_LT(levels[0][0].points[0].y, levels[1][0].points[0].y);
  EXPECT_LT(levels[1][0].points[0].y, levels[2][0].points[0].y);
  EXPECT_EQ(lineOf("5.500"), (std::vector<std::string>{"2", "5.500", "20.000", "15.000"}));
  EXPECT_EQ(calls("Fuel").back().points[0].y, calls("3").back().points[0].y);
  EXPECT_FALSE(has(all, "nothing") && count(all, "nothing") != 1);
}

TEST_F(CompartmentChapter, WithoutCompartmentsOnlyTheNoticeIsPrinted)
{
  MPrintData::ReportContext report = context();
  MPrintData::PrintCompartments(myTarget, report);
  EXPECT_EQ(texts(), (std::vector<std::string>{"No compartment defined"}));
  EXPECT_TRUE(myPrinter.callsOf(Draw::Call::Line).empty());
  // Centred over the page, bold.
  const Draw::RecordedCall title = calls("No compartment defined").front();
  EXPECT_TRUE(title.font.bold);
  EXPECT_GT(title.points[0].x, 300);
}

TEST_F(CompartmentChapter, AClosedPreviewPrintsNothing)
{
  smallSection();
  std::unique_ptr<FM_PrintScreen> preview = PrintUtilities::MakePreviewWindow("Preview");
  PrintTarget target(*preview);
  PrintUtilities::InitPage(target, mySettings);
  const QImage blank = target.PageImage();
  MPrintData::ReportContext report = context();
  MPrintData::PrintCompartments(target, report);
  EXPECT_EQ(target.CurrentY, 0.0);
  EXPECT_EQ(target.PageImage(), blank);
}

TEST_F(CompartmentChapter, TheListAsksRoomForTwoLinesPerCompartmentAndThreeMore)
{
  smallSection();
  MPrintData::ReportContext report = context();
  const double bottom = myTarget.ScaleHeight() - mySettings.BottomMargin;
  const double needed = (3 + 3) * 2 * lineHeight();
  struct Case
  {
    double start;
    std::size_t pageOfTitle;
  } const cases[] = {{bottom - needed - 0.01, 0}, {bottom - needed + 0.01, 1}};
  for (const Case& c : cases) {
    Sheet sheet(mySettings);
    MPrintData::PrintCompartmentList(sheet.target, report, c.start);
    const auto printed = pages(sheet.printer);
    ASSERT_GT(printed.size(), c.pageOfTitle) << c.start;
    EXPECT_TRUE(has(printed[c.pageOfTitle], MPrintData::ChapterTitle(MPrintData::ChapterCompartments))) << c.start;
  }
}

TEST_F(CompartmentChapter, ManyCompartmentsStartANewPageEvenOnAnEmptyOneAndRepeatTheHeadings)
{
  std::vector<CompartmentRecord> many;
  for (int k = 1; k <= 40; ++k)
    many.push_back(compartment("C" + std::to_string(k), 2, 2, std::nullopt));
  setCompartments(mySection, many);
  MPrintData::ReportContext report = context();
  // 86 lines never fit: the list starts on a new page.
  MPrintData::PrintCompartmentList(myTarget, report);
  auto printed = pages();
  ASSERT_GE(printed.size(), 2u);
  EXPECT_FALSE(has(printed[0], "n°"));
  EXPECT_TRUE(has(printed[1], MPrintData::ChapterTitle(MPrintData::ChapterCompartments)));
  // The highest points of eighty pass a page break: all three heading lines
  // again, the title once.
  for (int k = 41; k <= 80; ++k)
    many.push_back(compartment("C" + std::to_string(k), 2, 2, std::nullopt));
  setCompartments(mySection, many);
  Sheet sheet(mySettings);
  MPrintData::PrintCompartmentHighestPoints(sheet.target, report);
  printed = pages(sheet.printer);
  // Its 85 opening lines do not fit either: the table starts on page 2.
  ASSERT_GE(printed.size(), 3u);
  EXPECT_FALSE(has(printed[0], "case 'c'"));
  std::size_t withHeadings = 0;
  for (const auto& page : printed)
    if (has(page, "case 'c'") && has(page, "case 'd'") && count(page, "Z") == 4)
      ++withHeadings;
  EXPECT_EQ(withHeadings, printed.size() - 1);
  EXPECT_EQ(count(sheet.printer.texts(), "Highest point / total acceleration"), 1);
  EXPECT_TRUE(has(printed.back(), "80"));
}

TEST_F(CompartmentChapter, TheExampleItemToPdf)
{
  loadExample();
  const std::string pdf = (myScratch / "compartments.pdf").string();
  {
    Draw::PdfSurface printer(pdf);
    PrintTarget target(printer, "Compartments");
    PrintUtilities::InitPage(target, mySettings);
    MPrintData::ReportContext report = context();
    MPrintData::PrintCompartments(target, report);
    target.EndDoc();
  }
  const std::vector<QString> text = pdfPages(pdf);
  ASSERT_FALSE(text.empty());
  QString all;
  for (const QString& page : text)
    all += page;
  for (const CompartmentRecord& c : std::vector<CompartmentRecord>(mySection.Compartments.begin() + 1, mySection.Compartments.end()))
    EXPECT_TRUE(all.contains(QString::fromStdString(c.Name))) << c.Name;
  for (const char* expected : {"Compartment dimensions (m) (italic values are computed)", "Highest point / total acceleration",
                               "Compartment loading", "Free surface dimensions for evaluation of risk of resonance", "Rule values",
                               "27.720", "94.640", "108.500", "nothing", "Node Circuit", "Tank geometry"})
    EXPECT_TRUE(all.contains(QString::fromUtf8(expected))) << expected;
}

} // namespace CompartmentReport
