/*
 * Drives the calculation options dialog and the about box as live widgets, finding their children
 * by object name and comparing what they show with the options handed back. The dialog's accepted
 * choice outlives the dialog object, so the fixture clears it before each test; otherwise one test
 * would set the starting state of the next. Calling getCalcOptions counts as acceptance: it
 * returns the options and also stores them for the next dialog constructed. Tests that click in a
 * table show the dialog first, because click positions come from laid-out geometry.
 */
#include "GuiTextException.h"
#include "ShellTest.h"
#include "WSP_DlgCalcOptions.h"
#include "dlgAbout.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

namespace {
// True only for a 4 by 12 matrix with no false cell. An empty matrix passes the loops, and the
// test for size 4 then rejects it before matrix[0] is evaluated.
bool allSet(const KVB_CalcOptions::Selection& matrix)
{
  for (const auto& row : matrix)
    for (bool cell : row)
      if (!cell)
        return false;
  return matrix.size() == 4 && matrix[0].size() == 12;
}

class CalcOptionsDialog : public ::testing::Test
{
protected:
  CalcOptionsDialog()
  {
    // Qt widgets need an application object, so this must come before a test body constructs its
    // dialog.
    ensureShellApplication();
    WSP_DlgCalcOptions::resetRemembered();
  }
  // findChild gives null when no child has both this name and this type. The tests dereference the
  // result at once, so the strings must match the dialog's object names.
  static QCheckBox* box(QDialog& dialog, const char* name) { return dialog.findChild<QCheckBox*>(name); }
  static QTableWidget* table(QDialog& dialog, const char* name) { return dialog.findChild<QTableWidget*>(name); }
  static QString cell(QTableWidget* table, int row, int column) { return table->item(row, column)->text(); }
  static void clickHeader(QTableWidget* table, Qt::Orientation orientation, int section)
  {
    QHeaderView* header = orientation == Qt::Horizontal ? table->horizontalHeader() : table->verticalHeader();
    // Positions are pixels along the header's own direction: a section starting at 100 and 60 wide
    // is clicked at 130. The middle stays clear of the borders, where a header may start a resize
    // instead.
    const int middle = header->sectionViewportPosition(section) + header->sectionSize(section) / 2;
    const QPoint at = orientation == Qt::Horizontal ? QPoint(middle, header->height() / 2) : QPoint(header->width() / 2, middle);
    // A header is a scroll area and takes its mouse input on the viewport, so the event is sent
    // there.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  }
};
} // namespace

TEST_F(CalcOptionsDialog, FirstOpeningHasEverythingOnButTheNetUltimateStrength)
{
  WSP_DlgCalcOptions dialog(nullptr, nullptr, true);
  EXPECT_EQ(dialog.windowTitle(), "KVB Calculation Options");
  EXPECT_EQ(dialog.size(), QSize(888, 610));
  EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
  EXPECT_FALSE(box(dialog, "ckb_CalcUltStren")->isChecked());
  for (const char* name : {"ckb_GrossGeomProps", "ckb_GrossHullGirdLoads", "ckb_NetHullGirdLoads", "ckb_Plating", "ckb_MinThickness"})
    EXPECT_TRUE(box(dialog, name)->isChecked()) << name;
  // isVisibleTo tells whether the box would appear once the dialog is shown. The dialog stays
  // unshown here, so isVisible would be false for every box and prove nothing.
  EXPECT_FALSE(box(dialog, "ckb_Testing")->isVisibleTo(&dialog));
  EXPECT_FALSE(box(dialog, "ckb_Testing")->isEnabled());
  EXPECT_EQ(cell(table(dialog, "tbl_Loads_Flooding"), 7, 3), "Yes");
  const KVB_CalcOptions options = dialog.getCalcOptions();
  EXPECT_FALSE(options.mybCalcUltimateStrengthCheckNet);
  EXPECT_TRUE(options.mybCalcUltimateStrengthCheckGross);
  // The hidden, disabled testing box does not switch its option off.
  EXPECT_TRUE(options.myb_Use_TankTestingPressure);
  EXPECT_TRUE(options.mybCalcHullGirderLoads && options.myb_CalcFatigue && options.myb_CalcTransStiffeners);
  EXPECT_TRUE(allSet(options.myb_Use_LCA_LCO_I_vct_vct));
  EXPECT_TRUE(allSet(options.myb_Use_LCA_LCO_F_vct_vct));
}

TEST_F(CalcOptionsDialog, OkRemembersTheChoiceAndCancelForgetsIt)
{
  {
    // This dialog is destroyed at the end of its block without getCalcOptions, so the next one
    // must start from the defaults again.
    WSP_DlgCalcOptions dialog;
    box(dialog, "ckb_Plating")->setChecked(false);
    // Cancelled: options not taken.
  }
  {
    WSP_DlgCalcOptions dialog;
    EXPECT_TRUE(box(dialog, "ckb_Plating")->isChecked());
    box(dialog, "ckb_Plating")->setChecked(false);
    box(dialog, "ckb_CalcUltStren")->setChecked(true);
    dialog.getCalcOptions(); // accepted
  }
  WSP_DlgCalcOptions dialog;
  EXPECT_FALSE(box(dialog, "ckb_Plating")->isChecked());
  EXPECT_TRUE(box(dialog, "ckb_CalcUltStren")->isChecked());
}

TEST_F(CalcOptionsDialog, HullGirderLoadsBoxesMoveTogetherAndTheGroupButtons)
{
  WSP_DlgCalcOptions dialog;
  // Both boxes feed the single option mybCalcHullGirderLoads, so clearing the net box has to clear
  // the gross one too.
  box(dialog, "ckb_NetHullGirdLoads")->setChecked(false);
  EXPECT_FALSE(box(dialog, "ckb_GrossHullGirdLoads")->isChecked());
  dialog.onGrossSelectAll();
  EXPECT_TRUE(box(dialog, "ckb_NetHullGirdLoads")->isChecked());
  EXPECT_FALSE(box(dialog, "ckb_CalcUltStren")->isChecked()); // the gross buttons never touch it
  dialog.onGrossUnselectAll();
  EXPECT_FALSE(box(dialog, "ckb_NetHullGirdLoads")->isChecked());
  EXPECT_FALSE(box(dialog, "ckb_GrossShearStress")->isChecked());
  // Of the net boxes, only the linked hull girder one followed the gross button; this one keeps
  // its state.
  EXPECT_TRUE(box(dialog, "ckb_NetShearStress")->isChecked());
  dialog.onNetSelectAll();
  EXPECT_TRUE(box(dialog, "ckb_CalcUltStren")->isChecked());
  dialog.onNetUnselectAll();
  EXPECT_FALSE(box(dialog, "ckb_NetGeomProps")->isChecked());
  EXPECT_FALSE(dialog.getCalcOptions().mybCalcHullGirderLoads);
}

TEST_F(CalcOptionsDialog, ACellStandsForBothSidesOfARollOrPitchLoadCase)
{
  WSP_DlgCalcOptions dialog;
  QTableWidget* flooding = table(dialog, "tbl_Loads_Flooding");
  dialog.show();
  // The flooding table is on the second tab, which must be current before cell rectangles are
  // taken and clicked.
  dialog.findChild<QTabWidget*>("IntactFloodingTabWdg")->setCurrentIndex(1);
  const QRect r2NormalBallast = flooding->visualItemRect(flooding->item(5, 2));
  QTest::mouseClick(flooding->viewport(), Qt::RightButton, Qt::NoModifier, r2NormalBallast.center());
  EXPECT_EQ(cell(flooding, 5, 2), "No");
  const KVB_CalcOptions options = dialog.getCalcOptions();
  // Column 2 gives the outer index and row 5 covers load cases 6 and 7, so one click clears both.
  // Load case 5 belongs to row 4 and stays set.
  EXPECT_FALSE(options.myb_Use_LCA_LCO_F_vct_vct[2][6]);
  EXPECT_FALSE(options.myb_Use_LCA_LCO_F_vct_vct[2][7]);
  EXPECT_TRUE(options.myb_Use_LCA_LCO_F_vct_vct[2][5]);
  EXPECT_TRUE(allSet(options.myb_Use_LCA_LCO_I_vct_vct));
  // Twelve load cases fold into eight rows: case 3 keeps row 3, while case 11 lands in the last
  // row, 7.
  EXPECT_EQ(WSP_DlgCalcOptions::rowOfLoadCase(11), 7);
  EXPECT_EQ(WSP_DlgCalcOptions::rowOfLoadCase(3), 3);
}

TEST_F(CalcOptionsDialog, SelectingTheSameColumnAgainAlternatesYesAndNo)
{
  WSP_DlgCalcOptions dialog;
  dialog.show();
  QTableWidget* intact = table(dialog, "tbl_Loads_Intact");
  // The first click sets "Yes" on cells that already say "Yes", so nothing visible changes until
  // the second click.
  clickHeader(intact, Qt::Horizontal, 1);
  EXPECT_EQ(cell(intact, 0, 1), "Yes");
  clickHeader(intact, Qt::Horizontal, 1);
  EXPECT_EQ(cell(intact, 0, 1), "No");
  EXPECT_EQ(cell(intact, 7, 1), "No");
  EXPECT_EQ(cell(intact, 0, 0), "Yes");
  clickHeader(intact, Qt::Horizontal, 1);
  EXPECT_EQ(cell(intact, 3, 1), "Yes");
  // Another column in between starts again at "Yes".
  clickHeader(intact, Qt::Horizontal, 1);
  clickHeader(intact, Qt::Horizontal, 2);
  EXPECT_EQ(cell(intact, 0, 2), "Yes");
  clickHeader(intact, Qt::Horizontal, 1);
  EXPECT_EQ(cell(intact, 0, 1), "Yes");
  // Rows likewise.
  clickHeader(intact, Qt::Vertical, 4);
  clickHeader(intact, Qt::Vertical, 4);
  EXPECT_EQ(cell(intact, 4, 0), "No");
  // The second click on row 4 turned the whole row to "No", column 3 included, and load case 5 is
  // read from that row.
  EXPECT_FALSE(dialog.getCalcOptions().myb_Use_LCA_LCO_I_vct_vct[3][5]);
}

TEST_F(CalcOptionsDialog, CellsOutsideTheTableAreRefused)
{
  WSP_DlgCalcOptions dialog;
  QString thrown;
  try {
    // Row 8 is one past the last row, 7. If nothing is thrown, the string stays empty and the
    // comparison below fails.
    dialog.isCellChecked(table(dialog, "tbl_Loads_Intact"), 8, 0);
  } catch (const GuiTextException& text) {
    thrown = text.qtext();
  }
  EXPECT_EQ(thrown, "Out of table bounds in Calc. Options Dialog!");
}

TEST(AboutDialog, ShowsTheIdentityAndCannotBeResizedOrEdited)
{
  ensureShellApplication();
  dlgAbout about(nullptr, nullptr, true);
  EXPECT_EQ(about.objectName(), "dlgAbout");
  EXPECT_EQ(about.windowTitle(), "About Pelk KVB");
  EXPECT_EQ(about.findChild<QLabel*>("txt_AppGroup")->text(), "KVB-RULES");
  EXPECT_EQ(about.findChild<QLabel*>("txt_AppName")->text(), "Pelk KVB");
  EXPECT_EQ(about.findChild<QLabel*>("txt_version")->text(), "Version 1.8.0");
  EXPECT_EQ(about.minimumSize(), QSize(420, 360));
  EXPECT_EQ(about.maximumSize(), QSize(420, 360));
  EXPECT_TRUE(about.findChild<QLineEdit*>("edt_MailAddress")->isReadOnly());
  EXPECT_FALSE(about.findChild<QLabel*>("PixmapLabel1")->pixmap(Qt::ReturnByValue).isNull());
  // The box has to be visible first, or the final check would pass even if the button did nothing.
  about.show();
  about.findChild<QPushButton*>("buttonOk")->click();
  EXPECT_FALSE(about.isVisible());
}
