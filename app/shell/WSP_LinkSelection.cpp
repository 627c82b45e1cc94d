/*
 * Turns a clicked link into actions for the action manager: with Ctrl held a continue-selection
 * action goes first, then the select action follows.
 */
#include "WSP_LinkSelection.h"

#include "ActMan_Action.h"
#include "ActMan_Manager.h"
#include "ActMan_Uri.h"
#include "SelMan_Manager.h"
#include "WSP_MainWindowBase.h"
#include "WSP_Program.h"

#include <QString>

namespace WSP_LinkSelection {
void selectLink(const QObject& sender, const QString& link)
{
  const WSP_MainWindowBase* window = WSP_Program::mainWindow();
  // Without a main window the link simply replaces the selection.
  if (window != nullptr && window->isCtrlKeyDown())
    ActMan_Manager::self()->actionStart(SelMan_Manager::action_continueSel(sender));
  ActMan_Manager::self()->actionStart(
      ActMan_Action(ActMan_Uri::scheme_select, sender, link.toLatin1().toStdString(), "", "", ActMan_Action::Statement));
}
} // namespace WSP_LinkSelection
