/*
 * Keeps the check boxes for the view elements and the grid in step with the program's view mode
 * and grid step. A user's change goes from the controls into the program and then redraws the
 * views through the host. Settings are loaded the other way, into the controls first and from
 * there into the program. The suite's shared Busy flag is raised while the code itself sets check
 * boxes, and the click handlers return at once while it is not zero.
 */
#include "FM_View.h"

#include "KernelDrawing.h"
#include "KernelFormsHost.h"
#include "KespIni.h"
#include "SuiteProgram.h"
#include "ZqInput.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>
#include <limits>

namespace {

bool busy()
{
  return SuiteProgram::state().Busy != 0;
}
} // namespace

FM_View::FM_View(KernelFormsHost& host, QWidget* parent) : QFrame(parent), myHost(host)
{
  setObjectName("FM_View");
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Window);
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Raised);
  auto* layout = new QGridLayout(this);
  // Check box i takes row i across both columns; the grid controls below use fixed rows 14 and 15,
  // so the boxes must end at row 13.
  for (std::size_t i = 0; i < OP_View.size(); ++i) {
    OP_View[i] = new QCheckBox(KernelDrawing::ViewElementCaptions[i], this);
    OP_View[i]->setObjectName(QString("OP_View_%1").arg(i));
    layout->addWidget(OP_View[i], static_cast<int>(i), 0, 1, 2);
    connect(OP_View[i], &QCheckBox::clicked, this, &FM_View::viewClicked);
  }
  // The neutral axis is shown by the section rule program.
  OP_View[13]->setVisible(true);
  OP_Grid = new QCheckBox("Grid", this);
  OP_Grid->setObjectName("OP_Grid");
  FTX_Grid = new ZqInput(this);
  FTX_Grid->setObjectName("FTX_Grid");
  FTX_Grid->setText("0.0");
  // A grid step is a length; 0 shows no grid.
  FTX_Grid->setBounds(0.0, std::numeric_limits<float>::max());
  BT_Save = new QPushButton("Save", this);
  BT_Save->setObjectName("BT_Save");
  layout->addWidget(OP_Grid, 14, 0);
  layout->addWidget(FTX_Grid, 14, 1);
  layout->addWidget(BT_Save, 15, 0, 1, 2);
  connect(OP_Grid, &QCheckBox::clicked, this, &FM_View::gridClicked);
  connect(FTX_Grid, &ZqInput::changed, this, &FM_View::gridChanged);
  connect(BT_Save, &QPushButton::clicked, this, &FM_View::save);
}

void FM_View::showControls(const ViewDialogControls& c)
{
  std::int16_t& flag = SuiteProgram::state().Busy;
  // The earlier value is put back rather than 0, so a caller that was already busy stays busy.
  const std::int16_t before = flag;
  flag = -1;
  for (std::size_t i = 0; i < OP_View.size(); ++i)
    OP_View[i]->setChecked(c.OP_View[i] != 0);
  OP_Grid->setChecked(c.OP_Grid != 0);
  FTX_Grid->setValue(c.FTX_Grid);
  FTX_Grid->setEnabled(c.OP_Grid != 0);
  flag = before;
}

void FM_View::readSettings()
{
  KernelProgram& program = myHost.program();
  ViewDialogControls c;
  KespIni::ReadViewOptions(program.SettingsFile, c, SuiteProgram::state().Busy);
  // The boxes must be set before GetViewOptions, which is given the boxes and not the record just
  // read.
  showControls(c);
  program.GridStep = c.OP_Grid != 0 ? c.FTX_Grid : 0.0f;
  Mcontrols::GetViewOptions(OP_View, program.Always, program.ViewMode, true);
}

ViewDialogControls FM_View::controls() const
{
  ViewDialogControls c;
  for (std::size_t i = 0; i < OP_View.size(); ++i)
    c.OP_View[i] = OP_View[i]->isChecked() ? 1 : 0;
  // The step is taken even when the grid is off, so saving keeps it for the next time.
  c.OP_Grid = OP_Grid->isChecked() ? 1 : 0;
  c.FTX_Grid = static_cast<float>(FTX_Grid->value());
  return c;
}

void FM_View::viewClicked()
{
  if (busy())
    return;
  KernelProgram& program = myHost.program();
  Mcontrols::GetViewOptions(OP_View, program.Always, program.ViewMode, true);
  program.GridStep = OP_Grid->isChecked() ? static_cast<float>(FTX_Grid->value()) : 0.0f;
  myHost.refreshViews();
}

void FM_View::gridClicked()
{
  if (busy())
    return;
  KernelProgram& program = myHost.program();
  if (OP_Grid->isChecked()) {
    // A step already in force is kept; otherwise the field supplies it, and 1 is the fallback.
    // With 2.5 in the field, unticking sets the step to 0 and ticking again brings back 2.5; with
    // 0 in the field, ticking gives 1.
    if (program.GridStep == 0.0f)
      program.GridStep = static_cast<float>(FTX_Grid->value());
    if (program.GridStep == 0.0f)
      program.GridStep = 1.0f;
    FTX_Grid->setValue(program.GridStep);
    FTX_Grid->setEnabled(true);
  } else {
    program.GridStep = 0.0f;
    FTX_Grid->setEnabled(false);
  }
  myHost.refreshViews();
}

void FM_View::gridChanged()
{
  KernelProgram& program = myHost.program();
  program.GridStep = static_cast<float>(FTX_Grid->value());
  std::int16_t& flag = SuiteProgram::state().Busy;
  const std::int16_t before = flag;
  flag = -1; // the check box follows the step without a click of its own
  OP_Grid->setChecked(program.GridStep != 0.0f);
  flag = before;
  // The field stays open even after a step of 0 has unticked the box, so another step can be typed
  // straight away.
  FTX_Grid->setEnabled(true);
  myHost.refreshViews();
}

void FM_View::save()
{
  // A grid step still typed is saved with the options, or refused first.
  if (!ZqInput::commitAll(*this))
    return;
  KespIni::WriteViewOptions(myHost.program().SettingsFile, controls());
}
