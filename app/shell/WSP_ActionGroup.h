#pragma once
// A group of menu entries of the main window. The entries are the group's
// actions and nested groups (its children). A drop-down group shows in its
// parent menu as a submenu titled by the group's text; the submenu's own
// entry (menuAction) bears the group's object name, so that the path
// "QAction/<group name>" of the action bus names it.
//
// Enabling, disabling, showing or hiding a group passes the state to every
// entry and nested group, and to the submenu's entry.
#include <QActionGroup>
#include <QString>

class QMenu;
class QWidget;

class WSP_ActionGroup : public QActionGroup
{
  Q_OBJECT
public:
  // menuParent: the widget that owns the submenu of a drop-down group.
  WSP_ActionGroup(QObject* parent, const char* name, bool dropDown, QWidget* menuParent);
  ~WSP_ActionGroup() override = default;

  void setText(const QString& text);
  QString text() const { return myText; }
  void setToolTip(const QString& tip);
  QString toolTip() const { return myToolTip; }

  bool isDropDown() const { return myMenu != nullptr; }
  // The submenu of a drop-down group, null otherwise.
  QMenu* menu() const { return myMenu; }
  // The submenu's entry in the parent menu, null for a group that is no
  // drop-down.
  QAction* menuAction() const;

  void setGroupEnabled(bool enabled);
  void setGroupVisible(bool visible);
  bool isGroupEnabled() const { return myEnabled; }

private:
  QString myText;
  QString myToolTip;
  QMenu* myMenu = nullptr;
  bool myEnabled = true;
};
