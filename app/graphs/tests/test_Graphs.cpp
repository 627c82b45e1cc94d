// The graph window base and the section's ultimate-strength graph on the
// example after the rule calculation: the curves and their peaks, the
// markers' colours, the status-bar read-out, printing to PDF and saving an
// image through the scripted prompts.

#include "AsyncExceptionEnabler.h"
#include "Filter_KE2.h"
#include "Graph_PlotParts.h"
#include "Graph_UltimateStrength.h"
#include "KVB_ResultsManager.h"
#include "KVB_RulesOverallManager.h"
#include "ML_Tracklog.h"
#include "OffscreenApplication.h"
#include "PrinterChoice.h"
#include "SM.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_SectionResults.h"
#include "SM_Tech_Ship.h"
#include "ScratchDir.h"
#include "TextException.h"
#include "TrapScope.h"
#include "WinPrompts.h"

#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QToolButton>
#include <cmath>
#include <gtest/gtest.h>
#include <qwt_plot.h>
#include <tuple>

namespace {
// A file that cannot be opened gives an empty array, so a check on its first bytes fails instead
// of the test crashing.
QByteArray contents(const QString& path)
{
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

// Loads the example afresh for each test but does not calculate it. Tests that need results call
// calculate() themselves, before they create the graph, because its constructor reads the results.
class GraphsTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ensureApplication();
    // The model set and the message log are reached through static calls and outlive a test, so
    // they are cleared both before and after each one.
    SM::clean();
    ML_Tracklog::ReleaseInstance();
    {
      // The inner block ends the filter first and then the enabler, so neither is alive once the
      // section is fetched.
      AsyncExceptionEnabler traps;
      Filter_KE2 filter(std::string(VH_EXAMPLES_DIR) + "/bulk_carrier.ke2", &ship);
      filter.Load(1);
    }
    section = ship.getSectionList().front();
  }
  void TearDown() override
  {
    SM::clean();
    ML_Tracklog::ReleaseInstance();
  }
  // Kept out of SetUp() so that a test can also open the graph on a section that has no results.
  void calculate()
  {
    TrapScope traps;
    KVB_RulesOverallManager manager(KVB_CalcOptions(), &ship, 0);
    manager.Start_Calc();
  }

  SM_Tech_Ship ship;
  SM_Tech_Section* section = nullptr;
  ScratchDir scratch;
};

TEST_F(GraphsTest, CurvesPeakAtTheUltimateMomentsOfTheResults)
{
  calculate();
  Graph_UltimateStrength graph(nullptr, "graph");
  const SM_Tech_SectionUltResults& ult = section->results()->myUltimate;
  ASSERT_FALSE(ult.myCurvatureMap.empty());
  const std::vector<QPointF> moment = graph.momentPoints();
  // 2048 is the graph's MaxPoints: a map of 3000 steps would have to give 2048 points, a shorter
  // map one point per step.
  ASSERT_EQ(moment.size(), std::min<std::size_t>(ult.myCurvatureMap.size(), 2048));
  EXPECT_EQ(graph.neutralAxisPoints().size(), moment.size());
  // Start values far outside the moments, so the first point replaces both.
  double highest = -1e300, lowest = 1e300;
  for (const QPointF& p : moment) {
    highest = std::max(highest, p.y());
    lowest = std::min(lowest, p.y());
  }
  // Hogging above zero, sagging below: the curve's peaks are the capacities.
  EXPECT_GT(ult.myM_UH, 0.0);
  EXPECT_LT(ult.myM_US, 0.0);
  // Compared to within a few units in the last place, so the capacity must be the moment of a step
  // on the curve and not a value between two steps.
  EXPECT_DOUBLE_EQ(highest, ult.myM_UH);
  EXPECT_DOUBLE_EQ(lowest, ult.myM_US);
  // One marker is checked by its moment and the other by its curvature, which covers both
  // coordinates and the meaning of indexes 0 and 1.
  EXPECT_DOUBLE_EQ(graph.ultimateMarker(0).y(), ult.myM_UH);
  EXPECT_DOUBLE_EQ(graph.ultimateMarker(1).x(), ult.myCurv_US);
  EXPECT_TRUE(graph.neutralAxisOnRightAxis());
  // Each capacity is green when it covers its requirement.
  const QColor hog = Graph_UltimateStrength::hoggingCovered(ult.myM_UH_Rules, ult.myM_UH) ? Qt::green : Qt::red;
  // This also shows that the requirement was computed, since the colour would otherwise be light
  // grey.
  EXPECT_EQ(graph.ultimateColour(0), hog);
  EXPECT_EQ(graph.windowTitle(), "Ultimate Strength");
  EXPECT_TRUE(graph.ultimateLabel(0).startsWith("<qt>M<sub>UH</sub> = "));
}

// A requirement and the ultimate moment checked against it, however close,
// never write their labels over each other: on the same side of the plot,
// the higher line's label stands above it and the lower line's below it.
TEST_F(GraphsTest, RequiredAndUltimateLabelsStandApart)
{
  // Gives the section results to write into without a calculation. That is enough here, because
  // refresh() sets the label sides from the moments whether or not they count as computed.
  KVB_ResultsManager::InitShipResults(&ship);
  SM_Tech_SectionUltResults& ult = section->results()->myUltimate;
  using M = Graph_UltimateStrength::MomentMarker;
  // Ultimate just above, just below and equal to the requirement.
  const std::pair<double, double> cases[] = {{4.0e6, 4.01e6}, {4.0e6, 3.99e6}, {4.0e6, 4.0e6}}; // required, ultimate
  for (const auto& [required, ultimate] : cases) {
    ult.myM_UH_Rules = required;
    ult.myM_UH = ultimate;
    // The sign change reverses which line is higher. In the first case the hogging requirement
    // 4.0e6 lies below 4.01e6, while the sagging requirement -4.0e6 lies above -4.01e6.
    ult.myM_US_Rules = -required;
    ult.myM_US = -ultimate;
    // A new graph for each case, so its constructor reads the moments just written.
    Graph_UltimateStrength graph(nullptr, "graph");
    const struct
    {
      M required, ultimate;
      Qt::Alignment side;
      // The comparison includes equality, as equal moments put the requirement's label on top.
      bool requiredHigher;
    } pairs[] = {{M::HoggingRequired, M::HoggingUltimate, Qt::AlignLeft, required >= ultimate},
                 {M::SaggingRequired, M::SaggingUltimate, Qt::AlignRight, -required >= -ultimate}};
    for (const auto& pair : pairs) {
      const Qt::Alignment r = graph.labelAlignment(pair.required), u = graph.labelAlignment(pair.ultimate);
      // The masks split an alignment into its side and its vertical part, so each is checked
      // alone.
      EXPECT_EQ(r & Qt::AlignHorizontal_Mask, pair.side) << required << " " << ultimate;
      EXPECT_EQ(u & Qt::AlignHorizontal_Mask, pair.side) << required << " " << ultimate;
      EXPECT_EQ(r & Qt::AlignVertical_Mask, pair.requiredHigher ? Qt::AlignTop : Qt::AlignBottom) << required << " " << ultimate;
      EXPECT_EQ(u & Qt::AlignVertical_Mask, pair.requiredHigher ? Qt::AlignBottom : Qt::AlignTop) << required << " " << ultimate;
    }
  }
}

// Needs no fixture: the two functions are static and work on plain numbers.
TEST(UltimateStrengthCover, RequirementsAndNotANumber)
{
  EXPECT_TRUE(Graph_UltimateStrength::hoggingCovered(1.0e6, 1.2e6));
  EXPECT_FALSE(Graph_UltimateStrength::hoggingCovered(1.3e6, 1.2e6));
  // Sagging moments are negative, so the larger capacity is the smaller number: -1.2e6 covers
  // -1.0e6 but not -1.3e6.
  EXPECT_TRUE(Graph_UltimateStrength::saggingCovered(-1.0e6, -1.2e6));
  EXPECT_FALSE(Graph_UltimateStrength::saggingCovered(-1.3e6, -1.2e6));
  // Every ordered comparison with a value that is not a number is false, whichever side it stands
  // on, so the result is "not covered".
  EXPECT_FALSE(Graph_UltimateStrength::hoggingCovered(std::nan(""), 1.0));
  EXPECT_FALSE(Graph_UltimateStrength::saggingCovered(-1.0, std::nan("")));
}

TEST_F(GraphsTest, WithoutResultsOrSectionTheGraphRefusesToOpen)
{
  // The section is loaded but not calculated, so the exception comes from its results() call.
  // After the clean-up below, the set is empty and the constructor's own check throws.
  EXPECT_THROW(Graph_UltimateStrength(nullptr, "graph"), TextException);
  SM::clean();
  EXPECT_THROW(Graph_UltimateStrength(nullptr, "graph"), TextException);
}

TEST_F(GraphsTest, ZoomModeAndCursorModeShowTheirHints)
{
  calculate();
  Graph_UltimateStrength graph(nullptr, "graph");
  EXPECT_EQ(graph.statusText(), "Cursor Pos: Press left mouse button in plot region");
  EXPECT_FALSE(graph.zoomButton()->isChecked());
  // Each click toggles the button, so the second one returns to cursor mode and its hint.
  graph.zoomButton()->click();
  EXPECT_EQ(graph.statusText(), "Zoom: Press mouse button and drag");
  graph.zoomButton()->click();
  EXPECT_EQ(graph.statusText(), "Cursor Pos: Press left mouse button in plot region");
  // The handlers are called directly, without mouse events. Only the start of the text is
  // compared, as the numbers depend on the scales; the empty selection then brings the hint back.
  graph.moved(QPoint(10, 10));
  EXPECT_TRUE(graph.statusText().startsWith("X=")) << graph.statusText().toStdString();
  graph.selected(QPolygon());
  EXPECT_EQ(graph.statusText(), "Cursor Pos: Press left mouse button in plot region");
}

TEST_F(GraphsTest, PrintsToPdf)
{
  calculate();
  Graph_UltimateStrength graph(nullptr, "graph");
  graph.resize(540, 400);
  const QString pdf = QString::fromStdString((scratch / "graph.pdf").string());
  {
    // The printer lives in its own block so that the PDF is finished before its bytes are read.
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    graph.printOn(printer);
    // The test sets neither the orientation nor the creator, so both must come from printOn().
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(printer.creator(), "Graph");
  }
  const QByteArray bytes = contents(pdf);
  EXPECT_TRUE(bytes.startsWith("%PDF"));
  EXPECT_GT(bytes.size(), 2000);

  // Without a printer the print command asks for a PDF file, proposed
  // beside the database.
  PrinterChoice::setInstalledPrinters([] { return std::vector<std::string>{}; });
  PrinterChoice::setDocumentSource([] { return std::string("/ships/bulk_carrier.ke2"); });
  WinPrompts::ScriptedPrompts prompts;
  const std::string chosen = (scratch / "asked.pdf").string();
  prompts.files.push_back(chosen);
  graph.print();
  // These hooks are static and would affect later tests, so they are reset before the first
  // ASSERT, which could leave the test early.
  PrinterChoice::setInstalledPrinters({});
  PrinterChoice::setDocumentSource({});
  EXPECT_TRUE(contents(QString::fromStdString(chosen)).startsWith("%PDF"));
  ASSERT_EQ(prompts.prompts.size(), 1u);
  // The proposal keeps the database's folder and name and changes only the extension; the file
  // written is the one the script chose.
  EXPECT_EQ(prompts.prompts[0].proposedPath, "/ships/bulk_carrier.pdf");
}

TEST_F(GraphsTest, SavingAsksBeforeReplacingAFile)
{
  calculate();
  Graph_UltimateStrength graph(nullptr, "graph");
  graph.resize(540, 400);
  WinPrompts::ScriptedPrompts prompts;
  const std::string path = (scratch / "graph").string(); // no extension: JPEG under that name
  prompts.files.push_back(path);
  // Proposed beside the database the graph comes from.
  PrinterChoice::setDocumentSource([] { return std::string("/ships/bulk_carrier.ke2"); });
  graph.saveAs();
  PrinterChoice::setDocumentSource({});
  ASSERT_EQ(prompts.prompts.size(), 1u);
  EXPECT_EQ(prompts.prompts[0].proposedPath, "/ships/bulk_carrier.jpg");
  EXPECT_EQ(graph.statusText(), "Graph image saved successfully");
  // Nothing existed under that name, so no question was asked.
  EXPECT_TRUE(prompts.messages.empty());
  QImage saved;
  // The format is given explicitly because the file name has no extension to tell it.
  ASSERT_TRUE(saved.load(QString::fromStdString(path), "JPEG"));
  EXPECT_GT(saved.width(), 100);

  // Refused: the file stays as it was.
  const QByteArray before = contents(QString::fromStdString(path));
  prompts.files.push_back(path);
  prompts.answers.push_back(WinPrompts::Answer::No);
  // A different size makes sure that an image written in spite of the refusal would differ from
  // the bytes kept above.
  graph.resize(300, 200);
  graph.saveAs();
  // The one question of every program (No shows the prompt again, which
  // is cancelled here).
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].title, "Overriding " + path);
  EXPECT_EQ(prompts.messages[0].buttons, WinPrompts::Buttons::YesNoCancel);
  EXPECT_EQ(contents(QString::fromStdString(path)), before);

  // Agreed: replaced, as a BMP by its name.
  const std::string bmp = (scratch / "graph.bmp").string();
  prompts.files.push_back(bmp);
  // The first save creates the file without a question; only the second finds it there and uses
  // the Yes queued for it. Together with the earlier No that makes two messages.
  graph.saveAs();
  prompts.files.push_back(bmp);
  prompts.answers.push_back(WinPrompts::Answer::Yes);
  graph.saveAs();
  EXPECT_EQ(prompts.messages.size(), 2u);
  EXPECT_TRUE(saved.load(QString::fromStdString(bmp), "BMP"));
}

TEST_F(GraphsTest, TheFilterChosenGivesTheImageFormat)
{
  calculate();
  Graph_UltimateStrength graph(nullptr, "graph");
  graph.resize(540, 400);
  WinPrompts::ScriptedPrompts prompts;
  // (file typed, filter chosen: 0 JPEG, 1 BMP, -1 not said; what is written)
  const std::tuple<const char*, int, const char*> cases[] = {
      {"plot.jpg", 1, "BM"}, {"plot.bmp", 0, "\xff\xd8"}, {"plot", 1, "BM"}, {"other.bmp", -1, "BM"}, {"other", -1, "\xff\xd8"}};
  for (const auto& [name, filter, magic] : cases) {
    const std::string path = (scratch / name).string();
    // Removed beforehand so that no overwrite question comes up, for which no answer is queued.
    QFile::remove(QString::fromStdString(path));
    prompts.files.push_back(path);
    prompts.filters.push_back(filter);
    graph.saveAs();
    EXPECT_EQ(graph.statusText(), "Graph image saved successfully") << name;
    EXPECT_TRUE(contents(QString::fromStdString(path)).startsWith(magic)) << name << " " << filter;
    // When the variable names a directory, the images are also kept there for viewing;
    // QFile::copy() does not replace a file that already exists.
    if (const QByteArray dir = qgetenv("TRACELET_VIEWS_PNG_DIR"); !dir.isEmpty())
      QFile::copy(QString::fromStdString(path), QString::fromLocal8Bit(dir) + "/saved-" + name);
  }
  // The prompt lets a new name be typed.
  ASSERT_FALSE(prompts.prompts.empty());
  EXPECT_EQ(prompts.prompts.back().flags & WinPrompts::PromptToSave, WinPrompts::PromptToSave);
  EXPECT_EQ(prompts.prompts.back().filter, "JPEG Files (*.jpg)|*.jpg|BMP Files (*.bmp)|*.bmp");
}

TEST_F(GraphsTest, MomentLabelsAndReadOutsUseTheMomentFormat)
{
  calculate();
  Graph_UltimateStrength graph(nullptr, "graph");
  graph.resize(540, 400);
  const SM_Tech_SectionUltResults& ult = section->results()->myUltimate;
  // The moment format has no decimals, so the label must equal the moment rounded to a whole
  // number.
  EXPECT_EQ(graph.ultimateLabel(0), QString("<qt>M<sub>UH</sub> = %1 [kN·m]</qt>").arg(std::lround(ult.myM_UH)));
  EXPECT_EQ(graph.ultimateLabel(1), QString("<qt>M<sub>US</sub> = %1 [kN·m]</qt>").arg(std::lround(ult.myM_US)));
  // Small negative values must lose their sign as well: -0.4 as a moment and -0.0004 as a height
  // both read "0". Curvatures keep their significant digits, so 2.5e-05 is not rounded away.
  const std::tuple<int, double, const char*> cases[] = {{QwtPlot::yLeft, -0.4, "0"},        {QwtPlot::yLeft, 1234567.89, "1234568"},
                                                        {QwtPlot::xBottom, -1e-16, "0"},    {QwtPlot::xBottom, 2.5e-05, "2.5e-05"},
                                                        {QwtPlot::yRight, -0.0004, "0"},    {QwtPlot::yRight, 12.25, "12.25"}};
  for (const auto& [axis, value, text] : cases) {
    EXPECT_EQ(graph.numberText(axis, value), text) << axis << " " << value;
    // The same text is expected from the read-out and from the axis, so the status bar and the
    // scale cannot disagree.
    EXPECT_EQ(Graph_PlotParts::axisLabel(graph.plot(), axis, value), text) << axis << " " << value;
  }
}

TEST_F(GraphsTest, ScreenshotShowsBothCurvesOnTheBlackCanvas)
{
  calculate();
  Graph_UltimateStrength graph(nullptr, "graph");
  graph.resize(540, 400);
  graph.show();
  // In this format every pixel is opaque, so it can be compared directly with qRgb().
  const QImage image = graph.plotImage().convertToFormat(QImage::Format_RGB32);
  if (const QByteArray dir = qgetenv("TRACELET_VIEWS_PNG_DIR"); !dir.isEmpty())
    image.save(QString::fromLocal8Bit(dir) + "/ultimate-strength.png");
  // Only pure colours are counted; pixels blended at a line's edge match none of them, which is
  // why the curve limits are low.
  int green = 0, yellow = 0, black = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      if (p == qRgb(0, 255, 0))
        ++green;
      else if (p == qRgb(255, 255, 0))
        ++yellow;
      else if (p == qRgb(0, 0, 0))
        ++black;
    }
  EXPECT_GT(green, 50);
  EXPECT_GT(yellow, 50);
  // The axes, titles and legend take up the rest. A picture of 540 by 400 would need more than
  // 54000 black pixels.
  EXPECT_GT(black, image.width() * image.height() / 4);
}
