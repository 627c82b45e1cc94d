// What the engineer sees of the section input program as it starts at
// 1200x800: the drawing at equal scales, fitted on the final size and again
// after a resize; the labels inside the part of the picture nothing covers;
// the same colours after the colour dialog's OK; the docked lists ten lines
// high; a PDF proposed beside the database.
#include "KespInMainTest.h"

#include "FM_Colors.h"
#include "FM_Fat.h"
#include "FM_Main.h"
#include "FM_Stiff.h"
#include "KespInState.h"
#include "Minul.h"
#include "Mkespin.h"
#include "PictureBoxControl.h"
#include "PrintUtilities.h"
#include "SectionWindows.h"
#include "ZqToolbar.h"

#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <cmath>

namespace {
class Readable : public KespInMainTest
{
protected:
  FM_Main& showAt(FM_Main& window, int width = 1200, int height = 800)
  {
    window.resize(width, height);
    window.show();
    settle();
    return window;
  }
  static void settle()
  {
    for (int i = 0; i < 6; ++i)
      QApplication::processEvents();
  }
  static FM_Graph& view() { return *Kespin::windows().graph; }
  static Draw::PictureBox& picture() { return view().PIC_Section->picture(); }
  // Metres per pixel across and down the picture.
  static double acrossPerPixel() { return std::fabs(picture().ScaleWidth) / picture().pixelWidth(); }
  static double downPerPixel() { return std::fabs(picture().ScaleHeight) / picture().pixelHeight(); }

  // The width of the picture no docked form stands over.
  static int uncoveredWidth()
  {
    const QWidget* pictureWidget = view().PIC_Section;
    const QWidget* client = view().parentWidget();
    int seen = pictureWidget->width();
    const int left = pictureWidget->mapTo(client, QPoint(0, 0)).x();
    for (const QWidget* form : client->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
      if (form != &view() && form->isVisible() && form->x() > left)
        seen = std::min(seen, form->x() - left);
    return seen;
  }

  // Inked pixels in the outer band of the uncovered part of the picture:
  // a label the edge or a docked form cuts.
  static int inkOnTheEdges(int band = 3)
  {
    const QImage image = view().PIC_Section->image();
    const int width = std::min(image.width(), uncoveredWidth());
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < width; ++x)
        if ((x < band || y < band || x >= width - band || y >= image.height() - band) && image.pixel(x, y) != qRgb(255, 255, 255))
          ++count;
    return count;
  }

  // Lines of a list shown whole.
  static int wholeLines(const QListWidget& list)
  {
    int lines = 0;
    for (int row = 0; row < list.count(); ++row) {
      const QRect rect = list.visualItemRect(list.item(row));
      if (rect.top() >= 0 && rect.bottom() < list.viewport()->height())
        ++lines;
    }
    return lines;
  }
};

TEST_F(Readable, TheFirstDrawingHasEqualScalesAndIsTheFitOfItsFinalSize)
{
  showAt(startOnItem(1));
  EXPECT_NEAR(acrossPerPixel() / downPerPixel(), 1.0, 0.01);
  const QImage first = view().PIC_Section->image();
  const float width = picture().ScaleWidth, height = picture().ScaleHeight;
  Minul::FitView(view(), Kespin::state().Bsd);
  EXPECT_NEAR(picture().ScaleWidth, width, 1e-3f * std::fabs(width)) << "the fit of the final size";
  EXPECT_NEAR(picture().ScaleHeight, height, 1e-3f * std::fabs(height));
  Mkespin::RefreshViews();
  EXPECT_EQ(view().PIC_Section->image(), first) << "a refit draws what the start drew";

  // Each resize fits again, at equal scales: of the window, or of the
  // picture alone (as when the window system lays it out after the start).
  for (const auto& [w, h] : {std::pair{900, 800}, std::pair{1200, 600}, std::pair{1000, 760}}) {
    Kespin::windows().main->resize(w, h);
    settle();
    EXPECT_NEAR(acrossPerPixel() / downPerPixel(), 1.0, 0.01) << w << "x" << h;
    view().resize(view().width() - 120, view().height() - 40);
    settle();
    EXPECT_NEAR(acrossPerPixel() / downPerPixel(), 1.0, 0.01) << w << "x" << h;
    const float fittedWidth = picture().ScaleWidth;
    Minul::FitView(view(), Kespin::state().Bsd);
    EXPECT_NEAR(picture().ScaleWidth, fittedWidth, 1e-3f * std::fabs(fittedWidth)) << w << "x" << h;
  }
}

TEST_F(Readable, APictureResizedWhileZoomedKeepsOneScale)
{
  showAt(startOnItem(1));
  Mcontrols::ZoomView(*view().PIC_Section, 5.0f, 5.0f, 4.0f);
  ASSERT_LT(std::fabs(picture().ScaleWidth), Kespin::state().Section.DrawWidth);
  const double perPixel = acrossPerPixel();
  const float centre = picture().ScaleLeft + picture().ScaleWidth / 2.0f;
  // The picture alone changes size (scroll bars shown or hidden, say); a
  // resize of the window fits the whole section again.
  view().resize(view().width() - 140, view().height() - 90);
  settle();
  EXPECT_NEAR(acrossPerPixel() / downPerPixel(), 1.0, 0.01);
  EXPECT_NEAR(acrossPerPixel(), perPixel, 0.01 * perPixel) << "the zoom kept";
  EXPECT_NEAR(picture().ScaleLeft + picture().ScaleWidth / 2.0f, centre, 0.05f);
}

TEST_F(Readable, LabelsStayInsideTheUncoveredPicture)
{
  struct Case
  {
    int item;
    int objectButton; // 0 panels (node numbers), 2 strakes (tags)
  };
  for (const Case c : {Case{1, 0}, Case{1, 2}, Case{2, 0}, Case{2, 2}}) {
    FM_Main& window = showAt(restart(quoted(database()) + " " + std::to_string(c.item)));
    window.SS_Objects->setBtnValue(c.objectButton, true);
    settle();
    Mkespin::RefreshViews();
    EXPECT_EQ(inkOnTheEdges(), 0) << "item " << c.item << ", button " << c.objectButton;
    EXPECT_NEAR(acrossPerPixel() / downPerPixel(), 1.0, 0.01);
  }
}

TEST_F(Readable, ColourOkWithNothingChangedDrawsTheSame)
{
  showAt(startOnItem(1));
  Mkespin::RefreshViews();
  const QImage atStart = view().PIC_Section->image();
  // Preview, then OK, as a user tries the dialog without changing a thing.
  QImage inPreview;
  myAnswerModal = [&inPreview](QDialog& dialog) {
    dialog.findChild<QPushButton*>("BT_Preview")->click();
    inPreview = Kespin::windows().graph->PIC_Section->image();
    dialog.findChild<QPushButton*>("BT_Ok")->click();
  };
  trigger(*Kespin::windows().main, "ME_OptionsColors");
  ASSERT_EQ(myModals, std::vector<std::string>{"FM_Colors"});
  Mkespin::RefreshViews();
  EXPECT_EQ(inPreview, atStart) << "the preview draws the same settings the same";
  EXPECT_EQ(view().PIC_Section->image(), atStart) << "OK draws the same settings the same";
  // And after a new start on the written settings.
  showAt(restart(quoted(database()) + " 1"));
  Mkespin::RefreshViews();
  EXPECT_EQ(view().PIC_Section->image(), atStart);
}

TEST_F(Readable, TheDockedStiffenerListShowsTenLinesAndTheFieldsBelowScrollIntoSight)
{
  FM_Main& window = showAt(startOnItem(1));
  window.SS_Objects->setBtnValue(3, true);
  settle();
  ASSERT_EQ(Kespin::state().ObjectKind, Kespin::KindStiffeners);
  FM_Stiff& form = *Kespin::windows().stiff;
  ASSERT_TRUE(form.isVisible());
  ASSERT_GE(form.LI_Stiff->count(), 10);
  EXPECT_GE(wholeLines(*form.LI_Stiff), 10);
  // The form's last field is reached by scrolling the form.
  auto* scroll = form.findChild<QScrollArea*>("ScrollStiff");
  ASSERT_NE(scroll, nullptr);
  EXPECT_LE(form.y() + form.height(), Kespin::windows().main->client->height()) << "the form ends in the window";
  QWidget* tabs = form.findChild<QWidget*>("TAB_Stiff");
  scroll->ensureWidgetVisible(tabs);
  settle();
  const QPoint bottom = tabs->mapTo(scroll->viewport(), QPoint(0, tabs->height() - 1));
  EXPECT_LE(bottom.y(), scroll->viewport()->height()) << "the fields below the list reached";
}

TEST_F(Readable, TheFatigueListShowsTenLinesUnderKvbAndTheFieldsBelowScrollIntoSight)
{
  FM_Main& window = showAt(start("/KVB " + quoted(database()) + " 1"));
  trigger(window, "ME_Fatigue");
  settle();
  FM_Fat& form = *Kespin::windows().fatigue;
  ASSERT_TRUE(form.isVisible());
  ASSERT_GE(form.LI_Stiff->count(), 10);
  EXPECT_GE(wholeLines(*form.LI_Stiff), 10);
  EXPECT_LE(form.y() + form.height(), Kespin::windows().main->client->height()) << "the form ends in the window";
  auto* scroll = form.findChild<QScrollArea*>("ScrollFat");
  ASSERT_NE(scroll, nullptr);
  QWidget* last = form.TB_Fatigue;
  scroll->ensureWidgetVisible(last);
  settle();
  const QPoint bottom = last->mapTo(scroll->viewport(), QPoint(0, last->height() - 1));
  EXPECT_LE(bottom.y(), scroll->viewport()->height()) << "the fields below the list reached";
}

TEST_F(Readable, APrintToPdfIsProposedBesideTheDatabase)
{
  FM_Main& window = startOnItem(1);
  PrintUtilities::state().CurrentPrinter = PrintUtilities::PdfFilePrinter;
  // The prompt cancelled: what it proposed is all this asks.
  myBoxes.files = {std::nullopt};
  const std::unique_ptr<Draw::DrawSurface> printer = PrintUtilities::OpenPrinter();
  EXPECT_EQ(printer, nullptr);
  static_cast<void>(window);
  ASSERT_EQ(myBoxes.prompts.size(), 1u);
  EXPECT_EQ(myBoxes.prompts[0].proposedPath, (work() / "bulk_carrier.pdf").string());
}
} // namespace
