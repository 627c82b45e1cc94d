#include "ToolBarTools.h"

#include "SuiteProgram.h"
#include "ZqToolbar.h"

#include <QAction>
#include <QCoreApplication>

void ToolBarTools::EnableButtons(ZqToolbar& toolbar, bool value)
{
  for (int i = 0; i < toolbar.Btns(); ++i)
    toolbar.setBtnEnabled(i, value);
  QCoreApplication::processEvents();
}

bool ToolBarTools::NoButtonPressed(const ZqToolbar& toolbar)
{
  for (int i = 0; i < toolbar.Btns(); ++i)
    if (toolbar.BtnValue(i))
      return false;
  return true;
}

void ToolBarTools::ReleaseButtons(QToolBar& toolbar)
{
  std::int16_t& busy = SuiteProgram::state().Busy;
  const std::int16_t kept = busy;
  busy = -1;
  for (QAction* button : toolbar.actions())
    if (button->isCheckable() && button->isChecked())
      button->setChecked(false);
  QCoreApplication::processEvents();
  busy = kept;
}
