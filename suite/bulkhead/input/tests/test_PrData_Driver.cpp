// The arrangement's input data report as a whole: its chapter list, what
// it prints for the chapters chosen, the page header and the preview.

#include "DLL_GrKesp.h"
#include "PrDataFixture.h"
#include "report/PrDataChapters.h"

#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <memory>

using namespace PrData;

namespace {
// Runs the input data report on the example arrangement and looks at the result through three
// outlets: a recorded list of printed texts, a PDF read back page by page, and a preview window.
// SetUp reads the example, so a test starts from a loaded arrangement, changes it or the chapter
// choice, prints and compares. The printing code shares state with the tests: it takes its input
// from settings and BhaProgram::state(), and leaves header texts and trimmed ship texts behind
// there. The tests that run the report into a preview use a timer to click a window button while
// the report waits.
class PrDataDriver : public PrDataFixture
{
protected:
  void SetUp() override
  {
    PrDataFixture::SetUp();
    readExample();
  }
};
} // namespace

TEST(PrDataChapters, TheTenChaptersThenCancel)
{
  // Indices 0 to 9 are chapters. Both 10, one past the last of them, and the out-of-range -1 give
  // the cancel title.
  const std::vector<std::pair<int, std::string>> cases = {
      {0, "Front page"},
      {1, "Main Bulkhead Arrangement Data"},
      {2, "Bulkhead Description"},
      {3, "Nodes - Geometry"},
      {4, "Primary supporting members"},
      {5, "Ordinary stiffeners"},
      {6, "Strake Bands"},
      {7, "Compartment"},
      {8, "Risk of resonance"},
      {9, "Corrugation"},
      {10, "Cancel"},
      {-1, "Cancel"},
  };
  for (const auto& [index, title] : cases)
    EXPECT_EQ(GetChapters(index), title) << index;
}

TEST_F(PrDataDriver, NothingChosenPrintsNothingAndSaysSo)
{
  // Nothing chosen comes in two forms, no flags at all and ten flags of 0. The size in the failure
  // message, 0 or 10, tells which one failed.
  for (const std::vector<std::int16_t>& flags : {std::vector<std::int16_t>{}, std::vector<std::int16_t>(10, 0)}) {
    // Messages pile up between passes, so without this the second pass would count two.
    prompts.messages.clear();
    settings.PrintItems = flags;
    EXPECT_TRUE(printRecorded().empty());
    ASSERT_EQ(prompts.messages.size(), 1u) << flags.size();
    EXPECT_EQ(prompts.messages[0].text, "Nothing to print !");
  }
  // This text is filled while the header is built, so its being empty shows that the report gave
  // up before that step.
  EXPECT_EQ(settings.HeaderRight1, "") << "the header is not even built";
}

TEST_F(PrDataDriver, FrontPageStandsAloneThenHeaderTitleAndChapters)
{
  choose({ChapterFrontPage, ChapterMainData, ChapterBulkheads, ChapterNodes});
  const std::vector<QString> pages = printPdf();
  ASSERT_GE(pages.size(), 2u);
  EXPECT_TRUE(pages[0].contains("User : A. Engineer")) << "the front page";
  for (const char* absent : {"Bulkhead Arrangement Input data", "Ship : ", "Fr. 129", "Page "})
    EXPECT_FALSE(pages[0].contains(absent)) << "the front page alone on page 1, without " << absent;
  EXPECT_TRUE(pages[1].contains("Bulkhead Arrangement Input data"));
  QString rest;
  // Starts at index 1 to leave out the front page. The texts gathered in rest let the checks below
  // count over all the remaining sheets together.
  for (std::size_t p = 1; p < pages.size(); ++p) {
    EXPECT_TRUE(pages[p].contains("Ship : Vandrel Trader")) << "header on page " << p + 1;
    EXPECT_TRUE(pages[p].contains("Fr. 129")) << "header on page " << p + 1;
    EXPECT_TRUE(pages[p].contains("File : ")) << "header on page " << p + 1;
    EXPECT_EQ(pages[p].count("Panamax bulk carrier"), 1) << "the description once, page " << p + 1;
    rest += pages[p];
  }
  EXPECT_EQ(rest.count("Bulkhead Arrangement Input data"), 1) << "the report title once";
  for (const char* title : {"Bulkhead Arrangement", "Hold Data", "Bulkhead Description", "Nodes - Geometry"})
    EXPECT_TRUE(rest.contains(title)) << title;
  // Every sheet after the front page carries its footer, the last too,
  // numbered on from the start page 1.
  ReportPages::ExpectSheetsNumbered(pages, 1, 2);
}

TEST_F(PrDataDriver, FrontPageAloneHasNoSecondPageNoHeaderNoTitle)
{
  choose({ChapterFrontPage});
  const std::vector<QString> pages = printPdf();
  // Exactly one sheet: no new page may be started after the front page when no chapter follows it.
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_TRUE(pages[0].contains("User : A. Engineer"));
  EXPECT_FALSE(pages[0].contains("Bulkhead Arrangement Input data"));
  EXPECT_FALSE(pages[0].contains("Ship : "));
}

TEST_F(PrDataDriver, ChaptersPrintInTheirOrderWhateverTheTicking)
{
  // Listed out of order on purpose, since the order given here must not reach the printed report.
  choose({ChapterCorrugations, ChapterNodes, ChapterStrakeBands, ChapterMainData, ChapterCompartments, ChapterBulkheads, ChapterStiffeners,
          ChapterResonance, ChapterPrimaryMembers});
  // One corrugated bulkhead, so that every chapter prints on the example.
  bha().Bulkheads[1].Type = Corrugated;
  const std::vector<std::string> texts = printRecorded();
  // The titles the chapters print on the example, in the chapter order.
  const std::vector<std::string> titles = {"Bulkhead Arrangement Input data", "Bulkhead Arrangement", "Bulkhead Description",
                                           "Nodes - Geometry", "Primary supporting members", "Ordinary Stiffeners - Location and scantling",
                                           "Strake Bands", "Compartment",
                                           // the example's hopper tank has a free surface
                                           "Evaluation of Risk of resonance - Bulkead n° 3", "Corrugation"};
  // Starting at -1 lets the first title stand at position 0 and still pass the strict comparison.
  long previous = -1;
  for (const std::string& title : titles) {
    const long at = indexOf(texts, title);
    // A missing title is reported and skipped without touching previous, so the titles after it
    // are still checked against the last one found.
    if (at < 0) {
      ADD_FAILURE() << title << " not printed";
      continue;
    }
    EXPECT_GT(at, previous) << title;
    previous = at;
  }
}

TEST_F(PrDataDriver, PageHeaderLinesFromTheShipWithItsTextsTrimmedInPlace)
{
  BhaProgram::state().Config.CurrentDb = "/Data/Ships/My_Ship.KE2";
  BhaProgram::state().Bha.Name = " Hold 5 aft ";
  PrData::ReportContext c = context();
  BuildPageHeaderTexts(c);
  // Refers to the program's own record, not a copy, so the checks below see whether the build
  // trimmed the texts in place.
  const BsdRecord& bsd = BhaProgram::state().Bsd;
  EXPECT_EQ(bsd.Ident[1], "Vandrel Trader") << "trimmed in the record";
  EXPECT_EQ(bsd.Ident[4], "Panamax bulk carrier");
  EXPECT_EQ(bsd.Ident[5], "Fr. 129");
  // The header texts end in a NUL character. It has to be added as a string of length 1, because a
  // "\0" literal would convert to an empty string and add nothing.
  const std::string nul(1, '\0');
  EXPECT_EQ(settings.HeaderLeft1.back(), '\0');
  // A search from the end limited to position 0 is a starts-with test, which leaves open the
  // version number that follows the "v".
  EXPECT_EQ(settings.HeaderLeft1.rfind("VANDREL HULL Bha Input v", 0), 0u) << settings.HeaderLeft1;
  EXPECT_EQ(settings.HeaderLeft2, "Bulkhead Arrangement : Hold 5 aft" + nul);
  // The path prints as it names the file on disk, capitals kept; its "_" is
  // no lowering marker.
  EXPECT_EQ(settings.HeaderLeft3, "File : /Data/Ships/My__Ship.KE2" + nul);
  // Each text once, labelled with what it is.
  EXPECT_EQ(settings.HeaderRight1, "Ship : Vandrel Trader (Fr. 129)" + nul);
  EXPECT_EQ(settings.HeaderRight2, DLL_GrKesp::FormatRes(116, {BhaProgram::state().Bha.X}) + nul);
  // The line above builds its expectation from the same resource as the program, so this one pins
  // a piece of the wording independently.
  EXPECT_NE(settings.HeaderRight2.find("x = "), std::string::npos);
  EXPECT_EQ(settings.HeaderRight3, "Description : Panamax bulk carrier" + nul);
}

TEST_F(PrDataDriver, PathWithMarkersAndCapitalsPrintsAsItNamesTheFile)
{
  // The header text holds "_" doubled, as the test above shows. Here the printed sheet is read
  // back and must show the path with single underscores again.
  BhaProgram::state().Config.CurrentDb = scratch.path().string() + "/Ships/Bulk_Carrier_A.KE2";
  choose({ChapterMainData});
  const std::vector<QString> pages = printPdf();
  ASSERT_FALSE(pages.empty());
  EXPECT_TRUE(pages[0].contains("File : " + QString::fromStdString(BhaProgram::state().Config.CurrentDb))) << pages[0].toStdString();
}

TEST_F(PrDataDriver, AnArrangementWithoutCorrugationsEndsOnItsLastChapter)
{
  // With no corrugated bulkhead the corrugation chapter, ticked below as the last one, has nothing
  // to print and must not leave an empty sheet at the end.
  for (BulkheadRecord& b : bha().Bulkheads)
    b.Type = SingleSkin;
  choose({ChapterMainData, ChapterBulkheads, ChapterNodes, ChapterPrimaryMembers, ChapterStiffeners, ChapterStrakeBands,
          ChapterCompartments, ChapterResonance, ChapterCorrugations});
  const std::vector<QString> pages = printPdf("no_corrugation.pdf");
  // Setting this variable to a folder keeps a copy of the PDF there. Overwriting is asked for
  // because copy_file would otherwise fail on the second run.
  if (const char* keep = std::getenv("VH_KEEP_GRABS"))
    std::filesystem::copy_file(scratch / "no_corrugation.pdf", std::filesystem::path(keep) / "no_corrugation.pdf",
                               std::filesystem::copy_options::overwrite_existing);
  // Two sheets are needed for the comparison below: a single sheet would be compared with itself
  // and seem to have no content of its own.
  ASSERT_GE(pages.size(), 2u);
  // What every sheet repeats (the header above, the footer below) is not
  // content: the last sheet must carry more than that.
  const QStringList first = pages.front().split('\n', Qt::SkipEmptyParts);
  QStringList own;
  // Header lines drop out because the first sheet has them too. The footer has to be recognised by
  // its first word, since its page number differs from sheet to sheet.
  for (const QString& line : pages.back().split('\n', Qt::SkipEmptyParts))
    if (!first.contains(line) && !line.trimmed().startsWith("Page"))
      own << line;
  EXPECT_FALSE(own.isEmpty()) << "the last of " << pages.size() << " sheets has only its header and footer:\n"
                              << pages.back().toStdString();
  EXPECT_FALSE(pages.back().contains("Corrugation"));
}

TEST_F(PrDataDriver, PreviewClosedOnItsFirstPageStopsTheReport)
{
  // Enough chapters to run over several preview pages.
  choose({ChapterMainData, ChapterBulkheads, ChapterNodes});
  // Adds three copies of bulkhead 1 (b = 1, 2, 3), which with the low window below makes the
  // report need more than one page.
  for (int b = 1; b < 4; ++b)
    bha().Bulkheads.push_back(bha().Bulkheads[1]);
  const std::unique_ptr<FM_PrintScreen> window = PrintUtilities::MakePreviewWindow("Data");
  window->resize(700, 400);
  window->show();
  PrintTarget preview(*window);
  int waits = 0;
  QTimer timer;
  // PrintInputData does not return while it waits on a page, so the click has to come from a timer
  // served by the event loop during that wait. Ticks with Busy at 0 are ignored, which makes waits
  // count only clicks made while the report is running.
  QObject::connect(&timer, &QTimer::timeout, [&] {
    if (SuiteProgram::state().Busy == 0)
      return;
    ++waits;
    QTest::mouseClick(&window->BT_Print(2), Qt::LeftButton);
  });
  timer.start(1);
  PrData::ReportContext c = context();
  PrintInputData(preview, c);
  timer.stop();
  EXPECT_EQ(waits, 1) << "no page is waited for after the close";
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(settings.StartPage, 1) << "the preview counts no pages";
}

TEST_F(PrDataDriver, PreviewKeepsItsLastPageThenClosesTheWindow)
{
  choose({ChapterMainData});
  const std::unique_ptr<FM_PrintScreen> window = PrintUtilities::MakePreviewWindow("Data");
  // A tall window, so that the one chapter fits on a single page, as the checks after the run
  // expect.
  window->resize(900, 1200);
  window->show();
  PrintTarget preview(*window);
  int waits = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    if (SuiteProgram::state().Busy == 0)
      return;
    ++waits;
    QTest::mouseClick(&window->BT_Print(2), Qt::LeftButton);
  });
  timer.start(1);
  PrData::ReportContext c = context();
  PrintInputData(preview, c);
  timer.stop();
  EXPECT_EQ(waits, 1) << "the report waits on its last page";
  // Preview pages are numbered from 0, so a report of one page ends on 0.
  EXPECT_EQ(PrintUtilities::state().PreviewLastPage, 0) << "the one page is the last";
  EXPECT_EQ(preview.PIC_Store().size(), 1u) << "no page started after the last";
  EXPECT_FALSE(window->isVisible()) << "the preview window is closed at the end";
}

TEST_F(PrDataDriver, ChaptersPrintNothingOnAClosedPreview)
{
  const std::unique_ptr<FM_PrintScreen> window = PrintUtilities::MakePreviewWindow("Data");
  window->resize(700, 600);
  window->show();
  PrintTarget preview(*window);
  PrintUtilities::InitPage(preview, settings);
  window->close();
  // Checked before the loop, because on a preview still open the chapters would print and the
  // comparisons below would mean nothing.
  ASSERT_TRUE(PrintUtilities::PrintCancelled(preview));
  using Chapter = void (*)(PrintTarget&, ReportContext&, StartHeight);
  // The casts bring the four chapters to one pointer type. Default arguments are lost through a
  // pointer, so the start height is passed explicitly; 5.0 would show up in CurrentY if a chapter
  // took it.
  for (const Chapter chapter : {Chapter(PrintMainData), Chapter(PrintBulkheads), Chapter(PrintNodes), Chapter(PrintCircles)}) {
    PrData::ReportContext c = context();
    const QImage before = preview.PageImage();
    chapter(preview, c, 5.0);
    EXPECT_EQ(preview.CurrentY, 0.0) << "not even the start height is taken";
    EXPECT_EQ(preview.PageImage(), before);
  }
}
