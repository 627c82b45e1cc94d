/*
 * Lets the user choose the steps of a calculation and the load cases used for the local checks.
 * The constructor places the controls, has languageChange() fill in the texts and calls init(),
 * which loads the options remembered from the last use. Until the options are read back, the
 * user's choices live in the check boxes and in the "Yes" or "No" text of the table cells.
 * getCalcOptions() collects them and also stores them as the remembered options, which all dialogs
 * of the program run share. Closing the dialog stores nothing by itself.
 */
#include "WSP_DlgCalcOptions.h"

#include "GuiTextException.h"
#include "WSP_FormFont.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

namespace {
// The last whole column and whole row selected in either load table, with
// how often in a row; they live for the whole program run.
struct LineTracker
{
  // No line has the number -1, so the first selection cannot count as a repeat.
  int last = -1;
  int repeats = 0;
};
// One tracker serves the columns of both tables and outlives the dialog. Selecting column 2 in one
// table and then column 2 in the other therefore counts as a repeat.
LineTracker& columnTracker()
{
  static LineTracker tracker;
  return tracker;
}
// Rows are counted apart from columns, so selecting a column between two selections of the same
// row does not restart the row's count.
LineTracker& rowTracker()
{
  static LineTracker tracker;
  return tracker;
}

KVB_CalcOptions optionsAtProgramStart()
{
  KVB_CalcOptions options;
  // The one departure from the defaults of KVB_CalcOptions: the ultimate strength calculation
  // starts switched off and has to be asked for.
  options.mybCalcUltimateStrengthCheckNet = false;
  return options;
}

// A 16 x 16 disc in the fill colour with a white mark, outlined in black.
QPixmap markPixmap(const QColor& fill, bool tick)
{
  QPixmap pixmap(16, 16);
  // A new pixmap has undefined contents, so the area around the disc must be cleared before
  // painting.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor("#000000"), 1.0));
  painter.setBrush(fill);
  // Inset by one pixel on each side, which leaves room for the outline within the 16 pixels.
  painter.drawEllipse(QRectF(1.0, 1.0, 14.0, 14.0));
  painter.setPen(QPen(QColor("#ffffff"), 2.0));
  if (tick)
    painter.drawPolyline(QPolygonF({QPointF(4.5, 8.0), QPointF(7.0, 10.5), QPointF(11.5, 5.0)}));
  else {
    painter.drawLine(QPointF(5.0, 5.0), QPointF(11.0, 11.0));
    painter.drawLine(QPointF(11.0, 5.0), QPointF(5.0, 11.0));
  }
  return pixmap;
}

// A control of the form at its fixed place.
template <class Widget> Widget* placed(QWidget* parent, const char* name, const QRect& geometry)
{
  // The parent deletes the widget, so the dialog needs no clean-up of its own. The geometry is
  // relative to that parent, not to the dialog.
  auto* widget = new Widget(parent);
  widget->setObjectName(name);
  widget->setGeometry(geometry);
  return widget;
}

// Pressing a table header starts a fresh selection, so that selecting the
// same column or row again counts as a new selection.
class HeaderPressFilter : public QObject
{
public:
  // Being a child of the table, the filter lives exactly as long as the table it points to.
  explicit HeaderPressFilter(QTableWidget* table) : QObject(table), myTable(table) {}
  bool eventFilter(QObject*, QEvent* event) override
  {
    // Without this, pressing the header of a column already selected would leave the selection
    // unchanged, and no change signal would reach onTableSelectionChanged(). The clearing sends a
    // signal too, but with no ranges, and the slot ignores that one.
    if (event->type() == QEvent::MouseButtonPress)
      myTable->clearSelection();
    // The event must go on to the header, which then makes the new selection.
    return false;
  }

private:
  QTableWidget* myTable;
};
} // namespace

// Made on first use and handed out by reference: init() copies from it, retrieveValues() writes to
// it.
KVB_CalcOptions& WSP_DlgCalcOptions::rememberedOptions()
{
  static KVB_CalcOptions remembered = optionsAtProgramStart();
  return remembered;
}

// Puts back the start values, including the selection counts, so that the next whole column or row
// selected gives "Yes" again. A dialog already open keeps its own copy and its controls.
void WSP_DlgCalcOptions::resetRemembered()
{
  rememberedOptions() = optionsAtProgramStart();
  columnTracker() = LineTracker();
  rowTracker() = LineTracker();
}

int WSP_DlgCalcOptions::rowOfLoadCase(int loadCase)
{
  // Twelve load cases share eight rows. Cases 0 to 3 have a row each, and cases 4 to 11 go in
  // pairs to rows 4 to 7: case 6 reads entry 2 and case 7 entry 3, both giving row 5. The argument
  // must stay below 12, or the lookup would run past the table.
  static const int rolledRows[8] = {4, 4, 5, 5, 6, 6, 7, 7};
  return loadCase < 4 ? loadCase : rolledRows[loadCase - 4];
}

WSP_DlgCalcOptions::WSP_DlgCalcOptions(QWidget* parent, const char* name, bool modal, Qt::WindowFlags flags) : QDialog(parent, flags)
{
  setObjectName(name != nullptr ? name : "WSP_DlgCalcOptions");
  setSizeGripEnabled(false);
  WSP_applyFormFont(*this);
  // The dialog is modal whatever the caller passes; the parameter has no effect.
  setModal(true);
  (void)modal;

  grp_GrossAndNet = placed<QGroupBox>(this, "grp_GrossAndNet", {10, 10, 320, 540});
  groupBox1 = placed<QGroupBox>(grp_GrossAndNet, "groupBox1", {15, 28, 290, 220});
  ckb_GrossGeomProps = placed<QCheckBox>(groupBox1, "ckb_GrossGeomProps", {18, 29, 180, 21});
  ckb_GrossHullGirdLoads = placed<QCheckBox>(groupBox1, "ckb_GrossHullGirdLoads", {18, 60, 161, 21});
  ckb_GrossModulusInertia = placed<QCheckBox>(groupBox1, "ckb_GrossModulusInertia", {18, 87, 230, 30});
  ckb_GrossTensileStress = placed<QCheckBox>(groupBox1, "ckb_GrossTensileStress", {18, 122, 161, 21});
  ckb_GrossShearStress = placed<QCheckBox>(groupBox1, "ckb_GrossShearStress", {18, 153, 220, 21});
  btn_GrossSelectAll = placed<QPushButton>(groupBox1, "btn_GrossSelectAll", {65, 187, 60, 20});
  btn_GrossUnselctAll = placed<QPushButton>(groupBox1, "btn_GrossUnselctAll", {161, 187, 70, 20});
  grp_Net = placed<QGroupBox>(grp_GrossAndNet, "grp_Net", {15, 261, 290, 260});
  ckb_NetGeomProps = placed<QCheckBox>(grp_Net, "ckb_NetGeomProps", {18, 32, 220, 21});
  ckb_NetHullGirdLoads = placed<QCheckBox>(grp_Net, "ckb_NetHullGirdLoads", {18, 62, 161, 21});
  ckb_NetModulusInertia = placed<QCheckBox>(grp_Net, "ckb_NetModulusInertia", {18, 88, 230, 30});
  ckb_NetTensileStress = placed<QCheckBox>(grp_Net, "ckb_NetTensileStress", {18, 122, 161, 21});
  ckb_NetShearStress = placed<QCheckBox>(grp_Net, "ckb_NetShearStress", {18, 151, 220, 21});
  ckb_CalcUltStren = placed<QCheckBox>(grp_Net, "ckb_CalcUltStren", {18, 182, 180, 20});
  btn_NetSelectAll = placed<QPushButton>(grp_Net, "btn_NetSelectAll", {65, 227, 60, 20});
  btn_NetUnselectAll = placed<QPushButton>(grp_Net, "btn_NetUnselectAll", {159, 227, 70, 20});

  grp_Loads = placed<QGroupBox>(this, "grp_Loads", {346, 10, 530, 340});
  IntactFloodingTabWdg = placed<QTabWidget>(grp_Loads, "IntactFloodingTabWdg", {11, 21, 511, 280});
  tab = new QWidget(IntactFloodingTabWdg);
  tab->setObjectName("tab");
  BtnGrp_Intact_Flood = placed<QGroupBox>(tab, "BtnGrp_Intact_Flood", {8, 13, 490, 220});
  tbl_Loads_Intact = makeTable(BtnGrp_Intact_Flood, "tbl_Loads_Intact");
  // The title stays empty here because languageChange() sets it by tab index. The order of the two
  // addTab() calls thus decides which page is called intact and which flooding.
  IntactFloodingTabWdg->addTab(tab, QString());
  tab_2 = new QWidget(IntactFloodingTabWdg);
  tab_2->setObjectName("tab_2");
  BtnGrp_Intact_Flood_2 = placed<QGroupBox>(tab_2, "BtnGrp_Intact_Flood_2", {8, 13, 490, 220});
  tbl_Loads_Flooding = makeTable(BtnGrp_Intact_Flood_2, "tbl_Loads_Flooding");
  IntactFloodingTabWdg->addTab(tab_2, QString());
  ckb_Testing = placed<QCheckBox>(grp_Loads, "ckb_Testing", {217, 308, 110, 21});
  // Disabled here and hidden in init(), but still bound to its option, so the remembered value
  // passes through the dialog unchanged.
  ckb_Testing->setEnabled(false);

  grp_HullScantlings = placed<QGroupBox>(this, "grp_HullScantlings", {346, 361, 500, 190});
  ckb_Plating = placed<QCheckBox>(grp_HullScantlings, "ckb_Plating", {81, 30, 170, 21});
  ckb_LongStiffeners = placed<QCheckBox>(grp_HullScantlings, "ckb_LongStiffeners", {81, 63, 170, 21});
  ckb_FatigueStructDetails = placed<QCheckBox>(grp_HullScantlings, "ckb_FatigueStructDetails", {81, 97, 170, 21});
  ckb_TransOrdStiffeners = placed<QCheckBox>(grp_HullScantlings, "ckb_TransOrdStiffeners", {81, 129, 170, 21});
  ckb_MinThickness = placed<QCheckBox>(grp_HullScantlings, "ckb_MinThickness", {321, 151, 140, 21});

  Layout1 = placed<QWidget>(this, "Layout1", {200, 560, 476, 40});
  myButtonLayout = new QHBoxLayout(Layout1);
  myButtonLayout->setObjectName("Layout1");
  myButtonLayout->setContentsMargins(0, 0, 0, 0);
  myButtonLayout->setSpacing(6);
  buttonHelp = new QPushButton(Layout1);
  buttonHelp->setObjectName("buttonHelp");
  buttonHelp->setAutoDefault(true);
  myButtonLayout->addWidget(buttonHelp);
  // The stretch between the buttons keeps Help at the left and pushes OK and Cancel to the right.
  // The layout takes ownership of it.
  mySpacer = new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
  myButtonLayout->addItem(mySpacer);
  buttonOk = new QPushButton(Layout1);
  buttonOk->setObjectName("buttonOk");
  buttonOk->setAutoDefault(true);
  buttonOk->setDefault(true);
  myButtonLayout->addWidget(buttonOk);
  buttonCancel = new QPushButton(Layout1);
  buttonCancel->setObjectName("buttonCancel");
  buttonCancel->setAutoDefault(true);
  myButtonLayout->addWidget(buttonCancel);

  // The controls must all exist by now, since this call touches nearly every one of them.
  languageChange();
  // Has to come before init(), which freezes whatever size the dialog has at that point.
  resize(QSize(888, 610).expandedTo(minimumSizeHint()));

  connect(buttonOk, &QPushButton::clicked, this, &QDialog::accept);
  connect(buttonCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(btn_GrossSelectAll, &QPushButton::clicked, this, &WSP_DlgCalcOptions::onGrossSelectAll);
  connect(btn_GrossUnselctAll, &QPushButton::clicked, this, &WSP_DlgCalcOptions::onGrossUnselectAll);
  connect(btn_NetSelectAll, &QPushButton::clicked, this, &WSP_DlgCalcOptions::onNetSelectAll);
  connect(btn_NetUnselectAll, &QPushButton::clicked, this, &WSP_DlgCalcOptions::onNetUnselectAll);
  // Both boxes stand for one option, so either of them drives the same slot, which brings the
  // other into line.
  connect(ckb_GrossHullGirdLoads, &QCheckBox::toggled, this, &WSP_DlgCalcOptions::onHullGirderSettingToggled);
  connect(ckb_NetHullGirdLoads, &QCheckBox::toggled, this, &WSP_DlgCalcOptions::onHullGirderSettingToggled);
  for (QTableWidget* table : {tbl_Loads_Intact, tbl_Loads_Flooding}) {
    // Any mouse button flips a cell (cellClicked answers the left one only).
    connect(table, &QTableWidget::cellPressed, this, &WSP_DlgCalcOptions::onCellContentsToggle);
    connect(table, &QTableWidget::itemSelectionChanged, this, &WSP_DlgCalcOptions::onTableSelectionChanged);
  }
  QWidget* order[] = {buttonOk,
                      buttonCancel,
                      ckb_GrossGeomProps,
                      ckb_GrossHullGirdLoads,
                      ckb_GrossModulusInertia,
                      ckb_GrossTensileStress,
                      ckb_GrossShearStress,
                      ckb_NetGeomProps,
                      ckb_NetHullGirdLoads,
                      ckb_NetModulusInertia,
                      ckb_NetTensileStress,
                      ckb_NetShearStress,
                      ckb_Testing,
                      ckb_Plating,
                      ckb_LongStiffeners,
                      ckb_FatigueStructDetails,
                      ckb_TransOrdStiffeners};
  // Links each control to the one before it, so the order of the array is the order in which Tab
  // moves through them.
  for (std::size_t i = 1; i < std::size(order); ++i)
    setTabOrder(order[i - 1], order[i]);
  init();
}

// Builds a table with a row for each load case or pair of them and a column for each loading
// condition. The cells stay empty until setCell() creates them.
QTableWidget* WSP_DlgCalcOptions::makeTable(QWidget* parent, const char* name)
{
  auto* table = placed<QTableWidget>(parent, name, {20, 30, 432, 182});
  table->setRowCount(8);
  table->setColumnCount(4);
  table->setLineWidth(1);
  table->setShowGrid(true);
  // All eight rows in sight at the form's size.
  table->verticalHeader()->setDefaultSectionSize(19);
  table->horizontalHeader()->setDefaultSectionSize(96);
  // The filter sits on the viewport because that is the widget of a header that receives the mouse
  // presses.
  for (QHeaderView* header : {table->horizontalHeader(), table->verticalHeader()})
    header->viewport()->installEventFilter(new HeaderPressFilter(table));
  return table;
}

// Pairs each check box with its option. init() and retrieveValues() both walk this list, so a new
// simple option needs only one entry to be loaded and saved. The hull girder loads are left out
// because two boxes share that option; they are handled separately in both places.
std::vector<WSP_DlgCalcOptions::Binding> WSP_DlgCalcOptions::bindings() const
{
  return {
      {ckb_GrossGeomProps, &KVB_CalcOptions::mybCalcGeomPropGross},
      {ckb_GrossModulusInertia, &KVB_CalcOptions::mybCalcGeomCheckGross},
      {ckb_GrossTensileStress, &KVB_CalcOptions::mybCalcYieldCheckGross},
      {ckb_GrossShearStress, &KVB_CalcOptions::mybCalcShearCheckGross},
      {ckb_NetGeomProps, &KVB_CalcOptions::mybCalcGeomPropNet},
      {ckb_NetModulusInertia, &KVB_CalcOptions::mybCalcGeomCheckNet},
      {ckb_NetTensileStress, &KVB_CalcOptions::mybCalcYieldCheckNet},
      {ckb_NetShearStress, &KVB_CalcOptions::mybCalcShearCheckNet},
      {ckb_CalcUltStren, &KVB_CalcOptions::mybCalcUltimateStrengthCheckNet},
      {ckb_Testing, &KVB_CalcOptions::myb_Use_TankTestingPressure},
      {ckb_Plating, &KVB_CalcOptions::myb_CalcPlating},
      {ckb_LongStiffeners, &KVB_CalcOptions::myb_CalcLongStiffeners},
      {ckb_FatigueStructDetails, &KVB_CalcOptions::myb_CalcFatigue},
      {ckb_TransOrdStiffeners, &KVB_CalcOptions::myb_CalcTransStiffeners},
      {ckb_MinThickness, &KVB_CalcOptions::myb_CalcMinThickness},
  };
}

void WSP_DlgCalcOptions::init()
{
  setFixedSize(width(), height());
  // Both marks must be ready before updateTable() runs, since setCell() puts them into the cells.
  myTick = markPixmap(QColor("#00aa00"), true);
  myCross = markPixmap(QColor("#ff0000"), false);
  buttonOk->setFocus();
  ckb_Testing->hide();
  for (QTableWidget* table : {tbl_Loads_Intact, tbl_Loads_Flooding}) {
    // A contiguous selection forms a single rectangle, which is why onTableSelectionChanged() can
    // look at the first range alone.
    table->setSelectionMode(QAbstractItemView::ContiguousSelection);
    // The cell text is the stored state, so it may only change through setCell() and never by
    // typing.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  }
  // Works on a copy, so changes in an open dialog do not touch the remembered options until the
  // values are read back.
  myOptions = rememberedOptions();
  for (const Binding& binding : bindings())
    binding.box->setChecked(myOptions.*binding.field);
  // Called directly, because setting a box to the state it already has sends no signal. This way
  // both boxes and the option agree from the start.
  onHullGirderSettingToggled(myOptions.mybCalcHullGirderLoads);
  updateTable(tbl_Loads_Intact, myOptions.myb_Use_LCA_LCO_I_vct_vct);
  updateTable(tbl_Loads_Flooding, myOptions.myb_Use_LCA_LCO_F_vct_vct);
}

void WSP_DlgCalcOptions::setCell(QTableWidget* table, int row, int column, bool yes)
{
  QTableWidgetItem* cell = table->item(row, column);
  if (cell == nullptr) {
    cell = new QTableWidgetItem;
    // Leaves out the editable flag; selectable is needed for whole rows and columns to be picked
    // from the headers.
    cell->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    table->setItem(row, column, cell);
  }
  // This text is what isCellChecked() compares, so it is not translated; the icon is only for the
  // eye.
  cell->setText(yes ? "Yes" : "No");
  cell->setIcon(QIcon(yes ? myTick : myCross));
}

void WSP_DlgCalcOptions::updateTable(QTableWidget* table, const KVB_CalcOptions::Selection& matrix)
{
  // An empty matrix leaves the table as it is, and cells never written count as "No".
  if (table == nullptr || matrix.empty() || table->columnCount() != 4)
    return;
  // Limited by the matrix as well as by the table, so a matrix smaller than 4 by 12 fills only the
  // cells it has values for.
  for (int condition = 0; condition < 4 && condition < static_cast<int>(matrix.size()); ++condition) {
    const std::vector<bool>& cases = matrix[condition];
    for (int loadCase = 0; loadCase < 12 && loadCase < static_cast<int>(cases.size()); ++loadCase) {
      // Two load cases can lead to the same row, and the later one is what stays: with case 4 true
      // and case 5 false, row 4 shows "No".
      const int row = rowOfLoadCase(loadCase);
      if (row >= 0 && row < table->rowCount())
        setCell(table, row, condition, cases[loadCase]);
    }
  }
}

// Answers whether a cell says "Yes". A cell that was never created counts as "No", while a
// position outside the table throws, as does a missing table.
bool WSP_DlgCalcOptions::isCellChecked(const QTableWidget* table, int row, int column) const
{
  if (table == nullptr || row < 0 || row >= table->rowCount() || column < 0 || column >= table->columnCount())
    throw GuiTextException("Out of table bounds in Calc. Options Dialog!");
  const QTableWidgetItem* cell = table->item(row, column);
  return cell != nullptr && cell->text() == "Yes";
}

void WSP_DlgCalcOptions::updateVec(const QTableWidget* table, KVB_CalcOptions::Selection& matrix)
{
  if (table == nullptr)
    return;
  // Always rebuilt as 4 conditions by 12 load cases, whatever size the matrix had before.
  matrix.assign(4, std::vector<bool>(12, false));
  // The reverse of updateTable(): a shared row is written to both of its load cases, so "Yes" in
  // row 5 sets cases 6 and 7.
  for (int condition = 0; condition < 4; ++condition)
    for (int loadCase = 0; loadCase < 12; ++loadCase)
      matrix[condition][loadCase] = isCellChecked(table, rowOfLoadCase(loadCase), condition);
}

// Carries the state of the controls into myOptions and from there into the remembered options.
void WSP_DlgCalcOptions::retrieveValues()
{
  for (const Binding& binding : bindings())
    myOptions.*binding.field = binding.box->isChecked();
  // The slot keeps these two boxes equal, so a difference means that the link between them is
  // broken.
  if (ckb_GrossHullGirdLoads->isChecked() != ckb_NetHullGirdLoads->isChecked())
    throw GuiTextException("Calc. Options dialog internal error!");
  myOptions.mybCalcHullGirderLoads = ckb_GrossHullGirdLoads->isChecked();
  updateVec(tbl_Loads_Intact, myOptions.myb_Use_LCA_LCO_I_vct_vct);
  updateVec(tbl_Loads_Flooding, myOptions.myb_Use_LCA_LCO_F_vct_vct);
  // Comes last, so that an exception above leaves the remembered options as they were, even though
  // myOptions may already be partly updated.
  rememberedOptions() = myOptions;
}

// Reads the controls at the time of the call, so it also works after the dialog has closed, as
// long as the object exists. Each call replaces the remembered options, so a caller that wants to
// discard the input must not call it.
KVB_CalcOptions WSP_DlgCalcOptions::getCalcOptions()
{
  retrieveValues();
  return myOptions;
}

void WSP_DlgCalcOptions::onCellContentsToggle(int row, int column)
{
  // Both tables share this slot and the sender tells which was pressed. Called other than through
  // a signal, it does nothing.
  auto* table = qobject_cast<QTableWidget*>(sender());
  if (table == nullptr)
    return;
  const QTableWidgetItem* cell = table->item(row, column);
  // An empty cell counts as "No" and so becomes "Yes" at the first press.
  setCell(table, row, column, !(cell != nullptr && cell->text() == "Yes"));
}

void WSP_DlgCalcOptions::onTableSelectionChanged()
{
  auto* table = qobject_cast<QTableWidget*>(sender());
  if (table == nullptr)
    return;
  const QList<QTableWidgetSelectionRange> ranges = table->selectedRanges();
  // This is the signal caused by HeaderPressFilter when it clears the selection; it must not count
  // as a selection of its own.
  if (ranges.isEmpty())
    return;
  const QTableWidgetSelectionRange& range = ranges.front();
  // Alternates between "Yes" and "No" while the same line is selected again. Column 2 three times
  // in a row gives repeats of 0, 1 and 2, so "Yes", "No", "Yes"; another column starts at 0 and
  // gives "Yes".
  auto nextState = [](LineTracker& tracker, int line) {
    tracker.repeats = line == tracker.last ? tracker.repeats + 1 : 0;
    tracker.last = line;
    return tracker.repeats % 2 == 0;
  };
  // Only a single complete column, or below a single complete row, sets cells. Smaller selections
  // fall through, so a press on one cell is left to onCellContentsToggle().
  if (range.columnCount() == 1 && range.rowCount() >= table->rowCount()) {
    const bool yes = nextState(columnTracker(), range.leftColumn());
    for (int row = range.topRow(); row <= range.bottomRow(); ++row)
      setCell(table, row, range.leftColumn(), yes);
  } else if (range.rowCount() == 1 && range.columnCount() >= table->columnCount()) {
    const bool yes = nextState(rowTracker(), range.topRow());
    for (int column = range.leftColumn(); column <= range.rightColumn(); ++column)
      setCell(table, range.topRow(), column, yes);
  }
}

void WSP_DlgCalcOptions::onHullGirderSettingToggled(bool state)
{
  // Setting the other box calls this slot again, but a box sends the signal only when its state
  // changes, so the calls end once both agree.
  ckb_NetHullGirdLoads->setChecked(state);
  ckb_GrossHullGirdLoads->setChecked(state);
  myOptions.mybCalcHullGirderLoads = state;
}

void WSP_DlgCalcOptions::setChecks(std::initializer_list<QCheckBox*> boxes, bool on)
{
  for (QCheckBox* box : boxes)
    box->setChecked(on);
}

void WSP_DlgCalcOptions::onGrossSelectAll()
{
  // The hull girder loads box is among these, so this button also ticks its twin in the net group.
  setChecks({ckb_GrossModulusInertia, ckb_GrossTensileStress, ckb_GrossShearStress, ckb_GrossGeomProps, ckb_GrossHullGirdLoads}, true);
}
void WSP_DlgCalcOptions::onGrossUnselectAll()
{
  setChecks({ckb_GrossModulusInertia, ckb_GrossTensileStress, ckb_GrossShearStress, ckb_GrossGeomProps, ckb_GrossHullGirdLoads}, false);
}
void WSP_DlgCalcOptions::onNetSelectAll()
{
  // Includes the ultimate strength calculation, which is off at program start, and through the
  // shared option also ticks the hull girder loads of the gross group.
  setChecks({ckb_NetModulusInertia, ckb_NetTensileStress, ckb_NetShearStress, ckb_NetGeomProps, ckb_NetHullGirdLoads, ckb_CalcUltStren},
            true);
}
void WSP_DlgCalcOptions::onNetUnselectAll()
{
  // Likewise clears the hull girder loads in the gross group as well, while the other gross boxes
  // stay as they are.
  setChecks({ckb_NetModulusInertia, ckb_NetTensileStress, ckb_NetShearStress, ckb_NetGeomProps, ckb_NetHullGirdLoads, ckb_CalcUltStren},
            false);
}

// Sets texts only and leaves the choices alone, so it can be repeated on a dialog in use.
void WSP_DlgCalcOptions::languageChange()
{
  setWindowTitle(tr("KVB Calculation Options"));
  grp_GrossAndNet->setTitle(tr("Hull Girder Strength Criteria"));
  groupBox1->setTitle(tr("Gross Scantlings"));
  ckb_GrossGeomProps->setText(tr("Compute Geometric Properties"));
  ckb_GrossHullGirdLoads->setText(tr("Compute Hull Girder Loads"));
  ckb_GrossModulusInertia->setText(tr("Check Modulus and Inertia"));
  ckb_GrossTensileStress->setText(tr("Check Tensile Stress"));
  ckb_GrossShearStress->setText(tr("Check Shear Stress"));
  btn_GrossSelectAll->setText(tr("Select All"));
  btn_GrossUnselctAll->setText(tr("Unselect All"));
  grp_Net->setTitle(tr("Net Scantlings"));
  ckb_NetGeomProps->setText(tr("Compute Geometric Properties"));
  ckb_NetHullGirdLoads->setText(tr("Compute Hull Girder Loads"));
  ckb_NetModulusInertia->setText(tr("Check \"Rules\" Modulus and Inertia"));
  ckb_NetTensileStress->setText(tr("Check \"Rules\" Tensile Stress"));
  ckb_NetShearStress->setText(tr("Check \"Rules\" Shear Stress"));
  ckb_CalcUltStren->setText(tr("Calculate Ultimate Strength"));
  btn_NetSelectAll->setText(tr("Select All"));
  btn_NetUnselectAll->setText(tr("Unselect All"));
  grp_Loads->setTitle(tr("Loads for Hull Scantlings Local Checks"));
  IntactFloodingTabWdg->setTabText(0, tr("Intact"));
  IntactFloodingTabWdg->setTabText(1, tr("Flooding"));
  for (QGroupBox* frame : {BtnGrp_Intact_Flood, BtnGrp_Intact_Flood_2})
    frame->setTitle(tr("Considered Loading Conditions and Load Cases"));
  for (QTableWidget* table : {tbl_Loads_Intact, tbl_Loads_Flooding}) {
    // The labels follow the condition index, 0 to 3, that updateTable() and updateVec() use as the
    // column; a change of order here alone would mislabel the choices.
    table->setHorizontalHeaderLabels({tr("F.L. Homog."), tr("F.L. Alternate"), tr("Normal Ballast"), tr("Heavy Ballast")});
    // The labels follow the rows given by rowOfLoadCase(): the first four stand for one load case
    // each, and R1 to P2 for a pair each.
    table->setVerticalHeaderLabels({tr("H1"), tr("H2"), tr("F1"), tr("F2"), tr("R1"), tr("R2"), tr("P1"), tr("P2")});
  }
  ckb_Testing->setText(tr("Testing Pressure"));
  grp_HullScantlings->setTitle(tr("Elements for Hull Scantlings Local Checks"));
  ckb_Plating->setText(tr("Plating"));
  ckb_LongStiffeners->setText(tr("Longitudinal Stiffeners"));
  ckb_FatigueStructDetails->setText(tr("Structural Details (Fatigue)"));
  ckb_TransOrdStiffeners->setText(tr("Transverse Ordinary Stiffeners"));
  ckb_MinThickness->setText(tr("Use Minimum Thickness"));
  buttonHelp->setText(tr("&Help"));
  // Must follow setText(), which sets the shortcut from the letter marked with an ampersand. F1
  // then replaces that one.
  buttonHelp->setShortcut(QKeySequence(tr("F1")));
  buttonOk->setText(tr("&OK"));
  // Setting an empty sequence after the text removes the shortcut of the marked letter; Cancel is
  // treated the same way below.
  buttonOk->setShortcut(QKeySequence());
  buttonCancel->setText(tr("&Cancel"));
  buttonCancel->setShortcut(QKeySequence());
}
