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

namespace {
// Runs the release with the busy flag set, so that the click handlers the
// released buttons raise do nothing; the flag is then as it was.
template <class Release> void releaseWhileBusy(Release release)
{
  std::int16_t& busy = SuiteProgram::state().Busy;
  const std::int16_t kept = busy;
  busy = -1;
  release();
  QCoreApplication::processEvents();
  busy = kept;
}
} // namespace

void ToolBarTools::ReleaseButtons(QToolBar& toolbar)
{
  releaseWhileBusy([&toolbar] {
    for (QAction* button : toolbar.actions())
      if (button->isCheckable() && button->isChecked())
        button->setChecked(false);
  });
}

void ToolBarTools::ReleaseButtons(ZqToolbar& toolbar)
{
  releaseWhileBusy([&toolbar] {
    for (int i = 0; i < toolbar.Btns(); ++i)
      toolbar.setBtnValue(i, false);
  });
}
