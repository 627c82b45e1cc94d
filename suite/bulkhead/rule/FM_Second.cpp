// The ordinary stiffener results window: one span of the selected stiffener
// with its required and actual section modulus and shear area, the
// governing loads and the span's data.
#include "FM_Second.h"

#include "BhaMethod.h"
#include "BhaProgram.h"
#include "BhaProgramControls.h"
#include "BhaRecord.h"
#include "BhaResultRecord.h"
#include "CRuleKernel.h"
#include "FiBSD2000.h"
#include "MHyperSharedForms.h"
#include "NearestRounding.h"
#include "OutilsForms.h"
#include "PrintUtilities.h"
#include "SeptruleResultCells.h"
#include "SeptruleState.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <string>

namespace Septrule {

namespace {
using ResultCells::InList;

// Pixel widths shared by the header line and the rows of both frames. A change to one of them
// moves titles and cells together, so no width should be typed in separately elsewhere.
constexpr int CaptionWidth = 112;
constexpr int CellWidth = 86;
constexpr int FrameMargin = 10;

// The minimum width set here is only a floor. The cells of TXT_Gen are given a fixed CellWidth
// later, when a row takes them, while those of the load tabs may grow with their text.
QLabel* valueCell(QWidget* parent, const char* name, int index, Qt::Alignment alignment = Qt::AlignRight | Qt::AlignVCenter)
{
  QLabel* cell = ResultCells::ValueCell(parent, name, index);
  cell->setMinimumWidth(CellWidth);
  cell->setAlignment(alignment);
  return cell;
}

// Results and scantlings: "0.00", values of 10000 or more in the exponent
// form, rounded to nearest whatever mode the run left.
QString number(float value)
{
  // Has to be a named local: the rounding mode must hold until FormatExp in the next statement has
  // returned, and a temporary would be gone by then.
  const NearestRounding nearest;
  return PrintUtilities::FormatExp(PrintUtilities::Value(value), 10000.0f, "0.00");
}

// An index outside the list gives an empty string instead of a read past its end, so the callers
// can pass on a governing load number as it stands in the result.
QString loadCaseName(const std::vector<BhaLoadCase>& cases, int k)
{
  if (!InList(cases, k))
    return {};
  const BhaLoadCase& c = cases[static_cast<std::size_t>(k)];
  return QString::fromStdString(CRuleKernel::LoadCaseName(c.Case, c.Variant));
}

// The load's origin without its trailing blanks, a blank and the case name.
QString loadDescription(const std::vector<BhaLoadCase>& cases, int k)
{
  if (!InList(cases, k))
    return {};
  return ResultCells::RightTrimmed(cases[static_cast<std::size_t>(k)].Label) + " " + loadCaseName(cases, k);
}
} // namespace

// The controls are built before the resize because sizeHint is worked out from the layout that
// buildControls fills. The window is positioned only when it has a parent.
FM_Second::FM_Second(QWidget* parent) : BhaEditorForm(parent)
{
  setObjectName("FM_Second");
  setWindowTitle("Rule Scantlings");
  setAutoFillBackground(true); // docked over the drawing
  buildControls();
  resize(sizeHint());
  if (parent)
    MHyperShared::PositionForm(*this);
}

// Nothing is deleted by hand: the widgets behind the raw pointers are children of this window or
// of its frames and pages, and Qt deletes them along with it.
FM_Second::~FM_Second() = default;

// Runs once, from the constructor. The cells of TXT_Gen are all created first and then handed out
// to the frames by index, so the numbers in the row calls below decide what each cell means to
// ShowSpanResults.
void FM_Second::buildControls()
{
  auto* layout = new QVBoxLayout(this);

  auto* steps = new QHBoxLayout;
  BT_Previous = new QPushButton("<<", this);
  BT_Previous->setObjectName("BT_Previous");
  BT_PrevSpan = new QPushButton("<", this);
  BT_PrevSpan->setObjectName("BT_PrevSpan");
  BT_NextSpan = new QPushButton(">", this);
  BT_NextSpan->setObjectName("BT_NextSpan");
  BT_Next = new QPushButton(">>", this);
  BT_Next->setObjectName("BT_Next");
  for (QPushButton* button : {BT_Previous, BT_PrevSpan, BT_NextSpan, BT_Next})
    steps->addWidget(button);
  layout->addLayout(steps);
  connect(BT_Previous, &QPushButton::clicked, this, [this] { BT_Previous_Click(); });
  connect(BT_Next, &QPushButton::clicked, this, [this] { BT_Next_Click(); });
  connect(BT_PrevSpan, &QPushButton::clicked, this, [this] { BT_PrevSpan_Click(); });
  connect(BT_NextSpan, &QPushButton::clicked, this, [this] { BT_NextSpan_Click(); });

  TX_Second = new QLabel(this);
  TX_Second->setObjectName("TX_Second");
  QFont bold = TX_Second->font();
  bold.setBold(true);
  TX_Second->setFont(bold);
  TX_Second->setAlignment(Qt::AlignCenter);
  layout->addWidget(TX_Second);

  for (int i = 0; i < static_cast<int>(TXT_Gen.size()); ++i) {
    // The case cells are centred.
    const bool isCase = i == 2 || i == 5 || i == 8 || i == 11 || i == 12;
    // The window is only a first parent, and the row helper moves the cell into its frame. An
    // index that no row call names would stay on the window outside any layout.
    TXT_Gen[static_cast<std::size_t>(i)] = valueCell(this, "TXT_Gen", i, isCase ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
  }

  // One row of a frame: its caption, then actual, rule and case.
  const auto row = [this](QGroupBox* frame, QGridLayout* grid, int line, const char* caption, int actual, int rule, int lc) {
    auto* label = new QLabel(caption, frame);
    label->setFixedWidth(CaptionWidth);
    grid->addWidget(label, line, 0);
    for (int column = 0; column < 3; ++column) {
      // Column 0 takes the actual value, column 1 the rule value and column 2 the load case, the
      // same order as the header titles below.
      QLabel* cell = TXT_Gen[static_cast<std::size_t>(column == 0 ? actual : column == 1 ? rule : lc)];
      cell->setParent(frame);
      cell->setFixedWidth(CellWidth);
      grid->addWidget(cell, line, column + 1);
    }
  };
  auto* headers = new QGridLayout;
  // The headers stand over the frames' columns: the same caption and cell
  // widths everywhere.
  auto* corner = new QLabel(" ", this);
  // 112 + 2 * 10 = 132 pixels: the frames inset their grids by FrameMargin and the header grid
  // does not, so its first column makes up the difference.
  corner->setFixedWidth(CaptionWidth + 2 * FrameMargin);
  headers->addWidget(corner, 0, 0);
  const char* titles[] = {"Actual", "Rule", "Case"};
  for (int column = 0; column < 3; ++column) {
    auto* header = new QLabel(titles[column], this);
    header->setAlignment(Qt::AlignCenter);
    header->setFixedWidth(CellWidth);
    headers->addWidget(header, 0, column + 1);
  }
  layout->addLayout(headers);

  auto* gross = new QGroupBox("Gross", this);
  gross->setObjectName("FR_Gross");
  auto* grossGrid = new QGridLayout(gross);
  grossGrid->setContentsMargins(FrameMargin, FrameMargin, FrameMargin, FrameMargin);
  row(gross, grossGrid, 0, "Modulus", 0, 1, 2);
  layout->addWidget(gross);

  auto* net = new QGroupBox("Net", this);
  net->setObjectName("FR_Net");
  auto* netGrid = new QGridLayout(net);
  netGrid->setContentsMargins(FrameMargin, FrameMargin, FrameMargin, FrameMargin);
  row(net, netGrid, 0, "Modulus", 3, 4, 5);
  row(net, netGrid, 1, "Shear Area", 6, 7, 8);
  row(net, netGrid, 2, "Sigma Buck.", 9, 10, 11);
  // The indices run backwards in this row: 14 is the actual value, 13 the rule value and 12 the
  // case. That is why 12, and not 14, is among the centred cells above.
  row(net, netGrid, 3, "Ult. Strength", 14, 13, 12);
  layout->addWidget(net);

  TabLoads = new QTabWidget(this);
  TabLoads->setObjectName("TabLoads");
  // The two load tabs: the governing requirement with its description,
  // the pressures, where the maximum is, the spacing and the span.
  const auto loadTab = [this](const char* first, std::array<QLabel*, 7>& cells, const char* name) {
    // Fills the array it is given and returns the page. Cell 0 is the requirement, 1 its
    // description, 2 and 3 the pressures ps and pw, 4 the place of the maximum, 5 the spacing and
    // 6 the span; fillTab writes them by the same numbers.
    auto* page = new QWidget(TabLoads);
    auto* grid = new QGridLayout(page);
    for (int i = 0; i < 7; ++i)
      cells[static_cast<std::size_t>(i)] =
          valueCell(page, name, i, i == 1 || i == 4 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(new QLabel(first, page), 0, 0);
    grid->addWidget(cells[0], 0, 1);
    grid->addWidget(cells[1], 0, 2, 1, 2);
    grid->addWidget(new QLabel("ps", page), 1, 0);
    grid->addWidget(cells[2], 1, 1);
    grid->addWidget(new QLabel("pw", page), 2, 0);
    grid->addWidget(cells[3], 2, 1);
    // One unit label stretches over the ps and pw rows. The escaped bytes are the UTF-8 form of
    // the superscript two, which QString decodes from a char literal.
    grid->addWidget(new QLabel("(KN/m\xC2\xB2)", page), 1, 2, 2, 1);
    grid->addWidget(new QLabel("Max", page), 3, 0);
    grid->addWidget(cells[4], 3, 1);
    grid->addWidget(new QLabel("Spac", page), 4, 0);
    grid->addWidget(cells[5], 4, 1);
    grid->addWidget(new QLabel("Span", page), 5, 0);
    grid->addWidget(cells[6], 5, 1);
    grid->addWidget(new QLabel("(m)", page), 4, 2, 2, 1);
    return page;
  };
  TabLoads->addTab(loadTab("W", TXT_Mod, "TXT_Mod"), "Modulus");
  TabLoads->addTab(loadTab("S Area", TXT_Shear, "TXT_Shear"), "Shear Area");
  auto* data = new QWidget(TabLoads);
  auto* dataGrid = new QGridLayout(data);
  TXT_Data[0] = valueCell(data, "TXT_Data", 0);
  TXT_Data[1] = valueCell(data, "TXT_Data", 1, Qt::AlignLeft | Qt::AlignVCenter);
  dataGrid->addWidget(new QLabel("Bending efficiency (%)", data), 0, 0);
  dataGrid->addWidget(TXT_Data[0], 0, 1);
  dataGrid->addWidget(new QLabel("Material", data), 1, 0);
  dataGrid->addWidget(TXT_Data[1], 1, 1);
  dataGrid->setRowStretch(2, 1);
  TabLoads->addTab(data, "Data");
  layout->addWidget(TabLoads);
  layout->addStretch();
}

// More than a display: it settles the selection and writes it back, namely the current bulkhead,
// the stiffener's ResultSwitch, the result's CurSpan and the bulkhead's CurLevel. The span to show
// is looked up from CurLevel, not from the old CurSpan.
void FM_Second::RefreshControls()
{
  BhaRecord& bha = BhaProgram::state().Bha;
  const BhaResults& results = program().Results;
  int b = bha.CurBulkhead;
  int s = 1;
  if (InList(bha.Bulkheads, b)) {
    s = BhaMethod::FindSelectedStiffener(bha.Bulkheads[static_cast<std::size_t>(b)]);
  } else {
    b = 1;
    s = 1;
  }
  // Both stay 0 on the paths that find no stiffener or no result, which hides the two span buttons
  // at the end.
  int n = 0;
  int sp = 0;
  if (!InList(bha.Bulkheads, b)) {
    // No bulkhead at all: nothing to show.
    TX_Second->setText("no stiff");
    ClearResults();
  } else {
    BulkheadRecord& bulkhead = bha.Bulkheads[static_cast<std::size_t>(b)];
    if (!InList(bulkhead.Stiffeners, s))
      s = InList(bulkhead.Stiffeners, 1) ? 1 : 0;
    // Stored so that a fallback to bulkhead 1 becomes the arrangement's current bulkhead too, and
    // not just the one displayed here.
    bha.CurBulkhead = static_cast<std::int16_t>(b);
    if (s != 0) {
      SecondaryStiffRecord& stiffener = bulkhead.Stiffeners[static_cast<std::size_t>(s)];
      stiffener.ResultSwitch = SuiteTrue;
      if (InList(stiffener.SpanOfBay, bulkhead.CurLevel))
        sp = stiffener.SpanOfBay[static_cast<std::size_t>(bulkhead.CurLevel)];
      // A bulkhead left out of the run, or a stiffener without spans in its
      // result, has nothing to show: it reads as not calculated.
      const bool hasResult = InList(results.Bulkheads, b) && InList(results.Bulkheads[static_cast<std::size_t>(b)].Stiffeners, s);
      if (hasResult) {
        // Fetched again through program() because CurSpan is written below and the local results
        // reference is const.
        BhaStiffenerResult& r = program().Results.Bulkheads[static_cast<std::size_t>(b)].Stiffeners[static_cast<std::size_t>(s)];
        n = r.NbSpan;
        if (!InList(r.Spans, sp))
          sp = 1;
        // Must be stored before ShowSpanResults is called, which takes the span to show from
        // CurSpan.
        r.CurSpan = static_cast<std::int16_t>(sp);
        // Moves the current bay to the level recorded for the span shown, so that the arrangement
        // and this window agree even when the span was replaced by 1 just above.
        if (InList(stiffener.Spans, sp))
          bulkhead.CurLevel = stiffener.Spans[static_cast<std::size_t>(sp)].Level;
        QString title = QString::fromUtf8("Stiff N\xC2\xB0 %1").arg(s);
        if (n > 1)
          title += QString::fromUtf8(" Span N\xC2\xB0 %1").arg(sp);
        // Set ahead of ShowSpanResults, which may still replace the title with "stiff not
        // calculated"; the other way round that message would be lost.
        TX_Second->setText(title);
        ShowSpanResults(r, b);
      } else {
        n = 0;
        TX_Second->setText("stiff not calculated");
        ClearResults();
      }
    } else {
      TX_Second->setText("no stiff");
      ClearResults();
    }
  }
  // With three spans, span 1 enables only the next button, span 2 both and span 3 only the
  // previous one. With a single span both buttons disappear.
  BT_NextSpan->setVisible(n > 1);
  BT_PrevSpan->setVisible(n > 1);
  BT_NextSpan->setEnabled(sp < n);
  BT_PrevSpan->setEnabled(sp >= 2);
}

// The bulkhead index must be valid in the arrangement and in the results, as both are indexed here
// without a check; RefreshControls tests both before the call.
void FM_Second::ShowSpanResults(const BhaStiffenerResult& r, int bulkhead)
{
  if (r.NotCalc > 0 || !InList(r.Spans, r.CurSpan)) {
    TX_Second->setText("stiff not calculated");
    ClearResults();
    return;
  }
  const BhaRecord& bha = BhaProgram::state().Bha;
  const BulkheadRecord& record = bha.Bulkheads[static_cast<std::size_t>(bulkhead)];
  const std::vector<BhaLoadCase>& cases = program().Results.Bulkheads[static_cast<std::size_t>(bulkhead)].LoadCases;
  const BhaSpanResult& p = r.Spans[static_cast<std::size_t>(r.CurSpan)];
  // The colour of a label outlasts its text, and the tests below only ever set red. Without this
  // reset a failed span would leave its red on the next one.
  for (int i : {4, 7, 10})
    Outils::SetForeColor(*TXT_Gen[static_cast<std::size_t>(i)], Outils::SystemWindowText);

  TXT_Gen[0]->setText(number(p.WGross));
  TXT_Gen[1]->setText(number(p.WLimit));
  TXT_Gen[2]->clear();

  // Strictly above 1: a ratio of 1.02 turns the rule modulus red, a ratio of exactly 1 does not.
  if (p.WRatio > 1.0f)
    Outils::SetForeColor(*TXT_Gen[4], Outils::PureRed);
  // Cleared first, because the actual net modulus depends on the governing point: WNet is read
  // only for points 1 to 3, and for other values the cell must not keep the previous span's
  // figure.
  TXT_Gen[3]->clear();
  if (p.GovWPoint >= 1 && p.GovWPoint <= 3)
    TXT_Gen[3]->setText(number(p.WNet[static_cast<std::size_t>(p.GovWPoint)]));
  TXT_Gen[4]->setText(number(p.WReq));
  // Load number 0 stands for no governing load and leaves the case cell empty.
  TXT_Gen[5]->setText(p.GovWLoad != 0 ? loadCaseName(cases, p.GovWLoad) : QString());

  if (p.ARatio > 1.0f)
    Outils::SetForeColor(*TXT_Gen[7], Outils::PureRed);
  // The shear area has one actual value for the whole span, so unlike the modulus it needs no
  // governing point.
  TXT_Gen[6]->setText(number(p.ANet));
  TXT_Gen[7]->setText(number(p.AReq));
  TXT_Gen[8]->setText(p.GovALoad != 0 ? loadCaseName(cases, p.GovALoad) : QString());
  for (int i = 9; i <= 14; ++i)
    TXT_Gen[static_cast<std::size_t>(i)]->clear();

  // The material of the span as the arrangement gives it.
  const int s = BhaMethod::FindSelectedStiffener(record);
  QString material;
  if (InList(record.Stiffeners, s))
    material = QString::fromStdString(FiBSD2000::GetMaterialName(
        BhaMethod::SpanMaterial(r.CurSpan, record.Stiffeners[static_cast<std::size_t>(s)]), BhaProgram::state().Bsd));
  TXT_Data[1]->setText(material);

  // The governing load of a tab: its requirement, description, the
  // pressures of its first point (whatever the governing point), where the
  // maximum lies on a continuous stiffener, spacing and span.
  const auto fillTab = [&](std::array<QLabel*, 7>& cells, int k, float required, const char* const* places, int point) {
    // Without a governing load the whole tab is blanked, spacing and span included, although those
    // two do not depend on the load.
    if (k == 0) {
      for (QLabel* cell : cells)
        cell->setText(" ");
      return;
    }
    cells[0]->setText(number(required));
    cells[1]->setText(loadDescription(cases, k));
    // A load number that the span's own list does not hold empties only the two pressures; the
    // requirement and the description stay.
    if (InList(p.Loads, k)) {
      const BhaSpanPointLoad& first = p.Loads[static_cast<std::size_t>(k)].Point[1];
      cells[2]->setText(number(first.Ps));
      cells[3]->setText(number(first.Pw));
    } else {
      cells[2]->clear();
      cells[3]->clear();
    }
    cells[4]->clear();
    // Points count from 1 and the names from 0: point 2 reads places[1], "End". On a stiffener
    // with one span the place is left blank.
    if (r.MultiSpan && point >= 1 && places[point - 1] != nullptr)
      cells[4]->setText(places[point - 1]);
    cells[5]->setText(ResultCells::PrintNumber(p.Spacing));
    cells[6]->setText(ResultCells::PrintNumber(p.Span));
  };
  static const char* const modulusPlaces[] = {"Start", "End", "Between"};
  static const char* const shearPlaces[] = {"Start", "End", nullptr};
  // A governing point above the last named place is passed as 0, which fillTab shows as no place.
  // The limit is 3 for the modulus and 2 for shear, so the null third shear entry is not reached.
  fillTab(TXT_Mod, p.GovWLoad, p.WReq, modulusPlaces, p.GovWPoint <= 3 ? p.GovWPoint : 0);
  fillTab(TXT_Shear, p.GovALoad, p.AReq, shearPlaces, p.GovAPoint <= 2 ? p.GovAPoint : 0);
}

// Empties the cells only. The title is the caller's to set, and a red rule cell keeps its colour,
// unseen while empty, until ShowSpanResults resets it.
void FM_Second::ClearResults()
{
  for (QLabel* cell : TXT_Gen)
    cell->clear();
  for (QLabel* cell : TXT_Mod)
    cell->clear();
  for (QLabel* cell : TXT_Shear)
    cell->clear();
  for (QLabel* cell : TXT_Data)
    cell->clear();
}

// The steps leave the window and the drawing to be refreshed.
void FM_Second::BT_Next_Click()
{
  // A click while the program is busy is dropped whole: no step, no refresh, no redraw.
  if (BhaProgram::busy())
    return;
  BhaMethod::NextStiffener(BhaProgram::state().Bha);
  // Comes before the drawing is refreshed, since RefreshControls may still correct the current
  // bulkhead and level.
  RefreshControls();
  BhaProgramControls::RefreshDrawing();
}

void FM_Second::BT_Previous_Click()
{
  if (BhaProgram::busy())
    return;
  BhaMethod::PreviousStiffener(BhaProgram::state().Bha);
  RefreshControls();
  BhaProgramControls::RefreshDrawing();
}

void FM_Second::BT_NextSpan_Click()
{
  if (BhaProgram::busy())
    return;
  // RefreshControls finds the span again from CurLevel and overwrites CurSpan, so a step that
  // changed CurSpan alone would be undone by the refresh that follows.
  BhaMethod::NextSpan(BhaProgram::state().Bha, program().Results);
  RefreshControls();
  BhaProgramControls::RefreshDrawing();
}

void FM_Second::BT_PrevSpan_Click()
{
  if (BhaProgram::busy())
    return;
  // The disabled button stops the user at span 1, but a direct call of this handler is not held
  // back by it.
  BhaMethod::PreviousSpan(BhaProgram::state().Bha, program().Results);
  RefreshControls();
  BhaProgramControls::RefreshDrawing();
}

} // namespace Septrule
