// The printed drawing of the bulkhead programs: the title block's texts,
// the plot through its dialog to a PDF file or to the page preview, the
// screen's view options after every end of the plot, and the bitmap export.

#include "BhaConstantes.h"
#include "BhaPlotFixture.h"
#include "BhaTools.h"
#include "DLL_ZqUtil32.h"
#include "FM_BhaPreview.h"
#include "FM_Cartouche.h"
#include "GrKespDraw.h"
#include "Outils.h"
#include "PainterSurface.h"
#include "PrintUtilities.h"
#include "ReportPages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSysInfo>
#include <tuple>

namespace {
// Everything of the view options the plot may touch, comparable.
auto viewFields(const ViewOptions& v)
{
  const DisplaySizes& s = v.Sizes;
  return std::make_tuple(v.Axis, v.Nodes, v.NodeNumbers, v.Strakes, v.BhaMode, v.BhaSubMode, v.BhaExtraFlags, s.FontName, s.Axis_FontSize,
                         s.Node_FontSize, s.Panel_FontSize, s.Stiff_FontSize, s.Tracing_Reduction, s.UnitsPerMetre, s.Margin,
                         v.Colors.Color, v.Colors.Item, v.Legend.size());
}

// Pixels of the image that are not the white page.
int inkedPixels(const QImage& image)
{
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
        ++count;
  return count;
}

std::string allPages(const std::string& pdf)
{
  std::string text;
  for (const QString& page : ReportPages::Pdf(pdf))
    text += page.toStdString();
  return text;
}

class BhaPlotTest : public BhaPlotFixture
{
protected:
  void SetUp() override
  {
    BhaPlotFixture::SetUp();
    importSection(2);
    bha().Name = "  Hold 3 aft  ";
    bha().X = 108.5f;
    PrintUtilities::state() = {};
  }

  // A dialog closed as the user would: the printer chosen, the options set,
  // then Ok.
  void answerPlotDialog(const QString& printer, bool normalisedScale, bool preview)
  {
    onModal = [=, this](QDialog& dialog) {
      auto* cartouche = qobject_cast<FM_Cartouche*>(&dialog);
      if (!cartouche) {
        previewShown(dialog);
        return;
      }
      cartouche->CB_Printer->setCurrentIndex(cartouche->CB_Printer->findText(printer));
      cartouche->OP_NormScale->setChecked(normalisedScale);
      cartouche->OP_Preview->setChecked(preview);
      if (editDialog)
        editDialog(*cartouche);
      cartouche->BT_Ok->click();
    };
  }

  std::function<void(FM_Cartouche&)> editDialog;
  std::function<void(QDialog&)> previewShown = [](QDialog&) {};
};
} // namespace

TEST_F(BhaPlotTest, FillCartoucheWritesEachTextOfTheTitleBlock)
{
  BhaProgram::State& state = BhaProgram::state();
  state.Bsd.Ident[1] = "  Bulk Star ";
  state.Bsd.Ident[5] = " 12 ";
  ViewOptions view;
  view.BhaMode = 3;
  CartoucheRecord c;
  c.FontName = "Arial";
  c.FontHeight = 40;
  c.FrameOffset = 7;
  c.Scale = 150.0f;
  BhaPlot::FillCartouche(c, bha(), state.Bsd, view);

  // The view shows the current bulkhead: the title names it.
  ASSERT_EQ(bha().CurBulkhead, 1);
  EXPECT_EQ(c.Title, BhaConstantes::ObjectKindName(3) + " / 1 - " + Outils::Trim(bha().Bulkheads[1].Name));
  EXPECT_FALSE(BhaConstantes::ObjectKindName(3).empty());
  EXPECT_EQ(c.Subtitle, DLL_ZqUtil32::GetLoginName() + " " + QSysInfo::machineHostName().toStdString());
  EXPECT_EQ(c.CornerSmallText, "VANDREL HULL Bha Input v" + Outils::FormatVersion());
  EXPECT_EQ(c.CornerText, QDate::currentDate().toString("dd/MM/yyyy").toStdString());
  EXPECT_EQ(c.InfoLeft1, "Bulk Star");
  EXPECT_EQ(c.InfoLeft2, "Hold 3 aft");
  EXPECT_EQ(c.InfoRight1, "12");
  EXPECT_EQ(c.InfoRight2, "x = 108.5 m");
  // The font, frame and scale belong to the print settings and the plot.
  EXPECT_EQ(c.FontName, "Arial");
  EXPECT_EQ(c.FontHeight, 40);
  EXPECT_EQ(c.FrameOffset, 7);
  EXPECT_EQ(c.Scale, 150.0f);
}

// Every view has a title, without which no title block is drawn: its
// object kind's name, its check's or its ratio's.
TEST_F(BhaPlotTest, EveryViewTitlesItsTitleBlock)
{
  const struct
  {
    std::int32_t mode, subMode;
    std::string title;
  } cases[] = {{0, 0, "Bulkhead Arrangement"},      {1, 0, "Bulkhead"},
               {6, 7, "Strake band"},               {4, 3, "Ordinary Stiffener"},
               {8, 0, "Ratio - Strakes"},           {9, 0, "Ratio - Stiffeners"},
               {10, 6, "Check Thickness"},          {10, 5, "Check Material"},
               {11, 5, "Check Material"},           {11, 0, "Check Ordinary stiffeners"},
               {11, 9, "Check bracket scantling"},  {11, 11, "Check type connection"},
               {12, 10, "Check bracket length"},    {10, 3, "Bulkhead Arrangement"},
               {13, 0, "Bulkhead Arrangement"}};
  for (const auto& c : cases) {
    ViewOptions view;
    view.BhaMode = c.mode;
    view.BhaSubMode = c.subMode;
    CartoucheRecord block;
    // No bulkhead chosen: the view's title alone.
    BhaRecord none = bha();
    none.CurBulkhead = 0;
    BhaPlot::FillCartouche(block, none, BhaProgram::state().Bsd, view);
    EXPECT_EQ(block.Title, c.title) << c.mode << "/" << c.subMode;
  }
}

// The ship name and the section number are defaults: a text the user typed
// stays, a blank one is replaced.
TEST_F(BhaPlotTest, FillCartoucheKeepsTheShipAndSectionTheUserTyped)
{
  BhaProgram::State& state = BhaProgram::state();
  state.Bsd.Ident[1] = "Bulk Star";
  state.Bsd.Ident[5] = "12";
  const struct
  {
    std::string typed, ship, section;
  } cases[] = {{"", "Bulk Star", "12"}, {"   ", "Bulk Star", "12"}, {"Typed", "Typed", "Typed"}};
  for (const auto& c : cases) {
    CartoucheRecord block;
    block.InfoLeft1 = c.typed;
    block.InfoRight1 = c.typed;
    BhaPlot::FillCartouche(block, bha(), state.Bsd, state.View);
    EXPECT_EQ(block.InfoLeft1, c.ship) << "'" << c.typed << "'";
    EXPECT_EQ(block.InfoRight1, c.section) << "'" << c.typed << "'";
  }
}

TEST_F(BhaPlotTest, ThePlotDialogShowsTheTitleBlockAndCancelLeavesTheViewAsItWas)
{
  BhaProgram::State& state = BhaProgram::state();
  state.View.BhaMode = 1;
  state.View.Colors.Color.assign(28, 0x123456);
  const auto before = viewFields(state.View);
  const BhaRecord arrangement = bha();
  bool shown = false;
  onModal = [&](QDialog& dialog) {
    auto& cartouche = dynamic_cast<FM_Cartouche&>(dialog);
    shown = true;
    EXPECT_EQ(cartouche.windowTitle(), "Print Drawing");
    EXPECT_FALSE(BhaProgram::busy()) << "the dialog is shown with the busy flag cleared";
    EXPECT_EQ(cartouche.TX_Print[1]->text().toStdString(), BhaConstantes::ObjectKindName(1) + " / 1 - " + Outils::Trim(arrangement.Bulkheads[1].Name));
    EXPECT_EQ(cartouche.TX_Print[2]->text().toStdString(), "VANDREL HULL Bha Input v" + Outils::FormatVersion());
    EXPECT_EQ(cartouche.TX_Print[5]->text(), "Hold 3 aft");
    EXPECT_EQ(cartouche.TX_Print[7]->text(), "x = 108.5 m");
    // While the dialog is open the drawing has the printer's sizes.
    EXPECT_EQ(state.View.Sizes.Axis_FontSize, 12);
    EXPECT_EQ(state.View.Sizes.Node_FontSize, 14);
    cartouche.OP_View[2]->click(); // "Nodes" on
    EXPECT_EQ(state.View.BhaExtraFlags, 33 | 2);
    cartouche.TX_Print[4]->setText("Typed ship");
    cartouche.BT_Cancel->click();
  };
  EXPECT_EQ(BhaPlot::PlotBulkheads("Print Drawing"), BhaPlot::PlotOutcome::Cancelled);
  EXPECT_TRUE(shown);
  EXPECT_EQ(viewFields(state.View), before);
  EXPECT_EQ(bha(), arrangement) << "the dialog's preview draws a copy";
  EXPECT_NE(BhaPlot::TitleBlock().InfoLeft1, "Typed ship") << "a cancelled dialog's texts are not kept";
  EXPECT_TRUE(prompts.prompts.empty()) << "nothing printed, no file asked for";
}

// The page in a PDF file read back: the title block holds the arrangement's
// name, its abscissa and what the user typed; the user's texts come back at
// the next plot; the screen's view options are back whole.
TEST_F(BhaPlotTest, PlotsOnePageToAPdfFile)
{
  BhaProgram::State& state = BhaProgram::state();
  const auto before = viewFields(state.View);
  const std::string pdf = (scratch.path() / "plot.pdf").string();
  prompts.files.push_back(pdf);
  editDialog = [](FM_Cartouche& dialog) { dialog.TX_Print[4]->setText("Typed ship"); };
  answerPlotDialog(PrintUtilities::PdfFilePrinter, false, false);
  EXPECT_EQ(BhaPlot::PlotBulkheads(), BhaPlot::PlotOutcome::Printed);
  ASSERT_TRUE(std::filesystem::exists(pdf));
  const std::vector<QString> pages = ReportPages::Pdf(pdf);
  ASSERT_EQ(pages.size(), 1u);
  const std::string text = pages[0].toStdString();
  EXPECT_NE(text.find("Hold 3 aft"), std::string::npos) << text;
  EXPECT_NE(text.find("x = 108.5 m"), std::string::npos) << text;
  EXPECT_NE(text.find("Typed ship"), std::string::npos) << text;
  EXPECT_EQ(text.find("scale : 1 /"), std::string::npos) << "fitted to the page, no scale line";
  EXPECT_EQ(viewFields(state.View), before);
  EXPECT_EQ(BhaPlot::TitleBlock().Scale, 0.0f);

  QString secondShip;
  onModal = [&](QDialog& dialog) { secondShip = dynamic_cast<FM_Cartouche&>(dialog).TX_Print[4]->text(); };
  EXPECT_EQ(BhaPlot::PlotBulkheads(), BhaPlot::PlotOutcome::Cancelled);
  EXPECT_EQ(secondShip, "Typed ship");
}

TEST_F(BhaPlotTest, TheNormalisedScaleIsTheStandardScaleThatFitsThePage)
{
  const std::string pdf = (scratch.path() / "scaled.pdf").string();
  prompts.files.push_back(pdf);
  answerPlotDialog(PrintUtilities::PdfFilePrinter, true, false);
  ASSERT_EQ(BhaPlot::PlotBulkheads(), BhaPlot::PlotOutcome::Printed);
  // The page the PDF file is printed on.
  const Draw::PdfSurface page((scratch.path() / "page.pdf").string());
  // The scale fits the whole drawing: the frame grown to the contours.
  const GrKesp::BhaExtent extent = GrKesp::BhaDrawingExtent(bha(), bha().FrameBreadth, bha().FrameDepth);
  const float expected = BhaTools::FitDrawingScale(2.54 * page.pixelWidth() / page.dotsPerInchX(),
                                                   2.54 * page.pixelHeight() / page.dotsPerInchY(), extent.width, extent.height, extent.symmetry);
  ASSERT_GT(expected, 0.0f);
  EXPECT_FLOAT_EQ(BhaPlot::TitleBlock().Scale, expected);
  const std::string text = allPages(pdf);
  EXPECT_NE(text.find("scale : 1 / " + std::to_string(static_cast<int>(expected))), std::string::npos) << text;
}

TEST_F(BhaPlotTest, ACancelledFilePromptPrintsNothing)
{
  const auto before = viewFields(BhaProgram::state().View);
  prompts.files.push_back(std::nullopt);
  answerPlotDialog(PrintUtilities::PdfFilePrinter, true, false);
  EXPECT_EQ(BhaPlot::PlotBulkheads(), BhaPlot::PlotOutcome::Cancelled);
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_EQ(viewFields(BhaProgram::state().View), before);
}

TEST_F(BhaPlotTest, APdfFileThatCannotBeWrittenIsToldNotPrinted)
{
  prompts.files.push_back((scratch.path() / "no such folder" / "plot.pdf").string());
  answerPlotDialog(PrintUtilities::PdfFilePrinter, false, false);
  EXPECT_EQ(BhaPlot::PlotBulkheads(), BhaPlot::PlotOutcome::Failed);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_NE(prompts.messages[0].text.find("The drawing was not printed."), std::string::npos) << prompts.messages[0].text;
}

// The preview shows the whole page fitted to its picture, even when the
// normalised scale was asked for, and prints nothing by itself.
TEST_F(BhaPlotTest, ThePreviewShowsThePageFittedToItsPicture)
{
  const auto before = viewFields(BhaProgram::state().View);
  int inked = 0;
  float previewScale = -1.0f;
  previewShown = [&](QDialog& dialog) {
    auto& preview = dynamic_cast<FM_BhaPreview&>(dialog);
    preview.PIC_Section->resize(400, 560);
    inked = inkedPixels(preview.pageImage());
    previewScale = BhaPlot::TitleBlock().Scale;
    preview.BT_Close->click();
  };
  answerPlotDialog(PrintUtilities::PdfFilePrinter, true, true);
  EXPECT_EQ(BhaPlot::PlotBulkheads(), BhaPlot::PlotOutcome::Previewed);
  EXPECT_GT(inked, 1000) << "frame, title block and arrangement drawn";
  EXPECT_EQ(previewScale, 0.0f);
  EXPECT_TRUE(prompts.prompts.empty()) << "nothing printed";
  EXPECT_EQ(viewFields(BhaProgram::state().View), before);
}

TEST_F(BhaPlotTest, ThePreviewPrintsItsPageOnTheCurrentPrinter)
{
  const std::string pdf = (scratch.path() / "from preview.pdf").string();
  prompts.files.push_back(pdf);
  previewShown = [](QDialog& dialog) { dynamic_cast<FM_BhaPreview&>(dialog).BT_Print->click(); };
  answerPlotDialog(PrintUtilities::PdfFilePrinter, false, true);
  EXPECT_EQ(BhaPlot::PlotBulkheads(), BhaPlot::PlotOutcome::Previewed);
  const std::string text = allPages(pdf);
  EXPECT_NE(text.find("Hold 3 aft"), std::string::npos) << text;
  EXPECT_NE(text.find("x = 108.5 m"), std::string::npos) << text;
}

namespace {
// A prompt handler that also keeps the folder current when the file is
// asked for: where the prompt starts.
class FolderPrompts : public WinPrompts::ScriptedPrompts
{
public:
  std::optional<std::string> file(const WinPrompts::FilePrompt& prompt) override
  {
    folders.push_back(QDir::currentPath().toStdString());
    return ScriptedPrompts::file(prompt);
  }
  std::vector<std::string> folders;
};

std::string withoutSlash(std::string folder)
{
  while (folder.size() > 1 && folder.back() == '/')
    folder.pop_back();
  return std::filesystem::canonical(folder).string();
}
} // namespace

TEST_F(BhaPlotTest, ExportsTheDrawingAsABitmapOfThePictureSize)
{
  FolderPrompts asked;
  const BhaRecord arrangement = bha();
  const auto before = viewFields(BhaProgram::state().View);
  const std::string path = (scratch.path() / "drawing.BMP").string();
  asked.files.push_back(path);
  EXPECT_EQ(BhaPlot::ExportBitmap(640, 480), BhaPlot::ExportOutcome::Written);
  ASSERT_EQ(asked.prompts.size(), 1u);
  EXPECT_EQ(asked.prompts[0].title, "Export");
  EXPECT_EQ(asked.prompts[0].flags, WinPrompts::PromptToSave) << "a file to write";
  EXPECT_EQ(asked.prompts[0].filter, "Bitmap (*.bmp)|*.bmp");
  EXPECT_EQ(asked.prompts[0].defaultExtension, "bmp");
  QImage image;
  ASSERT_TRUE(image.load(QString::fromStdString(path), "BMP"));
  EXPECT_EQ(image.size(), QSize(640, 480));
  EXPECT_GT(inkedPixels(image), 1000);
  EXPECT_EQ(bha(), arrangement);
  EXPECT_EQ(viewFields(BhaProgram::state().View), before) << "the printer's colours are read on a copy";
  EXPECT_EQ(menuRefreshes, 1) << "everything refreshed";
  EXPECT_EQ(BhaPlot::TitleBlock().InfoRight2, "x = 108.5 m");
}

TEST_F(BhaPlotTest, TheExportPromptStartsInTheDatabaseFolderOnlyForTheOutsideProgram)
{
  const struct
  {
    bool solandix;
    std::string folder;
  } cases[] = {{false, Outils::GetTempDir()}, {true, scratch.path().string()}};
  for (const auto& c : cases) {
    FolderPrompts asked;
    asked.files.push_back(std::nullopt);
    BhaProgram::state().SolandixMode = c.solandix;
    const QString current = QDir::currentPath();
    EXPECT_EQ(BhaPlot::ExportBitmap(100, 100), BhaPlot::ExportOutcome::Cancelled);
    ASSERT_EQ(asked.folders.size(), 1u);
    EXPECT_EQ(withoutSlash(asked.folders[0]), withoutSlash(c.folder)) << c.solandix;
    EXPECT_EQ(QDir::currentPath(), current) << "the former folder comes back";
    EXPECT_TRUE(asked.messages.empty());
  }
  EXPECT_EQ(menuRefreshes, 0) << "an empty answer ends the command";
}

TEST_F(BhaPlotTest, AnExportNameThatIsNotABitmapIsRefusedAloud)
{
  const std::string path = (scratch.path() / "drawing.png").string();
  prompts.files.push_back(path);
  EXPECT_EQ(BhaPlot::ExportBitmap(640, 480), BhaPlot::ExportOutcome::WrongExtension);
  EXPECT_FALSE(std::filesystem::exists(path));
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_NE(prompts.messages[0].text.find("drawing.png was not written"), std::string::npos) << prompts.messages[0].text;
  EXPECT_EQ(menuRefreshes, 1);
}

// Two bulkheads of one arrangement: the page of each (a ratio view, a
// result view) names its bulkhead after the view's title, so that the two
// printed pages are told apart; the arrangement and the checks, which draw
// every bulkhead alike, name none.
TEST_F(BhaPlotTest, EveryPageOfABulkheadNamesTheBulkhead)
{
  BhaRecord two = bha();
  two.Bulkheads.resize(3);
  two.Bulkheads[1].Name = "Corrugated BH ";
  two.Bulkheads[2].Name = "Plane BH";
  const struct
  {
    std::int32_t mode;
    int current;
    std::string title;
  } cases[] = {{8, 1, "Ratio - Strakes / 1 - Corrugated BH"}, {8, 2, "Ratio - Strakes / 2 - Plane BH"},
               {9, 2, "Ratio - Stiffeners / 2 - Plane BH"},    {0, 2, BhaConstantes::ObjectKindName(0)},
               {8, 0, "Ratio - Strakes"}};
  for (const auto& c : cases) {
    ViewOptions view;
    view.BhaMode = c.mode;
    two.CurBulkhead = static_cast<std::int16_t>(c.current);
    CartoucheRecord block;
    BhaPlot::FillCartouche(block, two, BhaProgram::state().Bsd, view);
    EXPECT_EQ(block.Title, c.title) << "mode " << c.mode << ", bulkhead " << c.current;
    EXPECT_EQ(block.InfoLeft2, "Hold 3 aft");
  }
  // The checks show every bulkhead: their title names none.
  ViewOptions check;
  check.BhaMode = 11;
  two.CurBulkhead = 2;
  CartoucheRecord block;
  BhaPlot::FillCartouche(block, two, BhaProgram::state().Bsd, check);
  EXPECT_EQ(block.Title.find("Plane BH"), std::string::npos) << block.Title;
}
