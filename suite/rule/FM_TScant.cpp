// The transverse stiffener results window: its controls, its placing and
// its buttons, which move the current stiffening and span.
#include "FM_TScant.h"

#include "KespulState.h"
#include "MHyperSharedForms.h"
#include "Mkespul.h"
#include "McontrolsForms.h"
#include "ResultLabels.h"
#include "SectionWindows.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QVariant>

namespace {
// The cells of the grid of actual, rule and case values share one width, so
// that the three columns line up under their titles across both frames.
constexpr int TScantCellWidth = 72;

QLabel* tscantCell(QWidget* parent, const char* name, int index, bool centred = false)
{
  QLabel* cell = ResultLabels::ValueCell(parent, name, index, centred);
  cell->setMinimumWidth(TScantCellWidth);
  return cell;
}

// A row of a value grid: its caption, then a cell per column.
void tscantRow(QGridLayout& grid, int row, QLabel* caption, std::initializer_list<QLabel*> cells)
{
  grid.addWidget(caption, row, 0);
  int column = 1;
  for (QLabel* cell : cells)
    grid.addWidget(cell, row, column++);
}
} // namespace

FM_TScant::FM_TScant(QWidget* parent) : QWidget(parent)
{
  setObjectName(QStringLiteral("FM_TScant"));
  setWindowTitle(QStringLiteral("Rule Scantlings"));
  setAutoFillBackground(true); // docked over the drawing
  buildControls();
  // A per-panel window: docked under the panel chooser, which stays shown.
  setProperty("Tag", QStringLiteral("1"));
  Form_Load();
}

FM_TScant::~FM_TScant() = default;

void FM_TScant::buildControls()
{
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  buildGrid();

  TAB_Strake = new QTabWidget(this);
  TAB_Strake->setObjectName(QStringLiteral("TAB_Strake"));
  TAB_Strake->addTab(buildModulusTab(), QStringLiteral("Modulus"));
  TAB_Strake->addTab(buildShearTab(), QStringLiteral("Shear Area"));
  TAB_Strake->addTab(buildDataTab(), QStringLiteral("Data"));
  layout->addWidget(TAB_Strake);
  layout->addStretch(1);

  auto* bottom = new QHBoxLayout;
  const auto button = [this](const char* text, const char* name) {
    auto* b = new QPushButton(QString::fromUtf8(text), this);
    b->setObjectName(QLatin1String(name));
    b->setFixedWidth(30);
    return b;
  };
  BT_Previous = button("<<", "BT_Previous");
  BT_PrevSpan = button("<", "BT_PrevSpan");
  TX_Trans = new QLabel(this);
  TX_Trans->setObjectName(QStringLiteral("TX_Trans"));
  TX_Trans->setAlignment(Qt::AlignCenter);
  BT_NextSpan = button(">", "BT_NextSpan");
  BT_Next = button(">>", "BT_Next");
  // Enabled by the window's load when some panel has a transverse stiffening.
  BT_Previous->setEnabled(false);
  BT_Next->setEnabled(false);
  bottom->addWidget(BT_Previous);
  bottom->addWidget(BT_PrevSpan);
  bottom->addWidget(TX_Trans, 1);
  bottom->addWidget(BT_NextSpan);
  bottom->addWidget(BT_Next);
  layout->addLayout(bottom);

  connect(BT_Next, &QPushButton::clicked, this, &FM_TScant::BT_Next_Click);
  connect(BT_Previous, &QPushButton::clicked, this, &FM_TScant::BT_Previous_Click);
  connect(BT_NextSpan, &QPushButton::clicked, this, &FM_TScant::BT_NextSpan_Click);
  connect(BT_PrevSpan, &QPushButton::clicked, this, &FM_TScant::BT_PrevSpan_Click);
}

void FM_TScant::buildGrid()
{
  using ResultLabels::Caption;
  auto* outer = static_cast<QVBoxLayout*>(layout());
  // One grid holds the column titles and both frames, the frames laid
  // under their rows, so that the columns line up.
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(3);
  const char* titles[] = {"Actual", "Rule", "Case"};
  for (int i = 0; i < 3; ++i) {
    LB_Gen[static_cast<std::size_t>(4 + i)] = Caption(this, QLatin1String(titles[i]), "LB_Gen", 4 + i);
    LB_Gen[static_cast<std::size_t>(4 + i)]->setAlignment(Qt::AlignCenter);
    grid->addWidget(LB_Gen[static_cast<std::size_t>(4 + i)], 0, 1 + i);
  }
  for (int i = 0; i < 12; ++i)
    TXT_Gen[static_cast<std::size_t>(i)] = tscantCell(this, "TXT_Gen", i, i == 2 || i == 5 || i == 8 || i == 11);

  // "Gross": a title row, one value row, a margin row.
  Frame2 = new QGroupBox(QStringLiteral("Gross"), this);
  Frame2->setObjectName(QStringLiteral("Frame2"));
  // The frames' title rows are as high as their titles, their margin rows
  // and the last column keep the cells inside the frame's border.
  const int titleHeight = fontMetrics().height() + 6;
  grid->addWidget(Frame2, 1, 0, 3, 5);
  grid->setRowMinimumHeight(1, titleHeight);
  grid->setColumnMinimumWidth(4, 6);
  LB_Gen[0] = Caption(this, QStringLiteral("Modulus"), "LB_Gen", 0);
  tscantRow(*grid, 2, LB_Gen[0], {TXT_Gen[0], TXT_Gen[1], TXT_Gen[2]});
  grid->setRowMinimumHeight(3, 6);

  // "Net": a title row, three value rows, a margin row.
  Frame1 = new QGroupBox(QStringLiteral("Net"), this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  grid->addWidget(Frame1, 4, 0, 5, 5);
  grid->setRowMinimumHeight(4, titleHeight);
  LB_Gen[1] = Caption(this, QStringLiteral("Modulus"), "LB_Gen", 1);
  LB_Gen[2] = Caption(this, QStringLiteral("Shear Area"), "LB_Gen", 2);
  LB_Gen[3] = Caption(this, QStringLiteral("Thick Mini"), "LB_Gen", 3);
  tscantRow(*grid, 5, LB_Gen[1], {TXT_Gen[3], TXT_Gen[4], TXT_Gen[5]});
  tscantRow(*grid, 6, LB_Gen[2], {TXT_Gen[6], TXT_Gen[7], TXT_Gen[8]});
  tscantRow(*grid, 7, LB_Gen[3], {TXT_Gen[10], TXT_Gen[9], TXT_Gen[11]});
  grid->setRowMinimumHeight(8, 6);
  for (int i = 0; i < 4; ++i)
    LB_Gen[static_cast<std::size_t>(i)]->setIndent(8);
  // The frames stay behind the captions and cells laid over them.
  Frame2->lower();
  Frame1->lower();
  outer->addLayout(grid);
}

namespace {
// The labels of one governing-case tab: the requirement's caption, the
// pressures, the maximum, spacing and span, and the two unit labels.
struct TScantCaseLabels
{
  QLabel* requirement;
  QLabel* ps;
  QLabel* pw;
  QLabel* pressureUnit;
  QLabel* maximum;
  QLabel* spacing;
  QLabel* span;
  QLabel* lengthUnit;
};

// The modulus and shear area tabs share one layout: the requirement with its
// case text, the pressures, the maximum, spacing and span.
template <std::size_t N>
QWidget* tscantCaseTab(QWidget* page, const TScantCaseLabels& l, std::array<QLabel*, N>& cells, const char* cellName)
{
  auto* grid = new QGridLayout(page);
  for (int i = 0; i < 7; ++i)
    cells[static_cast<std::size_t>(i)] = tscantCell(page, cellName, i, i == 1 || i == 4);
  grid->addWidget(l.requirement, 0, 0);
  grid->addWidget(cells[0], 0, 1);
  grid->addWidget(cells[1], 0, 2, 1, 3);
  grid->addWidget(l.ps, 1, 0);
  grid->addWidget(cells[2], 1, 1);
  grid->addWidget(l.pw, 1, 2);
  grid->addWidget(cells[3], 1, 3);
  grid->addWidget(l.pressureUnit, 1, 4);
  grid->addWidget(l.maximum, 2, 0);
  grid->addWidget(cells[4], 2, 1);
  grid->addWidget(l.spacing, 3, 0);
  grid->addWidget(cells[5], 3, 1);
  grid->addWidget(l.span, 3, 2);
  grid->addWidget(cells[6], 3, 3);
  grid->addWidget(l.lengthUnit, 3, 4);
  grid->setRowStretch(4, 1);
  return page;
}
} // namespace

QWidget* FM_TScant::buildModulusTab()
{
  using ResultLabels::Caption;
  auto* page = new QWidget;
  LB_Mod[0] = Caption(page, QStringLiteral("W"), "LB_Mod", 0);
  LB_Mod[3] = Caption(page, QStringLiteral("ps"), "LB_Mod", 3);
  LB_Mod[4] = Caption(page, QStringLiteral("pw"), "LB_Mod", 4);
  LB_Mod[11] = Caption(page, QString::fromUtf8("(KN/m²)"), "LB_Mod", 11);
  LB_Mod[2] = Caption(page, QStringLiteral("Max"), "LB_Mod", 2);
  LB_Mod[5] = Caption(page, QStringLiteral("Spac"), "LB_Mod", 5);
  LB_Mod[6] = Caption(page, QStringLiteral("Span"), "LB_Mod", 6);
  LB_Mod[12] = Caption(page, QStringLiteral("(m)"), "LB_Mod", 12);
  return tscantCaseTab(page, {LB_Mod[0], LB_Mod[3], LB_Mod[4], LB_Mod[11], LB_Mod[2], LB_Mod[5], LB_Mod[6], LB_Mod[12]},
                       TXT_Mod, "TXT_Mod");
}

QWidget* FM_TScant::buildShearTab()
{
  using ResultLabels::Caption;
  auto* page = new QWidget;
  LB_Shear[0] = Caption(page, QStringLiteral("S Area"), "LB_Shear", 0);
  LB_Shear[3] = Caption(page, QStringLiteral("ps"), "LB_Shear", 3);
  LB_Shear[4] = Caption(page, QStringLiteral("pw"), "LB_Shear", 4);
  LB_Yield[24] = Caption(page, QString::fromUtf8("(KN/m²)"), "LB_Yield", 24);
  LB_Shear[2] = Caption(page, QStringLiteral("Max"), "LB_Shear", 2);
  LB_Shear[5] = Caption(page, QStringLiteral("Spac"), "LB_Shear", 5);
  LB_Shear[6] = Caption(page, QStringLiteral("Span"), "LB_Shear", 6);
  LB_Yield[25] = Caption(page, QStringLiteral("(m)"), "LB_Yield", 25);
  return tscantCaseTab(page,
                       {LB_Shear[0], LB_Shear[3], LB_Shear[4], LB_Yield[24], LB_Shear[2], LB_Shear[5], LB_Shear[6], LB_Yield[25]},
                       TXT_Shear, "TXT_Shear");
}

QWidget* FM_TScant::buildDataTab()
{
  using ResultLabels::Caption;
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  LB_Gen[7] = Caption(page, QStringLiteral("Bending eff. (%)"), "LB_Gen", 7);
  LB_Gen[8] = Caption(page, QStringLiteral("Material"), "LB_Gen", 8);
  LB_Gen[9] = Caption(page, QStringLiteral("Type:"), "LB_Gen", 9);
  LB_Gen[15] = Caption(page, QStringLiteral("Stiff Type"), "LB_Gen", 15);
  LB_Gen[14] = Caption(page, QStringLiteral("Gross"), "LB_Gen", 14);
  LB_Gen[13] = Caption(page, QStringLiteral("Net"), "LB_Gen", 13);
  LB_Gen[12] = Caption(page, QStringLiteral("Web Thickness"), "LB_Gen", 12);
  LB_Gen[16] = Caption(page, QStringLiteral("(mm)"), "LB_Gen", 16);
  LB_Gen[11] = Caption(page, QStringLiteral("Flange Thickness"), "LB_Gen", 11);
  LB_Gen[18] = Caption(page, QStringLiteral("(mm)"), "LB_Gen", 18);
  LB_Gen[10] = Caption(page, QStringLiteral("Ass. Plating Thick."), "LB_Gen", 10);
  LB_Gen[17] = Caption(page, QStringLiteral("(mm)"), "LB_Gen", 17);
  LB_Gen[14]->setAlignment(Qt::AlignCenter);
  LB_Gen[13]->setAlignment(Qt::AlignCenter);
  for (int i = 0; i < 8; ++i)
    TXT_Data[static_cast<std::size_t>(i)] = tscantCell(page, "TXT_Data", i, i == 1);
  grid->addWidget(LB_Gen[7], 0, 0, 1, 2);
  grid->addWidget(TXT_Data[0], 0, 2);
  grid->addWidget(LB_Gen[8], 1, 0, 1, 2);
  grid->addWidget(TXT_Data[1], 1, 2, 1, 2);
  grid->addWidget(LB_Gen[9], 2, 0);
  grid->addWidget(LB_Gen[15], 2, 1, 1, 3);
  grid->addWidget(LB_Gen[14], 3, 2);
  grid->addWidget(LB_Gen[13], 3, 3);
  // Each line: caption, unit, gross, net.
  const auto line = [grid](int row, QLabel* caption, QLabel* unit, QLabel* gross, QLabel* net) {
    grid->addWidget(caption, row, 0);
    grid->addWidget(unit, row, 1);
    grid->addWidget(gross, row, 2);
    grid->addWidget(net, row, 3);
  };
  line(4, LB_Gen[12], LB_Gen[16], TXT_Data[7], TXT_Data[6]);
  line(5, LB_Gen[11], LB_Gen[18], TXT_Data[5], TXT_Data[4]);
  line(6, LB_Gen[10], LB_Gen[17], TXT_Data[3], TXT_Data[2]);
  grid->setRowStretch(7, 1);
  return page;
}

void FM_TScant::Form_Load()
{
  // Docked in the panel chooser's column, which the navigation makes as
  // wide as the window.
  resize(sizeHint());
  MHyperShared::PositionForm(*this, false);
  const SectionRecord& section = Kespul::state().Section;
  bool any = false;
  for (int p = 1; p <= section.NPanels && static_cast<std::size_t>(p) < section.Panels.size(); ++p)
    any = any || section.Panels[static_cast<std::size_t>(p)].NTrans > 0;
  BT_Next->setEnabled(any);
  BT_Previous->setEnabled(any);
}

void FM_TScant::BT_Next_Click()
{
  if (Kespul::busy())
    return;
  Kespul::State& s = Kespul::state();
  Mkespul::NextTransverse(s.Section, s.Engine.Run);
}

void FM_TScant::BT_Previous_Click()
{
  if (Kespul::busy())
    return;
  Kespul::State& s = Kespul::state();
  Mkespul::PreviousTransverse(s.Section, s.Engine.Run);
}

void FM_TScant::BT_NextSpan_Click()
{
  if (Kespul::busy())
    return;
  Kespul::State& s = Kespul::state();
  Mkespul::NextSpan(s.Section, s.Engine.Run);
}

void FM_TScant::BT_PrevSpan_Click()
{
  if (Kespul::busy())
    return;
  Kespul::State& s = Kespul::state();
  Mkespul::PreviousSpan(s.Section, s.Engine.Run);
}
