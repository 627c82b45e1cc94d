// The strake results window: its controls, what it shows of the current
// strake or EPP, and its option and navigation buttons.
#include "FM_Strake.h"

#include "BhaMethod.h"
#include "BhaProgram.h"
#include "BhaProgramControls.h"
#include "CRuleKernel.h"
#include "FiBSD2000.h"
#include "MHyperSharedForms.h"
#include "NamedControl.h"
#include "OutilsForms.h"
#include "SeptruleResultCells.h"
#include "SeptruleState.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cstddef>

namespace {
// Widths of the columns, in pixels: the row titles and the "Actual",
// "Rule" and "Case" cells, the same in both frames so that the columns line
// up under their titles.
constexpr int titleWidth = 128;
constexpr int cellWidth = 64;
} // namespace

using namespace Septrule::ResultCells;

namespace Septrule {

// The option button is checked from the program's state before the first refresh, because
// RefreshControls copies the button back into that state and would otherwise overwrite the choice.
FM_Strake::FM_Strake(QWidget* parent) : BhaEditorForm(parent)
{
  setObjectName("FM_Strake");
  setWindowTitle(QStringLiteral("Rule Scantlings"));
  buildControls();
  setAutoFillBackground(true); // docked over the drawing
  // The EPP choice is the program's, shared with the ratio window.
  OP_StrakeEpp[program().EppMode ? 1 : 0]->setChecked(true);
  // Hidden before sizeHint is asked, so the initial size leaves out the spacing line.
  // RefreshControls shows it again when an EPP with a result is displayed.
  showSpacingRows(false);
  resize(sizeHint());
  MHyperShared::PositionForm(*this, true);
}

// Called once, from the constructor. It must create a widget for each entry of TXT_Gen and
// TXT_Yield, as ClearResults goes through both arrays without testing for null.
void FM_Strake::buildControls()
{
  auto* layout = new QVBoxLayout(this);

  auto* choice = new QHBoxLayout;
  const char* options[] = {"Strake", "E.P.P."};
  for (int i = 0; i < 2; ++i) {
    // Index 0 is the strake and 1 the EPP, the same index the click handler receives. Radio
    // buttons under one parent exclude each other, so checking one unchecks the other.
    OP_StrakeEpp[std::size_t(i)] = new QRadioButton(QString::fromLatin1(options[i]), this);
    OP_StrakeEpp[std::size_t(i)]->setObjectName(IndexedName("OP_StrakeEpp", i));
    choice->addWidget(OP_StrakeEpp[std::size_t(i)]);
    // Connected to clicked, which setChecked does not emit. The constructor and the handler can
    // therefore check a button in code without starting the handler again.
    connect(OP_StrakeEpp[std::size_t(i)], &QRadioButton::clicked, this, [this, i] { OP_StrakeEpp_Click(i); });
  }
  choice->addStretch();
  BT_Previous = named(new QPushButton(QStringLiteral("<"), this), "BT_Previous");
  BT_Next = named(new QPushButton(QStringLiteral(">"), this), "BT_Next");
  for (QPushButton* button : {BT_Previous, BT_Next}) {
    button->setFixedWidth(32);
    choice->addWidget(button);
  }
  connect(BT_Previous, &QPushButton::clicked, this, [this] { BT_Previous_Click(); });
  connect(BT_Next, &QPushButton::clicked, this, [this] { BT_Next_Click(); });
  layout->addLayout(choice);

  TX_Strake = named(new QLabel(this), "TX_Strake");
  TX_Strake->setAlignment(Qt::AlignCenter);
  QFont bold = TX_Strake->font();
  bold.setBold(true);
  TX_Strake->setFont(bold);
  layout->addWidget(TX_Strake);

  // The column titles over the cells of both frames.
  auto* titles = new QGridLayout;
  titles->setContentsMargins(10, 0, 10, 0);
  titles->setColumnStretch(0, 1);
  // Holds the place of the row titles. Both this grid and those of the frames stretch column 0
  // alone, so extra width goes there and the titles stay over their cells.
  titles->addItem(new QSpacerItem(titleWidth, 0), 0, 0);
  const char* columns[] = {"Actual", "Rule", "Case"};
  for (int i = 0; i < 3; ++i) {
    QLabel* title = Caption(this, QString::fromLatin1(columns[i]));
    title->setAlignment(Qt::AlignCenter);
    title->setFixedWidth(cellWidth);
    titles->addWidget(title, 0, i + 1);
  }
  layout->addLayout(titles);

  struct Row
  {
    const char* title;
    // Indices into TXT_Gen. An index may appear in one row only, since a second use would replace
    // the pointer and leave the first cell beyond the reach of the code that fills it.
    int actual, rule, caseCell;
  };
  const auto frame = [this, layout](const char* title, std::initializer_list<Row> rows) {
    auto* box = new QGroupBox(QString::fromLatin1(title), this);
    auto* grid = new QGridLayout(box);
    grid->setColumnStretch(0, 1);
    int line = 0;
    for (const Row& row : rows) {
      QLabel* rowTitle = Caption(box, QString::fromUtf8(row.title));
      rowTitle->setMinimumWidth(titleWidth);
      grid->addWidget(rowTitle, line, 0);
      int column = 1;
      for (int index : {row.actual, row.rule, row.caseCell}) {
        // The last argument is true for the case cell alone, which is centred under its title.
        TXT_Gen[std::size_t(index)] = ValueCell(box, "TXT_Gen", index, index == row.caseCell);
        TXT_Gen[std::size_t(index)]->setFixedWidth(cellWidth);
        grid->addWidget(TXT_Gen[std::size_t(index)], line, column++);
      }
      ++line;
    }
    layout->addWidget(box);
  };
  frame("Gross", {{"Thickness (mm)", 0, 1, 2}});
  // The order on screen is not the order of the numbers: the Mini row, 12 to 14, stands second.
  // The Show functions write by index, so rows can be moved without touching them.
  frame("Net", {{"Thick. Load  (mm)", 3, 4, 5},
                {"Thick. Mini (mm)", 12, 13, 14},
                {"Sigma Buck. (N/mm²)", 6, 7, 8},
                {"Tau Buck. (N/mm²)", 9, 10, 11}});

  TAB_Strake = named(new QTabWidget(this), "TAB_Strake");
  // Made without a parent: addTab below hands the page over to the tab widget, which then owns it.
  auto* yielding = new QWidget;
  auto* yieldGrid = new QGridLayout(yielding);
  const auto yieldCaption = [this, yielding](int i, const char* text) {
    LB_Yield[std::size_t(i)] = Caption(yielding, QString::fromUtf8(text), "LB_Yield", i);
    return LB_Yield[std::size_t(i)];
  };
  const auto yieldCell = [this, yielding](int i, bool centred = false) {
    TXT_Yield[std::size_t(i)] = ValueCell(yielding, "TXT_Yield", i, centred);
    return TXT_Yield[std::size_t(i)];
  };
  yieldGrid->addWidget(yieldCaption(0, "Thick."), 0, 0);
  yieldGrid->addWidget(yieldCell(0), 0, 1);
  yieldGrid->addWidget(yieldCaption(1, "(mm)"), 0, 2);
  // The governing load: its origin and case name.
  yieldGrid->addWidget(yieldCell(1, true), 0, 3, 1, 3);
  // Each line: caption, cell, caption, cell, unit.
  const int lines[3][5] = {{3, 3, 5, 5, 11}, {2, 2, 4, 4, 10}, {6, 6, 7, 7, 12}};
  const char* texts[3][3] = {{"ps", "pw", "(KN/m²)"}, {"Tau1", "SigX1", "(N/mm²)"}, {"Spac", "Span", "(m)"}};
  // The third line, {6, 6, 7, 7, 12}, puts caption 6 "Spac" beside cell 6, caption 7 "Span" beside
  // cell 7 and unit caption 12 "(m)" last. showSpacingRows hides exactly these five, so the
  // numbers must change in both places.
  for (int line = 0; line < 3; ++line) {
    yieldGrid->addWidget(yieldCaption(lines[line][0], texts[line][0]), line + 1, 0);
    yieldGrid->addWidget(yieldCell(lines[line][1]), line + 1, 1);
    yieldGrid->addWidget(yieldCaption(lines[line][2], texts[line][1]), line + 1, 3);
    yieldGrid->addWidget(yieldCell(lines[line][3]), line + 1, 4);
    yieldGrid->addWidget(yieldCaption(lines[line][4], texts[line][2]), line + 1, 5);
  }
  yieldGrid->setRowStretch(4, 1);
  TAB_Strake->addTab(yielding, QStringLiteral("Yielding"));

  auto* data = new QWidget;
  auto* dataGrid = new QGridLayout(data);
  dataGrid->addWidget(Caption(data, QStringLiteral("Material")), 0, 0);
  TXT_Data[1] = ValueCell(data, "TXT_Data", 1, true);
  dataGrid->addWidget(TXT_Data[1], 0, 1);
  dataGrid->addWidget(Caption(data, QStringLiteral("Bending efficiency (%)")), 1, 0);
  TXT_Data[0] = ValueCell(data, "TXT_Data", 0);
  dataGrid->addWidget(TXT_Data[0], 1, 1);
  dataGrid->setColumnStretch(1, 1);
  dataGrid->setRowStretch(2, 1);
  TAB_Strake->addTab(data, QStringLiteral("Data"));
  layout->addWidget(TAB_Strake);
  layout->addStretch();
}

// Goes down from bulkhead to band to strake, turning a current index of 0 into 1 on the way and
// storing it. Where an index is not in its list, the cells are cleared and the refresh ends there.
void FM_Strake::RefreshControls()
{
  ProgramState& prog = program();
  // The button decides: a mode set in the program state by other code is overwritten here unless
  // the button was changed with it.
  prog.EppMode = OP_StrakeEpp[1]->isChecked();
  BhaRecord& bha = BhaProgram::state().Bha;
  if (bha.CurBulkhead == 0)
    bha.CurBulkhead = 1;
  if (!InList(bha.Bulkheads, bha.CurBulkhead)) {
    ClearResults();
    return;
  }
  const int b = bha.CurBulkhead;
  BulkheadRecord& bulkhead = bha.Bulkheads[std::size_t(b)];
  if (bulkhead.CurBand == 0)
    bulkhead.CurBand = 1;
  if (!InList(bulkhead.Bands, bulkhead.CurBand)) {
    ClearResults();
    return;
  }
  StrakeBandRecord& band = bulkhead.Bands[std::size_t(bulkhead.CurBand)];
  if (band.CurStrake == 0)
    band.CurStrake = 1;
  if (!InList(band.Strakes, band.CurStrake)) {
    ClearResults();
    return;
  }
  const BhaStrakeRecord& strake = band.Strakes[std::size_t(band.CurStrake)];
  BhaResults& results = prog.Results;
  // Before a run, or for an arrangement not computed, there is no result
  // to show: the strake is shown as one not checked.
  BhaStrakeResult* r = nullptr;
  // Two numberings meet here. CurStrake counts within the band, while the results keep one list
  // for the bulkhead, indexed by the strake's Number.
  if (InList(results.Bulkheads, b) && InList(results.Bulkheads[std::size_t(b)].Strakes, strake.Number))
    r = &results.Bulkheads[std::size_t(b)].Strakes[std::size_t(strake.Number)];
  // Stored in the result itself, so the first EPP is also the current one for later steps and
  // refreshes.
  if (r && r->CurEpp == 0)
    r->CurEpp = 1;

  if (!r || !r->Done) {
    ClearResults();
  } else {
    const BhaBulkheadResult& bulkheadResult = results.Bulkheads[std::size_t(b)];
    if (prog.EppMode) {
      TX_Strake->setText(QStringLiteral("Strake N° ") + General(strake.Number) + QStringLiteral(" Epp N° ") + General(r->CurEpp));
      // A null grid is allowed and only leaves the spacing and span cells empty.
      const BhaCellGrid* cells = InList(results.Cells, b) ? &results.Cells[std::size_t(b)] : nullptr;
      if (InList(r->Epp, r->CurEpp))
        ShowEppResults(r->Epp[std::size_t(r->CurEpp)], bulkheadResult, cells, bulkhead.HV);
      else
        ClearResults();
      showSpacingRows(true);
    } else {
      TX_Strake->setText(QStringLiteral("Strake N° ") + General(strake.Number));
      ShowStrakeResults(*r, bulkheadResult);
      showSpacingRows(false);
    }
  }
  // Has to come last: ClearResults also empties the actual thickness cells 0, 3 and 12, which this
  // call fills from the arrangement, with or without a result.
  ShowStrakeData(strake, BhaProgram::state().Bsd);
}

// The thicknesses are the strake's own, but the load and its pressures come from its governing
// EPP. With no such EPP, k is 0 and ShowGoverningLoad clears the load cells.
void FM_Strake::ShowStrakeResults(const BhaStrakeResult& r, const BhaBulkheadResult& bulkhead)
{
  ColourStrakeRatios(r);
  const int g = r.GovEpp;
  const BhaEppResult* governing = g >= 1 && InList(r.Epp, g) ? &r.Epp[std::size_t(g)] : nullptr;
  const int k = governing ? governing->GovLoad : 0;
  TXT_Gen[1]->setText(Fmt(r.TReqRound));
  TXT_Gen[4]->setText(Fmt(r.TLoadRound));
  TXT_Gen[13]->setText(Fmt(r.TMiniRound));
  // The tab receives the unrounded TLoad, while the Net frame shows TLoadRound; the two figures
  // may differ for the same strake.
  ShowGoverningLoad(bulkhead, k, governing, r.TLoad);
}

void FM_Strake::ShowEppResults(const BhaEppResult& e, const BhaBulkheadResult& bulkhead, const BhaCellGrid* cells, int direction)
{
  ColourEppRatios(e);
  // The gross rule thickness is filled in strake mode only, so a value left from that mode must
  // go.
  TXT_Gen[1]->clear();
  TXT_Gen[4]->setText(Fmt(e.TLoadRound));
  TXT_Gen[13]->setText(Fmt(e.TMiniRound));
  ShowGoverningLoad(bulkhead, e.GovLoad, &e, e.TLoad);

  // Only 0 and 1 are known directions. Another value is made visible in both cells instead of
  // being taken for one of them.
  if (direction != 0 && direction != 1) {
    TXT_Yield[6]->setText(QStringLiteral("PANIC"));
    TXT_Yield[7]->setText(QStringLiteral("PANIC"));
    return;
  }
  if (!cells || !cells->hasCell(e.CellY, e.CellZ)) {
    TXT_Yield[6]->clear();
    TXT_Yield[7]->clear();
    return;
  }
  const BhaCell& cell = cells->cell(e.CellY, e.CellZ);
  // The stiffeners span the cell along their own direction and share its
  // other extent as their spacing.
  const bool vertical = direction == 1;
  // For a cell 2.4 high and 0.8 broad, vertical stiffeners give a spacing of 0.8 and a span of
  // 2.4; with direction 0 the two change places.
  TXT_Yield[6]->setText(PrintNumber(vertical ? cell.Breadth : cell.Height));
  TXT_Yield[7]->setText(PrintNumber(vertical ? cell.Height : cell.Breadth));
}

// Serves both modes. The caller passes the thickness to show, and epp supplies only the pressures,
// so it may be null.
void FM_Strake::ShowGoverningLoad(const BhaBulkheadResult& bulkhead, int k, const BhaEppResult* epp, float tLoad)
{
  // A load index the run's load cases do not hold is shown as no load
  // rather than read past the list.
  if (k < 1 || !InList(bulkhead.LoadCases, k)) {
    TXT_Gen[5]->clear();
    for (int i : {0, 1, 3, 5})
      TXT_Yield[std::size_t(i)]->clear();
    return;
  }
  const BhaLoadCase& loadCase = bulkhead.LoadCases[std::size_t(k)];
  const QString name = QString::fromStdString(CRuleKernel::LoadCaseName(loadCase.Case, loadCase.Variant));
  TXT_Gen[5]->setText(name);
  TXT_Yield[0]->setText(Fmt(tLoad));
  TXT_Yield[1]->setText(RightTrimmed(loadCase.Label) + QLatin1Char(' ') + name + QLatin1Char(' '));
  // The case name and thickness stay even when the EPP holds no entry for this load; only ps and
  // pw are emptied.
  if (epp && InList(epp->Loads, k)) {
    TXT_Yield[3]->setText(Fmt(epp->Loads[std::size_t(k)].Ps));
    TXT_Yield[5]->setText(Fmt(epp->Loads[std::size_t(k)].Pw));
  } else {
    TXT_Yield[3]->clear();
    TXT_Yield[5]->clear();
  }
}

void FM_Strake::ShowStrakeData(const BhaStrakeRecord& strake, const BsdRecord& bsd)
{
  TXT_Gen[0]->setText(Fmt(strake.Th));
  TXT_Gen[3]->setText(Fmt(strake.NetThickness));
  // The same net thickness goes in twice, because the Load and Mini rows each set it against their
  // own rule value.
  TXT_Gen[12]->setText(Fmt(strake.NetThickness));
  TXT_Data[1]->setText(QString::fromStdString(FiBSD2000::GetMaterialName(strake.Material, bsd)));
}

// A ratio has to exceed 1 to count: 1.01 marks the rule cell, exactly 1 does not. The load and
// minimum thicknesses are judged separately.
void FM_Strake::ColourStrakeRatios(const BhaStrakeResult& r)
{
  Outils::SetRedIf(*TXT_Gen[4], r.TLoadRatio > 1.0f);
  Outils::SetRedIf(*TXT_Gen[13], r.TMiniRatio > 1.0f);
}

// Works on the same two cells as ColourStrakeRatios, so the colouring has to be redone on each
// change of mode, as the Show functions do before writing their values.
void FM_Strake::ColourEppRatios(const BhaEppResult& e)
{
  Outils::SetRedIf(*TXT_Gen[4], e.TLoadRatio > 1.0f);
  Outils::SetRedIf(*TXT_Gen[13], e.TMiniRatio > 1.0f);
}

// Leaves the strake title, the Data tab and the colours as they are.
void FM_Strake::ClearResults()
{
  for (QLabel* cell : TXT_Gen)
    cell->clear();
  for (QLabel* cell : TXT_Yield)
    cell->clear();
}

void FM_Strake::showSpacingRows(bool shown)
{
  for (int i : {6, 7})
    TXT_Yield[std::size_t(i)]->setVisible(shown);
  for (int i : {6, 7, 12})
    LB_Yield[std::size_t(i)]->setVisible(shown);
}

void FM_Strake::OP_StrakeEpp_Click(int index)
{
  // Needed when the handler is called directly and not by a click. It must precede
  // RefreshControls, which reads the mode back from the button. An index other than 1 counts as
  // the strake.
  OP_StrakeEpp[index == 1 ? 1 : 0]->setChecked(true);
  program().EppMode = index == 1;
  RefreshControls();
  BhaProgramControls::RefreshDrawing();
}

void FM_Strake::BT_Next_Click()
{
  if (BhaProgram::busy())
    return;
  // The button's state tells the step whether to move by EPP or by strake. The results go along
  // because the current EPP is kept there and not in the arrangement.
  BhaMethod::NextEpp(BhaProgram::state().Bha, program().Results, OP_StrakeEpp[1]->isChecked());
  RefreshControls();
  BhaProgramControls::RefreshDrawing();
}

void FM_Strake::BT_Previous_Click()
{
  if (BhaProgram::busy())
    return;
  BhaMethod::PreviousEpp(BhaProgram::state().Bha, program().Results, OP_StrakeEpp[1]->isChecked());
  // Refreshed before the drawing, as this call may still turn a zero index into 1.
  RefreshControls();
  BhaProgramControls::RefreshDrawing();
}

} // namespace Septrule
