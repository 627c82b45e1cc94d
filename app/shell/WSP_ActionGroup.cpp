/*
 * Keeps a group of actions, its nested groups and, for a drop-down group, the entry of its submenu
 * in the same state. Texts and tips are stored in the group as well, so they can be read back when
 * there is no submenu.
 */
#include "WSP_ActionGroup.h"

#include <QAction>
#include <QMenu>

WSP_ActionGroup::WSP_ActionGroup(QObject* parent, const char* name, bool dropDown, QWidget* menuParent) : QActionGroup(parent)
{
  setObjectName(name);
  if (dropDown) {
    myMenu = new QMenu(menuParent);
    myMenu->menuAction()->setObjectName(name);
  }
}

void WSP_ActionGroup::setText(const QString& text)
{
  myText = text;
  if (myMenu != nullptr)
    myMenu->setTitle(text);
}

void WSP_ActionGroup::setToolTip(const QString& tip)
{
  myToolTip = tip;
  if (myMenu != nullptr) {
    myMenu->menuAction()->setToolTip(tip);
    myMenu->menuAction()->setStatusTip(tip);
  }
}

QAction* WSP_ActionGroup::menuAction() const
{
  return myMenu != nullptr ? myMenu->menuAction() : nullptr;
}

void WSP_ActionGroup::setGroupEnabled(bool enabled)
{
  myEnabled = enabled;
  setEnabled(enabled);
  if (myMenu != nullptr)
    myMenu->menuAction()->setEnabled(enabled);
  // Direct children only, since each nested group passes the state on to its own. A nested group
  // that was disabled by itself is enabled again along with its parent.
  for (WSP_ActionGroup* nested : findChildren<WSP_ActionGroup*>(QString(), Qt::FindDirectChildrenOnly))
    nested->setGroupEnabled(enabled);
}

void WSP_ActionGroup::setGroupVisible(bool visible)
{
  setVisible(visible);
  if (myMenu != nullptr)
    myMenu->menuAction()->setVisible(visible);
  for (WSP_ActionGroup* nested : findChildren<WSP_ActionGroup*>(QString(), Qt::FindDirectChildrenOnly))
    nested->setGroupVisible(visible);
}
