/*
 * Edits one beam model of the program: its three constants, its symmetry, and its nodes and
 * plates, with a drawing that follows each change. Everything works on a private copy taken by
 * setIBeam, and the program's model is written only when OK finds changes. Handlers of the boxes
 * and grids store a value in the copy, mark it changed and show the stored value again; a filling
 * flag keeps those programmatic updates from being taken for the user's. Lists count from 1 with
 * an unused element 0, while grid rows count from 0. Entries still being typed are committed
 * before a button acts on the copy.
 */
#include "FM_Beam.h"

#include "DaririvProgram.h"
#include "GridCell.h"
#include "Hvr32Local.h"
#include "NamedControl.h"
#include "Outils.h"
#include "OutilsForms.h"
#include "PictureBoxControl.h"
#include "SuiteProgram.h"
#include "TorControls.h"
#include "TorModelMethods.h"
#include "Vbrt.h"
#include "WinPrompts.h"
#include "ZqInput.h"
#include "ZqToolbar.h"
#include "ZqUtil32.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// What a cell of the editor takes: node coordinates may be negative, areas
// not, a plate's thickness is greater than 0; node numbers are whole (0
// names no node) and within what the model's node number holds. The whole text is judged when the
// edit ends, by the grid cell rule every grid follows.
CellBounds beamCellBounds(int grid, int column)
{
  // Column 2 is the area in the node grid and the thickness in the plate grid, hence the two
  // different bounds for one column.
  if (column == 2)
    return grid == 0 ? CellBounds::notNegative() : CellBounds::positive();
  if (grid == 0)
    return CellBounds::anySign();
  // The upper bound is the largest 16-bit signed number, which keeps the cast in cellChanged from
  // overflowing.
  return CellBounds::wholeNumber(0.0, 32767.0);
}

QString beamNumberText(float value)
{
  return QString::fromStdString(Vbrt::generalNumber(value));
}

// The drawing colours by their roles, as values of the drawing surface
// (red in the low byte).
std::uint32_t beamColour(QPalette::ColorRole role)
{
  const QColor colour = QApplication::palette().color(role);
  return static_cast<std::uint32_t>(colour.red()) | static_cast<std::uint32_t>(colour.green()) << 8 |
         static_cast<std::uint32_t>(colour.blue()) << 16;
}

// The picture's own units to the surface's pixels.
struct BeamPictureMap
{
  const Draw::PictureBox& picture;
  // The factors are read from the picture at each call, so a map follows a later change of scale.
  // ScaleHeight is negative here, which makes ky negative and z point up: with top 5, height -5
  // and 500 pixels, z = 4 falls at (4 - 5) * -100 = pixel 100.
  double kx() const { return picture.pixelWidth() / double(picture.ScaleWidth); }
  double ky() const { return picture.pixelHeight() / double(picture.ScaleHeight); }
  int x(double value) const { return static_cast<int>(std::lround((value - picture.ScaleLeft) * kx())); }
  int y(double value) const { return static_cast<int>(std::lround((value - picture.ScaleTop) * ky())); }
};

// Node numbers run from 1 to the last index; 0 means that a plate's end names no node. Callers use
// this before they index Nodes with a plate's end.
bool beamNodeExists(const BeamModel& model, int node)
{
  return node >= 1 && node <= SuiteList::upperBound(model.Nodes);
}

std::string beamNumberList(const std::vector<int>& numbers)
{
  std::string list;
  for (int n : numbers)
    list += (list.empty() ? "" : ", ") + std::to_string(n);
  return list;
}

} // namespace

namespace Daririv {

FM_Beam::FM_Beam(QWidget* parent) : QDialog(parent)
{
  setObjectName(QStringLiteral("FM_Beam"));
  setModal(true);
  if (parent)
    setWindowIcon(parent->window()->windowIcon());
  auto* layout = new QHBoxLayout(this);

  // Left: the picture and the cursor position.
  auto* left = new QVBoxLayout;
  PIC_Beam = named(new PictureBoxControl(this), "PIC_Beam");
  PIC_Beam->setMinimumSize(360, 300);
  // Without tracking, moves would arrive only while a button is held and the position label would
  // stand still.
  PIC_Beam->setMouseTracking(true);
  PIC_Beam->installEventFilter(this);
  left->addWidget(PIC_Beam, 1);
  LB_XY = named(new QLabel(this), "LB_XY");
  left->addWidget(LB_XY);
  layout->addLayout(left, 1);

  // Right: the constants, the symmetry, the two grids and the buttons.
  auto* right = new QVBoxLayout;
  FR_Data = named(new QGroupBox(QStringLiteral("Beam data"), this), "FR_Data");
  auto* data = new QGridLayout(FR_Data);
  const char* const captions[3] = {"&Inertia :", "&Shear Area :", "&Daririv Const :"};
  const char* const units[3] = {"m⁴", "m²", "m⁴"};
  // The order inertia, shear area, torsion constant is shared with the arrays in showConstants and
  // constantEntered; a change here needs the same change there.
  for (int i = 0; i < 3; ++i) {
    const auto k = static_cast<std::size_t>(i);
    FTX_m[k] = indexed(new ZqInput(FR_Data), "FTX_m", i);
    FTX_m[k]->setAlignment(Qt::AlignRight);
    // Never negative, and within what the model's single precision holds.
    FTX_m[k]->setBounds(0.0, std::numeric_limits<float>::max());
    connect(FTX_m[k], &ZqInput::changed, this, [this, i] { constantEntered(i); });
    auto* label = new QLabel(QString::fromLatin1(captions[i]), FR_Data);
    label->setBuddy(FTX_m[k]);
    LB_Unit[k] = indexed(new QLabel(QString::fromUtf8(units[i]), FR_Data), "LB_Unit", i);
    data->addWidget(label, i, 0);
    data->addWidget(FTX_m[k], i, 1);
    data->addWidget(LB_Unit[k], i, 2);
  }
  BT_Auto = named(new QPushButton(QStringLiteral("&Auto"), FR_Data), "BT_Auto");
  // Enter in a box takes its value and presses no button.
  BT_Auto->setAutoDefault(false);
  connect(BT_Auto, &QPushButton::clicked, this, &FM_Beam::BT_Auto_Click);
  data->addWidget(BT_Auto, 0, 3, 3, 1, Qt::AlignVCenter);
  right->addWidget(FR_Data);

  OP_Sym = named(new QCheckBox(QStringLiteral("S&ymmetric beam"), this), "OP_Sym");
  connect(OP_Sym, &QCheckBox::clicked, this, &FM_Beam::OP_Sym_Click);
  right->addWidget(OP_Sym);

  const char* const gridLabels[2] = {"Nodes", "Plates"};
  const QStringList headers[2] = {{QStringLiteral("X (m)"), QStringLiteral("Z (m)"), QString::fromUtf8("Area (m²)")},
                                  {QStringLiteral("Start node"), QStringLiteral("End node"), QStringLiteral("Thickness (mm)")}};
  for (int g = 0; g < 2; ++g) {
    const auto k = static_cast<std::size_t>(g);
    auto* head = new QHBoxLayout;
    head->addWidget(new QLabel(QString::fromLatin1(gridLabels[g]), this));
    head->addStretch(1);
    SS_AddDel[k] = indexed(new ZqToolbar(this), "SS_AddDel", g);
    SS_AddDel[k]->addButton(QStringLiteral("Add"), false);
    SS_AddDel[k]->addButton(QStringLiteral("Delete"), false);
    connect(SS_AddDel[k], &ZqToolbar::buttonClicked, this, [this, g](int tool) { SS_AddDel_ToolClick(g, tool); });
    head->addWidget(SS_AddDel[k]);
    right->addLayout(head);

    QTableWidget*& grid = SS_Beam[k];
    grid = indexed(new QTableWidget(0, 3, this), "SS_Beam", g);
    grid->setHorizontalHeaderLabels(headers[g]);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grid->verticalHeader()->setDefaultSectionSize(22);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // The delegate judges typed text by column with the same bounds that cellChanged applies again
    // to whatever text reaches the item.
    auto* cells = new GridCellDelegate([g](const QModelIndex& index) { return beamCellBounds(g, index.column()); }, grid);
    cells->setEditorName(QStringLiteral("SS_Beam_Editor"));
    grid->setItemDelegate(cells);
    QPalette palette = grid->palette();
    palette.setColor(QPalette::Base, QApplication::palette().color(QPalette::Base));
    palette.setColor(QPalette::Text, QApplication::palette().color(QPalette::ButtonText));
    grid->setPalette(palette);
    // itemChanged is also emitted when code sets a text, so code that fills the grid must hold
    // myFilling set.
    connect(grid, &QTableWidget::itemChanged, this, &FM_Beam::cellChanged);
    connect(grid, &QTableWidget::currentCellChanged, this,
            [this, g](int row, int, int previousRow, int) { cellEntered(g, row, previousRow); });
    right->addWidget(grid, 1);
  }

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  BT_OK = named(new QPushButton(QStringLiteral("&Ok"), this), "BT_OK");
  BT_Cancel = named(new QPushButton(QStringLiteral("&Cancel"), this), "BT_Cancel");
  BT_OK->setAutoDefault(false);
  BT_Cancel->setAutoDefault(false);
  connect(BT_OK, &QPushButton::clicked, this, &FM_Beam::BT_OK_Click);
  connect(BT_Cancel, &QPushButton::clicked, this, &FM_Beam::BT_Cancel_Click);
  buttons->addWidget(BT_OK);
  buttons->addWidget(BT_Cancel);
  right->addLayout(buttons);
  layout->addLayout(right);
  resize(900, 560);
}

FM_Beam::~FM_Beam() = default;

// The editor lives on the stack for one modal session; the beam is loaded before the dialog is
// shown, and the copy goes away with the editor on return.
void FM_Beam::Edit(int beam, QWidget* parent)
{
  FM_Beam editor(parent);
  editor.setIBeam(beam);
  showModal(editor);
}

// Starts a session on one beam. A number outside the list gives an empty beam to edit, which
// BT_OK_Click later does not store, as there is no place for it.
void FM_Beam::setIBeam(int beam)
{
  const DaririvModel& model = program().Model;
  myBeam = beam;
  myCopy = beam >= 1 && beam <= SuiteList::upperBound(model.BeamModels) ? model.BeamModels[static_cast<std::size_t>(beam)] : BeamModel{};
  // Node 1 and plate 1 start as current; where a list is empty, fillGrids and DrawBeam take the
  // number as no selection.
  myCurrent = {1, 1};
  myChanged = false;
  updateCaption();
  showConstants();
  fillGrids();
  redraw();
}

void FM_Beam::setChanged(bool changed)
{
  myChanged = changed;
  updateCaption();
}

void FM_Beam::updateCaption()
{
  setWindowTitle(QString::fromStdString(TorMethod::BeamLabel(myBeam) + (myChanged ? " *" : "")));
}

void FM_Beam::showConstants()
{
  // The earlier flag is put back at the end rather than cleared, so a call made during another
  // fill does not end that fill's protection.
  const bool kept = myFilling;
  myFilling = true;
  const float values[3] = {myCopy.Inr, myCopy.Shear, myCopy.Tors};
  for (std::size_t i = 0; i < 3; ++i) {
    FTX_m[i]->setValue(values[i]);
  }
  // The model stores the opposite of what the box says: NotSym false means the box is ticked.
  OP_Sym->setChecked(myCopy.NotSym == SuiteFalse);
  myFilling = kept;
}

// The row counts from 1 here and must exist in the list, because nothing is checked. The column
// headed X shows the node's Y field, the horizontal coordinate of the section.
QString FM_Beam::cellText(int grid, int row, int column) const
{
  if (grid == 0) {
    const BeamNode& node = myCopy.Nodes[static_cast<std::size_t>(row)];
    return beamNumberText(column == 0 ? node.Y : column == 1 ? node.Z : node.Area);
  }
  const BeamPlate& plate = myCopy.Plates[static_cast<std::size_t>(row)];
  return column == 0 ? QString::number(plate.Start) : column == 1 ? QString::number(plate.End) : beamNumberText(plate.Th);
}

// Brings both grids in line with the copy and selects the current rows. The flag covers texts and
// selection alike; otherwise cellChanged would mark the beam changed and cellEntered would move
// the current row during the fill.
void FM_Beam::fillGrids()
{
  const bool kept = myFilling;
  myFilling = true;
  const int counts[2] = {SuiteList::upperBound(myCopy.Nodes), SuiteList::upperBound(myCopy.Plates)};
  for (int g = 0; g < 2; ++g) {
    QTableWidget& grid = *SS_Beam[static_cast<std::size_t>(g)];
    grid.setUpdatesEnabled(false);
    grid.setRowCount(counts[g]);
    for (int row = 1; row <= counts[g]; ++row)
      for (int column = 0; column < 3; ++column) {
        // Existing items are kept and only their text is replaced; items are made just for rows
        // that are new.
        QTableWidgetItem* item = grid.item(row - 1, column);
        if (!item) {
          item = new QTableWidgetItem;
          item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
          grid.setItem(row - 1, column, item);
        }
        item->setText(cellText(g, row, column));
      }
    const int current = myCurrent[static_cast<std::size_t>(g)];
    // A current number of 0, or one past the end, clears the selection. The column stays where it
    // was, or becomes the first if there was none.
    if (current >= 1 && current <= counts[g])
      grid.setCurrentCell(current - 1, std::max(grid.currentColumn(), 0));
    else
      grid.setCurrentCell(-1, -1);
    grid.setUpdatesEnabled(true);
  }
  myFilling = kept;
}

void FM_Beam::redraw()
{
  DrawBeam(PIC_Beam->picture(), myCopy, myCurrent[0], myCurrent[1]);
  PIC_Beam->update();
}

// Stores an edited cell in the copy. The item tells its grid and row, the text is judged, and
// either the number is stored or the old value comes back.
void FM_Beam::cellChanged(QTableWidgetItem* item)
{
  if (myFilling || !item)
    return;
  const int g = item->tableWidget() == SS_Beam[0] ? 0 : 1;
  const int row = item->row() + 1, column = item->column();
  // The editor has judged what was typed; a text set otherwise is judged
  // by the same rule, silently.
  const GridCell::Verdict verdict = GridCell::judge(item->text(), beamCellBounds(g, column), {}, row, {});
  const bool taken = verdict.taken && verdict.number.has_value();
  const double number = taken ? *verdict.number : 0.0;
  const int count = g == 0 ? SuiteList::upperBound(myCopy.Nodes) : SuiteList::upperBound(myCopy.Plates);
  // This must stand before showStored is used, since cellText would otherwise index past the list.
  if (row < 1 || row > count)
    return;
  // A refused text gives way to the stored value; a number taken is shown
  // as the model holds it.
  const auto showStored = [&] {
    // Setting the text emits itemChanged again; the flag stops that second call at the top of this
    // method.
    const bool kept = myFilling;
    myFilling = true;
    item->setText(cellText(g, row, column));
    myFilling = kept;
  };
  if (!taken) {
    showStored();
    return;
  }
  if (g == 0) {
    BeamNode& node = myCopy.Nodes[static_cast<std::size_t>(row)];
    (column == 0 ? node.Y : column == 1 ? node.Z : node.Area) = static_cast<float>(number);
  } else {
    BeamPlate& plate = myCopy.Plates[static_cast<std::size_t>(row)];
    if (column == 2)
      plate.Th = static_cast<float>(number);
    else
      (column == 0 ? plate.Start : plate.End) = static_cast<std::int16_t>(number);
  }
  // Shown after the conversion, so digits that single precision cannot hold disappear from the
  // cell at once.
  showStored();
  setChanged(true);
  redraw();
}

// Keeps the current number in step with the grid's selection. Row -1 means the grid has no current
// cell, which leaves the number as it was; a move along the same row changes nothing in the
// drawing.
void FM_Beam::cellEntered(int grid, int row, int previousRow)
{
  if (myFilling || row == -1)
    return;
  myCurrent[static_cast<std::size_t>(grid)] = row + 1;
  if (row != previousRow)
    redraw();
}

void FM_Beam::OP_Sym_Click()
{
  if (myFilling)
    return;
  setChanged(true);
  myCopy.NotSym = OP_Sym->isChecked() ? SuiteFalse : SuiteTrue;
  redraw();
}

// Takes a constant from its box into the copy. The comparison is made after the cast to float, so
// retyping the stored value, or one that rounds to it, does not mark the beam as changed.
void FM_Beam::constantEntered(int index)
{
  if (myFilling)
    return;
  float* const fields[3] = {&myCopy.Inr, &myCopy.Shear, &myCopy.Tors};
  const auto value = static_cast<float>(FTX_m[static_cast<std::size_t>(index)]->value());
  if (value != *fields[index]) {
    *fields[index] = value;
    setChanged(true);
  }
  // Shown even when nothing changed, so the box drops digits beyond what the model holds.
  showConstants();
}

// Stops at the first entry that is refused and returns false, leaving the later ones as they are.
// A caller that goes on to use the copy should test the result.
bool FM_Beam::finishEntries()
{
  // The constants, then a cell of either grid still being edited.
  return ZqInput::commitAll(*FR_Data) && GridCell::enterEditing(*SS_Beam[0]) && GridCell::enterEditing(*SS_Beam[1]);
}

bool FM_Beam::eventFilter(QObject* watched, QEvent* event)
{
  if (watched == PIC_Beam) {
    // The scale is computed from the pixel size, so a new size needs a full redraw and not just a
    // repaint.
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
      redraw();
    else if (event->type() == QEvent::MouseMove) {
      const Draw::PictureBox& picture = PIC_Beam->picture();
      const QPoint at = static_cast<QMouseEvent*>(event)->pos();
      // Before the picture has a size, the divisions below would be by zero.
      if (picture.pixelWidth() > 0 && picture.pixelHeight() > 0) {
        // The inverse of BeamPictureMap. With top 4, height -5 and 500 pixels, pixel 100 reads 4 +
        // 100 * -5 / 500 = 3.
        const double x = picture.ScaleLeft + at.x() * double(picture.ScaleWidth) / picture.pixelWidth();
        const double y = picture.ScaleTop + at.y() * double(picture.ScaleHeight) / picture.pixelHeight();
        LB_XY->setText(QString::fromStdString(Vbrt::format(x, "#0.00") + ", " + Vbrt::format(y, "#0.00")));
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

void FM_Beam::showEvent(QShowEvent* event)
{
  QDialog::showEvent(event);
  // Centred at the first show only, so a window the user has moved stays put if it is hidden and
  // shown again.
  if (!myCentred) {
    myCentred = true;
    Outils::CenterForm(*this);
  }
}

void FM_Beam::SS_AddDel_ToolClick(int grid, int tool)
{
  // An open cell editor is ended first, because the rows under it are about to move.
  finishEntries();
  const auto g = static_cast<std::size_t>(grid);
  int& current = myCurrent[g];
  if (tool == 0) {
    int count = 0;
    if (grid == 0) {
      // An empty list first gets its unused element 0, so that the first real node becomes number
      // 1.
      if (myCopy.Nodes.empty())
        myCopy.Nodes.resize(1);
      myCopy.Nodes.emplace_back();
      count = SuiteList::upperBound(myCopy.Nodes);
    } else {
      if (myCopy.Plates.empty())
        myCopy.Plates.resize(1);
      myCopy.Plates.emplace_back();
      count = SuiteList::upperBound(myCopy.Plates);
    }
    // The new row becomes the current one, its first cell active.
    current = count;
    // The current number is already set at this point, because fillGrids selects the row it names.
    setChanged(true);
    fillGrids();
    // fillGrids keeps the old column; this moves the new row's selection to its first cell.
    SS_Beam[g]->setCurrentCell(count - 1, 0);
  } else if (tool == 1) {
    const int count = grid == 0 ? SuiteList::upperBound(myCopy.Nodes) : SuiteList::upperBound(myCopy.Plates);
    // With no current row there is nothing to erase and no question is asked.
    if (current >= 1 && current <= count) {
      WinPrompts::Message question;
      question.text = std::string(grid == 0 ? "Are you sure to erase node " : "Are you sure to erase plate ") + std::to_string(current) + " ?";
      question.title = SuiteProgram::state().Title;
      question.buttons = WinPrompts::Buttons::YesNo;
      question.icon = WinPrompts::Icon::Question;
      if (WinPrompts::message(question) != WinPrompts::Answer::Yes)
        return;
      // Plates refer to nodes by number, so erasing a node has to renumber the plate ends. Nothing
      // in the beam refers to a plate, so a plate is simply taken out.
      if (grid == 0)
        RemoveNode(myCopy, current);
      else
        ZqUtil32::RemoveElement(myCopy.Plates, current);
      // An emptied list is no list at all.
      if (SuiteList::upperBound(myCopy.Nodes) < 1)
        myCopy.Nodes.clear();
      if (SuiteList::upperBound(myCopy.Plates) < 1)
        myCopy.Plates.clear();
      // The row before the erased one becomes current: erasing 3 selects 2, and erasing 1 gives 0,
      // which is no selection.
      --current;
      fillGrids();
    }
    setChanged(true);
  }
  redraw();
}

void FM_Beam::BT_OK_Click()
{
  // A constant still being typed counts; a refused one keeps the editor open.
  if (!finishEntries())
    return;
  DaririvModel& model = program().Model;
  // The list is checked again because the number given to setIBeam may name no beam in it.
  const bool exists = myBeam >= 1 && myBeam <= SuiteList::upperBound(model.BeamModels);
  if (myChanged && exists) {
    // The change is recorded while the program's model still holds the old beam; the copy replaces
    // it only afterwards.
    TorControls::RecordChange("Beam model changes");
    program().Model.BeamModels[static_cast<std::size_t>(myBeam)] = myCopy;
    myChanged = false;
    accept();
    // The refresh comes after the store, so the other windows read the new beam.
    TorControls::RefreshAll();
    return;
  }
  accept();
}

void FM_Beam::BT_Cancel_Click()
{
  // A value still being typed is committed first, so it counts as a change and the question below
  // is asked for it.
  finishEntries();
  if (myChanged) {
    WinPrompts::Message question;
    question.text = "Cancel changes ?";
    question.title = SuiteProgram::state().Title;
    question.buttons = WinPrompts::Buttons::YesNo;
    question.icon = WinPrompts::Icon::Question;
    if (WinPrompts::message(question) == WinPrompts::Answer::No)
      return;
  }
  // The base class is called by name: this class's own reject leads back here and would recurse
  // without end.
  QDialog::reject();
}

// Escape and the window's close button arrive here, so they ask the same question as the Cancel
// button.
void FM_Beam::reject()
{
  BT_Cancel_Click();
}

// Computes the three constants from the nodes and plates of the copy. It runs on request only:
// later edits of nodes or plates leave the constants as they are until it is pressed again.
void FM_Beam::BT_Auto_Click()
{
  if (!finishEntries())
    return;
  if (SuiteList::upperBound(myCopy.Nodes) < 1 || SuiteList::upperBound(myCopy.Plates) < 1) {
    Outils::MsgWarning(SuiteProgram::state().Title + " needs nodes and plates to compute beam properties");
    return;
  }
  // The beam is checked before the library gets it, so the user reads which plate or node is at
  // fault.
  const std::string fault = ValidateBeam(myCopy);
  if (!fault.empty()) {
    Outils::MsgWarning(fault);
    return;
  }
  Hvr32::TY_GirderDaririv constants;
  // A failure has shown the library's own message; the constants the model
  // had are kept rather than replaced by zeros.
  if (Hvr32::hvr32tgir(SectionOf(myCopy), constants) != 0)
    return;
  myCopy.Inr = constants.Inertia;
  myCopy.Shear = constants.ShearArea;
  myCopy.Tors = constants.DaririvConstant;
  setChanged(true);
  showConstants();
}

// Returns the text of the first kind of fault found, or an empty text. Faults of one kind are
// gathered, so a message can name several plates, such as "Plate(s) 2, 5 have no size". The order
// matters: later checks index nodes through the plates' ends and rely on the earlier ones.
std::string FM_Beam::ValidateBeam(const BeamModel& model)
{
  const int nodes = SuiteList::upperBound(model.Nodes);
  const int plates = SuiteList::upperBound(model.Plates);
  const auto node = [&model](int k) -> const BeamNode& { return model.Nodes[static_cast<std::size_t>(k)]; };
  const auto plate = [&model](int k) -> const BeamPlate& { return model.Plates[static_cast<std::size_t>(k)]; };

  // Only a beam declared symmetric needs a node on the axis; within 1 mm of y = 0 counts as on it.
  if (model.NotSym == SuiteFalse && nodes >= 1) {
    bool onAxis = false;
    for (int k = 1; k <= nodes; ++k)
      onAxis = onAxis || std::fabs(node(k).Y) < 0.001f;
    if (!onAxis)
      return "A symmetric beam must have at least one node at y=0";
  }
  std::vector<int> invalid, noSize, noThickness, unused;
  for (int k = 1; k <= plates; ++k) {
    const BeamPlate& p = plate(k);
    // The length is measured only when both ends exist, since the distance reads the nodes by
    // these numbers.
    if (!beamNodeExists(model, p.Start) || !beamNodeExists(model, p.End))
      invalid.push_back(k);
    else if (ZqUtil32::Distance(node(p.Start).Y, node(p.Start).Z, node(p.End).Y, node(p.End).Z) < 0.001f)
      noSize.push_back(k);
    // Tested apart from the ends, so one plate can enter two lists; only the first list that is
    // not empty is reported.
    if (p.Th < 0.001f)
      noThickness.push_back(k);
  }
  // Returning here is what lets the overlap test below index nodes without checking them again.
  if (!invalid.empty())
    return "Plate(s) " + beamNumberList(invalid) + " have invalid node reference";
  if (!noSize.empty())
    return "Plate(s) " + beamNumberList(noSize) + " have no size";
  if (!noThickness.empty())
    return "Plate(s) " + beamNumberList(noThickness) + " have no thickness";
  for (int k = 1; k <= nodes; ++k) {
    bool used = false;
    for (int j = 1; j <= plates && !used; ++j)
      used = plate(j).Start == k || plate(j).End == k;
    if (!used)
      unused.push_back(k);
  }
  if (!unused.empty())
    return "Node(s) " + beamNumberList(unused) + " not used in plates";

  // A plate lies along another when a point just inside one of its ends
  // lies on the other: plates that only share an end node do not overlap.
  constexpr float inside = 0.998f, onPlate = 0.001f / 10.0f;
  // Each pair is tried both ways round, because only the ends of plate i are tested. With plate 1
  // from 0 to 10 and plate 2 from 4 to 6 on one line, the ends of 1 miss 2, but those of 2 lie on
  // 1.
  for (int i = 1; i <= plates; ++i) {
    const BeamNode& a = node(plate(i).Start);
    const BeamNode& b = node(plate(i).End);
    for (int j = 1; j <= plates; ++j) {
      if (j == i)
        continue;
      const BeamNode& c = node(plate(j).Start);
      const BeamNode& d = node(plate(j).End);
      // The two points stand 0.2 % of the length inside the ends. For a plate from y = 0 to 10
      // they are at 0.02 and 9.98, so a neighbour that starts at 10 is not hit.
      const float y1 = b.Y + inside * (a.Y - b.Y), z1 = b.Z + inside * (a.Z - b.Z);
      const float y2 = a.Y + inside * (b.Y - a.Y), z2 = a.Z + inside * (b.Z - a.Z);
      if (ZqUtil32::IsPointInSegment(c.Y, c.Z, d.Y, d.Z, y1, z1, onPlate) || ZqUtil32::IsPointInSegment(c.Y, c.Z, d.Y, d.Z, y2, z2, onPlate))
        return "Plates " + std::to_string(i) + ", " + std::to_string(j) + " are overlaping";
    }
  }
  return {};
}

// Takes a node out and keeps the plates on the nodes they had. Erasing node 2 of 4 turns a plate
// 2-3 into 0-2 and a plate 3-4 into 2-3. The end left at 0 keeps the plate in the list, but it is
// not drawn, and ValidateBeam reports it until a node is named.
void FM_Beam::RemoveNode(BeamModel& model, int node)
{
  if (!beamNodeExists(model, node))
    return;
  ZqUtil32::RemoveElement(model.Nodes, node);
  for (std::size_t k = 1; k < model.Plates.size(); ++k)
    for (std::int16_t* end : {&model.Plates[k].Start, &model.Plates[k].End}) {
      // The original number is compared once for each end, so an end set to 0 or lowered by one is
      // not treated a second time.
      if (*end == node)
        *end = 0;
      else if (*end > node)
        --*end;
    }
}

// Translates the beam into the library's section. The unused element 0 is dropped, so node 1
// becomes the first entry of the list, while the plates' ends pass on unchanged and still count
// from 1.
Hvr32::TY_ThinWallSection FM_Beam::SectionOf(const BeamModel& model)
{
  Hvr32::TY_ThinWallSection section;
  // A symmetric beam is given as its half and marked 0; any other is marked 1 as the full section.
  section.FullSection = model.NotSym != SuiteFalse ? 1 : 0;
  section.NodeCount = SuiteList::upperBound(model.Nodes);
  for (std::size_t k = 1; k < model.Nodes.size(); ++k)
    section.Nodes.push_back({model.Nodes[k].Y, model.Nodes[k].Z, model.Nodes[k].Area});
  section.ElementCount = SuiteList::upperBound(model.Plates);
  for (std::size_t k = 1; k < model.Plates.size(); ++k)
    section.Elements.push_back({model.Plates[k].Start, model.Plates[k].End, model.Plates[k].Th});
  return section;
}

// Draws the beam scaled to fit, with the current node and plate highlighted. It works only from
// its arguments, and a current number outside its list highlights nothing.
void FM_Beam::DrawBeam(Draw::PictureBox& picture, const BeamModel& model, int currentNode, int currentPlate)
{
  picture.Cls();
  Draw::DrawSurface* surface = picture.surface;
  const int nodes = SuiteList::upperBound(model.Nodes);
  // Tested after the clearing, so a beam without nodes leaves a blank picture. The pixel sizes are
  // divisors further down.
  if (!surface || nodes < 1 || picture.pixelWidth() < 1 || picture.pixelHeight() < 1)
    return;
  const double pw = picture.pixelWidth(), ph = picture.pixelHeight();
  float maxY = -1e38f, minZ = 1e38f, maxZ = -1e38f;
  for (int k = 1; k <= nodes; ++k) {
    const BeamNode& n = model.Nodes[static_cast<std::size_t>(k)];
    maxY = std::max(maxY, n.Y);
    minZ = std::min(minZ, n.Z);
    maxZ = std::max(maxZ, n.Z);
  }
  const bool symmetric = model.NotSym == SuiteFalse;
  // A symmetric beam is shown from the axis outwards; for any other the width runs from -maxY to
  // maxY, which keeps the axis in the middle.
  const double spanStart = symmetric ? 0.0 : -double(maxY);
  double w = maxY - spanStart;
  // With all nodes on the axis the width would be zero and the scale with it, so 1 m is taken.
  if (std::fabs(w) < 0.001)
    w = 1.0;
  const double mY = w / 15.0;
  // The width is fitted first, with a margin of a fifteenth on each side, and the height follows
  // from the pixel proportions. For w = 15 and a picture of 400 by 300 this gives 17 wide and
  // 12.75 high.
  double scaleWidth = w + 2.0 * mY;
  double scaleHeight = -scaleWidth * ph / pw;
  const double h = double(maxZ) - minZ;
  const double mZ = h / 15.0;
  const double h2 = h + 2.0 * mZ;
  // When the beam is too tall for that, the height leads instead. With h = 30 and margins of 2 it
  // is 34, and the width becomes 34 * 400 / 300 = 45.3; one metre keeps the same length both ways.
  if (h2 > -scaleHeight) {
    scaleHeight = -h2;
    scaleWidth = h2 * pw / ph;
  }
  // Half of the spare width goes to each side: with w = 15 and a scale width of 17 the left edge
  // is at -1.
  const double scaleLeft = symmetric ? (w - scaleWidth) / 2.0 : -scaleWidth / 2.0;
  // The bottom edge lies one margin under the lowest node; spare height is left above the highest.
  const double scaleTop = minZ + std::fabs(scaleHeight) - mZ;
  picture.Scale(float(scaleLeft), float(scaleTop), float(scaleLeft + scaleWidth), float(scaleTop + scaleHeight));
  const BeamPictureMap at{picture};

  surface->selectFont(Draw::Font{"Arial", -12});
  surface->setTransparentBackground(true);
  surface->setTextAlign(Draw::AlignLeft | Draw::AlignTop);
  // The font has a fixed pixel size, so a letter's width is turned into metres; labels and node
  // boxes sized from it look the same at any scale.
  const double letterM = surface->textExtent("M").cx / at.kx();
  const double t = letterM / 2.0;

  // The axes, faint, with their letters.
  surface->selectBrush(Draw::Brush{0, Draw::BrushStyle::Null});
  surface->selectPen(Draw::Pen{beamColour(QPalette::Mid), 1});
  surface->line(at.x(spanStart), at.y(0.0), at.x(maxY + mY), at.y(0.0));
  surface->line(at.x(0.0), at.y(minZ), at.x(0.0), at.y(maxZ));
  surface->setTextColor(beamColour(QPalette::Dark));
  surface->textOut(at.x(maxY + mY + t / 2.0), at.y(t), "X");
  surface->textOut(at.x(-3.0 * t), at.y(maxZ), "Z");

  const double s = 0.7 * letterM;
  const auto drawNode = [&](int k, std::uint32_t colour) {
    const BeamNode& n = model.Nodes[static_cast<std::size_t>(k)];
    surface->selectPen(Draw::Pen{colour, 1});
    surface->setTextColor(colour);
    // The box is centred on the node. Its first point is repeated at the end to close the outline.
    const int x1 = at.x(n.Y - s / 2.0), x2 = at.x(n.Y + s / 2.0);
    const int y1 = at.y(n.Z + s / 2.0), y2 = at.y(n.Z - s / 2.0);
    surface->polyline({{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}});
    surface->textOut(at.x(n.Y + s), at.y(n.Z), std::to_string(k));
  };
  const auto drawPlate = [&](int k, std::uint32_t colour) {
    const BeamPlate& p = model.Plates[static_cast<std::size_t>(k)];
    // A plate that names no node (an end whose node was deleted) has no
    // place to be drawn.
    if (!beamNodeExists(model, p.Start) || !beamNodeExists(model, p.End))
      return;
    const BeamNode& a = model.Nodes[static_cast<std::size_t>(p.Start)];
    const BeamNode& b = model.Nodes[static_cast<std::size_t>(p.End)];
    surface->selectPen(Draw::Pen{colour, 2});
    surface->line(at.x(a.Y), at.y(a.Z), at.x(b.Y), at.y(b.Z));
  };

  const std::uint32_t text = beamColour(QPalette::WindowText);
  const std::uint32_t highlight = beamColour(QPalette::Highlight);
  // The current node is left out here and drawn last, so no neighbour's box or plate covers its
  // highlight.
  for (int k = 1; k <= nodes; ++k)
    if (k != currentNode)
      drawNode(k, text);
  const int plates = SuiteList::upperBound(model.Plates);
  for (int k = 1; k <= plates; ++k)
    if (k != currentPlate)
      drawPlate(k, text);
  // The current plate comes after the others for the same reason, yet before the current node,
  // which stays on top where both meet.
  if (currentPlate >= 1 && currentPlate <= plates)
    drawPlate(currentPlate, highlight);
  if (currentNode >= 1 && currentNode <= nodes)
    drawNode(currentNode, highlight);
}

} // namespace Daririv
