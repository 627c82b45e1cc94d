/*
 * Edits a copy of the current compartment and stores it back as a whole on Ok. The constructor
 * fetches the compartment through the callbacks in myEditing, fills the controls from myCopy, and
 * from then on the control handlers write each edit into myCopy and mark it changed. BusyFlagScope
 * is held while the code itself fills or moves in the controls, so that the handlers do not take
 * this for typing. Levels is counted from 1, with entry 0 unused, while the grid counts from 0; an
 * empty Levels means no rows. Ok checks the rows first, and leaving without Ok asks before changes
 * are dropped.
 */
#include "FM_ResKesp.h"

#include "BusyFlagScope.h"
#include "GridCell.h"
#include "MHyperShared.h"
#include "NamedControl.h"
#include "NearestRounding.h"
#include "NumberField.h"
#include "Outils.h"
#include "OutilsForms.h"
#include "SuiteProgram.h"
#include "Vbrt.h"
#include "WinPrompts.h"
#include "ZqInput.h"
#include "ZqToolbar.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <limits>
#include <optional>

namespace {
// Upper limit of both effective fields.
constexpr double LargestEffectiveLength = 1.0e6;

// Used for filled cells and by the cell delegate for typed ones, so both look alike.
QString resonanceText(float value)
{
  const NearestRounding nearest;
  return QString::fromStdString(MHyperShared::FormatValue(value)).trimmed();
}

// A note wrapped on as many lines as its width asks: a tab page does not
// pass a label's height for its width on to the dialog, so the note kept the
// height of one long line and lost its last words.
class WrappedNote : public QLabel
{
public:
  // Without word wrap heightForWidth gives no height for a width, and resizeEvent below would have
  // nothing to work with.
  explicit WrappedNote(const QString& text) : QLabel(text) { setWordWrap(true); }

protected:
  void resizeEvent(QResizeEvent* event) override
  {
    QLabel::resizeEvent(event);
    const int needed = heightForWidth(width());
    // Setting the minimum height can cause another resize. At the same width the height needed
    // then equals the minimum, and the comparison ends the round. A wider note needs fewer lines
    // and lowers the minimum again.
    if (needed > 0 && needed != minimumHeight())
      setMinimumHeight(needed);
  }
};

float resonanceCell(const QTableWidget& grid, int row, int column)
{
  return static_cast<float>(Vbrt::val(Outils::GetSpreadText(grid, row, column).toString().toStdString()));
}

} // namespace

// Most controls are created without a parent and get one when their layout is installed on a
// widget, so a control left out of the layouts would belong to nobody.
FM_ResKesp::FM_ResKesp(CompartmentEditing editing, QWidget* parent) : QDialog(parent), myEditing(std::move(editing))
{
  setObjectName("FM_ResKesp");
  setModal(true);
  // An effective length or breadth is greater than 0 (0 stands for "not
  // given" and is replaced by the length or breadth at opening).
  FTX_el = NumberField::make(nullptr, "FTX_el", 0.0, LargestEffectiveLength, NumberField::Kind::Decimal);
  FTX_eb = NumberField::make(nullptr, "FTX_eb", 0.0, LargestEffectiveLength, NumberField::Kind::Decimal);
  for (ZqInput* field : {FTX_el, FTX_eb}) {
    // At least one decimal and at most three: 12 shows as 12.0.
    field->setFormat("###0.0##");
    field->setLowerBoundExcluded(true);
  }
  SS_Res = named(new QTableWidget(0, 3), "SS_Res");
  SS_Res->setHorizontalHeaderLabels({tr("Level"), tr("Length"), tr("Breadth")});
  // A cell takes a number as every box does: a text that is not wholly one
  // ("0,8", "8x") or a negative level is refused, naming the column and the
  // row, and the cell keeps what it held; a free surface's length and
  // breadth are greater than 0.
  auto* cells = new GridCellDelegate(
      [](const QModelIndex& index) { return index.column() == 0 ? CellBounds::notNegative() : CellBounds::positive(); }, SS_Res,
                                     [](double number) { return resonanceText(static_cast<float>(number)); });
  cells->setEditorName("SS_Res_Editor");
  SS_Res->setItemDelegate(cells);
  SS_Res->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  SS_AddDel = named(new ZqToolbar, "SS_AddDel");
  SS_AddDel->addButton(tr("Add"), false);
  SS_AddDel->addButton(tr("Delete"), false);
  BT_default = named(new QPushButton(tr("&Default")), "BT_default");
  // The first entry fills place 0, so that 1 to 3 match the places in LoadFlag. OP_Risk[0] stays
  // null, and loops over the boxes must start at 1.
  const char* risks[] = {"", "Risk of resonance due to pitch", "Risk of resonance due to roll", "Risk of resonance due to sway"};
  for (int i = 1; i <= 3; ++i)
    OP_Risk[static_cast<std::size_t>(i)] = named(new QCheckBox(tr(risks[i])), ("OP_Risk_" + std::to_string(i)).c_str());
  OP_LongiSmooth = {named(new QRadioButton(tr("Smooth tanks or bottom girders height is less than 0,1H")), "OP_LongiSmooth_0"),
                    named(new QRadioButton(tr("Bottom girders height is not less than 0,1H")), "OP_LongiSmooth_1")};
  OP_TransSmooth = {named(new QRadioButton(tr("Smooth tanks or bottom transverses height is less than 0,1H")), "OP_TransSmooth_0"),
                    named(new QRadioButton(tr("Bottom transverses height is not less than 0,1H")), "OP_TransSmooth_1")};
  BT_ok = named(new QPushButton(tr("&Ok")), "BT_ok");
  BT_cancel = named(new QPushButton(tr("&Cancel")), "BT_cancel");
  // Ok is the dialog's accept key, never "Default" (which adds ten rows):
  // Enter in a field only moves on.
  BT_ok->setDefault(true);

  auto* surfaces = new QWidget;
  auto* surfacesLayout = new QVBoxLayout(surfaces);
  auto* geometry = new QGroupBox(tr("Tank geometry"));
  auto* effective = new QFormLayout(geometry);
  effective->addRow(tr("Effective length :"), FTX_el);
  effective->addRow(tr("Effective breadth :"), FTX_eb);
  surfacesLayout->addWidget(geometry);
  auto* tableButtons = new QHBoxLayout;
  tableButtons->addWidget(SS_AddDel);
  tableButtons->addStretch();
  tableButtons->addWidget(BT_default);
  surfacesLayout->addLayout(tableButtons);
  surfacesLayout->addWidget(SS_Res, 1);

  auto* risksTab = new QWidget;
  auto* risksLayout = new QVBoxLayout(risksTab);
  auto* check = new QGroupBox(tr("Check the risk :"));
  auto* checkLayout = new QVBoxLayout(check);
  for (int i = 1; i <= 3; ++i)
    checkLayout->addWidget(OP_Risk[static_cast<std::size_t>(i)]);
  auto* note = new WrappedNote(tr("the corresponding dynamic pressure would be considered in rule scantling."));
  note->setObjectName("LB_RiskNote");
  checkLayout->addWidget(note);
  risksLayout->addWidget(check);
  auto* smooth = new QGroupBox(tr("Tank geometry"));
  auto* smoothLayout = new QVBoxLayout(smooth);
  // Radio buttons exclude one another within one parent. Placed directly in the same box, choosing
  // a transverse option would clear the longitudinal one.
  auto* longi = new QWidget; // each pair of options is a group of its own
  auto* longiLayout = new QVBoxLayout(longi);
  longiLayout->setContentsMargins(0, 0, 0, 0);
  auto* trans = new QWidget;
  auto* transLayout = new QVBoxLayout(trans);
  transLayout->setContentsMargins(0, 0, 0, 0);
  for (std::size_t i = 0; i < 2; ++i) {
    longiLayout->addWidget(OP_LongiSmooth[i]);
    transLayout->addWidget(OP_TransSmooth[i]);
  }
  smoothLayout->addWidget(longi);
  smoothLayout->addWidget(trans);
  risksLayout->addWidget(smooth);
  risksLayout->addStretch();

  // rowsHoldValues finds the tabs by this name and opens page 0, so the name and the place of the
  // free surfaces page must stay as they are.
  auto* tabs = named(new QTabWidget, "SSTab1");
  tabs->addTab(surfaces, tr("Free surfaces"));
  tabs->addTab(risksTab, tr("Risk of resonance"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(BT_ok);
  buttons->addWidget(BT_cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs);
  layout->addLayout(buttons);
  resize(520, 420);

  // In VcoG, entry 2 is the effective length and 4 the effective breadth; 1 and 3 are the length
  // and breadth that replace them when they are 0 at opening.
  connect(FTX_el, &ZqInput::changed, this, [this] {
    if (BusyFlagScope::busy())
      return;
    myCopy.VcoG[2] = static_cast<float>(NumberField::value(*FTX_el, myCopy.VcoG[2]));
    SetChanged(true);
  });
  connect(FTX_eb, &ZqInput::changed, this, [this] {
    if (BusyFlagScope::busy())
      return;
    myCopy.VcoG[4] = static_cast<float>(NumberField::value(*FTX_eb, myCopy.VcoG[4]));
    SetChanged(true);
  });
  for (ZqInput* field : {FTX_el, FTX_eb})
    connect(field, &ZqInput::enterPressed, this, [this, field] { NumberField::FocusNextField(*this, *field); });
  // The signal is clicked, which setChecked in FillControls does not send; only the user's own
  // click gets here.
  for (int i = 1; i <= 3; ++i)
    connect(OP_Risk[static_cast<std::size_t>(i)], &QCheckBox::clicked, this, [this, i](bool ticked) {
      if (BusyFlagScope::busy())
        return;
      myCopy.LoadFlag[static_cast<std::size_t>(i)] = ticked ? SuiteTrue : SuiteFalse;
      SetChanged(true);
    });
  for (std::size_t i = 0; i < 2; ++i) {
    connect(OP_LongiSmooth[i], &QRadioButton::clicked, this, [this, i] {
      if (BusyFlagScope::busy())
        return;
      // The first option of a pair stands for true and the second for false; FillControls turns
      // the flags back into options the same way.
      myCopy.LoadFlag4 = i == 0 ? SuiteTrue : SuiteFalse;
      SetChanged(true);
    });
    connect(OP_TransSmooth[i], &QRadioButton::clicked, this, [this, i] {
      if (BusyFlagScope::busy())
        return;
      myCopy.LoadFlag5 = i == 0 ? SuiteTrue : SuiteFalse;
      SetChanged(true);
    });
  }
  // Any edited cell makes ReadTable rebuild the whole list, so the grid and myCopy.Levels agree
  // after each edit.
  connect(SS_Res, &QTableWidget::cellChanged, this, [this] {
    if (BusyFlagScope::busy())
      return;
    ReadTable();
    SetChanged(true);
  });
  connect(SS_Res, &QTableWidget::currentCellChanged, this, [this](int row) {
    // The current row is kept counted from 1, like Levels. A row of -1, sent when the grid has no
    // current cell, leaves the last one standing.
    if (!BusyFlagScope::busy() && row >= 0)
      myCurrentRow = row + 1;
  });
  connect(SS_AddDel, &ZqToolbar::buttonClicked, this, [this](int button) {
    if (button == 0)
      addRow();
    else if (button == 1)
      deleteRow();
  });
  connect(BT_default, &QPushButton::clicked, this, &FM_ResKesp::defaultRows);
  connect(BT_ok, &QPushButton::clicked, this, &FM_ResKesp::okClicked);
  connect(BT_cancel, &QPushButton::clicked, this, &FM_ResKesp::reject);

  Outils::CenterForm(*this);
  // With no compartment current, the first is made so before it is fetched. Each callback may be
  // empty and is tested before its call. If no compartment comes back, myCopy stays as constructed
  // and the dialog still opens.
  if (myEditing.currentIndex && myEditing.currentIndex() == 0 && myEditing.makeFirstCurrent)
    myEditing.makeFirstCurrent();
  if (const CompartmentRecord* compartment = myEditing.current ? myEditing.current() : nullptr)
    myCopy = *compartment;
  // A compartment of length 30 with effective length 0 opens showing 30. This does not count as a
  // change, so Ok without an edit does not store it.
  if (Outils::IsZero(myCopy.VcoG[2]))
    myCopy.VcoG[2] = myCopy.VcoG[1];
  if (Outils::IsZero(myCopy.VcoG[4]))
    myCopy.VcoG[4] = myCopy.VcoG[3];
  // Entry 0 is unused, so there is a first row only from size 2 on.
  myCurrentRow = myCopy.Levels.size() > 1 ? 1 : 0;
  FillControls();
  // Comes last, so that the dialog starts unchanged whatever the filling did.
  SetChanged(false);
}

void FM_ResKesp::FillControls()
{
  const BusyFlagScope fill;
  {
    const NearestRounding nearest;
    FTX_el->setValue(myCopy.VcoG[2]);
    FTX_eb->setValue(myCopy.VcoG[4]);
  }
  RefreshTable();
  for (int i = 1; i <= 3; ++i)
    OP_Risk[static_cast<std::size_t>(i)]->setChecked(myCopy.LoadFlag[static_cast<std::size_t>(i)] != 0);
  OP_LongiSmooth[myCopy.LoadFlag4 != 0 ? 0 : 1]->setChecked(true);
  OP_TransSmooth[myCopy.LoadFlag5 != 0 ? 0 : 1]->setChecked(true);
}

void FM_ResKesp::RefreshTable()
{
  // setItem sends cellChanged, whose handler would read a half-filled grid back into
  // myCopy.Levels.
  const BusyFlagScope fill;
  SS_Res->setUpdatesEnabled(false);
  const int rows = SuiteList::upperBound(myCopy.Levels);
  SS_Res->setRowCount(rows);
  for (int r = 1; r <= rows; ++r) {
    // Entry r of Levels belongs to grid row r - 1: with 3 surfaces, entries 1 to 3 fill rows 0 to
    // 2.
    const FillingLevelRecord& level = myCopy.Levels[static_cast<std::size_t>(r)];
    const float values[] = {level.Level, level.FreeLength, level.FreeBreadth};
    for (int c = 0; c < 3; ++c)
      SS_Res->setItem(r - 1, c, new QTableWidgetItem(resonanceText(values[c])));
  }
  SS_Res->setUpdatesEnabled(true);
}

void FM_ResKesp::ReadTable()
{
  const int rows = SS_Res->rowCount();
  // Three rows give four entries, and no rows give an empty list rather than a lone entry 0. All
  // rows are read from their text, so the number stored is the one shown.
  myCopy.Levels.assign(rows > 0 ? static_cast<std::size_t>(rows) + 1 : 0, FillingLevelRecord());
  for (int r = 1; r <= rows; ++r)
    myCopy.Levels[static_cast<std::size_t>(r)] = {resonanceCell(*SS_Res, r - 1, 0), resonanceCell(*SS_Res, r - 1, 1), resonanceCell(*SS_Res, r - 1, 2)};
}

void FM_ResKesp::SetChanged(bool changed)
{
  myChanged = changed;
  setWindowTitle(changed ? QStringLiteral("Resonance *") : QStringLiteral("Resonance"));
}

void FM_ResKesp::addRow()
{
  // The first row needs the unused entry 0 ahead of it: an empty list grows to size 2, and the new
  // row is number 1.
  if (myCopy.Levels.empty())
    myCopy.Levels.emplace_back();
  myCopy.Levels.emplace_back();
  SetChanged(true);
  // The grid must have the new row before setCurrentCell can go to it.
  RefreshTable();
  const int rows = SuiteList::upperBound(myCopy.Levels);
  {
    const BusyFlagScope moving;
    SS_Res->setCurrentCell(rows - 1, 0);
  }
  // Set by hand, because the handler that follows the current cell is held off by the scope above.
  myCurrentRow = rows;
  // What is typed next goes into the new row, and Return opens its cell
  // rather than pressing Ok.
  SS_Res->setFocus(Qt::OtherFocusReason);
}

void FM_ResKesp::deleteRow()
{
  const int rows = SuiteList::upperBound(myCopy.Levels);
  // Without a current row, or with a number past the end, nothing is asked and nothing deleted.
  if (myCurrentRow < 1 || myCurrentRow > rows)
    return;
  WinPrompts::Message question;
  question.text = "Are you sure to erase item " + std::to_string(myCurrentRow) + " ?";
  question.title = SuiteProgram::state().Title;
  question.buttons = WinPrompts::Buttons::YesNo;
  question.icon = WinPrompts::Icon::Question;
  if (WinPrompts::message(question) != WinPrompts::Answer::Yes)
    return;
  // No shift by one is needed here, since the row number is already the index in Levels.
  myCopy.Levels.erase(myCopy.Levels.begin() + myCurrentRow);
  SetChanged(true);
  // Once entry 0 alone is left, the list is emptied, keeping the rule that no rows means an empty
  // list.
  if (myCopy.Levels.size() <= 1) {
    myCopy.Levels.clear();
    myCurrentRow = 0;
  } else if (myCurrentRow > 1 && myCurrentRow > SuiteList::upperBound(myCopy.Levels)) {
    // Reached when the last of several rows goes: deleting row 3 of 3 makes 2 current. Deleting
    // row 2 of 3 keeps 2, now the row that followed.
    --myCurrentRow;
  }
  RefreshTable();
}

void FM_ResKesp::defaultRows()
{
  // The rows take the effective length and breadth as entered.
  if (!ZqInput::commitAll(*this))
    return;
  // Holds off the cellChanged handler while the three cells are set; ReadTable is called once for
  // each finished row instead.
  const BusyFlagScope filling;
  const float height = myCopy.VcoG[10];
  const QString length = FTX_el->text(), breadth = FTX_eb->text();
  for (int k = 1; k <= 10; ++k) {
    // Rows are added after those already there, so pressing the button again adds ten more.
    addRow();
    const int row = SuiteList::upperBound(myCopy.Levels) - 1;
    // Tenths of the height, except that the last row is at 0.95 instead of the full height. A
    // height of 20 gives 2, 4 and so on to 18, then 19.
    const float level = k == 10 ? 0.95f * height : static_cast<float>(k) * 0.1f * height;
    // The items exist already: addRow refilled the grid, which puts one in each cell.
    SS_Res->item(row, 0)->setText(resonanceText(level));
    SS_Res->item(row, 1)->setText(length);
    SS_Res->item(row, 2)->setText(breadth);
    // The next row's refill of the grid starts from the table.
    ReadTable();
  }
  SetChanged(true);
}

void FM_ResKesp::okClicked()
{
  // A value still being typed counts; a refused one keeps the dialog open.
  if (!ZqInput::commitAll(*this))
    return;
  // Rows are checked only after a change, so a compartment opened with an unfinished row can be
  // closed untouched with Ok.
  if (myChanged && !rowsHoldValues())
    return;
  if (myChanged) {
    // Must come before the assignment, while the compartment still holds its old values.
    if (myEditing.saveUndo)
      myEditing.saveUndo("Compartment resonance changes");
    // The compartment is asked for again instead of keeping a pointer from opening. The whole
    // record is replaced, not just the edited fields.
    if (CompartmentRecord* compartment = myEditing.current ? myEditing.current() : nullptr)
      *compartment = myCopy;
  }
  accept();
}

bool FM_ResKesp::rowsHoldValues()
{
  // A row left at level, length and breadth 0 (an Add not filled in) is no
  // free surface: it is not stored as one; nor is a surface without a
  // length or a breadth.
  const int rows = SuiteList::upperBound(myCopy.Levels);
  for (int r = 1; r <= rows; ++r) {
    const FillingLevelRecord& level = myCopy.Levels[static_cast<std::size_t>(r)];
    std::string fault;
    // The all-zero test comes first, as the length test would also catch such a row with a less
    // fitting message. A level of 0 is accepted when length and breadth are given.
    if (level.Level == 0.0f && level.FreeLength == 0.0f && level.FreeBreadth == 0.0f)
      fault = "Free surfaces, row " + std::to_string(r) + ": the row holds no value.\rType its level, length and breadth, or delete it.";
    else if (!(level.FreeLength > 0.0f))
      fault = "Length, row " + std::to_string(r) + ": a free surface's length must be greater than 0.\rType its length, or delete the row.";
    else if (!(level.FreeBreadth > 0.0f))
      fault = "Breadth, row " + std::to_string(r) + ": a free surface's breadth must be greater than 0.\rType its breadth, or delete the row.";
    // The loop stops at the first faulty row, so the user gets one message for each press of Ok.
    if (fault.empty())
      continue;
    WinPrompts::Message warning;
    warning.text = fault;
    warning.title = SuiteProgram::state().Title;
    warning.buttons = WinPrompts::Buttons::OK;
    warning.icon = WinPrompts::Icon::Exclamation;
    WinPrompts::message(warning);
    {
      const BusyFlagScope moving;
      SS_Res->setCurrentCell(r - 1, 0);
    }
    // Makes the faulty row the current one, so that Delete acts on it as the message suggests.
    myCurrentRow = r;
    if (auto* tabs = findChild<QTabWidget*>("SSTab1"))
      tabs->setCurrentIndex(0);
    SS_Res->setFocus(Qt::OtherFocusReason);
    return false;
  }
  return true;
}

bool FM_ResKesp::cancelConfirmed()
{
  if (!myChanged)
    return true;
  WinPrompts::Message question;
  question.text = "Cancel changes ?";
  question.title = SuiteProgram::state().Title;
  question.buttons = WinPrompts::Buttons::YesNo;
  question.icon = WinPrompts::Icon::Question;
  return WinPrompts::message(question) == WinPrompts::Answer::Yes;
}

// Escape and the window's close box arrive here through QDialog as well. Answering No skips the
// base call, and the dialog stays open.
void FM_ResKesp::reject()
{
  if (cancelConfirmed())
    QDialog::reject();
}
