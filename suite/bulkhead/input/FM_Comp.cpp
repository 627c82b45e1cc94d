/*
 * Lets the user choose one of the two compartments of the current bulkhead and edit its type and
 * main destination. CurrentCompartment holds the choice, and the refresh, the handlers and the
 * dialogs all find the record through it. The lists show rows counted from 0 while the record
 * holds codes, so each value is converted on its way in and out. Changes made in the lists save an
 * undo step before they touch the record. The dialogs run modally, and the form is refreshed when
 * they close.
 */
#include "FM_Comp.h"

#include "BhaConstantes.h"
#include "BhaProgram.h"
#include "BhaProgramControls.h"
#include "BusyFlagScope.h"
#include "CompartmentEditing.h"
#include "DLL_GrKesp.h"
#include "FIke2_Extent.h"
#include "FM_LcmKesp.h"
#include "FM_LemKesp.h"
#include "FM_ResKesp.h"
#include "OutilsForms.h"
#include "SuiteProgram.h"
#include "WinPrompts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <array>
#include <string>

namespace {
// Numbers of resource texts: the first stands between code and name in a list row, the second
// names the undo step of both list edits.
enum : int { CompFormEntrySeparatorText = 113, CompFormDataChangeText = 987 };

// The types have the codes 1 to 8 without gaps, so a row is the code less 1 and no table is
// needed.
constexpr int CompFormTypeCount = 8;
constexpr int CompFormDestinationCount = 7;
// With "/mil" the destination list holds these codes only, in this order.
constexpr std::array<std::int32_t, 4> CompFormMilitaryDestinations{1, 2, 6, 7};

const char* const CompFormImpossibleDestination = "A serious error in definition of compartment main destination has been detected";

// The constructor fills the destination list once, but the mode is asked again at each conversion.
// Rows and codes agree as long as the mode stays the same during the life of the form.
bool compFormMilitary()
{
  return SuiteProgram::state().MilitaryMode;
}

// "code - name", the code as the row's item data.
void compFormAddRow(QComboBox& list, std::int32_t code, const std::string& name)
{
  std::string row = std::to_string(code);
  row += DLL_GrKesp::GetResString(CompFormEntrySeparatorText);
  row += name;
  list.addItem(QString::fromStdString(row), code);
}

// The destination code of a row of the list, 0 for a row that stands for
// none.
std::int32_t compFormDestinationOfRow(int index)
{
  // Row 2 stands for code 6 in the military list and for code 3 in the full one. A negative row
  // gives 0 in both, so callers need no test of their own.
  if (compFormMilitary())
    return index >= 0 && index < static_cast<int>(CompFormMilitaryDestinations.size())
               ? CompFormMilitaryDestinations[static_cast<std::size_t>(index)]
               : 0;
  return index >= 0 && index < CompFormDestinationCount ? index + 1 : 0;
}

// The row of a destination code, -1 for a code the list does not hold.
int compFormRowOfDestination(std::int32_t code)
{
  // The military codes have gaps, so the row has to be searched: code 6 is found in row 2, while
  // code 3 is not in the list and gives -1.
  if (compFormMilitary()) {
    for (std::size_t i = 0; i < CompFormMilitaryDestinations.size(); ++i)
      if (CompFormMilitaryDestinations[i] == code)
        return static_cast<int>(i);
    return -1;
  }
  // The full list has no gaps: code 1 is row 0, and code 0 gives -1, which is no row.
  return code - 1;
}

QLabel* compFormLabel(const char* text, QWidget* parent, QWidget* buddy)
{
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->setBuddy(buddy);
  return label;
}

// The chosen compartment of the current bulkhead, or null.
CompartmentRecord* compFormCompartment(int chosen)
{
  // Compartments are stored under their own numbers, 1 and 2, so the choice is the index without a
  // shift. The pointer leads into the bulkhead record and is looked up anew by each user instead
  // of being kept.
  BulkheadRecord* bulkhead = BhaProgram::currentBulkhead();
  if (!bulkhead || chosen < 1 || chosen > 2)
    return nullptr;
  return &bulkhead->Compartments[static_cast<std::size_t>(chosen)];
}
} // namespace

// The lists are filled before any signal is connected. They stay as filled here; a later refresh
// only selects rows.
FM_Comp::FM_Comp(QWidget* parent) : BhaEditorForm(parent)
{
  setObjectName(QStringLiteral("FM_Comp"));
  Tag = QStringLiteral("1");
  auto* layout = new QGridLayout(this);
  int row = 0;

  layout->addWidget(MakeTitle(), row++, 0, 1, 2);

  CB_ForeAft = new QComboBox(this);
  CB_ForeAft->setObjectName(QStringLiteral("CB_ForeAft"));
  layout->addWidget(compFormLabel("&Input of :", this, CB_ForeAft), row, 0);
  layout->addWidget(CB_ForeAft, row++, 1);

  CB_Type = new QComboBox(this);
  CB_Type->setObjectName(QStringLiteral("CB_Type"));
  layout->addWidget(compFormLabel("&Type :", this, CB_Type), row, 0);
  layout->addWidget(CB_Type, row++, 1);

  CB_MainDest = new QComboBox(this);
  CB_MainDest->setObjectName(QStringLiteral("CB_MainDest"));
  layout->addWidget(compFormLabel("M&ain destination :", this, CB_MainDest), row, 0);
  layout->addWidget(CB_MainDest, row++, 1);

  BT_lcm = new QPushButton(QStringLiteral("&Loading Cases"), this);
  BT_lcm->setObjectName(QStringLiteral("BT_lcm"));
  BT_Lem = new QPushButton(QStringLiteral("Di&mensions"), this);
  BT_Lem->setObjectName(QStringLiteral("BT_Lem"));
  BT_R = new QPushButton(QStringLiteral("&Resonance"), this);
  BT_R->setObjectName(QStringLiteral("BT_R"));
  for (QPushButton* button : {BT_lcm, BT_Lem, BT_R})
    layout->addWidget(button, row++, 0, 1, 2);
  layout->setRowStretch(row, 1);

  {
    const BusyFlagScope filling;
    // The sides are added in the order of their codes, forward first, so that row 0 is compartment
    // 1 and row 1 is compartment 2.
    for (std::int32_t side = BhaConstantes::ForwardSide; side <= BhaConstantes::AftwardSide; ++side)
      CB_ForeAft->addItem(QString::fromStdString(BhaConstantes::CompartmentSideName(side).value_or(std::string())));
    for (std::int32_t code = 1; code <= CompFormTypeCount; ++code)
      compFormAddRow(*CB_Type, code, FIke2::CompartmentTypeText(code));
    if (compFormMilitary()) {
      for (std::int32_t code : CompFormMilitaryDestinations)
        compFormAddRow(*CB_MainDest, code, FIke2::MainDestinationText(code));
    } else {
      for (std::int32_t code = 1; code <= CompFormDestinationCount; ++code)
        compFormAddRow(*CB_MainDest, code, FIke2::MainDestinationText(code));
    }
    CurrentCompartment = 1;
    CB_ForeAft->setCurrentIndex(0);
  }

  // Qt sends activated for a choice by the user, not for setCurrentIndex, so a refresh does not
  // come back as an edit.
  connect(CB_ForeAft, qOverload<int>(&QComboBox::activated), this, &FM_Comp::sideChosen);
  connect(CB_Type, qOverload<int>(&QComboBox::activated), this, &FM_Comp::typeChosen);
  connect(CB_MainDest, qOverload<int>(&QComboBox::activated), this, &FM_Comp::destinationChosen);
  connect(BT_lcm, &QPushButton::clicked, this, [this] { showDialog<FM_LcmKesp>(); });
  connect(BT_Lem, &QPushButton::clicked, this, [this] { showDialog<FM_LemKesp>(); });
  connect(BT_R, &QPushButton::clicked, this, [this] { showDialog<FM_ResKesp>(); });
  resize(320, 260);
}

// Repairs the two selections first, the bulkhead and then the compartment, because the lookup
// below depends on both. It can therefore change the current bulkhead number as well as the
// widgets.
void FM_Comp::RefreshControls()
{
  BhaRecord& bha = BhaProgram::state().Bha;
  // An arrangement without bulkheads has no bulkhead 1 to fall back on.
  if (bha.CurBulkhead < 1 && SuiteList::upperBound(bha.Bulkheads) > 0)
    bha.CurBulkhead = 1;
  // A bulkhead has only its forward and aftward compartments.
  if (BhaProgram::currentBulkhead() && (CurrentCompartment < 1 || CurrentCompartment > 2))
    CurrentCompartment = 1;
  const BusyFlagScope filling;
  const CompartmentRecord* compartment = compFormCompartment(CurrentCompartment);
  if (!compartment) {
    Outils::EnableControls(*this, false, true);
    for (QComboBox* list : {CB_ForeAft, CB_Type, CB_MainDest})
      list->setCurrentIndex(-1);
    return;
  }
  // This enables the resonance button too, so the test of the dimensions has to come after it.
  Outils::EnableControls(*this, true);
  Outils::SetListIndex(*CB_ForeAft, CurrentCompartment - 1);
  // A stored type of 0 gives row -1, and type 8 gives row 7.
  Outils::SetListIndex(*CB_Type, compartment->Type - 1);
  Outils::SetListIndex(*CB_MainDest, compFormRowOfDestination(compartment->MainDest));
  // The resonance needs the compartment's length, breadth and height.
  BT_R->setEnabled(compartment->VcoG[1] > 0.0f && compartment->VcoG[3] > 0.0f && compartment->VcoG[10] > 0.0f);
}

// Changes what is shown, not the data, so no undo step is saved. The refresh loads the type and
// destination of the other compartment.
void FM_Comp::sideChosen(int index)
{
  if (BhaProgram::busy() || index < 0)
    return;
  CurrentCompartment = static_cast<std::int16_t>(index + 1);
  RefreshControls();
}

void FM_Comp::typeChosen(int index)
{
  if (BhaProgram::busy() || index < 0 || !compFormCompartment(CurrentCompartment))
    return;
  // The undo step is saved while the record still holds the former type; the compartment is then
  // looked up again, so no pointer is held across the call.
  BhaProgramControls::SaveUndo(DLL_GrKesp::FormatRes(CompFormDataChangeText));
  compFormCompartment(CurrentCompartment)->Type = index + 1;
}

void FM_Comp::destinationChosen(int index)
{
  // The row itself is not tested here: one outside the list becomes code 0 below and is refused
  // with a message.
  if (BhaProgram::busy() || !compFormCompartment(CurrentCompartment))
    return;
  const std::int32_t code = compFormDestinationOfRow(index);
  if (code == 0) {
    // No destination stands behind the row: the choice is refused and the
    // stored destination shown again; the program goes on, nothing is lost.
    WinPrompts::message({CompFormImpossibleDestination, "Error", WinPrompts::Buttons::OK, WinPrompts::Icon::Critical});
    RefreshControls();
    return;
  }
  // Saved only once the code is accepted, so a refused choice leaves no undo step behind.
  BhaProgramControls::SaveUndo(DLL_GrKesp::FormatRes(CompFormDataChangeText));
  compFormCompartment(CurrentCompartment)->MainDest = code;
}

// The template can stand in this file, after its use in the constructor, because that constructor
// is what instantiates it for the three dialogs.
template <class Dialog> void FM_Comp::showDialog()
{
  if (!compFormCompartment(CurrentCompartment))
    return;
  // The dialog lives on the stack and is gone when this method returns. Its parent is the
  // top-level window, not this form.
  Dialog dialog(BhaCompartmentEditing(BhaProgram::host()), window());
  BhaProgram::showModal(dialog);
  // The dialog may have changed the compartment or the choice of it, so both are read again.
  RefreshControls();
}
