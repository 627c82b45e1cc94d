/*
 * Builds the modal dialog that makes a new arrangement and handles its choices. A click on a list
 * entry reads that section into mySection, which the preview draws and okClicked later imports;
 * with direct input okClicked initialises the arrangement record instead. The longitudinal
 * location travels in myLocation, filled from the section, from the ship or by typing. The
 * program's arrangement is touched only in okClicked, once the section and the typed location have
 * passed their checks.
 */
#include "FM_NewBha.h"

#include "BhaConstantes.h"
#include "BhaExtent.h"
#include "BhaImport.h"
#include "BhaMethod.h"
#include "BhaProgram.h"
#include "FIke2.h"
#include "FIke2_Preview.h"
#include "MHyperSharedForms.h"
#include "NamedControl.h"
#include "Outils.h"
#include "OutilsForms.h"
#include "PictureBoxControl.h"
#include "ZqInput.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// The dialog's caption: the New command's title and the kind it makes.
QString newBhaCaption()
{
  // This text stands in when the main window has set no CommandCaption callback.
  std::string command = "&New...";
  if (const auto& caption = BhaProgram::window().CommandCaption)
    command = caption("ME_New");
  return QString::fromStdString(Outils::CaptionToTitle(command) + " " + BhaConstantes::ObjectKindName(0));
}
} // namespace

FM_NewBha::FM_NewBha(QWidget* parent) : QDialog(parent)
{
  setObjectName("FM_NewBha");
  setModal(true);
  // The Basis values serve both as array indexes and as button group ids, so the enum, this array
  // and the group must stay in step.
  OP_BasedOn[BasedOnSection] = named(new QRadioButton("Based on an existing section :"), "OP_BasedOn_0");
  OP_BasedOn[DirectInput] = named(new QRadioButton("Direct input"), "OP_BasedOn_1");
  auto* basis = new QButtonGroup(this);
  basis->addButton(OP_BasedOn[BasedOnSection], BasedOnSection);
  basis->addButton(OP_BasedOn[DirectInput], DirectInput);
  LI_Sections = named(new QListWidget, "LI_Sections");
  PIC_Section = named(new PictureBoxControl, "PIC_Section");
  PIC_Section->setMinimumSize(260, 200);
  FTX_m = named(new ZqInput, "FTX_m");
  FTX_m->setFormat("###0.0##");
  LB_m = named(new QLabel("Longitudinal location (X from APP) :"), "LB_m");
  LB_m->setBuddy(FTX_m);
  BT_ok = named(new QPushButton("&Ok"), "BT_ok");
  BT_cancel = named(new QPushButton("&Cancel"), "BT_cancel");

  auto* left = new QVBoxLayout;
  left->addWidget(OP_BasedOn[BasedOnSection]);
  left->addWidget(LI_Sections, 1);
  left->addWidget(OP_BasedOn[DirectInput]);
  auto* middle = new QHBoxLayout;
  middle->addLayout(left, 1);
  middle->addWidget(PIC_Section, 1);
  auto* location = new QHBoxLayout;
  location->addWidget(LB_m);
  location->addWidget(FTX_m);
  location->addWidget(new QLabel("m"));
  location->addStretch(1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(BT_ok);
  buttons->addWidget(BT_cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(middle, 1);
  layout->addLayout(location);
  layout->addLayout(buttons);
  // Enter in the location box must not make the arrangement behind the
  // user's back: only the Ok button does.
  BT_ok->setAutoDefault(false);
  BT_cancel->setAutoDefault(false);

  connect(OP_BasedOn[BasedOnSection], &QRadioButton::clicked, this, [this] { basisClicked(BasedOnSection); });
  connect(OP_BasedOn[DirectInput], &QRadioButton::clicked, this, [this] { basisClicked(DirectInput); });
  // A current row of -1 means that the selection was cleared, so nothing is read for it.
  connect(LI_Sections, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0)
      sectionClicked();
  });
  connect(LI_Sections, &QListWidget::itemDoubleClicked, this, &FM_NewBha::okClicked);
  connect(FTX_m, &ZqInput::changed, this, [this] { myLocation = FTX_m->value(); });
  connect(BT_ok, &QPushButton::clicked, this, &FM_NewBha::okClicked);
  connect(BT_cancel, &QPushButton::clicked, this, &FM_NewBha::reject);
  PIC_Section->installEventFilter(this);

  // setChecked does not emit clicked, so basisClicked does not run here; the default location
  // therefore needs the explicit UpdateLocation call below.
  OP_BasedOn[DirectInput]->setChecked(true);
  MHyperShared::FillModelList(*LI_Sections, BhaProgram::state().Config.CurrentDb, 0);
  setWindowTitle(newBhaCaption());
  UpdateLocation();
  resize(600, 380);
  Outils::CenterForm(*this);
}

void FM_NewBha::showLocation()
{
  // Within the ship's length, the location proposed included.
  const AlongTheShipRange alongShip = AlongTheShip(BhaProgram::state().Bsd, myLocation);
  FTX_m->setBounds(alongShip.low, alongShip.high);
  FTX_m->setValue(myLocation);
}

void FM_NewBha::UpdateLocation()
{
  if (!OP_BasedOn[DirectInput]->isChecked())
    return;
  // Half of Sd[1]: a value of 150 proposes 75.
  myLocation = BhaProgram::state().Bsd.Sd[1] / 2.0f;
  showLocation();
}

// Switching to a section with no row selected picks the first row, and that row change is what
// reads the section through sectionClicked. Switching to direct input clears the picture and the
// selection but leaves mySection filled; drawPreview, eventFilter and okClicked therefore test the
// radio button before they use it.
void FM_NewBha::basisClicked(int index)
{
  if (index == BasedOnSection) {
    if (LI_Sections->currentRow() < 0)
      Outils::SetListIndex(*LI_Sections, 0);
  } else {
    FIke2::SetPictureWindow(PIC_Section->picture());
    PIC_Section->update();
    Outils::SetListIndex(*LI_Sections, -1);
  }
  UpdateLocation();
}

void FM_NewBha::sectionClicked()
{
  const QListWidgetItem* item = LI_Sections->currentItem();
  if (!item || LI_Sections->currentRow() < 0)
    return;
  Outils::MouseWait();
  // The section is read into a local record, so a read that fails halfway cannot leave mySection
  // partly filled. A version of 0, returned or set after an exception, marks the failure.
  SectionRecord read;
  bool quiet = true;
  float version = 0.0f;
  try {
    version = FIke2::ReadSection(BhaProgram::state().Config.CurrentDb, item->data(Qt::UserRole).toInt(), read, true, quiet);
  } catch (const std::exception&) {
    version = 0.0f;
  }
  // An item that cannot be read leaves no section: Ok then asks for a
  // valid one instead of importing what an earlier click read.
  mySection = version > 0.0f ? std::move(read) : SectionRecord{};
  myLocation = mySection.Main.SectX;
  showLocation();
  mySection.CurPanel = 0;
  // The choice follows the list when an entry is picked during direct input. This must come before
  // drawPreview, which tests the button, and it does not run basisClicked because setChecked emits
  // no clicked signal.
  if (!OP_BasedOn[BasedOnSection]->isChecked())
    OP_BasedOn[BasedOnSection]->setChecked(true);
  drawPreview();
  Outils::MouseDefault();
}

// Both the panel count and the panel list must be filled: a record that announces 3 panels but
// holds none is refused.
bool FM_NewBha::sectionChosen() const
{
  return mySection.NPanels > 0 && SuiteList::upperBound(mySection.Panels) > 0;
}

void FM_NewBha::drawPreview()
{
  Draw::PictureBox& picture = PIC_Section->picture();
  if (OP_BasedOn[BasedOnSection]->isChecked() && sectionChosen()) {
    picture.Cls();
    FIke2::DrawSectionPreview(mySection, BhaProgram::state().Bsd, picture);
  } else {
    FIke2::SetPictureWindow(picture);
  }
  PIC_Section->update();
}

bool FM_NewBha::eventFilter(QObject* watched, QEvent* event)
{
  // The picture is made anew when its size changes: the section held is
  // drawn again. It is not read again, so a location typed since stays.
  if (watched == PIC_Section && event->type() == QEvent::Paint && OP_BasedOn[BasedOnSection]->isChecked() && sectionChosen()) {
    // The drawing is refreshed just before the widget handles its own paint event. Calling
    // update() here, as drawPreview does, would queue another paint event each time and never
    // settle.
    Draw::PictureBox& picture = PIC_Section->picture();
    picture.Cls();
    FIke2::DrawSectionPreview(mySection, BhaProgram::state().Bsd, picture);
  }
  return QDialog::eventFilter(watched, event);
}

// Reached from the Ok button and from a double click in the list. Each early return leaves the
// dialog open, with Tag not yet cleared.
void FM_NewBha::okClicked()
{
  const bool fromSection = OP_BasedOn[BasedOnSection]->isChecked();
  if (fromSection && !sectionChosen()) {
    Outils::MsgWarning("Please select a valid section");
    return;
  }
  // A location still being typed counts; a refused one creates nothing.
  if (!FTX_m->commit())
    return;
  BhaRecord& bha = BhaProgram::state().Bha;
  if (fromSection) {
    if (!BhaImport::ImportSection(mySection, bha))
      return;
  } else {
    BhaMethod::InitBhaRecord(bha);
  }
  // Set after the import or the initialisation, so that the location in the box prevails over
  // whatever either of them stored in X.
  bha.X = static_cast<float>(myLocation);
  Tag.clear();
  accept();
}

// Escape and closing the window arrive here as well as the Cancel button. Tag is written again
// because an earlier successful Ok on the same dialog would have left it empty.
void FM_NewBha::reject()
{
  Tag = QStringLiteral("Cancel");
  QDialog::reject();
}
