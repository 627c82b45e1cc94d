// The title-block dialog: its boxes show and set the display-option bits of
// the bulkhead programs, the preview follows them, and Ok and Cancel leave
// their tags.

#include "BhaCartouche.h"
#include "BhaTestHost.h"
#include "PictureBoxControl.h"
#include "PrintUtilities.h"
#include "ScratchDir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <fstream>
#include <gtest/gtest.h>

namespace {
// Checks the title-block dialog, mostly as MakeBhaCartouche sets it up for the bulkhead programs.
// The boxes are ticked from view.BhaExtraFlags when the dialog opens, so tests set the flags
// before building it; a click writes the bit back and redraws the preview. Preview tests show the
// dialog and then examine the pixels of PIC_Section. The last test builds FM_Cartouche with its
// own captions and callbacks, without the bulkhead bits.
class CartoucheTest : public ::testing::Test, protected BhaTestHost
{
protected:
  // The chosen printer lives in state shared between tests, so each test starts from a fresh one.
  CartoucheTest() { PrintUtilities::state() = {}; }

  std::vector<QString> ticked(const FM_Cartouche& dialog) const
  {
    std::vector<QString> names;
    for (QCheckBox* box : dialog.OP_View)
      if (box->isChecked())
        names.push_back(box->text());
    return names;
  }
};

TEST_F(CartoucheTest, OpeningTicksTheBoxesOfTheSetBits)
{
  // Bits 32 and 2 belong to the first and third box, so the ticked names come out in box order and
  // not in bit order.
  view.BhaExtraFlags = 32 + 2;
  const auto dialog = MakeBhaCartouche(host);
  EXPECT_EQ(dialog->windowTitle(), "Print");
  ASSERT_EQ(dialog->OP_View.size(), 8u);
  EXPECT_EQ(ticked(*dialog), (std::vector<QString>{"Axis", "Nodes"}));
  EXPECT_EQ(dialog->findChild<QCheckBox*>("OP_View_6")->text(), "Strakes");
  EXPECT_GE(dialog->CB_Printer->findText(PrintUtilities::PdfFilePrinter), 0);
  for (int i = 1; i <= 7; ++i)
    EXPECT_NE(dialog->findChild<QLineEdit*>(QString("TX_Print_%1").arg(i)), nullptr);
}

TEST_F(CartoucheTest, EachBoxStandsForItsBit)
{
  // In box order: the first box has bit 32, the next five have 1 to 16, then come 128 and 256. No
  // box stands for 64.
  const std::vector<int> bits = {32, 1, 2, 4, 8, 16, 128, 256};
  const auto dialog = MakeBhaCartouche(host);
  for (std::size_t box = 0; box < bits.size(); ++box) {
    // The flags start from 0 for each box, so any other bit set by the click would show up in the
    // comparison.
    view.BhaExtraFlags = 0;
    dialog->OP_View[box]->click();
    EXPECT_EQ(view.BhaExtraFlags, bits[box]) << "box " << box;
    // The second click leaves the box as it was found and must take away the same bit.
    dialog->OP_View[box]->click();
    EXPECT_EQ(view.BhaExtraFlags, 0) << "box " << box;
  }
  // Indexes beyond either end of the boxes give no bit.
  EXPECT_EQ(DisplayOptionBit(8), 0);
  EXPECT_EQ(DisplayOptionBit(-1), 0);
}

TEST_F(CartoucheTest, UntickingStrakesClearsBit128AndTheAxisStays)
{
  view.BhaExtraFlags = 32 + 128 + 2;
  const auto dialog = MakeBhaCartouche(host);
  dialog->resize(600, 500);
  dialog->show();
  // Kept as a copy from before the click, to compare with the redrawn preview.
  const QImage withStrakes = dialog->PIC_Section->image();
  // The drawing takes its options from BhaFlags, so this bit shows what the last preview was drawn
  // with.
  EXPECT_NE(view.BhaFlags & 128, 0);
  dialog->findChild<QCheckBox*>("OP_View_6")->click();
  EXPECT_EQ(view.BhaExtraFlags, 32 + 2);
  EXPECT_EQ(view.BhaFlags & 128, 0) << "the preview was drawn again without strakes";
  EXPECT_NE(dialog->PIC_Section->image(), withStrakes);
  EXPECT_EQ(bha.CurBulkhead, 0) << "the arrangement view shows the whole arrangement";
}

// The fixture's bulkheads lie on each other. A ratio view prints the
// bulkhead the chooser names; the preview shows the same one, not every
// bulkhead drawn over the others.
TEST_F(CartoucheTest, ThePreviewOfARatioViewShowsTheChosenBulkheadOnly)
{
  view = BhaFixtures::bulkheadView(8);
  // Strakes only, so that no other part of the drawing adds coloured pixels.
  view.BhaExtraFlags = 128;
  // Bulkhead 1's strakes in legend entry 0, bulkhead 2's in entry 7.
  for (std::size_t b = 1; b <= 2; ++b)
    for (StrakeBandRecord& band : bha.Bulkheads[b].Bands)
      for (BhaStrakeRecord& strake : band.Strakes)
        strake.Result = b == 1 ? 0.3f : 1.5f;
  // Counts the pixels of exactly one colour; the mask drops the alpha byte, which the legend
  // colours are compared without.
  const auto pixelsOf = [](const QImage& image, std::uint32_t colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        count += (image.pixel(x, y) & 0xFFFFFFu) == colour ? 1 : 0;
    return count;
  };
  for (const std::int16_t chosen : {1, 2}) {
    // The choice is made before the dialog is built, as the preview is drawn for the bulkhead that
    // is current.
    bha.CurBulkhead = chosen;
    const auto dialog = MakeBhaCartouche(host);
    dialog->resize(600, 500);
    dialog->show();
    const QImage image = dialog->PIC_Section->image();
    // Drawing the preview must leave the chooser's bulkhead as it was.
    EXPECT_EQ(bha.CurBulkhead, chosen);
    const std::uint32_t mine = BhaFixtures::legendColour(chosen == 1 ? 0 : 7);
    const std::uint32_t other = BhaFixtures::legendColour(chosen == 1 ? 7 : 0);
    // A lower limit is enough, since the exact area depends on the preview's size.
    EXPECT_GT(pixelsOf(image, mine), 100) << "bulkhead " << chosen << "'s strake";
    EXPECT_EQ(pixelsOf(image, other), 0) << "no other bulkhead's strake over it, bulkhead " << chosen << " chosen";
  }
}

TEST_F(CartoucheTest, IncompleteShipDataOrNoBulkheadsLeaveThePreviewEmpty)
{
  for (const bool complete : {false, true}) {
    if (complete)
      bha.Bulkheads.clear();
    else
      bsd.Sd[9] = 0.0f;
    // The boxes ask for several things to be drawn, so a white preview can only come from the
    // data.
    view.BhaExtraFlags = 32 + 128 + 2;
    const auto dialog = MakeBhaCartouche(host);
    dialog->resize(600, 500);
    dialog->show();
    QImage white(dialog->PIC_Section->image().size(), dialog->PIC_Section->image().format());
    white.fill(Qt::white);
    EXPECT_EQ(dialog->PIC_Section->image(), white) << (complete ? "no bulkheads" : "incomplete ship data");
    EXPECT_TRUE(prompts.messages.empty());
  }
}

TEST_F(CartoucheTest, OkSelectsThePrinterAndCancelLeavesItsTag)
{
  auto dialog = MakeBhaCartouche(host);
  dialog->show();
  // Looked up by its text, because its row depends on the printers installed on the machine.
  dialog->CB_Printer->setCurrentIndex(dialog->CB_Printer->findText(PrintUtilities::PdfFilePrinter));
  dialog->BT_Ok->click();
  // Ok is recognised by an empty tag and Cancel by the word, so a caller can tell them apart after
  // the dialog has closed.
  EXPECT_TRUE(dialog->tag().isEmpty());
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(PrintUtilities::state().CurrentPrinter, PrintUtilities::PdfFilePrinter);

  dialog = MakeBhaCartouche(host);
  dialog->show();
  dialog->BT_Cancel->click();
  EXPECT_EQ(dialog->tag(), "Cancel");
  EXPECT_FALSE(dialog->isVisible());
}

TEST_F(CartoucheTest, OpeningReadsThePrinterSizesAndColours)
{
  ScratchDir folder;
  const std::string ini = (folder / "VandrelHull.ini").string();
  // The stream is a temporary that closes at the end of this statement, so the file is complete
  // before the dialog reads it.
  std::ofstream(ini) << "[Printer Sizes]\r\nMargin=0.25\r\n[Color Printer Colors]\r\nColor5=FF\r\n";
  host.state.settingsFile = ini;
  const auto dialog = MakeBhaCartouche(host);
  EXPECT_FLOAT_EQ(printView.Sizes.Margin, 0.25f);
  ASSERT_GT(printView.Colors.Color.size(), 5u);
  // The colour is read as hexadecimal: FF is 255.
  EXPECT_EQ(printView.Colors.Color[5], 255u);
  // The file's margin goes to the print options only; the screen has a separate set.
  EXPECT_FLOAT_EQ(view.Sizes.Margin, 0.1f) << "the screen options stay";
}

TEST_F(CartoucheTest, TheCallerGivesItsOwnBoxes)
{
  // The callbacks hold references to these two, so they are declared before the dialog and outlive
  // it.
  std::vector<std::pair<int, bool>> clicks;
  int drawn = 0;
  CartoucheBoxes boxes;
  boxes.captions = {"Stiffeners", "Strakes", "Compartments"};
  boxes.ticked = [](int box) { return box == 1; };
  boxes.clicked = [&](int box, bool on) { clicks.emplace_back(box, on); };
  boxes.drawPreview = [&](Draw::PictureBox&) { ++drawn; };
  FM_Cartouche dialog(boxes);
  ASSERT_EQ(dialog.OP_View.size(), 3u);
  EXPECT_TRUE(dialog.OP_View[1]->isChecked());
  EXPECT_TRUE(clicks.empty()) << "filling the boxes is no click";
  dialog.OP_View[2]->click();
  EXPECT_EQ(clicks, (std::vector<std::pair<int, bool>>{{2, true}}));
  // One drawing for the click; building the dialog, which is never shown here, caused none.
  EXPECT_EQ(drawn, 1);
}
} // namespace
