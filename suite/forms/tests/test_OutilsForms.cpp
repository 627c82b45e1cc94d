// The list and form procedures, offscreen: items found and read with their
// data, select-all that leaves no current item, controls enabled or cleared
// apart from the menus, the menus at every level, forms placed on the screen
// and the hourglass pointer set once.

#include "Outils.h"
#include "OutilsForms.h"
#include "SuiteProgram.h"

#include "OffscreenApplication.h"
#include "ScratchDir.h"

#include <QTableWidget>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <fstream>
#include <gtest/gtest.h>

namespace {
// Each test starts from a fresh program state and ends with the normal pointer, because both
// belong to the whole process.
class ListsAndForms : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ensureApplication();
    SuiteProgram::state() = {};
  }
  void TearDown() override { Outils::MouseDefault(); }
};

TEST_F(ListsAndForms, FindsTheFirstItemOfATextInBothKindsOfList)
{
  QListWidget list;
  QComboBox combo;
  // "Bottom" occurs twice and "Deck" in two spellings, so the cases can show that the first match
  // wins and when case counts. The data is the same throughout, so only the text can tell the
  // items apart.
  for (const char* text : {"Deck", "Bottom", "deck", "Bottom"})
  {
    Outils::AddListItem(list, text, 7);
    Outils::AddListItem(combo, text, 7);
  }
  struct Case
  {
    QString text;
    Qt::CaseSensitivity compare;
    int expected;
  };
  // "DECK" without regard to case stops at row 0, not at row 2. A text that is in no item gives
  // -1, and so does an empty one.
  for (const Case& c : {Case{"Deck", Qt::CaseSensitive, 0}, Case{"deck", Qt::CaseSensitive, 2}, Case{"DECK", Qt::CaseInsensitive, 0},
                        Case{"Bottom", Qt::CaseSensitive, 1}, Case{"Side", Qt::CaseSensitive, -1}, Case{"", Qt::CaseSensitive, -1}})
  {
    EXPECT_EQ(Outils::FindListItem(list, c.text, c.compare), c.expected) << c.text.toStdString();
    EXPECT_EQ(Outils::FindListItem(combo, c.text, c.compare), c.expected) << c.text.toStdString();
  }
}

TEST_F(ListsAndForms, ReadsTheDataOfTheSelectedItemOrNothing)
{
  QListWidget list;
  // In this mode an item can be current without being selected, which the test needs further down.
  list.setSelectionMode(QAbstractItemView::ExtendedSelection);
  Outils::AddListItem(list, "Frame 12", 12);
  Outils::AddListItem(list, "Frame -3", -3);
  Outils::AddListItem(list, "Frame 40", 40);
  EXPECT_FALSE(Outils::GetSelectedItemData(list).has_value());
  list.item(1)->setSelected(true);
  // A negative number is ordinary data, so a missing selection is reported by an empty optional
  // and not by a special value.
  EXPECT_EQ(Outils::GetSelectedItemData(list), -3L);
  // In this selection mode, making a row current also selects it and drops the earlier selection.
  list.setCurrentRow(2);
  EXPECT_EQ(Outils::GetSelectedItemData(list), 40L);
  // Row 2 stays current here; only its selection goes.
  list.clearSelection();
  EXPECT_FALSE(Outils::GetSelectedItemData(list).has_value()) << "a current item that is not selected gives no data";
  list.addItem("no data");
  list.setCurrentRow(3);
  // The item is selected but carries no data, and that must not be read as 0.
  EXPECT_FALSE(Outils::GetSelectedItemData(list).has_value()) << "an item added without data";

  QComboBox combo;
  EXPECT_FALSE(Outils::GetSelectedItemData(combo).has_value());
  Outils::AddListItem(combo, "Steel", 235);
  Outils::AddListItem(combo, "AH36", 355);
  // The first item added to an empty combo box becomes current by itself, so the second is chosen
  // to show that the index is followed.
  combo.setCurrentIndex(1);
  EXPECT_EQ(Outils::GetSelectedItemData(combo), 355L);
  // An index of -1 means that nothing is chosen, even though the box has items.
  combo.setCurrentIndex(-1);
  EXPECT_FALSE(Outils::GetSelectedItemData(combo).has_value());
}

TEST_F(ListsAndForms, SelectAllSelectsEveryItemAndLeavesNoCurrentItem)
{
  QListWidget list;
  list.setSelectionMode(QAbstractItemView::MultiSelection);
  for (int i = 0; i < 5; ++i)
    Outils::AddListItem(list, QString("Item %1").arg(i), i);
  // Gives the list a current row, so that the -1 below is the work of the command.
  list.setCurrentRow(2);

  Outils::SelectAllItems(list);
  EXPECT_EQ(list.selectedItems().size(), 5);
  EXPECT_EQ(list.currentRow(), -1);

  Outils::SelectAllItems(list, false);
  EXPECT_TRUE(list.selectedItems().isEmpty());

  // Nothing is selected at this point, so any selection made in spite of the disabled state would
  // show.
  list.setEnabled(false);
  Outils::SelectAllItems(list);
  EXPECT_TRUE(list.selectedItems().isEmpty()) << "a disabled list is left alone";
}

TEST_F(ListsAndForms, EnableControlsLeavesTheMenusAndClearsTextsAndPictures)
{
  QMainWindow form;
  QMenu* file = form.menuBar()->addMenu("&File");
  QAction* open = file->addAction("&Open");
  // The controls sit inside the central widget and not directly on the form, so the command has to
  // go down through the children.
  auto* central = new QWidget(&form);
  form.setCentralWidget(central);
  auto* layout = new QVBoxLayout(central);
  auto* name = new QLineEdit("Bulk carrier", central);
  auto* button = new QPushButton("OK", central);
  auto* caption = new QLabel("Draught", central);
  auto* picture = new QLabel(central);
  QPixmap pixmap(8, 8);
  pixmap.fill(Qt::red);
  // Two labels, one with a text and one with a picture: clearing must empty the second and keep
  // the first.
  picture->setPixmap(pixmap);
  auto* editable = new QComboBox(central);
  editable->setEditable(true);
  // The text is typed and belongs to no item, so clearing has to reach the edit part of the box.
  editable->setEditText("typed");
  for (QWidget* w : std::initializer_list<QWidget*>{name, button, caption, picture, editable})
    layout->addWidget(w);

  Outils::EnableControls(form, false);
  for (QWidget* w : std::initializer_list<QWidget*>{name, button, caption, picture, editable})
    EXPECT_FALSE(w->isEnabled()) << w->metaObject()->className();
  EXPECT_TRUE(form.menuBar()->isEnabled());
  EXPECT_TRUE(file->isEnabled());
  EXPECT_TRUE(open->isEnabled());
  EXPECT_EQ(name->text(), "Bulk carrier") << "nothing cleared unless asked";

  Outils::EnableControls(form, true, true);
  EXPECT_TRUE(name->isEnabled());
  EXPECT_TRUE(name->text().isEmpty());
  EXPECT_TRUE(editable->currentText().isEmpty());
  // Asking for the pixmap by value gives a null pixmap when the label has none.
  EXPECT_TRUE(picture->pixmap(Qt::ReturnByValue).isNull());
  EXPECT_EQ(caption->text(), "Draught") << "a caption is not a text to clear";
  EXPECT_EQ(button->text(), "OK");
}

TEST_F(ListsAndForms, EnableMenusReachesEveryLevelAndNoControl)
{
  QMainWindow form;
  QMenu* file = form.menuBar()->addMenu("&File");
  QAction* open = file->addAction("&Open");
  // A menu inside a menu, so that the command has to go down a second level to reach its entry.
  QMenu* recent = file->addMenu("Recent");
  QAction* first = recent->addAction("1 bulk_carrier.ke2");
  auto* name = new QLineEdit(&form);
  form.setCentralWidget(name);

  Outils::EnableMenus(form, false);
  // A menu is greyed through the action that stands for it in its parent, so that action is
  // checked as well as the entries.
  EXPECT_FALSE(file->menuAction()->isEnabled());
  EXPECT_FALSE(open->isEnabled());
  EXPECT_FALSE(recent->menuAction()->isEnabled());
  EXPECT_FALSE(first->isEnabled());
  EXPECT_TRUE(name->isEnabled());

  Outils::EnableMenus(form);
  EXPECT_TRUE(first->isEnabled());
  EXPECT_TRUE(file->menuAction()->isEnabled());
}

TEST_F(ListsAndForms, PlacesFormsOnTheScreen)
{
  QWidget form;
  form.resize(200, 100);
  // The available area leaves out bars and docks and need not start at 0, so its left and top are
  // added to every position.
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  // The size with the window's frame is used, because a position on the screen is that of the
  // frame.
  const QSize size = form.frameGeometry().size();

  Outils::CenterForm(form);
  EXPECT_EQ(form.pos(), QPoint(area.left() + (area.width() - size.width()) / 2, area.top() + (area.height() - size.height()) / 2));

  Outils::CenterSplash(form);
  // This overload only calculates, from the two sizes, and its answer is relative to the area. The
  // form's version must agree with it once the area's corner is added.
  const Outils::Position at = Outils::CenterSplash(area.width(), area.height(), size.width(), size.height());
  EXPECT_EQ(form.pos(), QPoint(area.left() + at.left, area.top() + at.top));
  EXPECT_LT(form.pos().y(), area.top() + (area.height() - size.height()) / 2) << "a splash stands higher than a centred form";
}

// A dialog centred while it loads, before it was ever shown or sized: it is
// centred at the size its layout gives it, wholly on the screen. Centred at
// a widget's size before layout, a print dialog opened with its upper left
// corner near the screen's middle, its buttons off the screen.
TEST_F(ListsAndForms, AFormCentredBeforeItIsShownLiesOnTheScreen)
{
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  // The first size fits the screen. The second is twice as wide, so exact centring would put its
  // left edge, and with it the title, off the screen.
  for (const QSize wanted : {QSize(area.width() / 2, area.height() / 3), QSize(area.width() * 2, area.height() / 2)}) {
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* content = new QWidget(&dialog);
    // Only the content has a size; the dialog learns it from its layout, which has not yet run
    // when the form is centred.
    content->setMinimumSize(wanted);
    layout->addWidget(content);
    Outils::CenterForm(dialog);
    dialog.show();
    // Lets the layout and the window's events take effect before the frame is measured.
    QApplication::processEvents();
    const QRect placed = dialog.frameGeometry();
    // Holds for both sizes: a dialog that is too wide is kept at the left edge and runs over on
    // the right.
    EXPECT_GE(placed.left(), area.left()) << wanted.width();
    EXPECT_GE(placed.top(), area.top()) << wanted.width();
    if (wanted.width() <= area.width()) {
      EXPECT_TRUE(area.contains(placed)) << "at " << placed.x() << "," << placed.y() << " size " << placed.width() << "x" << placed.height();
      // Two pixels are allowed for halves that are rounded.
      EXPECT_NEAR(placed.center().x(), area.center().x(), 2);
      EXPECT_NEAR(placed.center().y(), area.center().y(), 2);
    }
  }
}

TEST_F(ListsAndForms, TopMostKeepsPlaceSizeAndVisibility)
{
  QWidget form;
  form.setGeometry(40, 50, 300, 120);
  form.show();
  const QRect before = form.geometry();
  // Qt hides a window when its flags are changed, so the command has to show it again, at the same
  // place and size.
  Outils::SetTopMost(form);
  EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(form.geometry(), before);

  QWidget hidden;
  Outils::SetTopMost(hidden);
  EXPECT_TRUE(hidden.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  // A form that was hidden must not appear because its flags changed.
  EXPECT_FALSE(hidden.isVisible());
}

TEST_F(ListsAndForms, DrawsTheIconOfAFileThatExistsOnly)
{
  ScratchDir folder;
  const std::string program = (folder.path() / "KESP-Rule").string();
  std::ofstream(program) << "#!/bin/sh\n";
  QLabel picture;
  // The missing file comes first, while the label is still empty, so the picture found after the
  // second call must come from the file that exists.
  Outils::DrawFileIcon(picture, QString::fromStdString(program + ".missing"));
  EXPECT_TRUE(picture.pixmap(Qt::ReturnByValue).isNull());
  Outils::DrawFileIcon(picture, QString::fromStdString(program));
  EXPECT_FALSE(picture.pixmap(Qt::ReturnByValue).isNull());
}

TEST_F(ListsAndForms, TheHourglassIsSetOnceAndTakenOffOnce)
{
  // The counts below only make sense if no earlier test has left a cursor on the stack.
  ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
  Outils::MouseWait();
  // Qt stacks override cursors. A second one pushed here would survive the single MouseDefault
  // below and leave the hourglass on.
  Outils::MouseWait();
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  EXPECT_TRUE(SuiteProgram::state().WaitPointer);
  Outils::MouseDefault();
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_FALSE(SuiteProgram::state().WaitPointer);
  // With no hourglass set there is nothing to take off, and the call must leave things as they
  // are.
  Outils::MouseDefault();
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}
} // namespace

TEST_F(ListsAndForms, AGridCellGivesItsTextOrZero)
{
  QTableWidget grid(2, 2);
  // The grid takes ownership of the items, so they are not deleted here.
  grid.setItem(0, 1, new QTableWidgetItem(QStringLiteral("12.5")));
  grid.setItem(1, 0, new QTableWidgetItem(QString()));
  EXPECT_EQ(Outils::GetSpreadText(grid, 0, 1), QVariant(QStringLiteral("12.5")));
  // The three ways of having no text: an item with an empty text, a cell without an item, and a
  // cell outside the 2 by 2 grid. Each gives the number 0, not an empty string.
  for (const auto& [row, column] : {std::pair{1, 0}, std::pair{1, 1}, std::pair{5, 5}})
    EXPECT_EQ(Outils::GetSpreadText(grid, row, column), QVariant(0)) << row << ", " << column;
}
