/*
 * Builds the plates of the deformed hull from the program's model and shows them in a picture that
 * the mouse can turn. The View button reads the controls, converts the model, hands the plates to
 * a view made on first use and redraws. The side option goes through the same build, while shading
 * only changes the view's drawing. During a build the View button is disabled and the program's
 * updating flag is set: the first keeps the window from closing, the second makes the two option
 * handlers return at once.
 */
#include "FM_3D.h"

#include "DaririvProgram.h"
#include "FIBulbData.h"
#include "FM_TorResult.h"
#include "Hull3D.h"
#include "MHyperShared.h"
#include "Outils.h"
#include "OutilsForms.h"
#include "PictureBoxControl.h"
#include "TorRunHvr.h"
#include "ZqInput.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace Daririv {

FM_3D::FM_3D(QWidget* parent) : QDialog(parent)
{
  setObjectName("FM_3D");
  setWindowTitle("Variable Beam Deformation");
  resize(900, 640);

  PIC_3D = new PictureBoxControl(this);
  PIC_3D->setObjectName("PIC_3D");
  PIC_3D->setMinimumSize(400, 300);
  // The mouse events of the picture reach this dialog through eventFilter, which turns them into
  // the move and release methods.
  PIC_3D->installEventFilter(this);

  CB_Case = new QComboBox(this);
  CB_Case->setObjectName("CB_Case");
  // Cases count from 1 and list positions from 0, so position 0 is case 1; the build adds the 1
  // back.
  for (int c = 1; c <= 3; ++c)
    CB_Case->addItem(FM_TorResult::WaveCaseCaption(c));
  CB_Case->setCurrentIndex(0);
  auto* caseLabel = new QLabel("&Case :", this);
  caseLabel->setBuddy(CB_Case);

  FTX_Angle = new ZqInput(this);
  FTX_Angle->setObjectName("FTX_Angle");
  FTX_Angle->setFormat("##0.000");
  // Magnifications of the deformations drawn: greater than 0.
  FTX_Angle->setRule(NumberRule::positive());
  FTX_Angle->setValue(20.0);
  FTX_Angle->setMinimumWidth(80);
  auto* angleLabel = new QLabel("&angle x", this);
  angleLabel->setBuddy(FTX_Angle);
  FTX_Trans = new ZqInput(this);
  FTX_Trans->setObjectName("FTX_Trans");
  FTX_Trans->setFormat("##0.000");
  FTX_Trans->setRule(NumberRule::positive());
  FTX_Trans->setValue(20.0);
  FTX_Trans->setMinimumWidth(80);
  auto* transLabel = new QLabel("&trans x", this);
  transLabel->setBuddy(FTX_Trans);

  OP_Sym = new QCheckBox("Both sides", this);
  OP_Sym->setObjectName("OP_Sym");
  OP_Shade = new QCheckBox("Shade", this);
  OP_Shade->setObjectName("OP_Shade");

  CB_Rotate = new QComboBox(this);
  CB_Rotate->setObjectName("CB_Rotate");
  CB_Rotate->addItems({"Rotate around X", "Rotate around Y", "Rotate around Z"});
  CB_Rotate->setCurrentIndex(1);

  BT_View = new QPushButton("&View", this);
  BT_View->setObjectName("BT_View");

  auto* controls = new QHBoxLayout;
  controls->addWidget(caseLabel);
  controls->addWidget(CB_Case, 1);
  controls->addWidget(angleLabel);
  controls->addWidget(FTX_Angle);
  controls->addWidget(transLabel);
  controls->addWidget(FTX_Trans);
  controls->addWidget(OP_Sym);
  controls->addWidget(OP_Shade);
  controls->addWidget(CB_Rotate);
  controls->addWidget(BT_View);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(PIC_3D, 1);
  layout->addLayout(controls);

  // The two boxes use clicked, which a setChecked from code does not emit, so only a user's action
  // starts a build or a redraw. The case list and the factors have no handler here and count from
  // the next build on.
  connect(BT_View, &QPushButton::clicked, this, [this] { BT_View_Click(); });
  connect(OP_Sym, &QCheckBox::clicked, this, [this] { OP_Sym_Click(); });
  connect(OP_Shade, &QCheckBox::clicked, this, [this] { OP_Shade_Click(); });
  Outils::CenterForm(*this);
}

FM_3D::~FM_3D() = default;

// Callers must come through here rather than use myView, which stays null until the first call.
FiMae::CViewMae& FM_3D::view()
{
  if (!myView)
    myView = std::make_unique<FiMae::CViewMae>(true, [](const std::string& text) { MHyperShared::SetStatusText(text); });
  return *myView;
}

// The view paints into the picture's own surface first; update() then asks the control to show it.
void FM_3D::redraw()
{
  view().Draw(PIC_3D->picture(), false);
  PIC_3D->update();
}

void FM_3D::BT_View_Click()
{
  // A factor still being typed counts; a refused one draws nothing.
  if (!ZqInput::commitAll(*this))
    return;
  // closeEvent and reject read this button's state, so it must stay disabled until the build is
  // over.
  BT_View->setEnabled(false);
  bool& busy = updating();
  busy = true;
  Outils::MouseWait();

  ProgramState& state = program();
  Tor3D::Hull3DOptions options;
  options.AngleFactor = static_cast<float>(FTX_Angle->value());
  options.TranslationFactor = static_cast<float>(FTX_Trans->value());
  options.BothSides = OP_Sym->isChecked();
  options.LoadCase = CB_Case->currentIndex() + 1;
  BulbTable bulbs;
  if (BulbFolder.empty())
    FIBulbData::LoadBulbData(bulbs, state.Bsd);
  else
    FIBulbData::LoadBulbData(bulbs, state.Bsd, BulbFolder);
  // The conversion below holds references to this copy and to the bulb table, so both must outlive
  // the call of BuildDaririv3D.
  const BsdRecord bsd = state.Bsd;
  // the same conversion as the run, so the plates are the sections analysed
  auto convert = [&bulbs, &bsd](const DaririvModel& model, Hvr32::TY_BeamModel& beam, std::vector<Hvr32::TY_ThinWallSection>& sections) {
    Hvr32::HvrGlobalInput input;
    std::string fault;
    const bool done = TorRunHvr::ConvertModel(model, beam, sections, input, bulbs, bsd, fault);
    // A failed conversion with no text stays silent; one with a text is shown here, and the result
    // goes back to the builder in either case.
    if (!done && !fault.empty())
      Outils::MsgWarning(fault);
    return done;
  };
  std::vector<FiMae::ViewPlate> plates;
  // NoHolds and NotConverted leave the view without new plates, but the steps after it still run,
  // so the cursor, the flag and the button are restored on those outcomes too.
  const Tor3D::Hull3DOutcome outcome = Tor3D::BuildDaririv3D(state.Model, convert, options, state.RunOutputValid, plates,
                                                             [](const std::string& text) { MHyperShared::SetStatusText(text); });
  if (outcome != Tor3D::Hull3DOutcome::NoHolds && outcome != Tor3D::Hull3DOutcome::NotConverted)
    view().AppendPlates(plates, true);

  Outils::MouseWait();
  FiMae::CViewMae& v = view();
  v.ColourMode = 0;
  v.ShowAxes = true;
  v.Shading = OP_Shade->isChecked();
  redraw();

  Outils::MouseDefault();
  MHyperShared::SetStatusText("");
  busy = false;
  BT_View->setEnabled(true);
}

// Whether one or both sides are made is decided while the plates are built, so a redraw alone
// would not show the change.
void FM_3D::OP_Sym_Click()
{
  if (!updating())
    BT_View_Click();
}

void FM_3D::OP_Shade_Click()
{
  if (updating())
    return;
  // Shading is a property of the view, so the plates already there are drawn again without a
  // conversion.
  view().Shading = OP_Shade->isChecked();
  redraw();
}

// The list position passes as the axis: 0 for X, 1 for Y, 2 for Z, so the order of the list's
// entries must not change.
void FM_3D::PIC_3D_MouseMove(int buttons, float x, float y)
{
  view().PictureMouseMove(PIC_3D->picture(), buttons, x, y, CB_Rotate->currentIndex());
  PIC_3D->update();
}

void FM_3D::PIC_3D_MouseUp()
{
  redraw();
}

bool FM_3D::eventFilter(QObject* watched, QEvent* event)
{
  if (watched == PIC_3D) {
    if (event->type() == QEvent::MouseMove) {
      auto* mouse = static_cast<QMouseEvent*>(event);
      // The held buttons become a bit sum: left 1, right 2, middle 4. Left and right together give
      // 3, and a move with none held gives 0.
      const int buttons = (mouse->buttons() & Qt::LeftButton ? 1 : 0) | (mouse->buttons() & Qt::RightButton ? 2 : 0) |
                          (mouse->buttons() & Qt::MiddleButton ? 4 : 0);
      PIC_3D_MouseMove(buttons, float(mouse->pos().x()), float(mouse->pos().y()));
    } else if (event->type() == QEvent::MouseButtonRelease) {
      PIC_3D_MouseUp();
    }
  }
  // The event goes on to the base class even when handled above, so the picture control still gets
  // it.
  return QDialog::eventFilter(watched, event);
}

void FM_3D::closeEvent(QCloseEvent* event)
{
  // a build in progress owns the view
  if (!BT_View->isEnabled()) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

// Escape arrives here without a close event, so the check of closeEvent has to be repeated.
void FM_3D::reject()
{
  if (BT_View->isEnabled())
    QDialog::reject();
}

} // namespace Daririv
