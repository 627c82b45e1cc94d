/*
 * Fills the editor's place with one checks widget built on the program's view options and host;
 * refreshes go straight to it.
 */
#include "BhaChecksForm.h"

#include "BhaProgram.h"
#include "FM_Mat.h"

#include <QVBoxLayout>

BhaChecksForm::BhaChecksForm(QWidget* parent) : BhaEditorForm(parent)
{
  setObjectName(QStringLiteral("FM_MatForm"));
  // The checks cover every bulkhead: no chooser above them.
  Tag = QStringLiteral("0");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // Owned by this form through Qt's parent link.
  myChecks = new FM_Mat(BhaProgram::state().View, &BhaProgram::host(), this);
  layout->addWidget(myChecks);
  layout->addStretch(1);
}

void BhaChecksForm::RefreshControls()
{
  myChecks->RefreshControls();
}
