/*
 * Makes the bold title label, leaving its place in a layout to the caller.
 */
#include "BhaEditorForm.h"

#include <QLabel>

QLabel* BhaEditorForm::MakeTitle()
{
  LB_Title = new QLabel(this);
  LB_Title->setObjectName(QStringLiteral("LB_Title"));
  QFont bold = LB_Title->font();
  bold.setBold(true);
  LB_Title->setFont(bold);
  return LB_Title;
}
