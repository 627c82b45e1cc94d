/*
 * Opens the preview and view-settings windows on the test host and works them through clicks, keys
 * and menu actions. The preview tests compare colours counted in the page image, on the clipboard
 * and in a printed PDF file. The view-window tests check that a click or a typed grid step reaches
 * host.state and refreshes the host, and that saved settings come back in a second window. A
 * window shows the stored settings only after readSettings, so tests that depend on them call it
 * before they click.
 */
#include "FM_Preview.h"
#include "FM_View.h"
#include "KernelFormsFixtures.h"
#include "KernelDrawing.h"
#include "Maffect.h"
#include "ZqInput.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <fstream>
#include <sstream>

using namespace KernelFixtures;

namespace {
class PreviewTest : public KernelFormsTest
{
protected:
  std::unique_ptr<FM_Preview> preview()
  {
    ViewOptions options = host.state.View;
    KernelDrawing::ReadPrinterSizes(host.state.SettingsFile, options);
    // Nonzero means shown; without strakes and stiffeners the colour counts would have little to
    // find on the page.
    options.Strakes = options.Stiffeners = -1;
    CartoucheRecord cartouche;
    cartouche.FontName = "Arial";
    cartouche.FontHeight = 60;
    cartouche.Title = "Check thickness";
    cartouche.FrameOffset = 10;
    auto window = std::make_unique<FM_Preview>(host, options, cartouche, Maffect::CheckThickness);
    window->resize(500, 700);
    window->show();
    // Lets Qt deliver the resize and show events before a test reads the picture's size or sends
    // it keys.
    QApplication::processEvents();
    return window;
  }
};
} // namespace

// The printer's sizes come from their own section of the settings, but
// the shear-flow diagram keeps the length factor of the view printed (the
// screen's, which the stresses window's appearance sets): the printer
// sizes' 0.4 drew it six times the screen's, out of the hull.
TEST_F(PreviewTest, PrinterSizesKeepTheViewsDiagramLength)
{
  ViewOptions options = host.state.View;
  // 0.12 and 7 are marks to trace what the reading overwrites: the first has to survive and the
  // second has to be replaced.
  options.Sizes.LabelOffset = 0.12f;
  options.Sizes.UnitsPerMetre = 7;
  KernelDrawing::ReadPrinterSizes(host.state.SettingsFile, options);
  EXPECT_FLOAT_EQ(options.Sizes.LabelOffset, 0.12f);
  EXPECT_NE(options.Sizes.UnitsPerMetre, 7) << "the page's own drawing units";
  const ViewOptions preview = KernelDrawing::PlotPreviewOptions(host.state.SettingsFile, options, ViewSwitches{}, 26);
  EXPECT_FLOAT_EQ(preview.Sizes.LabelOffset, 0.12f);
}

TEST_F(PreviewTest, TheMonochromeMarkSwitchesThePrinterColours)
{
  host.state.Section.CurPanel = 1;
  auto window = preview();
  EXPECT_EQ(window->windowTitle(), "Print preview");
  EXPECT_EQ(window->section().CurPanel, 0);
  // The preview starts in black and white, so the first trigger turns colour on and the second
  // turns it off again.
  ASSERT_TRUE(window->ME_Mono->isChecked());
  const QImage mono = window->pageImage();
  EXPECT_EQ(countNear(mono, itemColour(1)), 0) << "black and white: no colour of the colour scheme";
  window->ME_Mono->trigger();
  const QImage colour = window->pageImage();
  // Saves the coloured page for viewing only when the variable names a folder; otherwise the test
  // writes no picture.
  if (const char* out = std::getenv("VH_DRAW_OUTPUT"))
    colour.save(QString(out) + "/preview-colour.png");
  EXPECT_GT(countNear(colour, itemColour(1)), 20);
  window->ME_Mono->trigger();
  EXPECT_EQ(countNear(window->pageImage(), itemColour(1)), 0);
}

TEST_F(PreviewTest, TheClipboardGetsThePageAtThePicturesSize)
{
  auto window = preview();
  window->show();
  QApplication::processEvents();
  window->ME_Clip->trigger();
  const QImage copied = QApplication::clipboard()->image();
  EXPECT_EQ(copied.size(), window->PIC_Section->size());
  EXPECT_GT(countNear(copied, 0x000000), 50) << "the frame and the drawing";
}

TEST_F(PreviewTest, EscapeInThePictureCloses)
{
  auto window = preview();
  window->show();
  QApplication::processEvents();
  // An ordinary key comes first to show that the window closes because of Escape and not because
  // of just any key press in the picture.
  QTest::keyClick(window->PIC_Section, Qt::Key_A);
  EXPECT_TRUE(window->isVisible());
  QTest::keyClick(window->PIC_Section, Qt::Key_Escape);
  EXPECT_FALSE(window->isVisible());
}

TEST_F(PreviewTest, PrintingWritesThePageToThePdfFile)
{
  auto window = preview();
  const std::string pdf = (scratch.path() / "preview.pdf").string();
  prompts.files.push_back(pdf);
  EXPECT_TRUE(window->printPage());
  std::ifstream file(pdf, std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  EXPECT_EQ(bytes.str().rfind("%PDF", 0), 0u);
  // Each print takes a file name of its own, so a second one is queued, this time in a folder that
  // does not exist.
  prompts.files.push_back((scratch.path() / "missing" / "x.pdf").string());
  EXPECT_FALSE(window->printPage()) << "a document that cannot start is not printed";
  EXPECT_FALSE(prompts.messages.empty());
}

namespace {
class ViewWindowTest : public KernelFormsTest
{
protected:
  // The step typed over the box's text and entered with Enter.
  void typeGrid(FM_View& window, const QString& text)
  {
    // With the old text selected the typed digits replace it; otherwise they would be added to the
    // number already in the box.
    window.FTX_Grid->selectAll();
    QTest::keyClicks(window.FTX_Grid, text);
    QTest::keyClick(window.FTX_Grid, Qt::Key_Return);
  }
};
} // namespace

// Docked over a result window, the window hides it: nothing of the window
// under it shows through.
TEST_F(ViewWindowTest, InFrontOfAnotherWindowItsOwnBackgroundHidesIt)
{
  QWidget client;
  client.resize(400, 600);
  auto* result = new QWidget(&client);
  result->setGeometry(0, 0, 400, 600);
  // A child widget does not paint its own background by default, so without this the red would not
  // appear and the count of 0 below would prove nothing.
  result->setAutoFillBackground(true);
  QPalette red = result->palette();
  red.setColor(QPalette::Window, QColor(255, 0, 0));
  result->setPalette(red);
  auto* window = new FM_View(host, &client);
  window->setGeometry(50, 0, 350, 600);
  // Both widgets are children of client, which deletes them. The view window must be on top for
  // its background to cover the red one.
  window->raise();
  client.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&client));
  const QImage seen = client.grab().toImage();
  EXPECT_EQ(countColour(seen, window->geometry(), QColor(255, 0, 0)), 0);
  // The view window starts at x = 50, so the strip from 0 to 50 stays uncovered and must still
  // show red.
  EXPECT_GT(countColour(seen, QRect(0, 0, 50, 600), QColor(255, 0, 0)), 0) << "the window under it is there";
  EXPECT_NE(window->frameShape(), QFrame::NoFrame);
}

TEST_F(ViewWindowTest, CheckingGridWithoutAStepGivesOneMetre)
{
  FM_View window(host);
  window.readSettings();
  EXPECT_TRUE(window.OP_View[13]->isVisibleTo(&window));
  // The step is 0 before this click, and checking the grid then supplies 1 m. Unchecking sets the
  // state back to 0 but leaves the 1 in the box. Each click refreshes the host once, which makes
  // 2.
  window.OP_Grid->click();
  EXPECT_FLOAT_EQ(host.state.GridStep, 1.0f);
  EXPECT_DOUBLE_EQ(window.FTX_Grid->value(), 1.0);
  EXPECT_TRUE(window.FTX_Grid->isEnabled());
  window.OP_Grid->click();
  EXPECT_EQ(host.state.GridStep, 0.0f);
  EXPECT_DOUBLE_EQ(window.FTX_Grid->value(), 1.0) << "the box keeps its number";
  EXPECT_FALSE(window.FTX_Grid->isEnabled());
  EXPECT_EQ(host.refreshes, 2);
}

TEST_F(ViewWindowTest, TypingAStepChecksOrUnchecksTheGrid)
{
  FM_View window(host);
  // The box is disabled while the grid is off, and a disabled widget takes no key presses, so the
  // test enables it first.
  window.FTX_Grid->setEnabled(true);
  typeGrid(window, "2.5");
  EXPECT_TRUE(window.OP_Grid->isChecked());
  EXPECT_FLOAT_EQ(host.state.GridStep, 2.5f);
  typeGrid(window, "0");
  EXPECT_FALSE(window.OP_Grid->isChecked());
  EXPECT_EQ(host.state.GridStep, 0.0f);
}

TEST_F(ViewWindowTest, ABoxClickedSetsTheAlwaysDisplayedElementsAndSaveKeepsThem)
{
  FM_View window(host);
  window.readSettings();
  window.OP_View[3]->click(); // stiffeners
  EXPECT_NE(host.state.Always.Stiffeners, 0);
  EXPECT_EQ(host.refreshes, 1);
  // While Busy is nonzero a click still changes the box itself, but the handler neither stores the
  // element nor refreshes the host.
  SuiteProgram::state().Busy = -1;
  window.OP_View[6]->click(); // strakes, while the program fills the window
  // Program-wide state: left at -1, it would also make the window ignore the clicks that follow.
  SuiteProgram::state().Busy = 0;
  EXPECT_EQ(host.state.Always.Strakes, 0);
  EXPECT_EQ(host.refreshes, 1);

  window.OP_Grid->click();
  window.BT_Save->click();
  FM_View again(host);
  again.readSettings();
  EXPECT_TRUE(again.OP_View[3]->isChecked());
  // Strakes come back checked although Always.Strakes stayed 0, so saving takes the boxes as they
  // stand in the window and not the host's state.
  EXPECT_TRUE(again.OP_View[6]->isChecked());
  EXPECT_TRUE(again.OP_Grid->isChecked());
  EXPECT_DOUBLE_EQ(again.FTX_Grid->value(), 1.0);
  std::ifstream file(host.state.SettingsFile);
  std::stringstream text;
  text << file.rdbuf();
  for (const char* key : {"Nodes=", "PanelNumbers=", "Fiber=", "Grid="})
    EXPECT_NE(text.str().find(key), std::string::npos) << key;
}
