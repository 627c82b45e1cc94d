// The shear results window: the inducing load and the scantlings of the
// shear-flow diagram, its scale, the element of the current panel's shear
// path and the stresses at the element's two ends.
#include "FM_Shear.h"

#include "CShear.h"
#include "GrKespDraw.h"
#include "KespulHost.h"
#include "KespulState.h"
#include "MHyperSharedForms.h"
#include "Mkespul.h"
#include "NamedControl.h"
#include "OutilsForms.h"
#include "PrintUtilities.h"
#include "ResultLabels.h"
#include "SectionWindows.h"
#include "ShearElements.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {
// The diagram scale runs from 0.01 to 5 (the scroll bar's value / 100).
constexpr int shearScaleMin = 1;
constexpr int shearScaleMax = 500;

// The occurrence list of panel p and its current occurrence, or nulls when
// the run has none for it (no run yet, a panel the run did not see).
struct ShearPath
{
  const OccurrenceList* list = nullptr;
  std::int16_t* current = nullptr;

  // The last occurrence; an element needs one from 2 on.
  int upper() const { return list ? static_cast<int>(list->size()) - 1 : 0; }
  bool hasElements() const { return current != nullptr && upper() >= 2; }
  const OccurrenceRecord& at(int i) const { return (*list)[static_cast<std::size_t>(i)]; }
};

ShearPath shearPathOf(KespRule::RuleRunResults& run, int p)
{
  ShearPath path;
  if (p < 1)
    return path;
  const auto at = static_cast<std::size_t>(p);
  if (at < run.Occurrences.size())
    path.list = &run.Occurrences[at];
  if (at < run.CurrentOccurrence.size())
    path.current = &run.CurrentOccurrence[at];
  return path;
}

// The stress at one end of an element, as the test driver prints it.
QString shearStressText(const OccurrenceRecord& occurrence, std::int32_t component, std::int32_t end, float factor)
{
  return PrintUtilities::FormatNumber(KespRule::UnitLoadStress(Kespul::state().Engine.Run, occurrence, component, end, factor));
}
} // namespace

FM_Shear::FM_Shear(QWidget* parent) : QWidget(parent)
{
  setObjectName("FM_Shear");
  setWindowTitle(tr("Stresses"));
  buildControls();
  setAutoFillBackground(true); // docked over the drawing
  // Docked at the panel chooser's left edge, under it: as wide as the
  // chooser, so that no control lies beyond the client area.
  int width = sizeHint().width();
  if (const FM_CBPanel* chooser = Kespul::windows().panelChooser)
    width = std::max(chooser->width(), minimumSizeHint().width());
  resize(width, sizeHint().height());
  // A per-panel window: docked under the panel chooser, which stays shown.
  setProperty("Tag", QStringLiteral("1"));
  Form_Load();
}

FM_Shear::~FM_Shear() = default;

void FM_Shear::buildControls()
{
  using ResultLabels::Caption;
  using ResultLabels::Indexed;
  auto* layout = new QVBoxLayout(this);

  LB_Shear = named(new QLabel(tr("Stresses"), this), "LB_Shear");
  QFont title = LB_Shear->font();
  title.setBold(true);
  LB_Shear->setFont(title);
  layout->addWidget(LB_Shear);

  OP_AllPanels = named(new QCheckBox(tr("All panels display"), this), "OP_AllPanels");
  layout->addWidget(OP_AllPanels);
  connect(OP_AllPanels, &QCheckBox::clicked, this, [this] { OP_AllPanels_Click(); });

  // The two option buttons alone in their box, so they exclude each other.
  auto* scantlings = new QWidget(this);
  auto* scantlingRow = new QVBoxLayout(scantlings);
  scantlingRow->setContentsMargins(0, 0, 0, 0);
  OP_GrossNet[0] = Indexed(new QRadioButton(tr("Gross scantling"), scantlings), "OP_GrossNet", 0);
  OP_GrossNet[1] = Indexed(new QRadioButton(tr("Net scantling"), scantlings), "OP_GrossNet", 1);
  for (int i = 0; i < 2; ++i) {
    scantlingRow->addWidget(OP_GrossNet[static_cast<std::size_t>(i)]);
    connect(OP_GrossNet[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this, i] { OP_GrossNet_Click(i); });
  }
  layout->addWidget(scantlings);

  Frame1 = named(new QGroupBox(tr("Display"), this), "Frame1");
  auto* display = new QGridLayout(Frame1);
  LB_Display[0] = Caption(Frame1, tr("Shear stress"), "LB_Display", 0);
  LB_Display[1] = Caption(Frame1, tr("Value ="), "LB_Display", 1);
  LB_Display[2] = Caption(Frame1, tr("10 000 kN"), "LB_Display", 2);
  LB_Display[3] = Caption(Frame1, tr("Induced by :"), "LB_Display", 3);
  CB_Shear = named(new QComboBox(Frame1), "CB_Shear");
  // Narrow enough for the docked window; the list shows the whole texts.
  CB_Shear->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  CB_Shear->setMinimumContentsLength(12);
  display->addWidget(LB_Display[0], 0, 0, 1, 2);
  display->addWidget(LB_Display[3], 1, 0, 1, 2);
  display->addWidget(CB_Shear, 2, 0, 1, 2);
  display->addWidget(LB_Display[1], 3, 0);
  display->addWidget(LB_Display[2], 3, 1);
  layout->addWidget(Frame1);
  connect(CB_Shear, QOverload<int>::of(&QComboBox::activated), this, [this] { CB_Shear_Click(); });

  Label1 = named(new QLabel(tr("Appearance :"), this), "Label1");
  HScroll1 = named(new QScrollBar(Qt::Horizontal, this), "HScroll1");
  HScroll1->setRange(shearScaleMin, shearScaleMax);
  HScroll1->setSingleStep(1);
  HScroll1->setPageStep(10);
  // The diagram is drawn again when the thumb is let go, not at every step
  // of a drag.
  HScroll1->setTracking(false);
  layout->addWidget(Label1);
  layout->addWidget(HScroll1);
  connect(HScroll1, &QScrollBar::valueChanged, this, [this] { HScroll1_Change(); });

  auto* moves = new QHBoxLayout;
  BT_Move[0] = Indexed(new QPushButton(QStringLiteral("<"), this), "BT_Move", 0);
  BT_Move[1] = Indexed(new QPushButton(QStringLiteral(">"), this), "BT_Move", 1);
  for (int i = 0; i < 2; ++i) {
    moves->addWidget(BT_Move[static_cast<std::size_t>(i)]);
    connect(BT_Move[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { BT_Move_Click(i); });
  }
  layout->addLayout(moves);

  auto* values = new QGridLayout;
  for (int i = 0; i < 2; ++i) {
    const auto at = static_cast<std::size_t>(i);
    LB_Gen[at + 1] = Caption(this, i == 0 ? tr("Start") : tr("End"), "LB_Gen", i + 1);
    TXT_Gen[at] = ResultLabels::ValueCell(this, "TXT_Gen", i);
    TXT_Gen[at]->setMinimumWidth(64);
    Label2[at] = Caption(this, QStringLiteral("N / mm²"), "Label2", i);
    values->addWidget(LB_Gen[at + 1], i, 0);
    values->addWidget(TXT_Gen[at], i, 1);
    values->addWidget(Label2[at], i, 2);
  }
  layout->addLayout(values);

  LB_Current = named(new QLabel(this), "LB_Current");
  layout->addWidget(LB_Current);
  layout->addStretch();
}

void FM_Shear::Form_Load()
{
  const bool saved = Kespul::busy();
  Kespul::setBusy(true);
  MHyperShared::PositionForm(*this, false);
  CB_Shear->clear();
  for (std::int32_t kind = 0; kind <= 4; ++kind)
    CB_Shear->addItem(QString::fromStdString(Kespul::InducedString(kind)));
  HScroll1->setValue(static_cast<int>(std::lround(Kespul::state().View.Sizes.LabelOffset * 100.0)));
  chooseFromRun();
  Kespul::setBusy(saved);
}

void FM_Shear::chooseFromRun()
{
  Kespul::State& s = Kespul::state();
  const bool net = s.Engine.Run.Options.NetShearDone;
  s.View.ShearComponent = ResultCode(net, 0);
  OP_GrossNet[net ? 1 : 0]->setChecked(true);
  myRunsRead = s.RunsDone;
}

std::int32_t FM_Shear::ResultCode(bool net, int kind)
{
  if (kind < 0 || kind > 4)
    return 0;
  return net ? kind : kind + 5;
}

void FM_Shear::UpdateLabels(std::int32_t code)
{
  LB_Display[0]->setText(QString::fromStdString(Kespul::DisplayLabel(code)));
  LB_Display[2]->setText(QString::fromStdString(Kespul::ValueLabel(code)));
}

void FM_Shear::clearValues()
{
  for (QLabel* cell : TXT_Gen)
    ResultLabels::ShowFigure(cell, QString(), std::string(), false);
  LB_Current->clear();
}

void FM_Shear::RefreshControls()
{
  Kespul::State& s = Kespul::state();
  const bool saved = Kespul::busy();
  Kespul::setBusy(true);
  // A run since the options were read may have left out the flow the
  // buttons still show: the component is chosen again as a load chooses it.
  if (s.RunsDone != myRunsRead)
    chooseFromRun();
  const KespRule::RunOptions& options = s.Engine.Run.Options;
  OP_GrossNet[0]->setEnabled(options.GrossShearDone);
  OP_GrossNet[1]->setEnabled(options.NetShearDone);
  const std::int32_t component = s.View.ShearComponent;
  // The buttons follow the diagram's scantlings, which the views keep on
  // the flows the run stored.
  if (component >= 0 && component <= 9)
    OP_GrossNet[component >= 5 ? 0 : 1]->setChecked(true);
  Outils::SetListIndex(*CB_Shear, component % 5);
  UpdateLabels(component);

  const int p = s.Section.CurPanel;
  if (p == 0) {
    OP_AllPanels->setChecked(true);
    clearValues();
  } else {
    OP_AllPanels->setChecked(false);
    const ShearPath path = shearPathOf(s.Engine.Run, p);
    int c = path.current ? std::max<int>(*path.current, 2) : 0;
    if (!path.hasElements() || c > path.upper()) {
      clearValues();
    } else {
      const float f = KespRule::ShearStressFactor(s.Section, s.Engine.Run, p, path.at(c));
      const int a = KespRule::CShear::PreviousShearElement(*path.list, c);
      TXT_Gen[0]->setText(a != c ? shearStressText(path.at(a), component, 1, f) : PrintUtilities::FormatNumber(0.0));
      const float s1 = path.at(a).S;
      const float s2 = path.at(c).S;
      c = KespRule::CShear::NextShearElement(*path.list, c);
      *path.current = static_cast<std::int16_t>(c);
      TXT_Gen[1]->setText(c != a ? shearStressText(path.at(c), component, 0, f) : PrintUtilities::FormatNumber(0.0));
      // Stresses of a flow this run did not compute (a window an earlier
      // run offered) are not shown as stresses of 0.
      const std::string cause =
          component >= 5 ? KespRule::CShear::GrossShearNotComputed(options) : KespRule::CShear::NetShearNotComputed(options);
      for (QLabel* cell : TXT_Gen)
        ResultLabels::ShowFigure(cell, cell->text(), cause);
      QString range = QStringLiteral("s = ");
      range += PrintUtilities::FormatNumber(s1);
      range += QStringLiteral(" to ");
      range += PrintUtilities::FormatNumber(s2);
      LB_Current->setText(range);
    }
  }
  Kespul::setBusy(saved);
}

void FM_Shear::componentChosen()
{
  std::int32_t& component = Kespul::state().View.ShearComponent;
  const std::int32_t code = ResultCode(OP_GrossNet[1]->isChecked(), CB_Shear->currentIndex());
  if (code == component)
    return;
  component = code;
  UpdateLabels(code);
  Mkespul::RefreshViews();
  RefreshControls();
}

void FM_Shear::CB_Shear_Click()
{
  if (!Kespul::busy())
    componentChosen();
}

void FM_Shear::OP_GrossNet_Click(int)
{
  if (!Kespul::busy())
    componentChosen();
}

void FM_Shear::BT_Move_Click(int index)
{
  Kespul::State& s = Kespul::state();
  if (Kespul::busy() || s.Section.CurPanel < 1)
    return;
  // A panel without occurrences has no element to move to.
  const ShearPath path = shearPathOf(s.Engine.Run, s.Section.CurPanel);
  if (!path.hasElements())
    return;
  const int step = 2 * index - 1;
  const int upper = path.upper();
  int c = *path.current;
  // Bounded: a panel without any accepted occurrence stops where it got.
  for (int tries = 0; tries < 1001; ++tries) {
    c += step;
    if (c > upper)
      c = 2;
    if (c < 2)
      c = upper;
    if (KespRule::CShear::IsShearElement(path.at(c)))
      break;
  }
  *path.current = static_cast<std::int16_t>(c);
  Mkespul::RefreshViews();
  RefreshControls();
}

void FM_Shear::HScroll1_Change()
{
  if (Kespul::busy())
    return;
  Kespul::state().View.Sizes.LabelOffset = static_cast<float>(HScroll1->value()) / 100.0f;
  Mkespul::RefreshViews();
}

void FM_Shear::OP_AllPanels_Click()
{
  if (Kespul::busy())
    return;
  SectionRecord& section = Kespul::state().Section;
  // Unchecked: the first panel, when the section has one.
  section.CurPanel = OP_AllPanels->isChecked() || section.NPanels < 1 ? std::int16_t(0) : std::int16_t(1);
  Mkespul::RefreshResultForm();
  Mkespul::RefreshViews();
}
