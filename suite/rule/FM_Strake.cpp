// The strake results window: its controls, the run options it reads and
// the handlers of its option buttons, stress list and navigation buttons.
// What the values are is in FM_Strake_Fill.cpp.
#include "FM_Strake.h"

#include "CManagerGlo.h"
#include "KespulState.h"
#include "MHyperSharedForms.h"
#include "Mkespul.h"
#include "NamedControl.h"
#include "OutilsForms.h"
#include "ResultLabels.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <initializer_list>

namespace {
// Widths of the window's columns, in pixels: the row titles and the
// "Actual", "Rule" and "Case" cells, the same in every frame so that the
// columns line up under their titles.
constexpr int strakeTitleWidth = 132;
// The cells, the "Actual", "Rule" and "Case" titles and the cells of the Yielding tab share this
// width, so changing it for one of them alone breaks the alignment.
constexpr int strakeCellWidth = 64;
// The system colour the buckling rows take when the ship is too short for
// the buckling checks (inactive border).
constexpr std::uint32_t strakeInactiveBorder = 0x8000000B;

// One result row of a frame: its title (or any widget in the title
// column) and its three cells, Actual, Rule and Case.
void strakeRow(QGridLayout& grid, int row, QWidget* title, QLabel* actual, QLabel* rule, QLabel* caseCell)
{
  // The title only has a minimum width while the cells are fixed: with the stretch that strakeGrid
  // puts on column 0, a wider window widens the titles and leaves the cells lined up at the right.
  title->setMinimumWidth(strakeTitleWidth);
  grid.addWidget(title, row, 0);
  int column = 1;
  for (QLabel* cell : {actual, rule, caseCell}) {
    cell->setFixedWidth(strakeCellWidth);
    grid.addWidget(cell, row, column++);
  }
}

// Constructing the layout with its owner installs it there, so the owner must not have a layout
// already. The spacing and the stretch of column 0 match the grid of column titles in
// buildControls.
QGridLayout* strakeGrid(QWidget* owner)
{
  auto* grid = new QGridLayout(owner);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(6);
  grid->setColumnStretch(0, 1);
  return grid;
}
} // namespace

// The order matters: the controls must exist before sizeHint can measure them and before
// LoadRunOptions enables, checks or colours them. The busy flag is saved and put back rather than
// cleared, so a caller that was already busy stays so.
FM_Strake::FM_Strake(QWidget* parent) : QWidget(parent)
{
  setObjectName("FM_Strake");
  setWindowTitle(QStringLiteral("Rule Scantlings"));
  buildControls();
  setAutoFillBackground(true); // docked over the section picture
  resize(sizeHint());
  // A per-panel window: docked under the panel chooser, which stays shown.
  setProperty("Tag", QStringLiteral("1"));
  MHyperShared::PositionForm(*this, true);
  const bool saved = Kespul::busy();
  Kespul::setBusy(true);
  CB_Stress->setCurrentIndex(0);
  Kespul::setBusy(saved);
  LoadRunOptions();
}

FM_Strake::~FM_Strake() = default;

void FM_Strake::buildControls()
{
  using ResultLabels::Caption;
  using ResultLabels::ValueCell;
  auto* layout = new QVBoxLayout(this);

  auto* choice = new QHBoxLayout;
  OP_StrakeEpp[0] = ResultLabels::Indexed(new QRadioButton(QStringLiteral("Strake"), this), "OP_StrakeEpp", 0);
  OP_StrakeEpp[1] = ResultLabels::Indexed(new QRadioButton(QStringLiteral("E.P.P."), this), "OP_StrakeEpp", 1);
  OP_StrakeEpp[0]->setChecked(true);
  for (int i = 0; i < 2; ++i) {
    choice->addWidget(OP_StrakeEpp[std::size_t(i)]);
    // QRadioButton::clicked comes from the user only, not from setChecked, so a change of view
    // made in code has to call showStressRow itself, as LoadRunOptions does.
    connect(OP_StrakeEpp[std::size_t(i)], &QRadioButton::clicked, this, [this, i] { viewChosen(i); });
  }
  layout->addLayout(choice);

  // The column titles over the cells of both frames.
  auto* titles = new QGridLayout;
  titles->setHorizontalSpacing(6);
  titles->setColumnStretch(0, 1);
  // These titles stand outside the group boxes, so the side margins move them in towards the
  // columns inside the frames.
  titles->setContentsMargins(10, 0, 10, 0);
  const char* columnTitles[] = {"Actual", "Rule", "Case"};
  for (int i = 0; i < 3; ++i) {
    QLabel* title = Caption(this, QString::fromLatin1(columnTitles[i]), "LB_Gen", 4 + i);
    title->setAlignment(Qt::AlignCenter);
    title->setFixedWidth(strakeCellWidth);
    LB_Gen[std::size_t(4 + i)] = title;
    titles->addWidget(title, 0, 1 + i);
  }
  // Column 0 holds no title; the spacer keeps it at least as wide as the row titles below, and the
  // grid takes ownership of it.
  titles->addItem(new QSpacerItem(strakeTitleWidth, 0), 0, 0);
  layout->addLayout(titles);

  // Makes the three cells of a row as children of their frame and stores them under their TXT_Gen
  // indices. It must run before strakeRow, which places the stored pointers.
  const auto cells = [this](QWidget* owner, int actual, int rule, int caseIndex) {
    TXT_Gen[std::size_t(actual)] = ValueCell(owner, "TXT_Gen", actual);
    TXT_Gen[std::size_t(rule)] = ValueCell(owner, "TXT_Gen", rule);
    TXT_Gen[std::size_t(caseIndex)] = ValueCell(owner, "TXT_Gen", caseIndex, true);
  };

  Frame2 = named(new QGroupBox(QStringLiteral("Gross"), this), "Frame2");
  QGridLayout* gross = strakeGrid(Frame2);
  LB_Gen[0] = Caption(Frame2, QStringLiteral("Thickness (mm)"), "LB_Gen", 0);
  cells(Frame2, 0, 1, 2);
  strakeRow(*gross, 0, LB_Gen[0], TXT_Gen[0], TXT_Gen[1], TXT_Gen[2]);
  // strakeRow takes a single widget for the title column, so the list and its unit are wrapped in
  // one.
  auto* stress = new QWidget(Frame2);
  auto* stressLine = new QHBoxLayout(stress);
  stressLine->setContentsMargins(0, 0, 0, 0);
  CB_Stress = named(new QComboBox(stress), "CB_Stress");
  CB_Stress->addItems({QStringLiteral("Sig Nor"), QStringLiteral("Tau Nor"), QStringLiteral("Sig Comb"), QStringLiteral("Tau Comb")});
  LB_Stress = named(new QLabel(QStringLiteral("(N/mm²)"), stress), "LB_Stress");
  stressLine->addWidget(CB_Stress);
  stressLine->addWidget(LB_Stress);
  // The indices run backwards in this row: 14 is Actual, 13 is Rule and 12 is Case.
  cells(Frame2, 14, 13, 12);
  strakeRow(*gross, 1, stress, TXT_Gen[14], TXT_Gen[13], TXT_Gen[12]);
  // The activated signal answers a choice by the user, even of the item already shown, but not
  // setCurrentIndex.
  connect(CB_Stress, QOverload<int>::of(&QComboBox::activated), this, [this] { stressChosen(); });
  layout->addWidget(Frame2);

  Frame1 = named(new QGroupBox(QStringLiteral("Net"), this), "Frame1");
  QGridLayout* net = strakeGrid(Frame1);
  struct NetRow
  {
    int title;
    const char* text;
    int actual, rule, caseIndex;
  };
  // Neither titles nor cells are numbered in row order: the second entry puts LB_Gen[7] with
  // TXT_Gen[15], [16] and [17] on row 1. Cells 6 to 11, the two buckling rows, are addressed by
  // that range in LoadRunOptions, so renumbering them means changing it too.
  const NetRow netRows[] = {{1, "Thick. Load  (mm)", 3, 4, 5},
                            {7, "Thick. Mini (mm)", 15, 16, 17},
                            {2, "Sigma Buck. (N/mm²)", 6, 7, 8},
                            {3, "Tau Buck. (N/mm²)", 9, 10, 11}};
  int row = 0;
  for (const NetRow& r : netRows) {
    LB_Gen[std::size_t(r.title)] = Caption(Frame1, QString::fromUtf8(r.text), "LB_Gen", r.title);
    cells(Frame1, r.actual, r.rule, r.caseIndex);
    strakeRow(*net, row++, LB_Gen[std::size_t(r.title)], TXT_Gen[std::size_t(r.actual)], TXT_Gen[std::size_t(r.rule)],
              TXT_Gen[std::size_t(r.caseIndex)]);
  }
  layout->addWidget(Frame1);

  TAB_Strake = named(new QTabWidget(this), "TAB_Strake");
  auto* yielding = new QWidget;
  auto* yieldGrid = new QGridLayout(yielding);
  const auto yieldCaption = [this, yielding](int i, const char* text) {
    LB_Yield[std::size_t(i)] = Caption(yielding, QString::fromUtf8(text), "LB_Yield", i);
    return LB_Yield[std::size_t(i)];
  };
  const auto yieldCell = [this, yielding](int i, bool centred = false) {
    TXT_Yield[std::size_t(i)] = ValueCell(yielding, "TXT_Yield", i, centred);
    TXT_Yield[std::size_t(i)]->setMinimumWidth(strakeCellWidth);
    return TXT_Yield[std::size_t(i)];
  };
  yieldGrid->addWidget(yieldCaption(0, "Thick."), 0, 0);
  yieldGrid->addWidget(yieldCell(0), 0, 1);
  yieldGrid->addWidget(yieldCaption(13, "(mm)"), 0, 2);
  // The governing case: its origin and name.
  yieldGrid->addWidget(yieldCell(1, true), 0, 3, 1, 3);
  // Label, cell, label, cell, unit on each line below.
  const int lines[3][5] = {{3, 3, 5, 5, 11}, {4, 4, 2, 2, 10}, {6, 6, 7, 7, 12}};
  const char* texts[3][3] = {{"ps", "pw", "(KN/m²)"}, {"SigX1", "Tau1", "(N/mm²)"}, {"Spac", "Span", "(m)"}};
  for (int line = 0; line < 3; ++line) {
    yieldGrid->addWidget(yieldCaption(lines[line][0], texts[line][0]), line + 1, 0);
    yieldGrid->addWidget(yieldCell(lines[line][1]), line + 1, 1);
    yieldGrid->addWidget(yieldCaption(lines[line][2], texts[line][1]), line + 1, 3);
    yieldGrid->addWidget(yieldCell(lines[line][3]), line + 1, 4);
    yieldGrid->addWidget(yieldCaption(lines[line][4], texts[line][2]), line + 1, 5);
  }
  // Rows 0 to 3 are taken; the empty row 4 absorbs the spare height and keeps the lines together
  // at the top.
  yieldGrid->setRowStretch(4, 1);
  TAB_Strake->addTab(yielding, QStringLiteral("Yielding"));

  auto* data = new QWidget;
  auto* dataGrid = new QGridLayout(data);
  LB_Gen[8] = Caption(data, QStringLiteral("Bending efficiency (%)"), "LB_Gen", 8);
  LB_Gen[9] = Caption(data, QStringLiteral("Material"), "LB_Gen", 9);
  TXT_Data[0] = ValueCell(data, "TXT_Data", 0);
  TXT_Data[1] = ValueCell(data, "TXT_Data", 1);
  dataGrid->addWidget(LB_Gen[8], 0, 0);
  dataGrid->addWidget(TXT_Data[0], 0, 1);
  dataGrid->addWidget(LB_Gen[9], 1, 0);
  dataGrid->addWidget(TXT_Data[1], 1, 1);
  dataGrid->setColumnStretch(1, 1);
  dataGrid->setRowStretch(2, 1);
  // LoadRunOptions addresses the tabs by position, Yielding as 0 and Data as 1, so the order of
  // the addTab calls must stay.
  TAB_Strake->addTab(data, QStringLiteral("Data"));
  layout->addWidget(TAB_Strake);
  layout->addStretch();

  auto* navigation = new QHBoxLayout;
  BT_Previous = named(new QPushButton(QStringLiteral("<"), this), "BT_Previous");
  TX_Strake = named(new QLabel(this), "TX_Strake");
  TX_Strake->setAlignment(Qt::AlignCenter);
  BT_Next = named(new QPushButton(QStringLiteral(">"), this), "BT_Next");
  for (QPushButton* button : {BT_Previous, BT_Next})
    button->setFixedWidth(40);
  navigation->addWidget(BT_Previous);
  navigation->addWidget(TX_Strake, 1);
  navigation->addWidget(BT_Next);
  layout->addLayout(navigation);
  connect(BT_Previous, &QPushButton::clicked, this, [this] { previousClicked(); });
  connect(BT_Next, &QPushButton::clicked, this, [this] { nextClicked(); });
}

// Copies the options of the last run into the window and adapts the controls to them. It can be
// called again after another run, so each setting is written for both the on and the off case. It
// does not refill the values.
void FM_Strake::LoadRunOptions()
{
  const bool saved = Kespul::busy();
  Kespul::setBusy(true);
  const Kespul::State& s = Kespul::state();
  const KespRule::RunOptions& options = s.Engine.Run.Options;
  ShearOn = options.UseDesignShear;
  TorqueOn = options.UseDaririvResults;
  PlatingOn = options.RunFlags[5];
  LongShip = options.PsfKind == 1;
  ShearFlowOn = options.NetShearDone;
  // Buckling depends on this value of the ship and not on a run flag: 65.0 turns it on, 64.9 does
  // not.
  BucklingOn = s.Bsd.Sd[1] >= 65.0f;
  YieldingOn = options.RunFlags[3];
  NoStress = QString::fromStdString(KespRule::CManagerGlo::HullGirderStressNotComputed(s.Engine.Run));
  myRunsRead = s.RunsDone;

  // Without plating the Data tab is brought forward. A later run with plating enables the Yielding
  // tab again but leaves the current tab as it is.
  TAB_Strake->setTabEnabled(0, PlatingOn);
  if (!PlatingOn)
    TAB_Strake->setCurrentIndex(1);
  CB_Stress->setEnabled(YieldingOn);
  OP_StrakeEpp[1]->setEnabled(PlatingOn);
  // A run without plate panels leaves no plate panel to show: the whole
  // strake is shown again rather than a choice that cannot be changed.
  if (!PlatingOn && OP_StrakeEpp[1]->isChecked()) {
    // Checking the button from code does not reach viewChosen, so the stress row hidden by the
    // E.P.P. view is brought back here.
    OP_StrakeEpp[0]->setChecked(true);
    showStressRow(true);
  }
  // Turning the fill off matters when an earlier load had greyed these cells and the present ship
  // has the buckling checks.
  for (int i = 6; i <= 11; ++i) {
    if (BucklingOn)
      TXT_Gen[std::size_t(i)]->setAutoFillBackground(false);
    else
      Outils::SetBackColor(*TXT_Gen[std::size_t(i)], strakeInactiveBorder);
  }
  Kespul::setBusy(saved);
}

void FM_Strake::stressChosen()
{
  if (Kespul::busy())
    return;
  RefreshStrake();
  Mkespul::RefreshViews();
}

// Index 0 is the whole strake, with its stress row; index 1 is the plate panel, without it. The
// clicked button is already checked when this runs, so eppView gives the new view.
void FM_Strake::viewChosen(int index)
{
  if (Kespul::busy())
    return;
  showStressRow(index == 0);
  RefreshStrake();
  Mkespul::RefreshViews();
}

// The step is left to Mkespul, which is told whether strakes or plate panels are shown; nothing is
// refreshed here.
void FM_Strake::nextClicked()
{
  if (Kespul::busy())
    return;
  Kespul::State& s = Kespul::state();
  Mkespul::NextStrake(s.Section, s.Engine.Run, eppView());
}

void FM_Strake::previousClicked()
{
  if (Kespul::busy())
    return;
  Kespul::State& s = Kespul::state();
  Mkespul::PreviousStrake(s.Section, s.Engine.Run, eppView());
}

void FM_Strake::showStressRow(bool shown)
{
  // The list type is spelled out because the pointers are of different classes and a plain braced
  // list would not deduce one.
  for (QWidget* control : std::initializer_list<QWidget*>{CB_Stress, LB_Stress, TXT_Gen[12], TXT_Gen[13], TXT_Gen[14]})
    control->setVisible(shown);
}

// The button itself holds the choice, with no separate flag to keep in step.
bool FM_Strake::eppView() const
{
  return OP_StrakeEpp[1]->isChecked();
}
