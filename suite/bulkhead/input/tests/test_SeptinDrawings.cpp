// What the bulkhead input program draws, as an engineer with fresh
// settings (no colour sections in the settings file) sees it: the check
// classes told apart on the drawing, an imported full section shown whole
// and fitted again on F9, the hatch coaming above the deck inside the view,
// the plot and the bitmap, and a plotted check view with its title block.

#include "FM_BhaGraph.h"
#include "FM_Cartouche.h"
#include "FM_NewBha.h"
#include "PictureBoxControl.h"
#include "PrintUtilities.h"
#include "ReportPages.h"
#include "SeptinMainTest.h"
#include "ZqToolbar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <cstdlib>
#include <filesystem>

// Helper names of this file's own: the test files of a program are
// compiled together.
namespace {
constexpr int DrawnArrangementItem = 4; // "Bulkhead from Frame 129, hold No.5"
constexpr int FullSectionItem = 1; // "Midship section fr. 129, hold No.5", both sides
constexpr float ShipBreadth = 32.26f;
constexpr float CoamingTop = 21.6f; // the hold's top node, 1.6 m above the deck

int colourPart(std::uint32_t colour, int shift)
{
  return static_cast<int>((colour >> shift) & 0xFFu);
}
int lightnessOf(std::uint32_t colour)
{
  return (colourPart(colour, 0) + colourPart(colour, 8) + colourPart(colour, 16)) / 3;
}
int colourDistance(std::uint32_t a, std::uint32_t b)
{
  int sum = 0;
  for (int shift : {0, 8, 16})
    sum += std::abs(colourPart(a, shift) - colourPart(b, shift));
  return sum;
}
// A colour of the drawing (red in the low byte) as the picture shows it.
QRgb asDrawn(std::uint32_t colour)
{
  return qRgb(colourPart(colour, 0), colourPart(colour, 8), colourPart(colour, 16));
}
int pixelsIn(const QImage& image, QRgb colour)
{
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) | 0xFF000000u) == colour)
        ++count;
  return count;
}
// The first row, from the top, that holds a pixel of the colour; -1 for none.
int firstRowOf(const QImage& image, QRgb colour)
{
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) | 0xFF000000u) == colour)
        return y;
  return -1;
}
// The first row holding a dark line across a quarter of the page or more:
// the title block's frame.
int frameRowOf(const QImage& image)
{
  for (int y = 0; y < image.height(); ++y) {
    int dark = 0;
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 100)
        ++dark;
    if (dark > image.width() / 4)
      return y;
  }
  return -1;
}

void clickIndicator(QAbstractButton* button)
{
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}
} // namespace

class SeptinDrawings : public SeptinMainTest
{
protected:
  // Started as the shell starts it, which shows the main window and gives
  // it the keys.
  FM_Main& shownOnItem(int item)
  {
    FM_Main& window = startOnItem(item);
    window.resize(1400, 900);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window)) << "the started program has the keys";
    QApplication::processEvents();
    return window;
  }
  BhaForms::FM_Graph& graph()
  {
    BhaForms::FM_Graph* g = BhaProgramControls::windows().graph;
    if (!g)
      throw std::runtime_error("no drawing window");
    return *g;
  }
  QImage drawing()
  {
    QApplication::processEvents();
    return graph().PIC_Section->grab().toImage();
  }
  // The plot dialog answered: "PDF file", the options as given, Ok.
  void answerPlotToPdf(const std::string& pdf)
  {
    myBoxes.files.push_back(pdf);
    myAnswerModal = [](QDialog& dialog) {
      if (auto* cartouche = qobject_cast<FM_Cartouche*>(&dialog)) {
        cartouche->CB_Printer->setCurrentIndex(cartouche->CB_Printer->findText(PrintUtilities::PdfFilePrinter));
        cartouche->OP_NormScale->setChecked(false);
        cartouche->OP_Preview->setChecked(false);
        QTest::mouseClick(cartouche->BT_Ok, Qt::LeftButton);
      }
    };
  }
  // The first page of the PDF file as an image.
  QImage pdfPage(const std::string& pdf, int dotsPerInch)
  {
    const QString prefix = QString::fromStdString((myScratch.path() / "page").string());
    ReportPages::Run("pdftoppm", {"-png", "-r", QString::number(dotsPerInch), "-f", "1", "-l", "1", QString::fromStdString(pdf), prefix});
    for (const QString& name : QDir(QString::fromStdString(myScratch.path().string())).entryList({"page*.png"}))
      return QImage(QString::fromStdString(myScratch.path().string()) + "/" + name);
    return {};
  }
};

// Fresh settings: the classes of the thickness check are coloured from the
// default items, each clearly its own, none near black, and the strakes
// are painted in them.
TEST_F(SeptinDrawings, CheckClassesAreToldApartOnTheDrawingWithFreshSettings)
{
  FM_Main& window = shownOnItem(DrawnArrangementItem);
  trigger(window, "ME_CheckThick");
  const std::vector<LegendEntry>& legend = BhaProgram::state().View.Legend;
  ASSERT_EQ(legend.size(), 3u) << "12, 12.5 and 15 mm";
  const QImage image = drawing();
  for (std::size_t i = 0; i < legend.size(); ++i) {
    SCOPED_TRACE(legend[i].Text);
    EXPECT_GE(lightnessOf(legend[i].Color), 40) << "not near black";
    EXPECT_NE(legend[i].Color, 0xFFFFFFu);
    EXPECT_GT(pixelsIn(image, asDrawn(legend[i].Color)), 100) << "the strakes of the class are painted in its colour";
    for (std::size_t j = 0; j < i; ++j)
      EXPECT_GE(colourDistance(legend[i].Color, legend[j].Color), 150) << "told apart from " << legend[j].Text;
  }
}

// An arrangement made from the full section shows both sides at once;
// zoomed in, F9 brings the whole drawing back.
TEST_F(SeptinDrawings, AnImportedFullSectionIsShownWholeAndF9FitsItAgain)
{
  FM_Main& window = shownOnItem(DrawnArrangementItem);
  ASSERT_EQ(BhaProgram::state().Bha.SymFlag, 0) << "the starboard half first";
  myAnswerModal = [](QDialog& dialog) {
    auto* newBha = qobject_cast<FM_NewBha*>(&dialog);
    if (!newBha)
      return; // the main data dialog, closed
    newBha->show();
    clickIndicator(newBha->OP_BasedOn[FM_NewBha::BasedOnSection]);
    QListWidget& list = *newBha->LI_Sections;
    for (int row = 0; row < list.count(); ++row)
      if (list.item(row)->data(Qt::UserRole).toInt() == FullSectionItem)
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(row)).center());
    QTest::mouseClick(newBha->BT_ok, Qt::LeftButton);
  };
  trigger(window, "ME_New");
  ASSERT_EQ(BhaProgram::state().Bha.SymFlag, 1) << "the full section imported";
  const QImage image = drawing();
  const Draw::PictureBox& picture = graph().PIC_Section->picture();
  EXPECT_LT(picture.ScaleLeft, -ShipBreadth / 2.0f) << "the port side is in the view";
  EXPECT_GT(picture.ScaleLeft + picture.ScaleWidth, ShipBreadth / 2.0f);
  // Structure is drawn on both halves of the picture.
  int left = 0, right = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 200)
        ++(x < image.width() / 2 ? left : right);
  EXPECT_GT(left, 200);
  EXPECT_GT(right, 200);

  const float wholeWidth = picture.ScaleWidth;
  graph().ZoomAt(graph().PIC_Section->picture(), 5.0f, 5.0f, 4.0f);
  ASSERT_NEAR(graph().PIC_Section->picture().ScaleWidth, wholeWidth / 4.0f, 0.01f);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window)) << "the keys are the main window's again after the dialogs";
  QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &window, Qt::Key_F9);
  QApplication::processEvents();
  EXPECT_NEAR(graph().PIC_Section->picture().ScaleWidth, wholeWidth, 0.01f) << "F9 shows the whole drawing again";
  EXPECT_TRUE(graph().HS_Section->isHidden());
}

// The hold's contour ends at the top of the hatch coaming, above the deck:
// the view, the plot and the bitmap show it with room above for its label.
TEST_F(SeptinDrawings, TheCoamingAboveTheDeckIsInsideTheViewThePlotAndTheBitmap)
{
  FM_Main& window = shownOnItem(DrawnArrangementItem);
  float top = 0.0f;
  for (const NodeRecord& node : BhaProgram::state().Bha.Bulkheads.at(1).Outline)
    top = std::max(top, node.z);
  ASSERT_FLOAT_EQ(top, CoamingTop);
  const Draw::PictureBox& picture = graph().PIC_Section->picture();
  EXPECT_GT(picture.ScaleTop, CoamingTop + 0.5f) << "the view's upper edge";

  // The bitmap: the current bulkhead's blue lies well below the picture's
  // upper edge and the title block's frame.
  const std::string bitmap = (work() / "drawing.bmp").string();
  myBoxes.files.push_back(bitmap);
  trigger(window, "ME_ExportDrawing");
  QImage image;
  ASSERT_TRUE(image.load(QString::fromStdString(bitmap), "BMP"));
  const QRgb blue = qRgb(0, 0, 255);
  const int bitmapTop = firstRowOf(image, blue);
  ASSERT_GE(bitmapTop, 0) << "the current bulkhead is drawn";
  EXPECT_GT(bitmapTop, frameRowOf(image) + image.height() / 50) << "below the frame, with room";

  // The plot on a PDF file, looked at as a picture.
  const std::string pdf = (work() / "plot.pdf").string();
  answerPlotToPdf(pdf);
  trigger(window, "ME_Plot");
  const QImage page = pdfPage(pdf, 40);
  ASSERT_FALSE(page.isNull());
  const int plotTop = firstRowOf(page, blue);
  ASSERT_GE(plotTop, 0) << "the current bulkhead is plotted";
  EXPECT_GT(plotTop, frameRowOf(page) + page.height() / 50) << "below the frame, with room";
}

// Print Drawing with the strakes, the nodes, their numbers and the ordinary
// stiffeners ticked: the page shows the stiffeners over the strakes' fills,
// as the preview does, seen as what changes on the page when their box
// alone is unticked. (This view draws the node numbers whatever the boxes;
// that they come after the fills the drawing's own test records.)
TEST_F(SeptinDrawings, APlottedDrawingShowsTheStiffenersOverTheStrakes)
{
  FM_Main& window = shownOnItem(DrawnArrangementItem);
  enum Box { Nodes = 2, NodeNumbers = 3, Stiffeners = 5, Strakes = 6 };
  const auto plot = [&](const std::vector<int>& ticked, const std::string& name) {
    const std::string pdf = (work() / (name + ".pdf")).string();
    myBoxes.files.push_back(pdf);
    myAnswerModal = [ticked](QDialog& dialog) {
      if (auto* cartouche = qobject_cast<FM_Cartouche*>(&dialog)) {
        for (std::size_t box = 0; box < cartouche->OP_View.size(); ++box) {
          const bool wanted = std::find(ticked.begin(), ticked.end(), int(box)) != ticked.end();
          if (cartouche->OP_View[box]->isChecked() != wanted)
            cartouche->OP_View[box]->click();
        }
        cartouche->CB_Printer->setCurrentIndex(cartouche->CB_Printer->findText(PrintUtilities::PdfFilePrinter));
        cartouche->OP_NormScale->setChecked(false);
        cartouche->OP_Preview->setChecked(false);
        QTest::mouseClick(cartouche->BT_Ok, Qt::LeftButton);
      }
    };
    trigger(window, "ME_Plot");
    myAnswerModal = {};
    const std::filesystem::path stem = myScratch.path() / name;
    ReportPages::Run("pdftoppm", {"-png", "-r", "60", "-singlefile", QString::fromStdString(pdf), QString::fromStdString(stem.string())});
    if (const char* keep = std::getenv("VH_KEEP_GRABS"))
      std::filesystem::copy_file(pdf, std::filesystem::path(keep) / (name + ".pdf"), std::filesystem::copy_options::overwrite_existing);
    return QImage(QString::fromStdString(stem.string() + ".png")).convertToFormat(QImage::Format_RGB32);
  };
  const auto changed = [](const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y)
      for (int x = 0; x < std::min(a.width(), b.width()); ++x)
        count += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    return count;
  };
  const QImage full = plot({Nodes, NodeNumbers, Stiffeners, Strakes}, "full");
  ASSERT_FALSE(full.isNull());
  const QImage noStiffeners = plot({Nodes, NodeNumbers, Strakes}, "no_stiffeners");
  ASSERT_EQ(full.size(), noStiffeners.size());
  EXPECT_GT(changed(full, noStiffeners), 300) << "the stiffeners show over the strakes";
}

// Print Drawing from a check view: the title block names the check and
// holds the arrangement's texts; the legend lists the classes.
TEST_F(SeptinDrawings, APlottedCheckViewKeepsItsTitleBlock)
{
  FM_Main& window = shownOnItem(DrawnArrangementItem);
  trigger(window, "ME_CheckThick");
  const std::string pdf = (work() / "check.pdf").string();
  answerPlotToPdf(pdf);
  trigger(window, "ME_Plot");
  const std::vector<QString> pages = ReportPages::Pdf(pdf);
  ASSERT_EQ(pages.size(), 1u);
  const std::string text = pages[0].toStdString();
  for (const char* expected : {"Check Thickness", "Bulkhead from Frame 129, hold No.5", "x = 108.5 m", "12.5 mm", "15.0 mm"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << " in\n" << text;
}

// Back from Check > Thickness to a plain view (the whole arrangement, then
// the bulkhead): the drawing printed and exported is uncoloured, and so is
// its title block: no legend of the check is left beside it.
TEST_F(SeptinDrawings, APlainViewAfterACheckIsPrintedAndExportedWithoutTheChecksLegend)
{
  FM_Main& window = shownOnItem(DrawnArrangementItem);
  trigger(window, "ME_CheckThick");
  const std::vector<LegendEntry> legend = BhaProgram::state().View.Legend;
  ASSERT_EQ(legend.size(), 3u);
  QToolButton* bulkheads = window.SS_Objects->findChild<QToolButton*>("Btn_0");
  ASSERT_NE(bulkheads, nullptr);
  // The bulkhead button stayed down through the check: released, the
  // whole arrangement; pressed again, the bulkhead.
  for (const int kind : {0, 1}) {
    SCOPED_TRACE(kind);
    QTest::mouseClick(bulkheads, Qt::LeftButton);
    ASSERT_EQ(BhaProgram::currentKind(), kind);

    const std::string pdf = (work() / ("plain" + std::to_string(kind) + ".pdf")).string();
    answerPlotToPdf(pdf);
    trigger(window, "ME_Plot");
    const std::vector<QString> pages = ReportPages::Pdf(pdf);
    ASSERT_EQ(pages.size(), 1u);
    for (const LegendEntry& entry : legend)
      EXPECT_FALSE(pages[0].contains(QString::fromStdString(entry.Text))) << entry.Text << " in\n" << pages[0].toStdString();

    const std::string bitmap = (work() / ("plain" + std::to_string(kind) + ".bmp")).string();
    myBoxes.files.push_back(bitmap);
    trigger(window, "ME_ExportDrawing");
    QImage image;
    ASSERT_TRUE(image.load(QString::fromStdString(bitmap), "BMP"));
    for (const LegendEntry& entry : legend)
      EXPECT_EQ(pixelsIn(image, asDrawn(entry.Color)), 0) << "no swatch of " << entry.Text;
  }
}

// The window's shortcuts reach it while an editor's box has the focus, at
// the start and after each dialog they open was shown and closed.
TEST_F(SeptinDrawings, ShortcutsWorkWithAnEditorBoxFocused)
{
  FM_Main& window = shownOnItem(DrawnArrangementItem);
  myAnswerModal = [](QDialog& dialog) {
    dialog.show();
    QApplication::processEvents();
    dialog.reject();
  };
  QLineEdit* box = nullptr;
  for (QLineEdit* edit : BhaProgramControls::windows().client->findChildren<QLineEdit*>())
    if (edit->isVisible() && edit->isEnabled()) {
      box = edit;
      break;
    }
  ASSERT_NE(box, nullptr) << "the bulkhead editor shows its boxes";
  const struct
  {
    QKeySequence keys;
    const char* dialog;
  } cases[] = {{QKeySequence(QStringLiteral("Ctrl+O")), "FM_SelSec"}, {QKeySequence(QStringLiteral("Ctrl+P")), "FM_Print"}};
  for (int round = 0; round < 2; ++round)
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.dialog) + (round == 0 ? "" : ", again"));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    box->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), box);
    myModals.clear();
    QTest::keySequence(QApplication::focusWidget(), c.keys);
    QApplication::processEvents();
    EXPECT_EQ(myModals, std::vector<std::string>{c.dialog});
  }
  (void)window;
}
