#include "FM_Prerun.h"

#include "BhaCompare.h"
#include "BhaManagerGeneral.h"
#include "BhaProgram.h"
#include "DLL_GrKesp.h"
#include "DatabaseError.h"
#include "FIke2.h"
#include "MHyperSharedForms.h"
#include "NamedControl.h"
#include "Outils.h"
#include "OutilsForms.h"
#include "SeptruleState.h"
#include "SuiteProgram.h"
#include "ZqUtil32.h"

#include <QApplication>
#include <QGuiApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace Septrule {

namespace {
using ZqUtil32::ZqUBound;

const char* const NoAsBuiltChosen = "You must choose an as built bulkhead arrangement for full calculation";
// The survey state of an arrangement.
constexpr std::int32_t SurveyState = 3;
// Space around and between the panels, in pixels.
constexpr int PanelMargin = 6;

void clearCurrentLine(QListWidget& list)
{
  list.selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}
} // namespace

FM_Prerun::FM_Prerun(QWidget* parent) : QDialog(parent)
{
  setObjectName("FM_Prerun");
  setWindowTitle(tr("Compute Bulkhead Arrangement"));
  setModal(true);
  buildControls();
  Form_Load();
}

FM_Prerun::~FM_Prerun() = default;

void FM_Prerun::buildControls()
{
  // The reassessment panel.
  Pan_Reassess = named(new QGroupBox(tr("REASSESSMENT OPTION"), this), "Pan_Reassess");
  OP_Reassess = {indexed(new QRadioButton(tr("Full reassessment calculation (needs the as built section)")), "OP_Reassess", 0),
                 indexed(new QRadioButton(tr("Partial calculation")), "OP_Reassess", 1)};
  OP_Reassess[0]->setChecked(true);
  OP_Options4 = indexed(new QCheckBox(tr("Vodu class")), "OP_Options", 4);
  Label2 = named(new QLabel(tr("As built reference section :")), "Label2");
  CB_Reassess = named(new QComboBox, "CB_Reassess");
  CB_Reassess->setMinimumContentsLength(30);
  Label2->setBuddy(CB_Reassess);
  BT_OK = named(new QPushButton(tr("OK")), "BT_OK");
  BT_CancelReassess = named(new QPushButton(tr("&Cancel")), "BT_CancelReassess");
  {
    auto* layout = new QGridLayout(Pan_Reassess);
    layout->addWidget(OP_Reassess[0], 0, 0, 1, 2);
    layout->addWidget(Label2, 1, 0);
    layout->addWidget(CB_Reassess, 1, 1);
    layout->addWidget(OP_Reassess[1], 2, 0, 1, 2);
    layout->addWidget(OP_Options4, 3, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BT_OK);
    buttons->addWidget(BT_CancelReassess);
    layout->addLayout(buttons, 4, 0, 1, 2);
    layout->setColumnStretch(1, 1);
  }

  // The compute panel.
  Pan_Compute = named(new QGroupBox(tr("Compute"), this), "Pan_Compute");
  LB_RuleEdition = named(new QLabel, "LB_RuleEdition");
  LB_RuleEdition->setAlignment(Qt::AlignCenter);
  Label1 = named(new QLabel(tr("Compute :")), "Label1");
  LB_Corroded = {indexed(new QLabel(tr("As built section")), "LB_Corroded", 0),
                 indexed(new QLabel(tr("Corroded section")), "LB_Corroded", 1)};
  for (QLabel* label : LB_Corroded) {
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(true);
    label->setMargin(3);
  }

  Frame4 = named(new QGroupBox(tr("HULL SCANTLING")), "Frame4");
  OP_Calc = {indexed(new QCheckBox(tr("Plate")), "OP_Calc", 0), indexed(new QCheckBox(tr("Ordinary stiffeners")), "OP_Calc", 1)};
  {
    auto* layout = new QVBoxLayout(Frame4);
    for (QCheckBox* box : OP_Calc)
      layout->addWidget(box);
  }

  Frame1 = named(new QGroupBox(tr("Options")), "Frame1");
  LB_Options = {indexed(new QLabel(tr("&Load cases (a,b,c,d) for hull scantling :")), "LB_Options", 0),
                indexed(new QLabel(tr("&Select bulkhead to calculate")), "LB_Options", 1)};
  CB_Options = named(new QComboBox, "CB_Options");
  CB_Options->addItems({tr("All cases"), tr("case a"), tr("case b"), tr("case c"), tr("case d"), tr("Resonance")});
  LI_Bhead = named(new QListWidget, "LI_Bhead");
  LI_Bhead->setSelectionMode(QAbstractItemView::MultiSelection);
  LB_Options[0]->setBuddy(CB_Options);
  LB_Options[1]->setBuddy(LI_Bhead);
  BT_All = {indexed(new QPushButton(tr("&All")), "BT_All", 0), indexed(new QPushButton(tr("&None")), "BT_All", 1)};
  {
    auto* layout = new QGridLayout(Frame1);
    layout->addWidget(LB_Options[0], 0, 0, 1, 2);
    layout->addWidget(CB_Options, 1, 0, 1, 2);
    layout->addWidget(LB_Options[1], 2, 0, 1, 2);
    layout->addWidget(LI_Bhead, 3, 0, 3, 1);
    layout->addWidget(BT_All[0], 3, 1);
    layout->addWidget(BT_All[1], 4, 1);
    layout->setRowStretch(5, 1);
  }

  Pan_Misc = named(new QGroupBox(tr("MISCELLANEOUS")), "Pan_Misc");
  OP_Misc = {indexed(new QCheckBox(tr("&Replacement thickness")), "OP_Misc", 0)};
  (new QVBoxLayout(Pan_Misc))->addWidget(OP_Misc[0]);

  BT_Compute = named(new QPushButton(tr("Compute")), "BT_Compute");
  BT_Cancel = named(new QPushButton(tr("&Cancel")), "BT_Cancel");
  {
    auto* kinds = new QHBoxLayout;
    kinds->addWidget(Label1);
    kinds->addWidget(LB_Corroded[0], 1);
    kinds->addWidget(LB_Corroded[1], 1);
    auto* left = new QVBoxLayout;
    left->addWidget(Frame4);
    left->addWidget(Pan_Misc);
    left->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BT_Compute);
    buttons->addWidget(BT_Cancel);
    auto* layout = new QGridLayout(Pan_Compute);
    layout->addWidget(LB_RuleEdition, 0, 0, 1, 2);
    layout->addLayout(kinds, 1, 0, 1, 2);
    layout->addLayout(left, 2, 0);
    layout->addWidget(Frame1, 2, 1);
    layout->addLayout(buttons, 3, 0, 1, 2);
    layout->setColumnStretch(1, 1);
  }

  connect(BT_OK, &QPushButton::clicked, this, &FM_Prerun::BT_OK_Click);
  connect(BT_CancelReassess, &QPushButton::clicked, this, &FM_Prerun::BT_CancelReassess_Click);
  connect(BT_Compute, &QPushButton::clicked, this, &FM_Prerun::BT_Compute_Click);
  connect(BT_Cancel, &QPushButton::clicked, this, &FM_Prerun::BT_Cancel_Click);
  for (int i = 0; i < 2; ++i)
    connect(BT_All[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { BT_All_Click(i); });
  // A change of value, whether the user's or the code's, as the tick of one
  // box ticks others.
  connect(OP_Misc[0], &QCheckBox::toggled, this, [this] { OP_Misc_Click(0); });

  // Until an arrangement says otherwise, the compute panel alone.
  Pan_Reassess->setVisible(false);
  arrange();
}

int FM_Prerun::twips(int value) const
{
  return value * logicalDpiY() / 1440;
}

void FM_Prerun::FitChosen(std::vector<bool>& chosen, int count)
{
  if (count < 1) {
    chosen.clear();
    return;
  }
  const bool dimensioned = !chosen.empty();
  chosen.resize(static_cast<std::size_t>(count) + 1, true);
  if (!dimensioned)
    chosen[0] = false; // element 0 is unused
}

void FM_Prerun::Form_Load()
{
  const BhaRecord& bha = BhaProgram::state().Bha;
  const int count = ZqUBound(bha.Bulkheads);
  if (count < 1)
    return; // nothing to choose from: the dialog stays empty

  LB_RuleEdition->setText(SuiteProgram::state().MilitaryMode ? tr("Pelk Rules 2005 for Naval ships") : tr("Pelk Rules 2001"));
  ReassessMode = bha.StateType == SurveyState;

  Outils::SetLabelHighlight(*LB_Corroded[0], !ReassessMode);
  Outils::SetLabelHighlight(*LB_Corroded[1], ReassessMode);

  // The compute panel's height depends on the miscellaneous panel, which
  // is shown only outside the reassessment mode: both are set before the
  // panels are placed.
  Pan_Reassess->setVisible(ReassessMode);
  Pan_Misc->setVisible(!ReassessMode);
  ShowComputePanel(!ReassessMode);

  if (ReassessMode)
    MHyperShared::FillModelList(*CB_Reassess, BhaProgram::state().Config.CurrentDb, ItemBha);

  BhaRunOptions& run = program().Results.Run;
  FitChosen(run.Chosen, count);

  CB_Options->setCurrentIndex(0);
  OP_Calc[0]->setChecked(run.Compute[1]);
  OP_Calc[1]->setChecked(run.Compute[2]);
  OP_Misc[0]->setChecked(run.Compute[3]);

  for (int i = 1; i <= count; ++i) {
    const BulkheadRecord& bulkhead = bha.Bulkheads[static_cast<std::size_t>(i)];
    auto* line =
        new QListWidgetItem(QString::number(i) + QStringLiteral(" - ") + QString::fromStdString(Outils::Trim(bulkhead.Name)), LI_Bhead);
    line->setSelected(run.Chosen[static_cast<std::size_t>(i)]);
  }
  clearCurrentLine(*LI_Bhead);

  Outils::CenterForm(*this);
  keepOnScreen();
  Outils::MouseDefault();
}

void FM_Prerun::ShowComputePanel(bool show)
{
  show = show || !ReassessMode;
  myComputeShown = show;
  Pan_Compute->setVisible(show);
  Pan_Reassess->setEnabled(!show);
  BT_Compute->setDefault(show);
  BT_Compute->setAutoDefault(show);
  BT_OK->setDefault(!show);
  BT_OK->setAutoDefault(!show);
  BT_Cancel->setAutoDefault(false);
  BT_CancelReassess->setAutoDefault(false);
  arrange();
}

void FM_Prerun::arrange()
{
  // On a screen too low for the whole dialog, the bulkhead list gives up
  // rows (two stay, the others scroll), then the space under the panel
  // shrinks to the panels' margin, so that it lies on the available area.
  LI_Bhead->setMaximumHeight(QWIDGETSIZE_MAX);
  int bottomMargin = twips(BottomMarginTwips);
  int height = placePanels(bottomMargin);
  const QRect area = availableArea();
  const auto excess = [&] { return area.isEmpty() ? 0 : height + frameExtra().height() - area.height(); };
  const int rows = 2 * LI_Bhead->fontMetrics().height() + 2 * LI_Bhead->frameWidth() + 4;
  int listHeight = LI_Bhead->sizeHint().height();
  // The panels do not always give up all the list does: measured again.
  for (int pass = 0; pass < 4 && excess() > 0 && listHeight > rows; ++pass) {
    listHeight = std::max(rows, listHeight - excess());
    LI_Bhead->setMaximumHeight(listHeight);
    height = placePanels(bottomMargin);
  }
  if (excess() > 0) {
    bottomMargin = std::max(PanelMargin, bottomMargin - excess());
    height = placePanels(bottomMargin);
  }
  setFixedSize(width(), height);
  keepOnScreen();
}

int FM_Prerun::placePanels(int bottomMargin)
{
  // The panels' sizes follow the list's: every layout measures afresh.
  LI_Bhead->updateGeometry();
  Frame1->updateGeometry();
  for (QLayout* layout : findChildren<QLayout*>())
    layout->invalidate();
  const QSize reassess = Pan_Reassess->sizeHint();
  const QSize compute = Pan_Compute->sizeHint();
  const int width = std::max(reassess.width(), compute.width());
  Pan_Reassess->setGeometry(PanelMargin, PanelMargin, width, reassess.height());
  const int computeTop = Pan_Reassess->isVisibleTo(this) ? Pan_Reassess->geometry().bottom() + 1 + PanelMargin : PanelMargin;
  Pan_Compute->setGeometry(PanelMargin, computeTop, width, compute.height());
  setFixedWidth(width + 2 * PanelMargin);
  return myComputeShown ? Pan_Compute->geometry().bottom() + 1 + bottomMargin : Pan_Reassess->height() + bottomMargin;
}

QRect FM_Prerun::availableArea() const
{
  const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

QSize FM_Prerun::frameExtra() const
{
  // Shown, the window system says how much its frame adds; before, the
  // title bar is reckoned with.
  if (isVisible())
    return frameGeometry().size() - size();
  return {0, style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this)};
}

void FM_Prerun::keepOnScreen()
{
  // The dialog grows downward when the compute panel comes under the
  // reassessment panel: it is moved back onto the screen's available area,
  // its frame and title bar with it.
  const QRect area = availableArea();
  if (area.isEmpty())
    return;
  const QPoint at = OnScreen(QRect(pos(), size() + frameExtra()), area);
  if (at != pos())
    move(at);
}

QPoint FM_Prerun::OnScreen(const QRect& frame, const QRect& area)
{
  // Moved no further than needed; a frame larger than the area keeps its
  // upper left corner (title bar and first controls) on it.
  QPoint at = frame.topLeft();
  at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - frame.width())));
  at.setY(std::max(area.top(), std::min(at.y(), area.bottom() + 1 - frame.height())));
  return at;
}

void FM_Prerun::BT_OK_Click()
{
  if (OP_Reassess[0]->isChecked()) {
    const std::optional<long> item = Outils::GetSelectedItemData(*CB_Reassess);
    if (!item) {
      Outils::MsgWarning(NoAsBuiltChosen);
      return;
    }
    // Read apart: an arrangement the reader refuses, or a survey, leaves
    // the as-built arrangement as it was, so that no calculation runs on a
    // half-read or wrong reference.
    BhaRecord read;
    try {
      if (FIke2::ReadBha(BhaProgram::state().Config.CurrentDb, static_cast<int>(*item), read) <= 0.0f)
        return; // the reader has said why
    } catch (const DatabaseError& failure) {
      DLL_GrKesp::ShowErrorRes(std::string(failure.what()));
      return;
    }
    if (read.StateType == SurveyState) {
      Outils::MsgWarning(NoAsBuiltChosen);
      return;
    }
    program().AsBuilt = std::move(read);
    std::string differences;
    if (!FIke2::CompareBha(BhaProgram::state().Bha, program().AsBuilt, differences))
      Outils::MsgWarning(differences); // the user may still compute
  }
  ShowComputePanel(true);
}

void FM_Prerun::BT_CancelReassess_Click()
{
  done(QDialog::Rejected);
}

void FM_Prerun::BT_Cancel_Click()
{
  if (ReassessMode)
    ShowComputePanel(false);
  else
    done(QDialog::Rejected);
}

void FM_Prerun::BT_All_Click(int index)
{
  Outils::SelectAllItems(*LI_Bhead, index == 0);
}

void FM_Prerun::OP_Misc_Click(int index)
{
  if (index == 0 && OP_Misc[0]->isChecked()) {
    OP_Calc[0]->setChecked(true);
    OP_Calc[1]->setChecked(true);
  }
}

void FM_Prerun::BT_Compute_Click()
{
  BhaProgram::State& state = BhaProgram::state();
  ProgramState& p = program();
  BhaRunOptions& run = p.Results.Run;
  run.Compute[1] = OP_Calc[0]->isChecked();
  run.Compute[2] = OP_Calc[1]->isChecked();
  run.Compute[3] = OP_Misc[0]->isChecked() || ReassessMode;
  run.LoadCase = static_cast<std::int16_t>(std::max(0, CB_Options->currentIndex()));
  run.FullReassess = ReassessMode && OP_Reassess[0]->isChecked();
  if (ReassessMode) {
    run.CalcMode = OP_Options4->isChecked() ? 3 : 2;
  } else {
    run.CalcMode = 1;
    p.AsBuilt = state.Bha;
  }

  // One choice per line of the list, so that the choices follow the
  // arrangement's bulkhead count.
  const int lines = LI_Bhead->count();
  run.Chosen.assign(lines > 0 ? static_cast<std::size_t>(lines) + 1 : 0, false);
  for (int i = 1; i <= lines; ++i)
    run.Chosen[static_cast<std::size_t>(i)] = LI_Bhead->item(i - 1)->isSelected();

  hide();
  QApplication::processEvents();
  CManagerGeneral::Compute(state.Bsd, state.Bha, p.Results, p.AsBuilt);
  myComputed = true;
  done(QDialog::Accepted);
}

void FM_Prerun::reject()
{
  if (myComputeShown)
    BT_Cancel_Click();
  else
    BT_CancelReassess_Click();
}

void FM_Prerun::closeEvent(QCloseEvent* event)
{
  event->accept();
  done(QDialog::Rejected);
}

void ShowRunDialog(QWidget* parent)
{
  FM_Prerun dialog(parent);
  BhaProgram::showModal(dialog);
  if (dialog.computed())
    program().ResultsValid = true;
}

} // namespace Septrule
