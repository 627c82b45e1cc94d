// The calculation points and gravity centre dialogs, and the number cells
// of the grids.
#include "YarbWindowTest.h"

#include "FM_CG.h"
#include "FM_Point.h"
#include "YarbWidgets.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QApplication>
#include <QFontMetrics>
#include <QStyle>

namespace {
// Drives the calculation point and gravity centre dialogs and compares the shared record in
// Yarb::state().Bsd before and after. Where a button opens the dialog, the test sets myDuringModal
// first, because that callback acts as the engineer while the click is still running; the record
// is checked once the click returns. Other tests construct the dialog directly and call its
// methods. Accepted input must reach the record and raise BsdModified, while refused or cancelled
// input must leave both alone. List and grid rows count from 0, the record's arrays from 1.
void selectFrames(FM_Point& dialog, int count)
{
  for (int i = 0; i < count; ++i)
    dialog.LI_Frame->item(i)->setSelected(true);
}

// Writes from row 0 down and leaves the rows below the given values as they were, so points loaded
// from the record can remain there. The text is set on the item directly, so no cell editor is
// involved, and the item must already exist.
void enterAbscissae(FM_Point& dialog, const std::vector<QString>& values)
{
  for (std::size_t row = 0; row < values.size(); ++row)
    dialog.SPR_Point->item(static_cast<int>(row), 0)->setText(values[row]);
}
} // namespace

TEST_F(YarbWindowTest, CalculationPointsStoredSortedInListOrder)
{
  FM_Bsd& form = startOnExample();
  BsdRecord& bsd = Yarb::state().Bsd;
  // The helper below overwrites three rows, so abscissae stored further down would be counted with
  // them; the dialog therefore starts with none.
  bsd.NbXLoc = 0;
  myDuringModal = [](QDialog& shown) {
    auto& dialog = dynamic_cast<FM_Point&>(shown);
    dialog.LI_Frame->clearSelection();
    // Picked in the order 4, 1, 9 but expected in the record as FirstFrame + 1, + 4, + 9: list
    // order decides, not the order of selection.
    dialog.LI_Frame->item(4)->setSelected(true);
    dialog.LI_Frame->item(1)->setSelected(true);
    dialog.LI_Frame->item(9)->setSelected(true);
    // The values tell a numeric sort from a textual one: as text \"12\" comes before \"5\" and
    // \"8\", as numbers the record must hold 5, 8, 12.
    enterAbscissae(dialog, {"12", "5", "8"});
    dialog.OkClicked();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
  };
  form.BT_Point[0]->click();
  ASSERT_EQ(myModals, std::vector<std::string>{"FM_Point"});
  ASSERT_EQ(bsd.NbSelFrames, 3);
  EXPECT_EQ(bsd.SelFrames[1], bsd.FirstFrame + 1);
  EXPECT_EQ(bsd.SelFrames[2], bsd.FirstFrame + 4);
  EXPECT_EQ(bsd.SelFrames[3], bsd.FirstFrame + 9);
  ASSERT_EQ(bsd.NbXLoc, 3);
  EXPECT_EQ(bsd.XLoc[1], 5.0f);
  EXPECT_EQ(bsd.XLoc[2], 8.0f);
  EXPECT_EQ(bsd.XLoc[3], 12.0f);
  EXPECT_TRUE(Yarb::state().BsdModified);

  // Opened again, the stored points are shown.
  FM_Point again(&form);
  EXPECT_TRUE(again.LI_Frame->item(4)->isSelected());
  // The first row now shows 5 where 12 was typed, so the grid was filled from the sorted record.
  EXPECT_EQ(again.SPR_Point->item(0, 0)->text(), "5");
  EXPECT_EQ(again.LB_Sel->text(), "3 selected frames :");
}

TEST_F(YarbWindowTest, CalculationPointLimitsRefuseAndLeaveTheRecord)
{
  struct Case
  {
    int frames;
    int abscissae;
    std::string warning;
  };
  // Each case breaks one limit. 26 frames and 16 abscissae both stay under 30 points in all, while
  // 20 + 11 = 31 keeps within 25 and 15 and fails on the total alone.
  const std::vector<Case> cases{{26, 0, "Maximum number of selected frames is 25"},
                                {0, 16, "Maximum number of X locations is 15"},
                                {20, 11, "Maximum number of calculation points is 30"}};
  FM_Bsd& form = startOnExample();
  BsdRecord& bsd = Yarb::state().Bsd;
  // Starting values that differ from the counts of every case, so that even a partial store would
  // show against the copy in kept.
  bsd.NbSelFrames = 2;
  bsd.SelFrames[1] = 3;
  bsd.SelFrames[2] = 7;
  bsd.NbXLoc = 1;
  bsd.XLoc[1] = 42.0f;
  const BsdRecord kept = bsd;
  for (const Case& c : cases) {
    myPrompts.messages.clear();
    FM_Point dialog(&form);
    // Frames 3 and 7 come preselected from the record and would add to the count under test.
    for (int i = 0; i < dialog.LI_Frame->count(); ++i)
      dialog.LI_Frame->item(i)->setSelected(false);
    selectFrames(dialog, c.frames);
    std::vector<QString> values;
    for (int k = 0; k < c.abscissae; ++k)
      values.push_back(QString::number(10 + k));
    // With no values to enter, the stored 42 stays in row 0: the first case then has 26 + 1 = 27
    // points, still below the total limit.
    enterAbscissae(dialog, values);
    dialog.OkClicked();
    ASSERT_EQ(myPrompts.messages.size(), 1u) << c.warning;
    EXPECT_EQ(myPrompts.messages[0].text, c.warning);
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    // Nothing of the refused selection reached the record.
    EXPECT_EQ(bsd.NbSelFrames, kept.NbSelFrames);
    EXPECT_EQ(bsd.SelFrames, kept.SelFrames);
    EXPECT_EQ(bsd.NbXLoc, kept.NbXLoc);
    EXPECT_EQ(bsd.XLoc, kept.XLoc);
  }
  // Thirty in all is allowed.
  FM_Point dialog(&form);
  // Frames 3 and 7 are preselected again, but with the list starting at frame -8 they are items 11
  // and 15, already among the first 25, so the total is 25 + 5 = 30.
  selectFrames(dialog, 25);
  enterAbscissae(dialog, {"1", "2", "3", "4", "5"});
  myPrompts.messages.clear();
  EXPECT_TRUE(dialog.StorePoints());
  EXPECT_TRUE(myPrompts.messages.empty());
  EXPECT_EQ(bsd.NbSelFrames + bsd.NbXLoc, 30);
}

TEST_F(YarbWindowTest, SelectionLabelCountsFrames)
{
  startOnExample();
  FM_Point dialog;
  // Zero takes the singular like one; the plural starts at two.
  const std::vector<std::pair<int, QString>> cases{{0, "0 selected frame :"}, {1, "1 selected frame :"}, {2, "2 selected frames :"}};
  for (const auto& [count, caption] : cases) {
    // selectFrames adds to a selection and does not replace it.
    dialog.LI_Frame->clearSelection();
    selectFrames(dialog, count);
    EXPECT_EQ(dialog.LB_Sel->text(), caption);
    EXPECT_EQ(dialog.LI_Sel->count(), count);
  }
  EXPECT_TRUE(dialog.LI_Frame->item(0)->text().startsWith("Frame n° -8\t"));
}

TEST_F(YarbWindowTest, TheSelectedFramesShowTheirAbscissaeWhole)
{
  // Each selected frame's text, its abscissa after a tab, fits in the list
  // as shown: nothing of it is cut off at the list's edge, in either list.
  startOnExample();
  FM_Point dialog;
  for (int i : {0, 10, 137, dialog.LI_Frame->count() - 1})
    dialog.LI_Frame->item(i)->setSelected(true);
  // The viewport has its real width after the layout has run, so the dialog is shown and its
  // events handled before anything is measured.
  dialog.show();
  QApplication::processEvents();
  // Keeps the loop below from passing on an empty list.
  ASSERT_GE(dialog.LI_Sel->count(), 4);
  for (QListWidget* list : {dialog.LI_Sel, dialog.LI_Frame}) {
    const QFontMetrics metrics(list->font());
    // Qt's item delegate insets the text by the focus margin plus one pixel on both sides; a style
    // margin of 2 gives 2 * (2 + 1) = 6 pixels.
    const int margins = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
    for (int i = 0; i < list->count(); ++i) {
      const QString text = list->item(i)->text();
      ASSERT_TRUE(text.contains('\t') && text.endsWith(" m")) << text.toStdString();
      // A tab is drawn to the next multiple of 80 pixels.
      EXPECT_LE(metrics.size(Qt::TextExpandTabs, text, 80).width() + margins, list->viewport()->width())
          << list->objectName().toStdString() << ": " << text.toStdString();
    }
  }
}

TEST_F(YarbWindowTest, NoFrameGroupsNoFrames)
{
  startOnExample();
  Yarb::state().Bsd.NbFrameGroups = 0;
  // A selection left over in the record: with no groups there is no frame 2 to show, so it must
  // not appear in either list.
  Yarb::state().Bsd.NbSelFrames = 1;
  Yarb::state().Bsd.SelFrames[1] = 2;
  FM_Point dialog;
  EXPECT_EQ(dialog.LI_Frame->count(), 0);
  EXPECT_EQ(dialog.LI_Sel->count(), 0);
}

TEST_F(YarbWindowTest, GravityCentresKeepCompleteRowsAndRefuseBegunOnes)
{
  FM_Bsd& form = startOnExample();
  BsdRecord& bsd = Yarb::state().Bsd;
  const BsdRecord kept = bsd;
  Yarb::state().BsdModified = false;
  // A row begun without its ZG: Ok refuses, naming the cell, and stores nothing.
  myDuringModal = [this](QDialog& shown) {
    auto& dialog = dynamic_cast<FM_CG&>(shown);
    // Row 2 lacks its ZG, while the wholly empty third row is allowed; the single message must
    // therefore name row 2.
    const std::vector<std::array<QString, 3>> rows{{"100", "0", "12"}, {"50", "3", ""}, {"", "", ""}};
    for (std::size_t r = 0; r < rows.size(); ++r)
      for (int c = 0; c < 3; ++c)
        dialog.SPR_CG->item(static_cast<int>(r), c)->setText(rows[r][static_cast<std::size_t>(c)]);
    dialog.OkClicked();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    // A failed ASSERT here leaves the callback, not the test, so the checks after the click still
    // run.
    ASSERT_EQ(myPrompts.messages.size(), 1u);
    EXPECT_EQ(myPrompts.messages[0].text, "ZG, row 2: the cell is empty; a centre of gravity needs XG, YG and ZG.\rNothing is stored.");
  };
  form.BT_Point[1]->click();
  EXPECT_EQ(bsd.NbCg, kept.NbCg);
  EXPECT_EQ(bsd.Cg1, kept.Cg1);
  EXPECT_FALSE(Yarb::state().BsdModified);

  // Complete rows and empty rows: the complete ones are stored in order.
  myDuringModal = [](QDialog& shown) {
    auto& dialog = dynamic_cast<FM_CG&>(shown);
    // The gap closes on storing: the third row typed becomes centre 2, with 50, 3 and 4.5.
    const std::vector<std::array<QString, 3>> rows{{"100", "0", "12"}, {"", "", ""}, {"50", "3", "4.5"}};
    for (std::size_t r = 0; r < rows.size(); ++r)
      for (int c = 0; c < 3; ++c)
        dialog.SPR_CG->item(static_cast<int>(r), c)->setText(rows[r][static_cast<std::size_t>(c)]);
    dialog.OkClicked();
  };
  form.BT_Point[1]->click();
  ASSERT_EQ(bsd.NbCg, 2);
  EXPECT_EQ(bsd.Cg1[1], 100.0f);
  EXPECT_EQ(bsd.Cg3[1], 12.0f);
  EXPECT_EQ(bsd.Cg1[2], 50.0f);
  EXPECT_EQ(bsd.Cg2[2], 3.0f);
  EXPECT_EQ(bsd.Cg3[2], 4.5f);
  EXPECT_TRUE(Yarb::state().BsdModified);

  FM_CG shownAgain(&form);
  EXPECT_EQ(shownAgain.SPR_CG->item(1, 2)->text(), "4.5");
  EXPECT_TRUE(shownAgain.SPR_CG->item(2, 2)->text().isEmpty());
}

TEST_F(YarbWindowTest, CancelStoresNothing)
{
  FM_Bsd& form = startOnExample();
  const BsdRecord kept = Yarb::state().Bsd;
  // One callback serves both dialogs: the cast that does not match gives null and its edit is
  // skipped. Both dialogs are changed before Cancel, so there is something to discard.
  myDuringModal = [](QDialog& shown) {
    if (auto* dialog = dynamic_cast<FM_CG*>(&shown))
      dialog->SPR_CG->item(0, 2)->setText("7");
    if (auto* dialog = dynamic_cast<FM_Point*>(&shown))
      selectFrames(*dialog, 3);
    shown.findChild<QPushButton*>("BT_Cancel")->click();
  };
  form.BT_Point[0]->click();
  form.BT_Point[1]->click();
  EXPECT_EQ(Yarb::state().Bsd.NbCg, kept.NbCg);
  EXPECT_EQ(Yarb::state().Bsd.NbSelFrames, kept.NbSelFrames);
  EXPECT_FALSE(Yarb::state().BsdModified);
}
