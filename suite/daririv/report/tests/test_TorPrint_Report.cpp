// The report driver: which chapters may print, the page header lines, the
// chapters' order and the page breaks between them, on the recording
// printer and on a PDF file.

#include "DLL_GrKesp.h"
#include "FM_PrintScreen.h"
#include "Outils.h"
#include "PainterSurface.h"
#include "TorPrintFixture.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <algorithm>
#include <deque>
#include <filesystem>

using TorPrintFixture::Chosen;

namespace {
bool hasFooter(const std::vector<std::string>& texts)
{
  return std::any_of(texts.begin(), texts.end(), [](const std::string& t) { return t.rfind("Page ", 0) == 0; });
}

const std::string ShipLine = "Ship : Vandrel Trader";
const std::string InputTitle = "Input Data for Daririv calculations";
} // namespace

class TorPrintReport : public TorPrintTest
{
protected:
  std::vector<std::vector<std::string>> print(std::vector<std::int16_t> chapters)
  {
    mySettings.PrintItems = std::move(chapters);
    TorPrint::PrintReport(myTarget, mySettings, myState, TorPrint::ReportInputs{});
    return pages();
  }

  long calls(Draw::Call kind) const
  {
    return std::count_if(myPrinter.calls().begin(), myPrinter.calls().end(),
                         [kind](const Draw::RecordedCall& c) { return c.call == kind; });
  }
};

// Chapters 4, 7 and 8 ask for the run's output, which a save keeps; the
// stresses for the stresses window's run; the rest for the model's results.
TEST_F(TorPrintReport, EachChapterAsksForItsOwnData)
{
  struct Case
  {
    const char* what;
    bool hasResults, resultsUnsaved, runOutputValid, stresses;
    std::vector<int> available;
  };
  const std::vector<Case> cases{
      {"nothing computed", false, false, false, false, {1}},
      {"after a run", true, true, true, false, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
      {"after a run and a save", true, false, true, false, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
      {"results read from the database", true, false, false, false, {0, 1, 2, 3, 5, 6}},
      {"after the stresses window's run", true, false, true, true, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {"unsaved results of a changed model", true, true, false, false, {0, 1, 2, 3, 5, 6}},
  };
  for (const Case& c : cases) {
    myState.Model.HasResults = c.hasResults ? SuiteTrue : SuiteFalse;
    myState.ResultsUnsaved = c.resultsUnsaved;
    myState.RunOutputValid = c.runOutputValid;
    myState.Model.StressesComputed = c.stresses ? SuiteTrue : SuiteFalse;
    std::vector<int> available;
    myBoxes.messages.clear();
    for (int chapter = 0; chapter < TorPrint::ChapterCount; ++chapter)
      if (TorPrint::ChapterAvailable(chapter, myState))
        available.push_back(chapter);
    EXPECT_EQ(available, c.available) << c.what;
    // One box per chapter refused, with an OK button and the program's
    // title, naming the chapter and the command to run for it.
    ASSERT_EQ(myBoxes.messages.size(), std::size_t(TorPrint::ChapterCount) - c.available.size()) << c.what;
    std::size_t box = 0;
    for (int chapter = 0; chapter < TorPrint::ChapterCount; ++chapter) {
      if (std::find(c.available.begin(), c.available.end(), chapter) != c.available.end())
        continue;
      ASSERT_LT(box, myBoxes.messages.size());
      const WinPrompts::Message& message = myBoxes.messages[box++];
      EXPECT_EQ(message.text.rfind(TorPrint::ChapterTitle(chapter) + ": please run ", 0), 0u) << c.what << ": " << message.text;
      const bool stressesOnly = chapter == TorPrint::ChapterStresses && c.hasResults;
      EXPECT_EQ(message.text.find("(Run calculation)") != std::string::npos, !stressesOnly) << c.what << ": " << message.text;
      EXPECT_EQ(message.text.find("(Run in the Stresses window)") != std::string::npos, chapter == TorPrint::ChapterStresses)
          << c.what << ": " << message.text;
      EXPECT_EQ(message.buttons, WinPrompts::Buttons::OK);
      EXPECT_EQ(message.title, "Daririv");
    }
  }
}

TEST_F(TorPrintReport, TheHeaderLinesNameProgramModelFileAndShip)
{
  myState.DatabasePath = "/data/ships/bulk_carrier.ke2";
  TorPrint::SetPageHeader(mySettings, myState.Bsd, myState.Model, myState.DatabasePath);
  const std::string nul(1, '\0');
  EXPECT_EQ(mySettings.HeaderLeft1, "Daririv" + DLL_GrKesp::GetResString(114) + Outils::FormatVersion() + nul);
  EXPECT_EQ(DLL_GrKesp::GetResString(114), " v");
  EXPECT_EQ(mySettings.HeaderLeft2, "Three holds" + nul);
  // The user's texts print as they stand: the subscript mark is doubled.
  EXPECT_EQ(mySettings.HeaderLeft3, "/data/ships/bulk__carrier.ke2" + nul);
  EXPECT_EQ(mySettings.HeaderRight1, ShipLine + nul);
  EXPECT_EQ(mySettings.HeaderRight2, "Bulk carrier 82000 t" + nul);
  EXPECT_EQ(mySettings.HeaderRight3, "101" + nul);
  // The record keeps the trimmed texts; the others are left alone.
  EXPECT_EQ(myState.Bsd.Ident[1], "Vandrel Trader");
  EXPECT_EQ(myState.Bsd.Ident[4], "Bulk carrier 82000 t");
  EXPECT_EQ(myState.Bsd.Ident[5], "101");
  EXPECT_EQ(myState.Bsd.Ident[2], "Vandrel Yards");
}

TEST_F(TorPrintReport, NothingChosenPrintsNothing)
{
  // A selection shorter than the chapters counts the missing ones as not chosen.
  for (const std::vector<std::int16_t>& chosen : {Chosen({}), std::vector<std::int16_t>{}, std::vector<std::int16_t>{0, 0, 0}}) {
    myBoxes.messages.clear();
    const auto before = myPrinter.calls().size();
    print(chosen);
    ASSERT_EQ(myBoxes.messages.size(), 1u);
    EXPECT_EQ(myBoxes.messages[0].text, "Nothing to print !");
    EXPECT_EQ(myPrinter.calls().size(), before) << "nothing drawn, the document not ended";
  }
  EXPECT_EQ(calls(Draw::Call::EndDoc), 0);
}

TEST_F(TorPrintReport, TheFrontPageAloneHasNeitherHeaderNorFooter)
{
  const auto printed = print(Chosen({0}));
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_TRUE(ReportPages::Has(printed[0], "Vandrel Trader"));
  EXPECT_FALSE(ReportPages::Has(printed[0], ShipLine));
  EXPECT_FALSE(hasFooter(printed[0]));
  // The document ends after the front page.
  EXPECT_EQ(calls(Draw::Call::EndDoc), 1);
  EXPECT_EQ(myPrinter.calls().back().call, Draw::Call::EndDoc);
  EXPECT_TRUE(myBoxes.messages.empty());
}

TEST_F(TorPrintReport, AfterTheFrontPageEveryPageIsHeadedOnceAndTheLastFooted)
{
  const auto printed = print(Chosen({0, 1, 4}));
  ASSERT_EQ(printed.size(), 3u);
  EXPECT_FALSE(ReportPages::Has(printed[0], ShipLine));
  EXPECT_FALSE(hasFooter(printed[0]));
  for (std::size_t p = 1; p < printed.size(); ++p) {
    EXPECT_EQ(ReportPages::Count(printed[p], ShipLine), 1) << "page " << p + 1;
    EXPECT_EQ(ReportPages::Count(printed[p], "Three holds"), 1) << "page " << p + 1;
    EXPECT_TRUE(hasFooter(printed[p])) << "page " << p + 1;
  }
  EXPECT_EQ(printed[1][0], "Daririv v" + Outils::FormatVersion());
  EXPECT_TRUE(ReportPages::Has(printed[1], InputTitle));
  EXPECT_TRUE(ReportPages::Has(printed[2], "Geometric Properties for the section : MIDSHIP A"));
  EXPECT_TRUE(ReportPages::Has(printed[1], "Page 2"));
  EXPECT_TRUE(ReportPages::Has(printed[2], "Page 3"));
  EXPECT_EQ(calls(Draw::Call::EndDoc), 1);
}

TEST_F(TorPrintReport, WithoutTheFrontPageTheFirstPageIsHeaded)
{
  const auto printed = print(Chosen({1}));
  // The input data alone: one page, no empty one after it.
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_EQ(ReportPages::Count(printed[0], ShipLine), 1);
  EXPECT_TRUE(ReportPages::Has(printed[0], InputTitle));
  EXPECT_TRUE(hasFooter(printed[0]));
  EXPECT_FALSE(ReportPages::Has(printed[0], "User : "));
}

// The page breaks after the input data and after the section properties,
// seen through the chapters that follow them.
TEST_F(TorPrintReport, TheInputDataAndThePropertiesEndTheirPagesWhenMoreFollows)
{
  struct Case
  {
    std::vector<std::int16_t> chosen;
    std::size_t pages;
  };
  const std::vector<Case> cases{
      {Chosen({1, 5}), 2},    // the bimoment on a page of its own
      {Chosen({1, 9}), 2},    // and the stresses
      {Chosen({4}), 1},       // the properties alone end the report
      {Chosen({4, 7}), 2},    // the hatchway results on a new page
      {Chosen({4, 8}), 2},    // the beams' shear forces too
      {Chosen({1, 4}), 2},    // input, then properties
      {Chosen({1, 4, 9}), 3}, //
      {Chosen({7, 8}), 1},    // the others follow on the current page
      {Chosen({0, 5}), 2},    // after the front page only its own break
  };
  for (const Case& c : cases) {
    Draw::RecordingSurface printer{2100, 2970, 254};
    {
      PrintTarget target{printer, "report"};
      mySettings.PrintItems = c.chosen;
      TorPrint::PrintReport(target, mySettings, myState, TorPrint::ReportInputs{});
    }
    const auto printed = ReportPages::Recorded(printer);
    ASSERT_EQ(printed.size(), c.pages) << ::testing::PrintToString(c.chosen);
    // Every page of chapters carries the header once and a footer.
    const std::size_t first = c.chosen[0] ? 1 : 0;
    for (std::size_t p = first; p < printed.size(); ++p) {
      EXPECT_EQ(ReportPages::Count(printed[p], ShipLine), 1) << ::testing::PrintToString(c.chosen) << " page " << p + 1;
      EXPECT_TRUE(hasFooter(printed[p])) << ::testing::PrintToString(c.chosen) << " page " << p + 1;
    }
  }
}

// The input data's chapter and the properties' follow each other in the
// chapter order, whatever the order of the flags.
TEST_F(TorPrintReport, ChaptersPrintInTheirOrder)
{
  const auto printed = print(Chosen({4, 1}));
  ASSERT_EQ(printed.size(), 2u);
  EXPECT_TRUE(ReportPages::Has(printed[0], InputTitle));
  EXPECT_TRUE(ReportPages::Has(printed[1], "Geometric Properties for the section : MIDSHIP B"));
}

// What a reader of the PDF file finds: the front page bare, the chapters'
// pages headed with the ship and numbered.
TEST_F(TorPrintReport, OnAPdfFile)
{
  const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / "torsion_report.pdf";
  std::filesystem::remove(path);
  mySettings.PrintItems = Chosen({0, 1, 4});
  {
    Draw::PdfSurface pdf(path.string());
    PrintTarget target{pdf, "torsion_report"};
    ASSERT_TRUE(target.documentStarted());
    TorPrint::PrintReport(target, mySettings, myState, TorPrint::ReportInputs{});
  }
  const std::vector<QString> printed = ReportPages::Pdf(path.string());
  ASSERT_EQ(printed.size(), 3u);
  EXPECT_TRUE(printed[0].contains("Vandrel Trader"));
  EXPECT_FALSE(printed[0].contains("Ship : "));
  EXPECT_FALSE(printed[0].contains("Page "));
  EXPECT_TRUE(printed[1].contains(QString::fromStdString(ShipLine)));
  EXPECT_TRUE(printed[1].contains(QString::fromStdString(InputTitle)));
  EXPECT_TRUE(printed[1].contains(QRegularExpression("Page 2\\s*$")));
  EXPECT_TRUE(printed[2].contains("Geometric Properties for the section : MIDSHIP A"));
  EXPECT_TRUE(printed[2].contains(QString::fromStdString(ShipLine)));
}

// On the preview: the window shows while the report prints, each page is
// kept for paging, and the report ends with the window.
class TorPrintPreview : public TorPrintTest
{
protected:
  TorPrintPreview()
  {
    // While the report waits for the user, the next button of the script.
    QObject::connect(&myTimer, &QTimer::timeout, [this] {
      if (SuiteProgram::state().Busy == 0)
        return;
      if (myButtons.empty()) {
        ADD_FAILURE() << "the report waits and the script has no step left";
        myWindow->close();
        return;
      }
      const int button = myButtons.front();
      myButtons.pop_front();
      myWindow->BT_Print(button).click();
    });
    myTimer.start(1);
  }

  void print(std::initializer_list<int> chapters)
  {
    mySettings.PrintItems = Chosen(chapters);
    TorPrint::PrintReport(myPreview, mySettings, myState, TorPrint::ReportInputs{});
  }

  std::unique_ptr<FM_PrintScreen> myWindow = PrintUtilities::MakePreviewWindow("Daririv");
  PrintTarget myPreview{*myWindow};
  std::deque<int> myButtons; // 0 previous, 1 next, 2 close
  QTimer myTimer;
};

TEST_F(TorPrintPreview, EveryPageIsKeptUntilTheUserClosesTheLast)
{
  myButtons = {1, 1, 0, 1, 2};
  print({0, 1, 4});
  EXPECT_TRUE(myButtons.empty());
  ASSERT_EQ(myPreview.PIC_Store().size(), 3u);
  EXPECT_NE(myPreview.PIC_Store()[1], myPreview.PIC_Store()[2]);
  EXPECT_EQ(PrintUtilities::state().PreviewLastPage, 2);
  EXPECT_FALSE(myWindow->isVisible());
}

TEST_F(TorPrintPreview, ClosingThePreviewEndsTheReportAtThatPage)
{
  // Input data of several pages.
  DaririvModel& model = myState.Model;
  const DaririvHold third = model.Holds[3];
  for (int k = 4; k <= 90; ++k)
    model.Holds.push_back(third);
  myButtons = {2};
  print({0, 1, 4, 5});
  EXPECT_TRUE(myButtons.empty());
  // Closed on the front page: the page the break opened for the input data
  // was never drawn, nor any later one.
  ASSERT_EQ(myPreview.PIC_Store().size(), 2u);
  EXPECT_FALSE(myPreview.PIC_Store()[0].isNull());
  EXPECT_TRUE(myPreview.PIC_Store()[1].isNull());
  EXPECT_TRUE(PrintUtilities::PrintCancelled(myPreview));
}

// The loads, several pages long, begin on the page after the input data.
TEST_F(TorPrintReport, TheLoadsBeginOnTheirOwnPageAfterTheInputData)
{
  Draw::RecordingSurface printer{2100, 2970, 254};
  {
    PrintTarget target{printer, "report"};
    mySettings.PrintItems = Chosen({1, 2});
    TorPrint::PrintReport(target, mySettings, myState, TorPrint::ReportInputs{});
  }
  const auto printed = ReportPages::Recorded(printer);
  ASSERT_GE(printed.size(), 3u);
  EXPECT_TRUE(ReportPages::Has(printed[0], InputTitle));
  EXPECT_FALSE(ReportPages::Has(printed[0], "Integrated load components"));
  EXPECT_TRUE(ReportPages::Has(printed[1], "Case Wave 60° - Integrated load components"));
}

// A plot chapter that begins right under a page's header keeps that page:
// no page of the report holds a header alone.
TEST_F(TorPrintReport, NoPageHoldsAHeaderAlone)
{
  struct Case
  {
    std::vector<std::int16_t> chosen;
    std::size_t pages;
  };
  const std::vector<Case> cases{
      {Chosen({3, 6}), 4}, // two plot chapters, cases 1 and 2 on one page, 3 on the next
      {Chosen({4, 6}), 3}, // the properties' page, then the bimoment's plots
      {Chosen({1, 3}), 3}, // the input data's page, then the loads' plots
  };
  for (const Case& c : cases) {
    Draw::RecordingSurface printer{2100, 2970, 254};
    {
      PrintTarget target{printer, "report"};
      mySettings.PrintItems = c.chosen;
      TorPrint::PrintReport(target, mySettings, myState, TorPrint::ReportInputs{});
    }
    const auto printed = ReportPages::Recorded(printer);
    EXPECT_EQ(printed.size(), c.pages) << ::testing::PrintToString(c.chosen);
    for (std::size_t p = 0; p < printed.size(); ++p)
      EXPECT_GT(printed[p].size(), 10u) << ::testing::PrintToString(c.chosen) << " page " << p + 1 << " holds its header alone";
  }
}
