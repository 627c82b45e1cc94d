// What the bulkhead calculation program draws, as an engineer with fresh
// settings (no colour sections in the settings file) sees it after a run:
// the strakes of the other bands light grey, not black; the thickness
// check's classes told apart; the ratio view plotted with its title block;
// and the window's keys on the shown window.

#include "BhaCartouche.h"
#include "BhaResultDrawing.h"
#include "FIke2_Preview.h"
#include "FM_BhaCBPanel.h"
#include "FM_BhaGraph.h"
#include "FM_Cartouche.h"
#include "FM_Prerun.h"
#include "FM_Ratio.h"
#include "GetRatio.h"
#include "PictureBoxControl.h"
#include "PrintUtilities.h"
#include "RecordingSurface.h"
#include "ReportPages.h"
#include "SeptruleClicks.h"
#include "SeptruleMainTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <filesystem>

// Helper names of this file's own: the test files of a program are
// compiled together.
namespace {
constexpr int DrawnArrangementItem = 4;

int colourPart(std::uint32_t colour, int shift)
{
  return static_cast<int>((colour >> shift) & 0xFFu);
}
int colourDistance(std::uint32_t a, std::uint32_t b)
{
  int sum = 0;
  for (int shift : {0, 8, 16})
    sum += std::abs(colourPart(a, shift) - colourPart(b, shift));
  return sum;
}
} // namespace

class SeptruleDrawings : public SeptruleMainTest
{
protected:
  // Started on the example's arrangement, computed at the start with the
  // plating and the stiffeners, shown.
  Septrule::FM_Main& computedAndShown()
  {
    myAnswerModal = [](QDialog& dialog) {
      if (dialog.objectName() == "FM_Prerun")
        SeptruleClicks::ComputeWithClicks(dialog);
    };
    Septrule::FM_Main& window = startOnItem(DrawnArrangementItem);
    myAnswerModal = {};
    window.resize(1400, 900);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window)) << "the keys are the main window's after the run dialog";
    EXPECT_TRUE(Septrule::program().ResultsValid);
    QApplication::processEvents();
    return window;
  }
  BhaForms::FM_Graph& graph() { return *BhaProgramControls::windows().graph; }
  QImage drawing()
  {
    QApplication::processEvents();
    return graph().PIC_Section->grab().toImage();
  }
  static int pixelsOf(const QImage& image, QRgb colour)
  {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        count += (image.pixel(x, y) | 0xFF000000u) == colour ? 1 : 0;
    return count;
  }
  // The view plotted to the PDF file `name`.pdf as the engineer prints it
  // (the title-block dialog shown, the PDF printer chosen, no preview); the
  // picture of its first page, null when none came out.
  QImage plotFirstPage(Septrule::FM_Main& window, const std::string& name)
  {
    const std::string pdf = (work() / (name + ".pdf")).string();
    myBoxes.files.push_back(pdf);
    myAnswerModal = [](QDialog& dialog) {
      if (auto* cartouche = qobject_cast<FM_Cartouche*>(&dialog)) {
        cartouche->show();
        QApplication::processEvents();
        cartouche->CB_Printer->setCurrentIndex(cartouche->CB_Printer->findText(PrintUtilities::PdfFilePrinter));
        cartouche->OP_Preview->setChecked(false);
        QTest::mouseClick(cartouche->BT_Ok, Qt::LeftButton);
      }
    };
    trigger(window, "ME_Plot");
    const QString folder = QString::fromStdString(myScratch.path().string());
    ReportPages::Run("pdftoppm", {"-png", "-r", "60", "-f", "1", "-l", "1", QString::fromStdString(pdf), folder + "/" + QString::fromStdString(name)});
    QImage page;
    for (const QString& file : QDir(folder).entryList({QString::fromStdString(name) + "*.png"}))
      page.load(folder + "/" + file);
    return page;
  }
};

// The strake window after a run: the current band's strakes in their own
// colours, those of the other band in the light grey of the button face.
TEST_F(SeptruleDrawings, StrakesOfTheOtherBandAreLightGreyWithFreshSettings)
{
  computedAndShown();
  ASSERT_EQ(shownForm(), "FM_Strake");
  BhaRecord& bha = BhaProgram::state().Bha;
  ASSERT_EQ(bha.CurBulkhead, 1);
  ASSERT_EQ(bha.Bulkheads.at(1).CurBand, 1) << "the lower band is current";
  BhaProgramControls::RefreshDrawing();
  const QImage image = drawing();
  const QColor upperBand = image.pixelColor(SeptruleClicks::DrawnPixelOf(graph(), 3.0f, 13.0f));
  EXPECT_GE(upperBand.red(), 150) << upperBand.name().toStdString();
  EXPECT_GE(upperBand.green(), 150) << upperBand.name().toStdString();
  EXPECT_GE(upperBand.blue(), 150) << upperBand.name().toStdString();
  EXPECT_LT(upperBand.lightness(), 250) << "a fill, not the white of the picture";
  // No colour entry of the drawing is a system colour's code.
  for (const std::uint32_t colour : BhaProgram::state().View.Colors.Color)
    EXPECT_EQ(colour & 0x80000000u, 0u);
}

// Check > Thickness: three classes, three clearly different colours, each
// painted on the drawing.
TEST_F(SeptruleDrawings, TheThicknessCheckTellsItsClassesApart)
{
  Septrule::FM_Main& window = computedAndShown();
  trigger(window, "ME_CheckThick");
  const std::vector<LegendEntry>& legend = BhaProgram::state().View.Legend;
  ASSERT_EQ(legend.size(), 3u);
  const QImage image = drawing();
  for (std::size_t i = 0; i < legend.size(); ++i) {
    const std::uint32_t c = legend[i].Color;
    EXPECT_GT((colourPart(c, 0) + colourPart(c, 8) + colourPart(c, 16)) / 3, 40) << legend[i].Text;
    int painted = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if ((image.pixel(x, y) | 0xFF000000u) == qRgb(colourPart(c, 0), colourPart(c, 8), colourPart(c, 16)))
          ++painted;
    EXPECT_GT(painted, 100) << legend[i].Text;
    for (std::size_t j = 0; j < i; ++j)
      EXPECT_GE(colourDistance(c, legend[j].Color), 150) << legend[i].Text << " and " << legend[j].Text;
  }
}

// Print Drawing from the ratio window, to a PDF file through the plot
// dialog: the title block names the ratio and holds the arrangement.
TEST_F(SeptruleDrawings, APlottedRatioViewKeepsItsTitleBlock)
{
  Septrule::FM_Main& window = computedAndShown();
  trigger(window, "ME_Ratio");
  ASSERT_EQ(shownForm(), "FM_Ratio");
  const std::string pdf = (work() / "ratio.pdf").string();
  myBoxes.files.push_back(pdf);
  myAnswerModal = [](QDialog& dialog) {
    if (auto* cartouche = qobject_cast<FM_Cartouche*>(&dialog)) {
      cartouche->CB_Printer->setCurrentIndex(cartouche->CB_Printer->findText(PrintUtilities::PdfFilePrinter));
      cartouche->OP_Preview->setChecked(false);
      QTest::mouseClick(cartouche->BT_Ok, Qt::LeftButton);
    }
  };
  trigger(window, "ME_Plot");
  const std::vector<QString> pages = ReportPages::Pdf(pdf);
  ASSERT_EQ(pages.size(), 1u);
  const std::string text = pages[0].toStdString();
  for (const char* expected : {"Ratio - Strakes", "Bulkhead from Frame 129, hold No.5", "x = 108.5 m"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << " in\n" << text;
}

// The bulkheads of the arrangement lie in one plane. With the first one
// chosen, the strake ratio view and its plot show its strakes, coloured by
// their ratios, and no other bulkhead's strakes over them; the chooser
// keeps naming it. Its strakes are given a ratio of the lowest class
// (blue), the others' strakes one above 1 (red).
TEST_F(SeptruleDrawings, TheRatioViewAndItsPlotShowTheBulkheadTheChooserNames)
{
  Septrule::FM_Main& window = computedAndShown();
  trigger(window, "ME_Ratio");
  ASSERT_EQ(shownForm(), "FM_Ratio");
  BhaRecord& bha = BhaProgram::state().Bha;
  ASSERT_EQ(bha.CurBulkhead, 1);
  ASSERT_GE(bha.Bulkheads.size(), 3u) << "more than one bulkhead";
  for (std::size_t b = 1; b < bha.Bulkheads.size(); ++b)
    for (StrakeBandRecord& band : bha.Bulkheads[b].Bands)
      for (BhaStrakeRecord& strake : band.Strakes)
        strake.Result = b == 1 ? 0.3f : 1.5f;
  const std::vector<LegendEntry>& legend = BhaProgram::state().View.Legend;
  ASSERT_EQ(legend.size(), 8u);
  const QRgb lowest = qRgb(colourPart(legend[0].Color, 0), colourPart(legend[0].Color, 8), colourPart(legend[0].Color, 16));
  const QRgb highest = qRgb(colourPart(legend[7].Color, 0), colourPart(legend[7].Color, 8), colourPart(legend[7].Color, 16));

  BhaProgramControls::RefreshDrawing();
  const QImage screen = drawing();
  EXPECT_EQ(bha.CurBulkhead, 1) << "the drawing keeps the chosen bulkhead";
  EXPECT_EQ(BhaProgramControls::windows().chooser->CB_Panel->currentIndex(), 0);
  EXPECT_GT(pixelsOf(screen, lowest), 10000) << "the chosen bulkhead's strakes";
  EXPECT_EQ(pixelsOf(screen, highest), 0) << "no other bulkhead's strakes";

  // The plot, its dialog shown with its preview drawn, to a PDF file.
  const QImage page = plotFirstPage(window, "ratio");
  ASSERT_FALSE(page.isNull());
  EXPECT_GT(pixelsOf(page, lowest), 2000) << "the chosen bulkhead's strakes";
  // The legend's swatch of the class is all there is of its colour.
  EXPECT_LT(pixelsOf(page, highest), 100) << "no other bulkhead's strakes";
  EXPECT_EQ(bha.CurBulkhead, 1);
}

// A strake the run left unchecked has no ratio of this run: the ratio view
// paints it in the neutral "not computed" colour, outside every class, on
// the screen and on the printed page, and the legend says so.
TEST_F(SeptruleDrawings, AStrakeTheRunLeftUncheckedIsPaintedNotComputed)
{
  Septrule::FM_Main& window = computedAndShown();
  trigger(window, "ME_Ratio");
  ASSERT_EQ(shownForm(), "FM_Ratio");
  auto* ratio = window.findChild<Septrule::FM_Ratio*>();
  ASSERT_NE(ratio, nullptr);
  const QRgb neutral = qRgb(colourPart(GetRatio::NotComputedColour, 0), colourPart(GetRatio::NotComputedColour, 8),
                            colourPart(GetRatio::NotComputedColour, 16));
  ASSERT_EQ(BhaProgram::state().Bha.CurBulkhead, 1);
  EXPECT_EQ(pixelsOf(drawing(), neutral), 0) << "every strake of a complete run has its class";

  for (BhaStrakeResult& strake : Septrule::program().Results.Bulkheads[1].Strakes)
    strake.Done = false;
  QTest::mouseClick(ratio->OP_Ratio[1], Qt::LeftButton, Qt::NoModifier, QPoint(ratio->OP_Ratio[1]->height() / 2, ratio->OP_Ratio[1]->height() / 2));
  ASSERT_TRUE(ratio->OP_Ratio[1]->isChecked());
  EXPECT_GT(pixelsOf(drawing(), neutral), 10000) << "the unchecked strakes on the screen";
  const std::vector<LegendEntry>& legend = BhaProgram::state().View.Legend;
  ASSERT_FALSE(legend.empty());
  EXPECT_EQ(legend.back().Text, "not computed");

  const QImage page = plotFirstPage(window, "not_computed");
  const std::string pdf = (work() / "not_computed.pdf").string();
  ASSERT_FALSE(page.isNull());
  EXPECT_GT(pixelsOf(page, neutral), 2000) << "the unchecked strakes on the printed page";
  const std::vector<QString> pages = ReportPages::Pdf(pdf);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_TRUE(pages[0].contains("not computed")) << "the printed legend says it";
}

// Straight after Compute, the strake ratio view tags every strake of the
// chosen bulkhead, whichever strake the strakes window had stepped to: on
// the window's surface, in the title-block dialog's preview and on the
// printed page alike. Each bulkhead in turn, the plane ones too.
TEST_F(SeptruleDrawings, TheRatioViewTagsEveryStrakeOnScreenInThePreviewAndOnPaper)
{
  Septrule::FM_Main& window = computedAndShown();
  trigger(window, "ME_Ratio");
  ASSERT_EQ(shownForm(), "FM_Ratio");
  BhaRecord& bha = BhaProgram::state().Bha;
  const auto count = [](const std::vector<std::string>& texts, const std::string& text) {
    return std::count(texts.begin(), texts.end(), text);
  };
  for (std::int16_t chosen = 1; chosen < static_cast<std::int16_t>(bha.Bulkheads.size()); ++chosen) {
    SCOPED_TRACE("bulkhead " + std::to_string(chosen));
    bha.CurBulkhead = chosen;
    // The chosen bulkhead's tags: its strakes' numbers and thicknesses.
    std::vector<std::string> tags;
    for (const StrakeBandRecord& band : bha.Bulkheads[static_cast<std::size_t>(chosen)].Bands)
      for (const BhaStrakeRecord& strake : band.Strakes)
        if (strake.Contour.size() >= 2) {
          tags.push_back(std::to_string(strake.Number));
          tags.push_back(QString::number(double(strake.Th), 'f', 1).toStdString());
        }
    ASSERT_GE(tags.size(), 2u) << "a strake at least";
    if (chosen == 1) {
      ASSERT_GE(tags.size(), 4u) << "the first bulkhead has several strakes";
    }

    // The window's own paint on a recording surface in the window's scale.
    Draw::RecordingSurface screen(800, 600);
    Draw::PictureBox picture;
    const Draw::PictureBox& shown = graph().PIC_Section->picture();
    picture.surface = &screen;
    picture.Scale(shown.ScaleLeft, shown.ScaleTop, shown.ScaleLeft + shown.ScaleWidth, shown.ScaleTop + shown.ScaleHeight);
    FIke2::SetPictureWindow(picture);
    Septrule::PIC_Section_Paint(picture);
    const std::vector<std::string> drawn = screen.texts();
    for (const std::string& tag : tags)
      EXPECT_GE(count(drawn, tag), count(tags, tag)) << tag << " on the window";

    // The dialog's preview, drawn as the dialog draws it.
    BhaRecord previewed = bha;
    BhaHost host = BhaProgram::host();
    host.state.bha = &previewed;
    Draw::RecordingSurface preview(400, 300);
    Draw::PictureBox previewPicture;
    previewPicture.surface = &preview;
    DrawBhaPreview(host, previewPicture);
    EXPECT_EQ(previewed.CurBulkhead, chosen) << "the preview shows the chosen bulkhead";
    for (const std::string& tag : tags)
      EXPECT_GE(count(preview.texts(), tag), count(tags, tag)) << tag << " in the preview";

    // The printed page.
    const std::string pdf = (work() / ("ratio_" + std::to_string(chosen) + ".pdf")).string();
    myBoxes.files.push_back(pdf);
    myAnswerModal = [](QDialog& dialog) {
      if (auto* cartouche = qobject_cast<FM_Cartouche*>(&dialog)) {
        cartouche->CB_Printer->setCurrentIndex(cartouche->CB_Printer->findText(PrintUtilities::PdfFilePrinter));
        cartouche->OP_Preview->setChecked(false);
        QTest::mouseClick(cartouche->BT_Ok, Qt::LeftButton);
      }
    };
    trigger(window, "ME_Plot");
    myAnswerModal = {};
    if (const char* keep = std::getenv("VH_KEEP_GRABS"))
      std::filesystem::copy_file(pdf, std::filesystem::path(keep) / ("ratio_" + std::to_string(chosen) + ".pdf"),
                                 std::filesystem::copy_options::overwrite_existing);
    const std::vector<QString> pages = ReportPages::Pdf(pdf);
    ASSERT_EQ(pages.size(), 1u);
    std::vector<std::string> words;
    for (const QString& word : pages[0].split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
      words.push_back(word.toStdString());
    for (const std::string& tag : tags)
      EXPECT_GE(count(words, tag), count(tags, tag)) << tag << " on paper:\n" << pages[0].toStdString();
    EXPECT_EQ(bha.CurBulkhead, chosen);
  }
}

// F5 and F6 step through the bulkheads on the shown window, whatever has
// the focus in it.
TEST_F(SeptruleDrawings, F5AndF6StepThroughTheBulkheads)
{
  Septrule::FM_Main& window = computedAndShown();
  BhaRecord& bha = BhaProgram::state().Bha;
  ASSERT_EQ(bha.CurBulkhead, 1);
  ASSERT_TRUE(window.ME_NextPanel->isEnabled());
  for (QWidget* focus : {static_cast<QWidget*>(BhaProgramControls::windows().chooser->CB_Panel), static_cast<QWidget*>(&window)}) {
    SCOPED_TRACE(focus->objectName().toStdString());
    focus->setFocus();
    QApplication::processEvents();
    const int before = bha.CurBulkhead;
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &window, Qt::Key_F6);
    EXPECT_EQ(bha.CurBulkhead, before % 4 + 1);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &window, Qt::Key_F5);
    EXPECT_EQ(bha.CurBulkhead, before);
  }
}
