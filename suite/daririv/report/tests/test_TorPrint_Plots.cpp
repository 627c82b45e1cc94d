// The plot chapters of the torsion report: where the three cases land on
// the printer's pages and on the preview's, and the page that follows them
// only when a later chapter is chosen.

#include "FM_PrintScreen.h"
#include "PictureBoxControl.h"
#include "PrintTestSupport.h"
#include "TorPrint.h"

#include <QPushButton>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

namespace {

// Runs TorPrint::PlotLoads and PlotBimoment on a small hand-made ship and two-hold model, then
// checks what was drawn. On the printer side a recording surface keeps the drawing calls in order,
// and page numbers come from counting StartPage calls up to a given text. InitPage has to run
// before a plot, since it sets up the page the plot starts on. The preview test works on a real
// window instead: a timer presses its buttons while the report waits, and the stored page images
// are compared afterwards.
BsdRecord torPlotShip()
{
  BsdRecord bsd;
  bsd.Sd[1] = 200.0f;
  bsd.Sd[2] = 32.0f;
  bsd.Sd[6] = 11.0f;
  bsd.Sd[9] = 0.7f;
  bsd.SdN[2] = 1;
  return bsd;
}

// Entry 0 of Holds stays unused, as the holds count from 1. Stations 2 and 3, at 99 and 101, lie
// on either side of the hold boundary at 100, and aXout marks station 2 as the last of its hold.
DaririvModel torPlotModel()
{
  DaririvModel model;
  model.Holds.resize(3);
  model.Holds[1].Xst = 20.0f, model.Holds[1].Xend = 100.0f;
  model.Holds[2].Xst = 100.0f, model.Holds[2].Xend = 180.0f;
  model.CtnNRow = 8;
  model.CtnNTier = 4;
  model.HasResults = SuiteTrue;
  ::TorResults& r = model.TorResults;
  r.NX = 4;
  const float xs[] = {20.0f, 99.0f, 101.0f, 180.0f};
  for (std::size_t i = 1; i <= 4; ++i) {
    r.Xout[i] = xs[i - 1];
    // Each kind and case gets its own size and the sign changes from station to station: kind 1,
    // case 2 gives 120 at station 1 and -120 at station 2.
    for (std::size_t k = 1; k <= ::TorResults::Kinds; ++k)
      for (std::size_t c = 1; c <= 3; ++c)
        r.Values[k][i][c] = float(100 * k + 10 * c) * (i % 2 ? 1.0f : -1.0f);
  }
  r.aXout[2] = 1;
  return model;
}

// The page (counted from 1) of each text containing `part`, in order.
std::vector<int> torPlotPagesOf(const Draw::RecordingSurface& printer, const std::string& part)
{
  std::vector<int> pages;
  int page = 0;
  for (const Draw::RecordedCall& call : printer.calls()) {
    // The page is counted before the text test, so a text recorded ahead of the first StartPage
    // would be reported on page 0.
    if (call.call == Draw::Call::StartPage)
      ++page;
    if (call.call == Draw::Call::Text && call.text.find(part) != std::string::npos)
      pages.push_back(page);
  }
  return pages;
}

int torPlotPageCount(const Draw::RecordingSurface& printer)
{
  int pages = 0;
  for (const Draw::RecordedCall& call : printer.calls())
    pages += call.call == Draw::Call::StartPage;
  return pages;
}

// A fresh printer: its first page is started (page 1) as the target opens it.
struct TorPlotPrinter
{
  explicit TorPlotPrinter(PrintSettings& settings) { PrintUtilities::InitPage(target, settings); }
  // Must stay declared before target, which is built on it. At 254 dots an inch the 2100 by 2970
  // sheet has 100 dots a centimetre, 21 by 29.7 cm.
  Draw::RecordingSurface surface{2100, 2970, 254};
  PrintTarget target{surface, "test"};
};

class TorPlotChapters : public PrintTest
{
protected:
  TorPlotChapters() { PrintUtilities::InitPage(myTarget, mySettings); }

  BsdRecord myBsd = torPlotShip();
  DaririvModel myModel = torPlotModel();
};

TEST_F(TorPlotChapters, ThePrinterPutsTwoCasesOnTheFirstPageAndTheThirdOnTheNext)
{
  const struct
  {
    const char* name;
    bool (*plot)(PrintTarget&, PrintSettings&, DaririvModel&, const BsdRecord&);
    const char* title;
  } cases[] = {{"loads", TorPrint::PlotLoads, "Integrated Forces and Moments - ("},
               {"bimoment", TorPrint::PlotBimoment, "Forces and Moments - ("}};
  for (const auto& c : cases) {
    // A new printer for each plot keeps the searches apart: the bimoment title is also a part of
    // the loads title and would be found there too.
    TorPlotPrinter printer(mySettings);
    mySettings.PrintItems.assign(10, 0);
    c.plot(printer.target, mySettings, myModel, myBsd);
    std::vector<int> pages;
    for (const char* name : {"Wave 60°)", "Wave 120°)", "Containers)"}) {
      const std::vector<int> found = torPlotPagesOf(printer.surface, std::string(c.title) + name);
      // Stops the test before front() is called on an empty vector.
      ASSERT_EQ(found.size(), 1u) << c.name << " " << name;
      pages.push_back(found.front());
    }
    EXPECT_EQ(pages, (std::vector<int>{1, 1, 2})) << c.name;
  }
}

TEST_F(TorPlotChapters, APageFollowsTheThirdPlotOnlyWhenALaterChapterIsChosen)
{
  // index: the chapter chosen besides the plot; pages: StartPage calls
  const struct
  {
    // The chapter order decides the count: the section properties come after the loads plot but
    // before the bimoment plot, so they add a third page to the first and none to the second.
    bool loads;
    int other;
    int pages;
  } cases[] = {{true, -1, 2}, // "Plot: Loads" alone
               {true, TorPrint::ChapterSectionProperties, 3},
               {true, TorPrint::ChapterInputData, 2}, // an earlier chapter does not count
               {false, -1, 2},
               {false, TorPrint::ChapterSectionProperties, 2},
               {false, TorPrint::ChapterHatchwayResults, 3},
               {false, TorPrint::ChapterStresses, 3}};
  for (const auto& c : cases) {
    TorPlotPrinter printer(mySettings);
    mySettings.PrintItems.assign(10, 0);
    mySettings.PrintItems[c.loads ? TorPrint::ChapterPlotLoads : TorPrint::ChapterPlotBimoment] = -1;
    // The -1 of "no other chapter" must not reach the cast, which would turn it into a huge index.
    if (c.other >= 0)
      mySettings.PrintItems[static_cast<std::size_t>(c.other)] = -1;
    const bool paged = c.loads ? TorPrint::PlotLoads(printer.target, mySettings, myModel, myBsd)
                               : TorPrint::PlotBimoment(printer.target, mySettings, myModel, myBsd);
    EXPECT_EQ(torPlotPageCount(printer.surface), c.pages) << c.loads << " " << c.other;
    // True is expected in every row, also where no page follows the third plot, so the result does
    // not tell whether one was added.
    EXPECT_TRUE(paged);
  }
}

TEST_F(TorPlotChapters, AShorterChapterSelectionChoosesNothingAfterIt)
{
  // Four entries end at index 3, so the flags of the later chapters do not exist and must count as
  // not chosen.
  mySettings.PrintItems = {0, 0, 0, -1};
  TorPrint::PlotLoads(myTarget, mySettings, myModel, myBsd);
  EXPECT_EQ(torPlotPageCount(myPrinter), 2);
}

TEST_F(TorPlotChapters, APlotBelowTheTopOfThePageStartsOnTheNext)
{
  // Starting 3 cm down moves the whole chapter one page on: the cases found on pages 1 and 2 from
  // the top of a page are now on 2 and 3.
  myTarget.CurrentY = 3.0;
  TorPrint::PlotBimoment(myTarget, mySettings, myModel, myBsd);
  EXPECT_EQ(torPlotPagesOf(myPrinter, "Forces and Moments - (Wave 60°)"), std::vector<int>{2});
  EXPECT_EQ(torPlotPagesOf(myPrinter, "Forces and Moments - (Containers)"), std::vector<int>{3});
}

TEST_F(TorPlotChapters, OnThePrinterTheSecondCaseStandsAWholeBandLower)
{
  // The band is 11.5 cm made whole, a half going to the even number: 12 cm,
  // then one line. The graph's title stands at its top; the curves module
  // draws in device pixels (100 a centimetre here).
  const double line = myTarget.TextHeight(QStringLiteral("\u00C9g"));
  TorPrint::PlotBimoment(myTarget, mySettings, myModel, myBsd);
  const std::optional<Draw::RecordedCall> first = textCall("Forces and Moments - (Wave 60°)");
  const std::optional<Draw::RecordedCall> second = textCall("Forces and Moments - (Wave 120°)");
  ASSERT_TRUE(first && second);
  // Centimetres times 100 give device pixels; the tolerance of 2 is 0.2 mm.
  EXPECT_NEAR(second->points[0].y - first->points[0].y, (12.0 + line) * 100.0, 2.0);
  EXPECT_NEAR(first->points[0].y, 0.0, 2.0);
}

TEST_F(TorPlotChapters, TheCurvesTakeTheFontChosenForPrinting)
{
  mySettings.FontName = "Courier New";
  myTarget.FontName = "Times New Roman"; // what the last table left
  TorPrint::PlotBimoment(myTarget, mySettings, myModel, myBsd);
  const std::optional<Draw::RecordedCall> title = textCall("Forces and Moments - (Wave 60°)");
  ASSERT_TRUE(title);
  EXPECT_EQ(title->font.face, "Courier New");
}

TEST_F(TorPlotChapters, LoadPlotRecomputesTheRuleLoads)
{
  // Cleared first, so a value other than zero afterwards can only come from PlotLoads.
  myModel.RuleTorque[1][1] = 0.0f;
  TorPrint::PlotLoads(myTarget, mySettings, myModel, myBsd);
  EXPECT_NE(myModel.RuleTorque[1][1], 0.0f);
  EXPECT_NE(myModel.RuleTorqueExtremes[1][1], 0.0f);
}

// The preview: each case on its own page, the user pressing "next" twice
// and closing at the end.
TEST(TorPlotPreview, EachCaseHasAPageOfItsOwn)
{
  // Qt needs its application object before any widget is made. This test has no fixture, so it
  // also resets the shared program and print states itself.
  ensureApplication();
  SuiteProgram::state() = {};
  PrintUtilities::state() = {};
  PrintSettings settings;
  settings.FontSize = 10;
  settings.FontName = "Arial";
  settings.PrintItems.assign(10, 0);
  std::unique_ptr<FM_PrintScreen> window = PrintUtilities::MakePreviewWindow("Daririv");
  PrintTarget target{*window};
  window->show();
  const std::vector<int> buttons{1, 1, 2}; // next, next, close
  std::size_t pressed = 0;
  int waits = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    // Busy is zero while the report is not waiting for the user; a tick then must not use up a
    // button.
    if (SuiteProgram::state().Busy == 0)
      return;
    ++waits;
    // With the script used up, closing the window lets a report that still waits come to an end,
    // and the extra wait makes the count below fail.
    if (pressed == buttons.size()) {
      window->close();
      return;
    }
    // The index moves on before the click is handled, so a tick arriving during the click takes
    // the next button.
    window->BT_Print(buttons[pressed++]).click();
  });
  timer.start(1);
  PrintUtilities::InitPage(target, settings);
  DaririvModel model = torPlotModel();
  TorPrint::PlotLoads(target, settings, model, torPlotShip());
  PrintUtilities::CheckPageBreak(target, settings, PrintUtilities::EndOfDocument, true);
  timer.stop();

  EXPECT_EQ(waits, 3);
  ASSERT_EQ(target.PIC_Store().size(), 3u);
  // Same size and format as a stored page, so that a difference can only lie in the pixels. A new
  // QImage is uninitialised, hence the fill.
  QImage blank(target.PIC_Store()[0].size(), target.PIC_Store()[0].format());
  blank.fill(Qt::white);
  for (std::size_t p = 0; p < 3; ++p)
    EXPECT_NE(target.PIC_Store()[p], blank) << "page " << p;
  EXPECT_NE(target.PIC_Store()[0], target.PIC_Store()[1]);
  EXPECT_NE(target.PIC_Store()[1], target.PIC_Store()[2]);
}

} // namespace
