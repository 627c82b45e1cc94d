/*
 * Asks whether a section should replace a listed item or be saved under a new name, and keeps the
 * answer for the caller to read once the dialog has closed. The two radio buttons decide which
 * input is enabled and which check OK applies. An entry that fails its check brings up a message
 * and leaves the dialog open. The tag tells the outcomes apart: empty after OK, "Cancel" after any
 * other way out. Saving itself is left to the caller.
 */
#include "FM_SaveAs.h"

#include "DLL_GrKesp.h"
#include "DatabaseError.h"
#include "FIke2_Storable.h"
#include "MHyperSharedForms.h"
#include "NamedControl.h"
#include "Outils.h"
#include "OutilsForms.h"
#include "SuiteProgram.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

FM_SaveAs::FM_SaveAs(const std::string& databasePath, QWidget* parent, int kindFilter) : QDialog(parent)
{
  setObjectName("FM_SaveAs");
  setWindowTitle(tr("Save section as"));
  OP_Choice = {named(new QRadioButton(tr("&Replace the item")), "OP_Choice_0"),
               named(new QRadioButton(tr("Save under a &new name")), "OP_Choice_1")};
  // The ids equal the Choice values, which are also the subscripts of OP_Choice, so the three must
  // stay in step.
  auto* group = new QButtonGroup(this);
  group->addButton(OP_Choice[0], ReplaceItem);
  group->addButton(OP_Choice[1], NewName);
  LI_Sections = named(new QListWidget, "LI_Sections");
  LI_Sections->setSelectionMode(QAbstractItemView::SingleSelection);
  TX_Name = named(new QLineEdit, "TX_Name");
  BT_Ok = named(new QPushButton(tr("&OK")), "BT_Ok");
  BT_cancel = named(new QPushButton(tr("&Cancel")), "BT_cancel");
  BT_Ok->setDefault(true);

  auto* layout = new QGridLayout(this);
  layout->addWidget(OP_Choice[0], 0, 0);
  layout->addWidget(LI_Sections, 1, 0);
  layout->addWidget(OP_Choice[1], 2, 0);
  layout->addWidget(TX_Name, 3, 0);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(BT_Ok);
  buttons->addWidget(BT_cancel);
  layout->addLayout(buttons, 4, 0);

  for (int i = 0; i < 2; ++i)
    connect(OP_Choice[static_cast<std::size_t>(i)], &QRadioButton::toggled, this, [this, i](bool on) {
      // A change of choice toggles both buttons, one off and one on; only the one going on may set
      // the controls.
      if (on)
        choiceClicked(i);
    });
  connect(BT_Ok, &QPushButton::clicked, this, &FM_SaveAs::okClicked);
  connect(BT_cancel, &QPushButton::clicked, this, &FM_SaveAs::reject);
  // Comes after the connections and the layout, as it fills the list, sets the choice and sizes
  // the finished window.
  load(databasePath, kindFilter);
}

void FM_SaveAs::load(const std::string& databasePath, int kindFilter)
{
  TX_Name->setText(QString::fromStdString(DLL_GrKesp::GetResString(102)));
  MHyperShared::FillModelList(*LI_Sections, databasePath, kindFilter);
  // A new name until the user asks to replace an item: nothing is
  // overwritten by default.
  OP_Choice[NewName]->setChecked(true);
  choiceClicked(NewName);
  resize(360, 380);
  Outils::CenterForm(*this);
}

void FM_SaveAs::ProposeName(const std::string& name)
{
  TX_Name->setText(QString::fromStdString(name));
}

void FM_SaveAs::choiceClicked(int index)
{
  LI_Sections->setEnabled(index == ReplaceItem);
  TX_Name->setEnabled(index == NewName);
  // Drops the selected item along with the replace choice, so going back to replacing requires a
  // fresh pick.
  if (TX_Name->isEnabled())
    LI_Sections->clearSelection();
}

FM_SaveAs::Choice FM_SaveAs::choice() const
{
  return OP_Choice[ReplaceItem]->isChecked() ? ReplaceItem : NewName;
}

// Empty in two cases: a new name is wanted, or replacing is chosen with no item selected.
// okClicked lets the second case go no further.
std::optional<long> FM_SaveAs::chosenItem() const
{
  if (choice() != ReplaceItem)
    return std::nullopt;
  return Outils::GetSelectedItemData(*LI_Sections);
}

std::string FM_SaveAs::newName() const
{
  return Outils::Trim(TX_Name->text().toStdString());
}

void FM_SaveAs::okClicked()
{
  // While the program is busy the click is ignored without a message, and the dialog stays as it
  // is.
  if (SuiteProgram::state().Busy != 0)
    return;
  if (choice() == ReplaceItem) {
    if (!chosenItem()) {
      DLL_GrKesp::ShowErrorRes(1017);
      return;
    }
  } else if (nameRefused()) {
    return;
  }
  // Removes a "Cancel" left from an earlier showing of the same form, which the caller would
  // otherwise take for this answer.
  myTag.clear();
  accept();
}

// "New section" is the name of a section never saved; a name that is only
// blanks would be saved empty, and one the database cannot hold would fail
// the save after the dialog is gone.
bool FM_SaveAs::nameRefused()
{
  const std::string typed = TX_Name->text().toStdString();
  if (typed == DLL_GrKesp::GetResString(101) || newName().empty()) {
    TX_Name->setFocus();
    DLL_GrKesp::ShowErrorRes(1018);
    return true;
  }
  // The check reports a bad name by throwing. The exception's own text is shown to the user, and
  // the dialog stays open for a correction.
  try {
    FIke2::Detail::checkLineText(newName(), "section name");
  } catch (const DatabaseError& refused) {
    TX_Name->setFocus();
    DLL_GrKesp::ShowErrorRes(std::string(refused.what()));
    return true;
  }
  return false;
}

// Cancel, Escape and the window's close button alike: nothing is saved.
void FM_SaveAs::reject()
{
  // Set before the base call, which hides the dialog and ends a waiting exec(), so the caller
  // already finds the tag in place.
  myTag = "Cancel";
  QDialog::reject();
}
