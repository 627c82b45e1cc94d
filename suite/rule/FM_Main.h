#pragma once
// FM_Main: the main window of the section rule program: its menus, the run,
// print, object and zoom toolbars, the status line with the message list,
// help text, current object and mouse coordinates. The section picture, the
// panel chooser and the result windows are its children.

#include "KespulGlobales.h"

#include <QMainWindow>

class QComboBox;
class QLabel;

class FM_Main : public QMainWindow
{
  Q_OBJECT

public:
  explicit FM_Main(QWidget* parent = nullptr);
  ~FM_Main() override;

  // The result commands a run allows (applied after every run).
  void EnableResultMenus(const KespRule::ResultMenuStates& states);

  // The status line.
  QLabel* PAN_State = nullptr;    // status text of long work
  QComboBox* CB_Error = nullptr;  // the message list
  QLabel* PAN_Help = nullptr;     // help text
  QLabel* PAN_Object = nullptr;   // current object
  QLabel* PAN_yz = nullptr;       // mouse coordinates
};
