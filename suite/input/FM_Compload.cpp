/*
 * Shows the section's compartments, lets the user pick the current one and edit its name, node
 * circuit, type and main destination, and opens three dialogs on it. The data lives in the section
 * of the shared state, where CurComp counts from 1 while list rows and box entries count from 0.
 * The choice and edit handlers return at once while the filling flag is up, so showing a
 * compartment is not taken for editing it. Where a handler writes a record itself, it calls
 * SaveUndo first and then looks the current compartment up again.
 */
#include "FM_Compload.h"

#include "BusyFlagScope.h"
#include "CompLoad.h"
#include "CompartmentEditing.h"
#include "CtrlPhg.h"
#include "DLL_GrKesp.h"
#include "DatabaseError.h"
#include "FIke2_Extent.h"
#include "FIke2_Storable.h"
#include "FM_LcmKesp.h"
#include "FM_LemKesp.h"
#include "FM_Main.h"
#include "FM_ResKesp.h"
#include "FiBSD2000.h"
#include "KespInState.h"
#include "MCCComp.h"
#include "MHyperShared.h"
#include "Mgeneral.h"
#include "Mkespin.h"
#include "Outils.h"
#include "OutilsForms.h"
#include "TypedText.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

namespace {
constexpr int CompartmentNameChangeText = 952;
constexpr int CompartmentDataChangeText = 987;
constexpr int CompartmentEntrySeparatorText = 113;
const char* const CompartmentResonanceChange = "Compartment resonance changes";
const char* const ImpossibleDestinationText = "A serious error in definition of compartment main destination has been detected";
// Under "/mil" the list offers these destinations only.
constexpr std::array<std::int32_t, 4> MilitaryDestinations{1, 2, 6, 7};

QString compartmentListEntry(int value, const std::string& text)
{
  // The number is the stored value, not the row: under the military switch the third destination
  // entry starts with 6.
  std::string entry = std::to_string(value);
  entry += DLL_GrKesp::GetResString(CompartmentEntrySeparatorText);
  entry += text;
  return QString::fromStdString(entry);
}
} // namespace

FM_Compload::FM_Compload(QWidget* parent) : QWidget(parent)
{
  setObjectName("FM_Compload");
  // Docked without the panel chooser: compartments belong to no panel.
  setProperty("Tag", "0");

  auto* layout = new QVBoxLayout(this);
  auto* listLabel = new QLabel("Compartments", this);
  LI_comp = new QListWidget(this);
  LI_comp->setObjectName("LI_comp");
  listLabel->setBuddy(LI_comp);
  layout->addWidget(listLabel);
  layout->addWidget(LI_comp, 1);

  // The buddy link lets the letter marked with & in the caption move the focus to the field.
  auto addField = [&](const char* caption, QWidget* field) {
    auto* label = new QLabel(caption, this);
    label->setBuddy(field);
    label->setWordWrap(true);
    layout->addWidget(label);
    layout->addWidget(field);
  };
  FTX_Name = new TypedText(this);
  FTX_Name->setObjectName("FTX_Name");
  addField("&Name :", FTX_Name);
  CB_MainDest = new QComboBox(this);
  CB_MainDest->setObjectName("CB_MainDest");
  // The list is built once, for the switch the program was started with.
  if (Kespin::state().MilitaryMode)
    for (const std::int32_t destination : MilitaryDestinations)
      CB_MainDest->addItem(compartmentListEntry(destination, FIke2::MainDestinationText(destination)));
  else
    for (int destination = 1; destination <= 7; ++destination)
      CB_MainDest->addItem(compartmentListEntry(destination, FIke2::MainDestinationText(destination)));
  addField("M&ain destination :", CB_MainDest);
  CB_Type = new QComboBox(this);
  CB_Type->setObjectName("CB_Type");
  for (int type = 1; type <= 8; ++type)
    CB_Type->addItem(compartmentListEntry(type, FIke2::CompartmentTypeText(type)));
  addField("&Type :", CB_Type);
  FTX_circuit = new TypedText(this);
  FTX_circuit->setObjectName("FTX_circuit");
  addField("&Description by node circuit (space is separator) :", FTX_circuit);
  // Adding the first entry had selected it; -1 leaves both boxes blank until a compartment is
  // shown. This comes before the signals are connected, so no handler runs for it.
  for (QComboBox* list : {CB_MainDest, CB_Type})
    list->setCurrentIndex(-1);

  BT_Lem = new QPushButton("Di&mensions", this);
  BT_Lem->setObjectName("BT_Lem");
  BT_lcm = new QPushButton("&Loading Cases", this);
  BT_lcm->setObjectName("BT_lcm");
  BT_R = new QPushButton("&Resonance", this);
  BT_R->setObjectName("BT_R");
  for (QPushButton* button : {BT_Lem, BT_lcm, BT_R})
    layout->addWidget(button);

  connect(LI_comp, &QListWidget::currentRowChanged, this, &FM_Compload::compartmentChosen);
  // A name or a circuit is taken when its typing ends (Enter, leaving the
  // field, a command that reads the form): one edit, one undo step, and
  // typing "12" does not pass through node 1.
  connect(FTX_Name, &TypedText::entered, this, &FM_Compload::nameEdited);
  connect(FTX_circuit, &TypedText::entered, this, &FM_Compload::circuitEntered);
  // Enter also moves on to the next control, besides ending the typing.
  for (TypedText* field : {FTX_Name, FTX_circuit})
    connect(field, &QLineEdit::returnPressed, this, [this] { Outils::FocusNextControl(*this); });
  connect(CB_Type, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &FM_Compload::typeChosen);
  connect(CB_MainDest, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &FM_Compload::destinationChosen);
  connect(BT_Lem, &QPushButton::clicked, this, &FM_Compload::dimensionsClicked);
  connect(BT_lcm, &QPushButton::clicked, this, &FM_Compload::loadingClicked);
  connect(BT_R, &QPushButton::clicked, this, &FM_Compload::resonanceClicked);
}

std::int32_t FM_Compload::DestinationOfEntry(int entry)
{
  // Entry 2 stands for destination 6 in military mode and for 3 otherwise. 0 means that no
  // destination belongs to the entry, -1 included.
  if (Kespin::state().MilitaryMode)
    return entry >= 0 && entry < int(MilitaryDestinations.size()) ? MilitaryDestinations[static_cast<std::size_t>(entry)] : 0;
  return entry >= 0 && entry < 7 ? entry + 1 : 0;
}

int FM_Compload::EntryOfDestination(std::int32_t destination)
{
  // The reverse of DestinationOfEntry: destination 6 is entry 2 in military mode and 5 otherwise.
  // A destination the list does not offer, such as 3 in military mode, gives -1.
  if (Kespin::state().MilitaryMode) {
    for (std::size_t i = 0; i < MilitaryDestinations.size(); ++i)
      if (MilitaryDestinations[i] == destination)
        return static_cast<int>(i);
    return -1;
  }
  return destination >= 1 && destination <= 7 ? destination - 1 : -1;
}

void FM_Compload::AbleComp()
{
  const SectionRecord& section = Kespin::state().Section;
  // Compartments alone are not enough: with none of them current there is no record for the
  // controls to edit.
  const bool live = section.NComp != 0 && section.CurComp != 0;
  for (QWidget* control : std::initializer_list<QWidget*>{LI_comp, CB_MainDest, BT_lcm, BT_Lem, CB_Type})
    control->setEnabled(live);
  for (QWidget* field : std::initializer_list<QWidget*>{FTX_Name, FTX_circuit})
    Outils::EnableCombo(*field, live);
  if (!live) {
    // Emptying the list and resetting the boxes emits change signals, which the handlers ignore
    // while this scope lasts.
    const BusyFlagScope filling;
    LI_comp->clear();
    // Nothing left to show: no stale type or destination either.
    CB_MainDest->setCurrentIndex(-1);
    CB_Type->setCurrentIndex(-1);
  }
}

void FM_Compload::ListCompartments()
{
  // Filling the list changes its current row, which compartmentChosen would otherwise take for a
  // choice by the user.
  const BusyFlagScope filling;
  const SectionRecord& section = Kespin::state().Section;
  LI_comp->clear();
  for (int c = 1; c <= section.NComp && static_cast<std::size_t>(c) < section.Compartments.size(); ++c)
    LI_comp->addItem(QString::fromStdString(section.Compartments[static_cast<std::size_t>(c)].Name));
  // With no current compartment CurComp is 0, which gives row -1.
  Outils::SetListIndex(*LI_comp, section.CurComp - 1);
}

void FM_Compload::DisplayComp(std::int16_t n)
{
  const BusyFlagScope filling;
  const SectionRecord& section = Kespin::state().Section;
  // Compartments start at 1, so 0 must be refused although the vector may have that slot. A
  // negative n turns into a huge size_t and is caught by the last test.
  if (n == 0 || n > section.NComp || static_cast<std::size_t>(n) >= section.Compartments.size()) {
    FTX_circuit->clear();
    return;
  }
  const CompartmentRecord& compartment = section.Compartments[static_cast<std::size_t>(n)];
  FTX_Name->setText(QString::fromStdString(compartment.Name));
  // Types are stored from 1: type 1 is entry 0, and an unset type 0 gives -1.
  Outils::SetListIndex(*CB_Type, compartment.Type - 1);
  Outils::SetListIndex(*CB_MainDest, EntryOfDestination(compartment.MainDest));
  FTX_circuit->setText(QString::fromStdString(Mgeneral::NodeListText(section, compartment)));
}

void FM_Compload::compartmentChosen(int row)
{
  // Row -1 is what the list reports when it has no current row, for example once it is emptied.
  if (Kespin::filling() || row < 0)
    return;
  SectionRecord& section = Kespin::state().Section;
  if (row >= section.NComp)
    return;
  // Set before the calls below, since AbleComp reads it from the section and DisplayComp is given
  // it.
  section.CurComp = static_cast<std::int16_t>(row + 1);
  AbleComp();
  DisplayComp(section.CurComp);
  Mkespin::RefreshViews();
}

void FM_Compload::nameEdited(const QString& text)
{
  if (Kespin::filling())
    return;
  CompartmentRecord* compartment = CompLoad::CurrentCompartment();
  if (!compartment)
    return;
  // Trimmed before the comparison, so blanks added around the same name make no undo step.
  const std::string name = Outils::Trim(text.toStdString());
  if (name == compartment->Name)
    return;
  MHyperShared::TraceMessage(0);
  // A name the database cannot hold would stop the next Save: it is refused
  // here, and the field shows the stored name again.
  try {
    FIke2::Detail::checkLineText(name, "compartment name");
  } catch (const DatabaseError& refused) {
    MHyperShared::TraceMessage(std::string(refused.what()));
    const BusyFlagScope filling;
    FTX_Name->setText(QString::fromStdString(compartment->Name));
    return;
  }
  // Must come before the name is assigned, or the undo step would already hold the new one.
  Mkespin::SaveUndo(DLL_GrKesp::GetResString(CompartmentNameChangeText));
  // Looked up afresh, so that no pointer taken before SaveUndo is written through. There is no
  // second null check: this relies on the current compartment still being there.
  compartment = CompLoad::CurrentCompartment();
  compartment->Name = name;
  // The list shows names too, so the row is rewritten under the flag. item() gives null when the
  // row does not exist.
  if (QListWidgetItem* entry = LI_comp->item(Kespin::state().Section.CurComp - 1)) {
    const BusyFlagScope filling;
    entry->setText(QString::fromStdString(name));
  }
}

void FM_Compload::circuitEntered()
{
  if (Kespin::filling() || !CompLoad::CurrentCompartment())
    return;
  MHyperShared::TraceMessage(0);
  const std::string text = Outils::Trim(FTX_circuit->text().toStdString());
  if (CompLoad::SetNodeCircuit(text) && text.empty())
    DisplayComp(Kespin::state().Section.CurComp); // the circuit kept is shown again
}

void FM_Compload::typeChosen(int entry)
{
  // Entry -1 only means that the box was blanked, so it is dropped without a message. Entry 0 is
  // stored as type 1.
  if (Kespin::filling() || entry < 0 || !CompLoad::CurrentCompartment())
    return;
  Mkespin::SaveUndo(DLL_GrKesp::GetResString(CompartmentDataChangeText));
  CompLoad::CurrentCompartment()->Type = entry + 1;
}

void FM_Compload::destinationChosen(int entry)
{
  if (Kespin::filling() || !CompLoad::CurrentCompartment())
    return;
  // Unlike typeChosen, this handler does not drop entry -1 beforehand; it becomes destination 0
  // here and is refused below.
  const std::int32_t destination = DestinationOfEntry(entry);
  if (destination == 0) {
    // No destination stands behind the choice: it is refused and the
    // stored one shown again; nothing is lost.
    MHyperShared::TraceMessage(std::string(ImpossibleDestinationText));
    // DisplayComp raises the filling flag, so putting the box back does not call this handler
    // again.
    DisplayComp(Kespin::state().Section.CurComp);
    return;
  }
  Mkespin::SaveUndo(DLL_GrKesp::GetResString(CompartmentDataChangeText));
  CompLoad::CurrentCompartment()->MainDest = destination;
}

CompartmentEditing FM_Compload::Editing()
{
  // The callbacks read the shared state when they are called, not when they are made, so a dialog
  // follows a change of the current compartment while it is open.
  CompartmentEditing editing;
  editing.current = [] { return CompLoad::CurrentCompartment(); };
  editing.saveUndo = [](const std::string& change) { Mkespin::SaveUndo(change); };
  editing.currentIndex = [] { return static_cast<int>(Kespin::state().Section.CurComp); };
  editing.makeFirstCurrent = [] { Kespin::state().Section.CurComp = 1; };
  // The contour is rebuilt from the section first, so that the centroid does not rest on an
  // outline from before an edit.
  editing.computeCentroid = [](CompartmentRecord& compartment) {
    const SectionRecord& section = Kespin::state().Section;
    MCCComp::BuildContour(section, compartment, compartment.Contour, false);
    MCCComp::ComputeCentroid(section, compartment, true);
  };
  editing.holdShip = [] { return FiBSD2000::IsHoldShipType(Kespin::state().Bsd); };
  return editing;
}

void FM_Compload::dimensionsClicked()
{
  if (!CompLoad::CurrentCompartment())
    return;
  FM_LemKesp dialog(Editing(), Kespin::windows().main);
  Kespin::showModal(dialog);
  // Runs however the dialog was closed; its result is not looked at here.
  Mkespin::RefreshViews();
}

void FM_Compload::loadingClicked()
{
  if (!CompLoad::CurrentCompartment())
    return;
  FM_LcmKesp dialog(Editing(), Kespin::windows().main);
  Kespin::showModal(dialog);
}

void FM_Compload::resonanceClicked()
{
  SectionRecord& section = Kespin::state().Section;
  // CurComp 0 passes as long as a compartment exists, unlike in the two handlers above, because
  // this dialog can make the first one current through Editing().
  if (section.NComp < 1 || section.CurComp > section.NComp)
    return;
  // Kept before the dialog is built, since the dialog may change CurComp. The form is refreshed
  // before the result is tested, so it also follows after Cancel.
  const std::int16_t was = section.CurComp;
  FM_ResKesp dialog(Editing(), Kespin::windows().main);
  Kespin::showModal(dialog);
  // Opened without a current compartment, the dialog made the first one
  // current: the form shows it.
  if (was == 0)
    CtrlPhg::RefreshObjectForm();
  if (dialog.result() != QDialog::Accepted)
    return;
  // The dialog writes back only what the user changed; the effective length
  // and breadth it put in place of zeros are part of the compartment too,
  // and go in with their own undo step.
  CompartmentRecord* compartment = CompLoad::CurrentCompartment();
  // An unchanged compartment is not written back, so accepting without an edit leaves no empty
  // undo step.
  if (compartment && !(*compartment == dialog.compartment())) {
    Mkespin::SaveUndo(CompartmentResonanceChange);
    *CompLoad::CurrentCompartment() = dialog.compartment();
  }
}
