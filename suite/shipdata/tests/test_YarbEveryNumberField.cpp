// Every number field of the basic ship data program, started as the shell
// starts it: every box of every page of the main window and every column of
// its grids, and those of every dialog its buttons open, found by walking
// the widgets, each typed the table of texts an engineer may type. Then the
// commands that read the window with a cell still being edited.

#include "NumberFieldWalk.h"
#include "TypedNumberChecks.h"
#include "YarbWindowTest.h"

#include "FM_CG.h"
#include "FM_Point.h"
#include "TypedCells.h"
#include "Yarb.h"

#include <QAbstractButton>
#include <QTabWidget>

namespace {
// What a save would write of the window: the record as read back from it.
std::string savedText(FM_Bsd& form, const std::string& path)
{
  BsdRecord copy = Yarb::state().Bsd;
  Yarb::ReadForm(form, copy);
  FiBSD2000::SaveBsdFile(path, copy);
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
} // namespace

TEST_F(YarbWindowTest, EveryNumberFieldOfEveryWindowTakesWhatIsTypedOrRefusesIt)
{
  FM_Bsd& form = startOnExample();
  form.show();
  NumberFieldWalk::Options options;
  const std::string scratchFile = scratch("walk.bsd");
  options.snapshot = [&form, scratchFile] { return savedText(form, scratchFile); };
  int boxes = 0;
  for (int page = 0; page < form.TAB_Bsd->count(); ++page) {
    SCOPED_TRACE("page " + form.TAB_Bsd->tabText(page).toStdString());
    form.TAB_Bsd->setCurrentIndex(page);
    QApplication::processEvents();
    boxes += NumberFieldWalk::Walk(form, myPrompts, options).boxes;
  }
  EXPECT_GT(boxes, 20);

  // Every dialog the window's buttons open, walked while it is open.
  int dialogs = 0;
  myDuringModal = [&](QDialog& shown) {
    SCOPED_TRACE("dialog " + shown.objectName().toStdString());
    shown.show();
    QApplication::processEvents();
    NumberFieldWalk::Options inDialog;
    NumberFieldWalk::Walk(shown, myPrompts, inDialog);
    ++dialogs;
    shown.reject();
  };
  form.TAB_Bsd->setCurrentIndex(FM_Bsd::CalculationPrint);
  for (QAbstractButton* button : {static_cast<QAbstractButton*>(form.BT_Point[0]), static_cast<QAbstractButton*>(form.BT_Point[1]),
                                  static_cast<QAbstractButton*>(form.BT_Print), static_cast<QAbstractButton*>(form.BT_About)})
    button->click();
  EXPECT_EQ(dialogs, 4);
  ASSERT_GE(myModals.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(myModals.begin(), myModals.begin() + 3), (std::vector<std::string>{"FM_Point", "FM_CG", "FM_Print"}));
}

// An abscissa beyond the ship's length, a block coefficient of 0 or above 1,
// a hold region ending aft of where it begins: refused, naming the field and
// the rule, nothing stored.
TEST_F(YarbWindowTest, BoundsFromTheShipAreRefused)
{
  FM_Bsd& form = startOnExample();
  form.show();
  BsdRecord& bsd = Yarb::state().Bsd;
  const float length = bsd.Sd[1];
  ASSERT_GT(length, 100.0f);

  for (const char* typed : {"0", "1.01"}) {
    myPrompts.messages.clear();
    const float before = bsd.Sd[9];
    TypedNumbers::TypeOver(*form.FTX_Main[2], typed);
    QTest::keyClick(form.FTX_Main[2], Qt::Key_Return);
    ASSERT_EQ(myPrompts.messages.size(), 1u);
    EXPECT_EQ(myPrompts.messages[0].text.rfind(std::string("Block coefficient: \"") + typed +
                                                   "\" is out of bounds: the value must be greater than 0 and at most 1.",
                                               0),
              0u)
        << myPrompts.messages[0].text;
    ASSERT_TRUE(ZqInput::commitAll(form));
    Yarb::ReadForm(form, bsd);
    EXPECT_EQ(bsd.Sd[9], before);
  }

  // The hold region: fore end 10 m, aft end 28 m; Save refuses before
  // writing.
  form.FTX_Loc[0]->setValue(28.0);
  form.FTX_Loc[1]->setValue(20.0);
  TypedNumbers::TypeOver(*form.FTX_Loc[1], "10");
  const std::string before = readFile(database());
  myPrompts.messages.clear();
  form.ToolClicked(0);
  ASSERT_EQ(myPrompts.messages.size(), 1u);
  EXPECT_EQ(myPrompts.messages[0].text,
            "Fore end: \"10\" is not after the aft end of the hold region (28 m): the fore end must lie after the aft end.");
  EXPECT_EQ(readFile(database()), before);
  EXPECT_TRUE(form.FTX_Loc[1]->hasFocus());

  // A calculation point beyond the ship's length.
  myDuringModal = [&](QDialog& shown) {
    shown.show();
    auto& points = dynamic_cast<FM_Point&>(shown);
    myPrompts.messages.clear();
    ASSERT_TRUE(TypedCells::TypeInto(*points.SPR_Point, 0, 0, "99999"));
    ASSERT_EQ(myPrompts.messages.size(), 1u);
    EXPECT_EQ(myPrompts.messages[0].text.rfind("X (m), row 1: \"99999\" is out of bounds: the value must lie between 0 and " +
                                                   Vbrt::generalNumber(length) + ".",
                                               0),
              0u)
        << myPrompts.messages[0].text;
    shown.reject();
  };
  form.BT_Point[0]->click();
}

// A row of the centres of gravity with only ZG, or only XG: refused at Ok,
// naming the empty cell; nothing stored, no row dropped.
TEST_F(YarbWindowTest, ABegunCentreOfGravityRowNeedsAllThreeCoordinates)
{
  FM_Bsd& form = startOnExample();
  BsdRecord& bsd = Yarb::state().Bsd;
  bsd.NbCg = 0;
  struct Case
  {
    int column;
    const char* said;
  };
  for (const Case& c : {Case{2, "XG, row 1: the cell is empty"}, Case{0, "YG, row 1: the cell is empty"}}) {
    myDuringModal = [&](QDialog& shown) {
      shown.show();
      auto& centres = dynamic_cast<FM_CG&>(shown);
      ASSERT_TRUE(TypedCells::TypeInto(*centres.SPR_CG, 0, c.column, "5"));
      myPrompts.messages.clear();
      centres.BT_OK->click();
      ASSERT_EQ(myPrompts.messages.size(), 1u);
      EXPECT_EQ(myPrompts.messages[0].text.rfind(c.said, 0), 0u) << myPrompts.messages[0].text;
      EXPECT_NE(shown.result(), QDialog::Accepted);
      EXPECT_TRUE(shown.isVisible());
      shown.reject();
    };
    form.BT_Point[1]->click();
    EXPECT_EQ(bsd.NbCg, 0);
  }
  // A complete row is stored as typed.
  myDuringModal = [&](QDialog& shown) {
    shown.show();
    auto& centres = dynamic_cast<FM_CG&>(shown);
    ASSERT_TRUE(TypedCells::TypeInto(*centres.SPR_CG, 0, 0, "100"));
    ASSERT_TRUE(TypedCells::TypeInto(*centres.SPR_CG, 0, 1, "-2.5"));
    ASSERT_TRUE(TypedCells::TypeInto(*centres.SPR_CG, 0, 2, "5"));
    centres.BT_OK->click();
  };
  form.BT_Point[1]->click();
  ASSERT_EQ(bsd.NbCg, 1);
  EXPECT_EQ(bsd.Cg1[1], 100.0f);
  EXPECT_EQ(bsd.Cg2[1], -2.5f);
  EXPECT_EQ(bsd.Cg3[1], 5.0f);
}

// A yield stress cell still being edited when Save, Exit or Print is
// clicked: a number is saved (and Exit asks about it), a refused text stops
// the command before anything is written.
TEST_F(YarbWindowTest, ACellStillBeingEditedIsEnteredBySaveExitAndPrint)
{
  FM_Bsd& form = startOnExample();
  form.show();
  form.TAB_Bsd->setCurrentIndex(FM_Bsd::Materials);
  QApplication::processEvents();
  const auto typeWithoutEnding = [&form](const char* text) {
    QTableWidget& grid = *form.SPR_Mat;
    QApplication::setActiveWindow(&form);
    grid.setFocus(Qt::MouseFocusReason);
    grid.setCurrentCell(0, 1);
    QTest::keyClick(&grid, Qt::Key_F2);
    QLineEdit* editor = TypedCells::OpenEditor(grid);
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, text);
  };
  const auto savedYield = [this] { return readRecord(database()).MatProps[1][1]; };
  const float stored = savedYield();
  ASSERT_NE(stored, 360.0f);

  // Save: the text refused, nothing written; then a number, saved.
  for (const char* bad : {"1e400", "1e-50", "3a5"}) {
    SCOPED_TRACE(bad);
    const std::string before = readFile(database());
    myPrompts.messages.clear();
    typeWithoutEnding(bad);
    form.ToolClicked(0);
    ASSERT_FALSE(myPrompts.messages.empty());
    EXPECT_EQ(myPrompts.messages[0].text.rfind(QString::fromUtf8("Yield Stress (N/mm²), row 1: \"").toStdString() + bad + "\"", 0), 0u)
        << myPrompts.messages[0].text;
    EXPECT_EQ(readFile(database()), before);
  }
  typeWithoutEnding("360");
  myPrompts.messages.clear();
  form.ToolClicked(0);
  EXPECT_EQ(savedYield(), 360.0f);
  EXPECT_FALSE(Yarb::state().BsdModified);

  // Print: a refused text stops it before the chapters are asked for.
  myModals.clear();
  typeWithoutEnding("1e-400");
  form.BT_Print->click();
  EXPECT_TRUE(myModals.empty());
  myDuringModal = [](QDialog& shown) { shown.reject(); };
  typeWithoutEnding("365");
  form.BT_Print->click();
  EXPECT_EQ(myModals, std::vector<std::string>{"FM_Print"});
  EXPECT_EQ(Yarb::state().Bsd.MatProps[1][1], 365.0f);

  // Exit: the typed number is a change like any other, so closing asks.
  myPrompts.messages.clear();
  typeWithoutEnding("370");
  myPrompts.answers = {WinPrompts::Answer::Yes};
  form.ToolClicked(2);
  ASSERT_FALSE(myPrompts.messages.empty());
  EXPECT_EQ(myPrompts.messages.back().text, "Do you want to save data ?");
  EXPECT_EQ(savedYield(), 370.0f);
}

// A material begun with an empty cell its type asks for: Save refuses,
// naming the cell, before anything is written; never saved as 0.
TEST_F(YarbWindowTest, AMaterialBegunNeedsEveryCellItsTypeAsksFor)
{
  FM_Bsd& form = startOnExample();
  form.show();
  QTableWidget& grid = *form.SPR_Mat;
  const int row = std::max(1, int(Yarb::state().Bsd.SdN[9])) - 1;
  auto& type = *qobject_cast<QComboBox*>(grid.cellWidget(row, 0));
  type.setCurrentIndex(2); // stainless steel: a yield stress and a modulus
  grid.item(row, 1)->setText("300");
  grid.item(row, 2)->setText("");
  const std::string before = readFile(database());
  myPrompts.messages.clear();
  form.ToolClicked(0);
  ASSERT_EQ(myPrompts.messages.size(), 1u);
  EXPECT_EQ(myPrompts.messages[0].text, QString::fromUtf8("Young modulus (N/mm²), row %1: the cell is empty; material %1 needs a number there.")
                                            .arg(row + 1)
                                            .toStdString());
  EXPECT_EQ(readFile(database()), before);
  grid.item(row, 2)->setText("193000");
  myPrompts.messages.clear();
  form.ToolClicked(0);
  EXPECT_TRUE(myPrompts.messages.empty());
  EXPECT_EQ(readRecord(database()).MatProps[static_cast<std::size_t>(row + 1)][2], 193000.0f);
}
