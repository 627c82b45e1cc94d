// The renewal window: its controls, its layout by object kind and run
// mode, what it shows of a strake or of a stiffener's span, and its option
// and navigation buttons.
#include "FM_Renewal.h"

#include "BhaMethod.h"
#include "BhaProgram.h"
#include "BhaProgramControls.h"
#include "CGeoStiffSpans.h"
#include "CRuleKernel.h"
#include "FiBSD2000.h"
#include "MHyperShared.h"
#include "MHyperSharedForms.h"
#include "NamedControl.h"
#include "Outils.h"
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
#include <initializer_list>

using namespace Septrule::ResultCells;

namespace {
// The length N is deduced from the array, so one helper serves cell arrays of different sizes.
// Every entry is dereferenced without a test, so buildControls must have filled the whole array
// before the first call.
template <std::size_t N> void clearAll(const std::array<QLabel*, N>& cells)
{
  for (QLabel* cell : cells)
    cell->clear();
}

// The load case's name, and its text: the pressure's origin, the name and
// a blank.
QString caseName(const BhaLoadCase& loadCase)
{
  return QString::fromStdString(CRuleKernel::LoadCaseName(loadCase.Case, loadCase.Variant));
}

QString caseText(const BhaLoadCase& loadCase)
{
  // The label loses its trailing blanks first, so a padded label "AB  " with the name "C1" gives
  // "AB C1 " and not a gap in the middle.
  return RightTrimmed(loadCase.Label) + QLatin1Char(' ') + caseName(loadCase) + QLatin1Char(' ');
}

// The label the thickness frames and the "Data" pages hold: a caption and
// its value cell side by side in a grid.
void addRow(QGridLayout* grid, int row, QLabel* title, std::initializer_list<QWidget*> cells)
{
  grid->addWidget(title, row, 0);
  // Column 0 belongs to the caption, so the cells start at column 1 and follow the order of the
  // list.
  int column = 1;
  for (QWidget* cell : cells)
    grid->addWidget(cell, row, column++);
}
} // namespace

namespace Septrule {

// Builds the widgets for both kinds and both run modes once, then lets RefreshForm hide what the
// present kind and mode do not need. The buttons must be set before RefreshForm, because in a
// normal run it reads the kind back from them.
FM_Renewal::FM_Renewal(QWidget* parent) : BhaEditorForm(parent)
{
  setObjectName("FM_Renewal");
  setWindowTitle(QStringLiteral("Rule Scantlings"));
  buildControls();
  setAutoFillBackground(true); // docked over the drawing
  // The option buttons choose the kind only in a normal run.
  for (QRadioButton* option : OP_StrakeStiff)
    option->setVisible(!reassessment());
  // The buttons start from the kind shown, so that laying the window out
  // does not change the kind to the buttons' unset state.
  std::int32_t& kind = BhaProgram::currentKind();
  OP_StrakeStiff[0]->setChecked(kind == StrakeKind);
  OP_StrakeStiff[1]->setChecked(kind != StrakeKind);
  RefreshForm(kind);
  // Sized only after RefreshForm has hidden panels and tabs, so that the size hint comes from the
  // layout actually shown.
  resize(sizeHint());
  MHyperShared::PositionForm(*this, true);
}

// True for run modes 2 and 3. The mode is read from the results at each call and not kept, so a
// caller sees the mode of the latest run.
bool FM_Renewal::reassessment() const
{
  const std::int32_t mode = program().Results.Run.CalcMode;
  return mode == 2 || mode == 3;
}

// Creates every control with this window or one of its panels as parent, so Qt deletes them with
// it. Several arrays are spread over two places: LB_Title and LB_Thick serve both the "Thickness"
// frame and the "Thick Det" page, TXT_Data both "Data" pages. Their indices must stay in step with
// the display methods, which write to cells by number.
void FM_Renewal::buildControls()
{
  auto* layout = new QVBoxLayout(this);

  auto* choice = new QHBoxLayout;
  const char* options[] = {"Strake", "Stiffener"};
  for (int i = 0; i < 2; ++i) {
    OP_StrakeStiff[std::size_t(i)] = new QRadioButton(QString::fromLatin1(options[i]), this);
    OP_StrakeStiff[std::size_t(i)]->setObjectName(IndexedName("OP_StrakeStiff", i));
    choice->addWidget(OP_StrakeStiff[std::size_t(i)]);
    // The index is captured by value, since the loop variable is gone by the time a click arrives.
    // The clicked signal comes only from the user, so setChecked in the refresh methods does not
    // run this handler.
    connect(OP_StrakeStiff[std::size_t(i)], &QRadioButton::clicked, this, [this, i] { OP_StrakeStiff_Click(i); });
  }
  choice->addStretch();
  layout->addLayout(choice);

  auto* navigation = new QHBoxLayout;
  const auto button = [this](const char* name) {
    // The arrow is chosen by the first letter after "BT_": "BT_Previous" and "BT_PrevSpan" have
    // 'P' at position 3 and get "<", "BT_Next" and "BT_NextSpan" have 'N' and get ">". A new
    // button name has to keep that pattern.
    auto* b = named(new QPushButton(QString::fromLatin1(name[3] == 'P' ? "<" : ">"), this), name);
    b->setFixedWidth(32);
    return b;
  };
  BT_Previous = button("BT_Previous");
  BT_Next = button("BT_Next");
  BT_PrevSpan = button("BT_PrevSpan");
  BT_NextSpan = button("BT_NextSpan");
  TX_Strake = named(new QLabel(this), "TX_Strake");
  TX_Strake->setAlignment(Qt::AlignCenter);
  TX_Strake->setFrameShape(QFrame::Panel);
  TX_Strake->setFrameShadow(QFrame::Sunken);
  QFont bold = TX_Strake->font();
  bold.setBold(true);
  TX_Strake->setFont(bold);
  navigation->addWidget(BT_Previous);
  navigation->addWidget(TX_Strake, 1);
  navigation->addWidget(BT_Next);
  navigation->addSpacing(8);
  navigation->addWidget(BT_PrevSpan);
  navigation->addWidget(BT_NextSpan);
  layout->addLayout(navigation);
  connect(BT_Previous, &QPushButton::clicked, this, [this] { BT_Previous_Click(); });
  connect(BT_Next, &QPushButton::clicked, this, [this] { BT_Next_Click(); });
  connect(BT_PrevSpan, &QPushButton::clicked, this, [this] { BT_PrevSpan_Click(); });
  connect(BT_NextSpan, &QPushButton::clicked, this, [this] { BT_NextSpan_Click(); });

  // "Thickness": three rows, "Actual" and "Renew".
  PAN_Thick = named(new QGroupBox(QStringLiteral("Thickness"), this), "PAN_Thick");
  auto* thick = new QGridLayout(PAN_Thick);
  thick->setColumnStretch(0, 1);
  LB_Title[0] = Caption(PAN_Thick, QStringLiteral("Actual"), "LB_Title", 0);
  LB_Title[1] = Caption(PAN_Thick, QStringLiteral("Renew"), "LB_Title", 1);
  for (int i = 0; i < 2; ++i) {
    LB_Title[std::size_t(i)]->setAlignment(Qt::AlignCenter);
    thick->addWidget(LB_Title[std::size_t(i)], 0, i + 1);
  }
  const char* thickRows[] = {"Thickness (mm)", "Renewal (mm)", "Flange thick (mm)"};
  for (int r = 0; r < 3; ++r) {
    LB_Thick[std::size_t(r)] = Caption(PAN_Thick, QString::fromLatin1(thickRows[r]), "LB_Thick", r);
    // Row r owns cells 2r and 2r+1: row 0 has 0 and 1, row 1 has 2 and 3, row 2 has 4 and 5. Even
    // cells are the "Actual" column, odd cells the "Renew" column.
    TXT_Thick[std::size_t(2 * r)] = ValueCell(PAN_Thick, "TXT_Thick", 2 * r);
    TXT_Thick[std::size_t(2 * r + 1)] = ValueCell(PAN_Thick, "TXT_Thick", 2 * r + 1);
    addRow(thick, r + 1, LB_Thick[std::size_t(r)], {TXT_Thick[std::size_t(2 * r)], TXT_Thick[std::size_t(2 * r + 1)]});
  }
  layout->addWidget(PAN_Thick);

  // "Thickness detailed": the minimum and yielding criteria.
  PAN_ThickDet = named(new QGroupBox(QStringLiteral("Thickness detailed"), this), "PAN_ThickDet");
  auto* detail = new QGridLayout(PAN_ThickDet);
  detail->setColumnStretch(0, 1);
  const char* detailTitles[] = {"ti", "tRi", "Case"};
  for (int i = 0; i < 3; ++i) {
    LB_ThickDetTitle[std::size_t(i)] = Caption(PAN_ThickDet, QString::fromLatin1(detailTitles[i]), "LB_ThickDetTitle", i);
    LB_ThickDetTitle[std::size_t(i)]->setAlignment(Qt::AlignCenter);
    detail->addWidget(LB_ThickDetTitle[std::size_t(i)], 0, i + 1);
  }
  const char* detailRows[] = {"Minimum (mm)", "Yielding (mm)"};
  for (int r = 0; r < 2; ++r) {
    // Row r owns cells 3r to 3r+2, so 0 to 2 are the minimum criterion and 3 to 5 the yielding
    // one. The last column is created with the extra flag true, as are the other cells meant for
    // words, such as a load case or a material name.
    LB_ThickDet[std::size_t(r)] = Caption(PAN_ThickDet, QString::fromLatin1(detailRows[r]), "LB_ThickDet", r);
    for (int c = 0; c < 3; ++c)
      TXT_ThickDet[std::size_t(3 * r + c)] = ValueCell(PAN_ThickDet, "TXT_ThickDet", 3 * r + c, c == 2);
    addRow(detail, r + 1, LB_ThickDet[std::size_t(r)],
           {TXT_ThickDet[std::size_t(3 * r)], TXT_ThickDet[std::size_t(3 * r + 1)], TXT_ThickDet[std::size_t(3 * r + 2)]});
  }
  layout->addWidget(PAN_ThickDet);

  // The order of the addTab calls gives each page its index, and RefreshForm shows and hides pages
  // by index. Inserting or moving a page therefore means changing the page constants as well. A
  // hidden tab keeps its index.
  TAB_Det = named(new QTabWidget(this), "TAB_Det");

  // Page 0, "Yielding".
  auto* yielding = new QWidget;
  auto* yieldGrid = new QGridLayout(yielding);
  const char* yieldTexts[] = {"t2", "(mm)", "ps", "pw", "(KN/m²)"};
  // These texts go through fromUtf8 because "²" takes two bytes in UTF-8; fromLatin1 would show
  // them as two separate characters.
  for (int i = 0; i < 5; ++i)
    LB_Yield[std::size_t(i)] = Caption(yielding, QString::fromUtf8(yieldTexts[i]), "LB_Yield", i);
  for (int i = 0; i < 4; ++i)
    TXT_Yield[std::size_t(i)] = ValueCell(yielding, "TXT_Yield", i, i == 1);
  yieldGrid->addWidget(LB_Yield[0], 0, 0);
  yieldGrid->addWidget(TXT_Yield[0], 0, 1);
  yieldGrid->addWidget(LB_Yield[1], 0, 2);
  // The load case text is long, so it spans columns 3 to 5, above the pw caption, value and unit
  // of the next row.
  yieldGrid->addWidget(TXT_Yield[1], 0, 3, 1, 3);
  yieldGrid->addWidget(LB_Yield[2], 1, 0);
  yieldGrid->addWidget(TXT_Yield[2], 1, 1);
  yieldGrid->addWidget(LB_Yield[3], 1, 3);
  yieldGrid->addWidget(TXT_Yield[3], 1, 4);
  yieldGrid->addWidget(LB_Yield[4], 1, 5);
  yieldGrid->setRowStretch(2, 1);
  TAB_Det->addTab(yielding, QStringLiteral("Yielding"));

  // Page 1, "Modulus".
  auto* modulus = new QWidget;
  auto* modGrid = new QGridLayout(modulus);
  const char* modTexts[] = {"W", "ps", "pw", "(KN/m²)", "Spac", "Span", "(m)"};
  for (int i = 0; i < 7; ++i)
    LB_Mod[std::size_t(i)] = Caption(modulus, QString::fromUtf8(modTexts[i]), "LB_Mod", i);
  for (int i = 0; i < 6; ++i)
    TXT_Mod[std::size_t(i)] = ValueCell(modulus, "TXT_Mod", i, i == 1);
  modGrid->addWidget(LB_Mod[0], 0, 0);
  modGrid->addWidget(TXT_Mod[0], 0, 1);
  modGrid->addWidget(TXT_Mod[1], 0, 3, 1, 3);
  modGrid->addWidget(LB_Mod[1], 1, 0);
  modGrid->addWidget(TXT_Mod[2], 1, 1);
  modGrid->addWidget(LB_Mod[2], 1, 3);
  modGrid->addWidget(TXT_Mod[3], 1, 4);
  modGrid->addWidget(LB_Mod[3], 1, 5);
  modGrid->addWidget(LB_Mod[4], 2, 0);
  modGrid->addWidget(TXT_Mod[4], 2, 1);
  modGrid->addWidget(LB_Mod[5], 2, 3);
  modGrid->addWidget(TXT_Mod[5], 2, 4);
  modGrid->addWidget(LB_Mod[6], 2, 5);
  modGrid->setRowStretch(3, 1);
  TAB_Det->addTab(modulus, QStringLiteral("Modulus"));

  // Page 2, "Data" of a normal run.
  auto* data = new QWidget;
  auto* dataGrid = new QGridLayout(data);
  const char* dataTexts[] = {"Corrosion Margin (mm)", "Thick. Net (mm)"};
  for (int i = 0; i < 2; ++i) {
    LB_Data[std::size_t(i)] = Caption(data, QString::fromLatin1(dataTexts[i]), "LB_Data", i);
    TXT_Data[std::size_t(i)] = ValueCell(data, "TXT_Data", i);
    addRow(dataGrid, i, LB_Data[std::size_t(i)], {TXT_Data[std::size_t(i)]});
  }
  dataGrid->setRowStretch(2, 1);
  TAB_Det->addTab(data, QStringLiteral("Data"));

  // Page 3, "Thick Det": the two terms of the web and flange renewal.
  auto* thickDet = new QWidget;
  auto* thickDetGrid = new QGridLayout(thickDet);
  thickDetGrid->setColumnStretch(0, 1);
  LB_Title[2] = Caption(thickDet, QStringLiteral("Web"), "LB_Title", 2);
  LB_Title[3] = Caption(thickDet, QStringLiteral("Flange"), "LB_Title", 3);
  for (int i = 2; i < 4; ++i) {
    LB_Title[std::size_t(i)]->setAlignment(Qt::AlignCenter);
    thickDetGrid->addWidget(LB_Title[std::size_t(i)], 0, i - 1);
  }
  const char* termTexts[] = {"% (mm)", "Buck (mm)"};
  for (int r = 0; r < 2; ++r) {
    // Continues LB_Thick after the three captions of the "Thickness" frame: entries 3 and 4 are
    // the rows of this page.
    LB_Thick[std::size_t(3 + r)] = Caption(thickDet, QString::fromLatin1(termTexts[r]), "LB_Thick", 3 + r);
    TXT_Web[std::size_t(r)] = ValueCell(thickDet, "TXT_Web", r);
    TXT_Flange[std::size_t(r)] = ValueCell(thickDet, "TXT_Flange", r);
    addRow(thickDetGrid, r + 1, LB_Thick[std::size_t(3 + r)], {TXT_Web[std::size_t(r)], TXT_Flange[std::size_t(r)]});
  }
  thickDetGrid->setRowStretch(3, 1);
  TAB_Det->addTab(thickDet, QStringLiteral("Thick Det"));

  // Page 4, "Data" of a reassessment: material, profile and the actual
  // against the as-built thicknesses.
  auto* gen = new QWidget;
  auto* genGrid = new QGridLayout(gen);
  const char* genTexts[] = {
      "Material", "Type:", "", "Actual", "As Built", "Web Thickness", "(mm)", "Flange Thickness", "(mm)", "Ass. Plating Thick.", "(mm)"};
  for (int i = 0; i < 11; ++i)
    LB_Gen[std::size_t(i)] = Caption(gen, QString::fromLatin1(genTexts[i]), "LB_Gen", i);
  // TXT_Data continues at 2 because cells 0 and 1 are on the "Data" page of a normal run. Cell 2
  // is the material name, 3 to 8 are the thicknesses.
  for (int i = 2; i < 9; ++i)
    TXT_Data[std::size_t(i)] = ValueCell(gen, "TXT_Data", i, i == 2);
  genGrid->addWidget(LB_Gen[0], 0, 0);
  genGrid->addWidget(TXT_Data[2], 0, 1, 1, 2);
  genGrid->addWidget(LB_Gen[1], 1, 0);
  genGrid->addWidget(LB_Gen[2], 1, 1, 1, 2);
  LB_Gen[3]->setAlignment(Qt::AlignCenter);
  LB_Gen[4]->setAlignment(Qt::AlignCenter);
  genGrid->addWidget(LB_Gen[3], 2, 1);
  genGrid->addWidget(LB_Gen[4], 2, 2);
  for (int r = 0; r < 3; ++r) {
    // Each row takes a caption, two values and a unit. For r = 1 these are LB_Gen[7] "Flange
    // Thickness", TXT_Data[5] actual, TXT_Data[6] as built and LB_Gen[8] "(mm)"; DisplayStiffener
    // hides exactly these four when the profile has no flange.
    genGrid->addWidget(LB_Gen[std::size_t(5 + 2 * r)], 3 + r, 0);
    genGrid->addWidget(TXT_Data[std::size_t(3 + 2 * r)], 3 + r, 1);
    genGrid->addWidget(TXT_Data[std::size_t(4 + 2 * r)], 3 + r, 2);
    genGrid->addWidget(LB_Gen[std::size_t(6 + 2 * r)], 3 + r, 3);
  }
  genGrid->setRowStretch(6, 1);
  TAB_Det->addTab(gen, QStringLiteral("Data"));

  layout->addWidget(TAB_Det);
  layout->addStretch();
}

// Lays the window out for the kind and the run mode, then has RefreshControls fill it. The callers
// pass the program's current kind by reference, so an assignment here changes it for the whole
// program.
void FM_Renewal::RefreshForm(std::int32_t& kind)
{
  bool saved = false;
  Outils::LockFlag(myRefreshing, saved);
  const bool reassess = reassessment();
  // The choice of kind belongs to a normal run; a later run may have
  // changed the mode since the window was made.
  for (QRadioButton* option : OP_StrakeStiff)
    option->setVisible(!reassess);
  // While the buttons can be used they decide the kind, and any kind other than strakes becomes
  // StiffenerKind here. In a reassessment they are hidden and the kind passed in stands. isHidden
  // is asked instead of isVisible because isVisible is also false for a button whose window has
  // not been shown yet.
  if (!OP_StrakeStiff[0]->isHidden())
    kind = OP_StrakeStiff[0]->isChecked() ? StrakeKind : StiffenerKind;
  const bool strake = kind == StrakeKind;
  const bool stiffener = !strake;

  for (QWidget* w : {static_cast<QWidget*>(LB_Title[0]), static_cast<QWidget*>(LB_Title[1]), static_cast<QWidget*>(TXT_Thick[2])})
    w->setVisible(stiffener);
  // The third row is needed only by a reassessed stiffener. In a normal run the two rows hold web
  // and flange; a reassessment puts the modulus in the first, which moves the web to the second
  // and the flange to the third.
  for (QWidget* w : {static_cast<QWidget*>(LB_Thick[2]), static_cast<QWidget*>(TXT_Thick[4]), static_cast<QWidget*>(TXT_Thick[5])})
    w->setVisible(stiffener && reassess);
  PAN_Thick->setTitle(reassess ? QStringLiteral("Reassessment") : QStringLiteral("Thickness"));
  if (strake) {
    LB_Thick[0]->setText(QStringLiteral("Actual (mm)"));
    LB_Thick[1]->setText(QStringLiteral("Renewal (mm)"));
  } else if (reassess) {
    LB_Thick[0]->setText(QStringLiteral("Modulus (cm³)"));
    LB_Thick[1]->setText(QStringLiteral("Web thick (mm)"));
  } else {
    LB_Thick[0]->setText(QStringLiteral("Web thick (mm)"));
    LB_Thick[1]->setText(QStringLiteral("Flange thick (mm)"));
  }
  PAN_ThickDet->setVisible(strake);
  if (strake) {
    LB_ThickDetTitle[0]->setText(reassess ? QStringLiteral("Actual") : QStringLiteral("ti"));
    LB_ThickDetTitle[1]->setText(reassess ? QStringLiteral("Renew") : QStringLiteral("tRi"));
  }
  for (QWidget* w :
       {static_cast<QWidget*>(LB_ThickDetTitle[2]), static_cast<QWidget*>(TXT_ThickDet[2]), static_cast<QWidget*>(TXT_ThickDet[5])})
    w->setVisible(reassess);

  // A normal run shows "Data" for a strake, and "Data" and "Thick Det" for a stiffener. A
  // reassessment shows "Yielding" and the second "Data" for a strake, and "Modulus", "Thick Det"
  // and the second "Data" for a stiffener. The two "Data" pages depend on opposite conditions, so
  // they never appear together.
  TAB_Det->setTabVisible(PageYielding, strake && reassess);
  TAB_Det->setTabVisible(PageModulus, stiffener && reassess);
  TAB_Det->setTabVisible(PageData, !reassess);
  LB_Data[1]->setVisible(strake);
  TXT_Data[1]->setVisible(strake);
  TAB_Det->setTabVisible(PageThickDet, stiffener);
  TAB_Det->setTabVisible(PageReassessData, reassess);
  // Starts at 1 because the material caption LB_Gen[0] and its cell TXT_Data[2] apply to strakes
  // as well.
  for (int i = 1; i <= 10; ++i)
    LB_Gen[std::size_t(i)]->setVisible(stiffener);
  for (int i = 3; i <= 8; ++i)
    TXT_Data[std::size_t(i)]->setVisible(stiffener);

  // Has to come after the visibility loops above: for a profile without flange DisplayStiffener
  // hides the flange row again, and the loops would bring it back.
  RefreshControls();
  myRefreshing = saved;
}

// Finds the current strake or stiffener in the arrangement, sets the heading and the span buttons,
// and leaves the values to DisplayStrake or DisplayStiffener. It is not a pure read: for a
// stiffener it also writes ResultSwitch, CurSpan and CurLevel.
void FM_Renewal::RefreshControls()
{
  bool saved = false;
  Outils::LockFlag(myRefreshing, saved);
  std::int32_t& kind = BhaProgram::currentKind();
  // The buttons follow the kind shown; any kind but strakes is shown as
  // stiffeners.
  const bool strakeKind = kind == StrakeKind;
  // The second test also catches the state where neither button is checked, which the first one
  // misses for stiffeners. Once the buttons agree, RefreshForm calls this method again and that
  // inner call finds no difference, so the recursion ends after one round and this outer call has
  // nothing left to fill.
  if (OP_StrakeStiff[0]->isChecked() != strakeKind || OP_StrakeStiff[1]->isChecked() == strakeKind) {
    // Both buttons share a parent and exclude each other. Qt does not let the checked one of such
    // a pair be unchecked directly, so it is the setChecked(true) on the other that clears it.
    OP_StrakeStiff[0]->setChecked(strakeKind);
    OP_StrakeStiff[1]->setChecked(!strakeKind);
    RefreshForm(kind);
    myRefreshing = saved;
    return;
  }

  BhaRecord& bha = BhaProgram::state().Bha;
  BhaResults& results = program().Results;
  // A current number of 0 means that nothing has been chosen yet, and the first bulkhead is taken.
  // The band and the strake below are treated in the same way.
  const int b = bha.CurBulkhead == 0 ? 1 : bha.CurBulkhead;
  int spans = 0;
  int k = 0;
  if (!InList(bha.Bulkheads, b)) {
    TX_Strake->clear();
    ClearFields();
  } else if (kind != StrakeKind) {
    BulkheadRecord& bulkhead = bha.Bulkheads[std::size_t(b)];
    int s = BhaMethod::FindSelectedStiffener(bulkhead);
    if (!InList(bulkhead.Stiffeners, s))
      s = bulkhead.Stiffeners.size() > 1 ? 1 : 0;
    if (s == 0) {
      TX_Strake->setText(QStringLiteral("no stiff"));
      ClearFields();
    } else {
      SecondaryStiffRecord& stiffener = bulkhead.Stiffeners[std::size_t(s)];
      stiffener.ResultSwitch = SuiteTrue;
      // The span shown stays on the bulkhead's current bay from one
      // stiffener to the next when the stiffener has a span there.
      if (bulkhead.CurLevel >= 1 && static_cast<std::size_t>(bulkhead.CurLevel) < stiffener.SpanOfBay.size())
        k = stiffener.SpanOfBay[std::size_t(bulkhead.CurLevel)];
      BhaStiffenerResult* sr = nullptr;
      if (InList(results.Bulkheads, b) && InList(results.Bulkheads[std::size_t(b)].Stiffeners, s))
        sr = &results.Bulkheads[std::size_t(b)].Stiffeners[std::size_t(s)];
      // Without results, or with a span number the results do not hold, the first span is shown.
      if (!sr || !InList(sr->Spans, k))
        k = 1;
      if (sr) {
        // Must be stored before DisplayStiffener runs, since that method takes the span from
        // CurSpan and not from an argument.
        sr->CurSpan = static_cast<std::int16_t>(k);
        spans = sr->NbSpan;
      }
      // The current bay follows the span really shown. When the span fell back to 1, the bay moves
      // to that span's level and the next stiffener starts from there.
      if (InList(stiffener.Spans, k))
        bulkhead.CurLevel = stiffener.Spans[std::size_t(k)].Level;
      QString title = QStringLiteral("Stiff N° ") + General(s);
      if (spans > 1)
        title += QStringLiteral(" Span N° ") + General(k);
      TX_Strake->setText(title);
      DisplayStiffener(b, s);
    }
  } else {
    const BulkheadRecord& bulkhead = bha.Bulkheads[std::size_t(b)];
    const int band = bulkhead.CurBand == 0 ? 1 : bulkhead.CurBand;
    const int strake =
        InList(bulkhead.Bands, band) && bulkhead.Bands[std::size_t(band)].CurStrake != 0 ? bulkhead.Bands[std::size_t(band)].CurStrake : 1;
    if (InList(bulkhead.Bands, band) && InList(bulkhead.Bands[std::size_t(band)].Strakes, strake)) {
      // The arrangement is addressed by band and strake within the band, the results by the
      // strake's own number in one list for the bulkhead. Using the strake index there would pick
      // a wrong result as soon as there is a second band.
      const int n = bulkhead.Bands[std::size_t(band)].Strakes[std::size_t(strake)].Number;
      TX_Strake->setText(QStringLiteral("Strake N° ") + General(n));
      const bool done = InList(results.Bulkheads, b) && InList(results.Bulkheads[std::size_t(b)].Strakes, n) &&
                        results.Bulkheads[std::size_t(b)].Strakes[std::size_t(n)].Done;
      if (done)
        DisplayStrake(b, band, strake);
      else
        ClearFields();
    } else {
      TX_Strake->clear();
      ClearFields();
    }
    PAN_ThickDet->show();
  }

  // For strakes, and for a stiffener without results, spans is still 0 and both buttons disappear.
  // With 3 spans and k = 3, "next" is disabled and "previous" enabled.
  BT_PrevSpan->setVisible(spans > 1);
  BT_NextSpan->setVisible(spans > 1);
  BT_NextSpan->setEnabled(k < spans);
  BT_PrevSpan->setEnabled(k > 1);
  // Put back from the saved value and not simply set to false, because this method also runs
  // inside RefreshForm, which is still refreshing.
  myRefreshing = saved;
}

// Indexes the arrangement and the results without tests; RefreshControls calls it only after
// checking the bulkhead, band and strake and finding the result marked as done.
void FM_Renewal::DisplayStrake(int b, int band, int strakeIndex)
{
  const BhaRecord& bha = BhaProgram::state().Bha;
  const BhaStrakeRecord& strake = bha.Bulkheads[std::size_t(b)].Bands[std::size_t(band)].Strakes[std::size_t(strakeIndex)];
  const BhaBulkheadResult& bulkheadResult = program().Results.Bulkheads[std::size_t(b)];
  const BhaStrakeResult& sr = bulkheadResult.Strakes[std::size_t(strake.Number)];
  const bool reassess = reassessment();
  // The cells share their places with the stiffener's: nothing of a
  // stiffener shown before stays, neither a value nor its red mark.
  ClearFields();
  MarkStiffenerRatios(false, false, false);
  MarkStrakeRatios(reassess && sr.TLoadRatio > 1.0f, reassess && sr.TMiniRatio > 1.0f);

  TXT_Thick[1]->setText(Fmt(strake.Th));
  TXT_Thick[3]->setText(Fmt(sr.TRen));
  TXT_ThickDet[1]->setText(Fmt(sr.TRenMini));
  TXT_ThickDet[4]->setText(Fmt(sr.TRenLoad));
  if (!reassess) {
    TXT_ThickDet[0]->setText(Fmt(sr.TMini));
    TXT_ThickDet[3]->setText(Fmt(sr.TLoad));
    TXT_Data[0]->setText(Fmt(sr.CorrMax));
    TXT_Data[1]->setText(Fmt(strake.NetThickness));
    return;
  }
  // In a reassessment the first column is titled "Actual", so both criteria show the same present
  // thickness there, each beside its own renewal value. The required yielding thickness TLoad
  // moves to the "Yielding" page.
  TXT_ThickDet[0]->setText(Fmt(strake.Th));
  TXT_ThickDet[3]->setText(Fmt(strake.Th));
  TXT_Data[2]->setText(QString::fromStdString(FiBSD2000::GetMaterialName(strake.Material, BhaProgram::state().Bsd)));

  // The governing load: load GovLoad of the governing panel, when both
  // exist and the run's load cases hold it.
  const BhaEppResult* panel = sr.GovEpp > 0 && InList(sr.Epp, sr.GovEpp) ? &sr.Epp[std::size_t(sr.GovEpp)] : nullptr;
  // Without a governing panel the load stays 0, so the return below also guarantees that panel is
  // not null where its loads are read.
  const int load = panel ? panel->GovLoad : 0;
  if (load == 0 || !InList(bulkheadResult.LoadCases, load)) {
    TXT_ThickDet[5]->clear();
    clearAll(TXT_Yield);
    return;
  }
  const BhaLoadCase& loadCase = bulkheadResult.LoadCases[std::size_t(load)];
  TXT_ThickDet[5]->setText(caseName(loadCase));
  TXT_Yield[0]->setText(Fmt(sr.TLoad));
  TXT_Yield[1]->setText(caseText(loadCase));
  if (InList(panel->Loads, load)) {
    TXT_Yield[2]->setText(Fmt(panel->Loads[std::size_t(load)].Ps));
    TXT_Yield[3]->setText(Fmt(panel->Loads[std::size_t(load)].Pw));
  } else {
    TXT_Yield[2]->clear();
    TXT_Yield[3]->clear();
  }
}

// Takes the stiffener's span from CurSpan, which RefreshControls has just set. The results are
// checked here, but b and s must already be valid in the arrangement.
void FM_Renewal::DisplayStiffener(int b, int s)
{
  const BhaRecord& bha = BhaProgram::state().Bha;
  const BhaResults& results = program().Results;
  const SecondaryStiffRecord& stiffener = bha.Bulkheads[std::size_t(b)].Stiffeners[std::size_t(s)];
  const BhaStiffenerResult* sr = InList(results.Bulkheads, b) && InList(results.Bulkheads[std::size_t(b)].Stiffeners, s)
                                     ? &results.Bulkheads[std::size_t(b)].Stiffeners[std::size_t(s)]
                                     : nullptr;
  const int k = sr ? sr->CurSpan : 0;
  // A stiffener the run could not calculate, or one without results, shows
  // only its identification.
  if (!sr || sr->NotCalc == 1 || !InList(sr->Spans, k)) {
    ClearFields();
    return;
  }
  const BhaSpanResult& sp = sr->Spans[std::size_t(k)];
  const ScantlingRecord profile = CGeoStiff::SpanProfile(k, stiffener);
  const bool reassess = reassessment();
  ClearFields();
  MarkStrakeRatios(false, false);
  MarkStiffenerRatios(reassess && sp.WRatio > 1.0f, reassess && sp.TwRenRatio > 1.0f, reassess && sp.TfRenRatio > 1.0f);

  // Filled before the modes part, because the "Thick Det" page is shown for stiffeners in both of
  // them.
  TXT_Web[0]->setText(Fmt(sp.TwRenAsBuilt));
  TXT_Flange[0]->setText(Fmt(sp.TfRenAsBuilt));
  TXT_Web[1]->setText(Fmt(sp.TwRenRule));
  TXT_Flange[1]->setText(Fmt(sp.TfRenRule));
  if (!reassess) {
    TXT_Thick[0]->setText(Fmt(profile.tweb));
    TXT_Thick[1]->setText(Fmt(sp.TwRen));
    TXT_Thick[2]->setText(Fmt(profile.tflan));
    TXT_Thick[3]->setText(Fmt(sp.TfRen));
    TXT_Data[0]->setText(Fmt(sp.Corr));
    return;
  }
  TXT_Thick[0]->setText(Fmt(sp.WGross));
  TXT_Thick[1]->setText(Fmt(sp.WRen));
  TXT_Thick[2]->setText(Fmt(profile.tweb));
  TXT_Thick[3]->setText(Fmt(sp.TwRen));
  TXT_Thick[4]->setText(Fmt(profile.tflan));
  TXT_Thick[5]->setText(Fmt(sp.TfRen));

  const BhaBulkheadResult& bulkheadResult = results.Bulkheads[std::size_t(b)];
  const int load = sp.GovWLoad;
  clearAll(TXT_Mod);
  // A governing load of 0 leaves the "Modulus" page empty. Otherwise the load case and the
  // pressures are looked up separately, so the required modulus, spacing and span still appear
  // when one of them is not found.
  if (load != 0) {
    TXT_Mod[0]->setText(Fmt(sp.WReq));
    if (InList(bulkheadResult.LoadCases, load))
      TXT_Mod[1]->setText(caseText(bulkheadResult.LoadCases[std::size_t(load)]));
    if (InList(sp.Loads, load)) {
      TXT_Mod[2]->setText(Fmt(sp.Loads[std::size_t(load)].Point[1].Ps));
      TXT_Mod[3]->setText(Fmt(sp.Loads[std::size_t(load)].Point[1].Pw));
    }
    TXT_Mod[4]->setText(PrintNumber(sp.Spacing));
    TXT_Mod[5]->setText(PrintNumber(sp.Span));
  }

  const BhaProgram::State& state = BhaProgram::state();
  const bool full = results.Run.FullReassess;
  TXT_Data[2]->setText(QString::fromStdString(FiBSD2000::GetMaterialName(CGeoStiff::SpanMaterial(k, stiffener), state.Bsd)));
  LB_Gen[2]->setText(QString::fromStdString(MHyperShared::ProfileTypeName(profile.Type)));

  // The as-built profile and plating, when the as-built copy holds them.
  const BhaRecord& asBuilt = program().AsBuilt;
  const SecondaryStiffRecord* builtStiffener = nullptr;
  if (InList(asBuilt.Bulkheads, b) && InList(asBuilt.Bulkheads[std::size_t(b)].Stiffeners, s))
    builtStiffener = &asBuilt.Bulkheads[std::size_t(b)].Stiffeners[std::size_t(s)];
  // The empty profile only gives the variable a value; the as-built cells test builtStiffener and
  // stay blank without it.
  const ScantlingRecord builtProfile = builtStiffener ? CGeoStiff::SpanProfile(k, *builtStiffener) : ScantlingRecord{};

  TXT_Data[3]->setText(Fmt(profile.tweb));
  TXT_Data[4]->setText(full && builtStiffener ? Fmt(builtProfile.tweb) : QString());
  const bool flange = MHyperShared::ProfileHasFlange(profile.Type);
  for (QWidget* w : {static_cast<QWidget*>(LB_Gen[7]), static_cast<QWidget*>(LB_Gen[8]), static_cast<QWidget*>(TXT_Data[5]),
                     static_cast<QWidget*>(TXT_Data[6])})
    w->setVisible(flange);
  TXT_Data[5]->setText(flange ? Fmt(profile.tflan) : QString());
  TXT_Data[6]->setText(flange && full && builtStiffener ? Fmt(builtProfile.tflan) : QString());

  // The attached plating: the span's governing strake.
  const auto plating = [&](const BhaRecord& arrangement) -> const BhaStrakeRecord* {
    if (!InList(arrangement.Bulkheads, b))
      return nullptr;
    const auto& bands = arrangement.Bulkheads[std::size_t(b)].Bands;
    if (!InList(bands, sp.Band) || !InList(bands[std::size_t(sp.Band)].Strakes, sp.StrakeNo))
      return nullptr;
    return &bands[std::size_t(sp.Band)].Strakes[std::size_t(sp.StrakeNo)];
  };
  const BhaStrakeRecord* actualPlate = plating(bha);
  const BhaStrakeRecord* builtPlate = plating(asBuilt);
  TXT_Data[7]->setText(actualPlate ? Fmt(actualPlate->Th) : QString());
  TXT_Data[8]->setText(full && builtPlate ? Fmt(builtPlate->Th) : QString());
}

void FM_Renewal::MarkStrakeRatios(bool loadFails, bool miniFails)
{
  Outils::SetRedIf(*TXT_ThickDet[4], loadFails);
  Outils::SetRedIf(*TXT_ThickDet[1], miniFails);
}

// Cells 1, 3 and 5 are modulus, web and flange only in the reassessment layout. In a normal run
// cell 1 holds the web and cell 3 the flange, which is why DisplayStiffener passes false for all
// three then.
void FM_Renewal::MarkStiffenerRatios(bool modulusFails, bool webFails, bool flangeFails)
{
  Outils::SetRedIf(*TXT_Thick[1], modulusFails);
  Outils::SetRedIf(*TXT_Thick[3], webFails);
  Outils::SetRedIf(*TXT_Thick[5], flangeFails);
}

// Empties the texts only. The red marks are separate and are set or removed by the two Mark
// methods.
void FM_Renewal::ClearFields()
{
  clearAll(TXT_Thick);
  clearAll(TXT_ThickDet);
  clearAll(TXT_Yield);
  clearAll(TXT_Mod);
  clearAll(TXT_Data);
  clearAll(TXT_Web);
  clearAll(TXT_Flange);
}

void FM_Renewal::OP_StrakeStiff_Click(int index)
{
  if (myRefreshing)
    return;
  std::int32_t& kind = BhaProgram::currentKind();
  kind = index == 0 ? StrakeKind : StiffenerKind;
  // The layout differs between the kinds, so the whole form is redone and not just the values. Qt
  // has already checked the clicked button, so RefreshForm reads the same kind back from it.
  RefreshForm(kind);
  BhaProgramControls::RefreshDrawing();
}

void FM_Renewal::BT_Next_Click()
{
  if (myRefreshing)
    return;
  BhaRecord& bha = BhaProgram::state().Bha;
  if (BhaProgram::currentKind() != StrakeKind)
    BhaMethod::NextStiffener(bha);
  else
    BhaMethod::NextEpp(bha, program().Results, false);
  // The step changes only the stored position; the window then reads it again. The drawing comes
  // last because RefreshControls may still move the current bay and span.
  RefreshControls();
  BhaProgramControls::RefreshDrawing();
}

void FM_Renewal::BT_Previous_Click()
{
  if (myRefreshing)
    return;
  BhaRecord& bha = BhaProgram::state().Bha;
  if (BhaProgram::currentKind() != StrakeKind)
    BhaMethod::PreviousStiffener(bha);
  else
    BhaMethod::PreviousEpp(bha, program().Results, false);
  RefreshControls();
  BhaProgramControls::RefreshDrawing();
}

void FM_Renewal::BT_NextSpan_Click()
{
  if (myRefreshing)
    return;
  // No test of the kind is needed, as RefreshControls shows the span buttons only for a stiffener
  // with more than one span.
  BhaMethod::NextSpan(BhaProgram::state().Bha, program().Results);
  RefreshControls();
  BhaProgramControls::RefreshDrawing();
}

void FM_Renewal::BT_PrevSpan_Click()
{
  if (myRefreshing)
    return;
  BhaMethod::PreviousSpan(BhaProgram::state().Bha, program().Results);
  RefreshControls();
  BhaProgramControls::RefreshDrawing();
}

} // namespace Septrule
