#pragma once
// FM_Stiff: the docked form of the longitudinal stiffeners of the current
// panel: the current stiffener group above, the list of every stiffener of
// the panel below, and the scantling, material and efficiency, and bracket
// of the stiffeners selected in the list.

#include <QWidget>

class QComboBox;
class QListWidget;

class FM_Stiff : public QWidget
{
  Q_OBJECT

public:
  explicit FM_Stiff(QWidget* parent = nullptr);

  // The current group into the group part.
  void DisplayStiffGroup();
  // The list's selection into the stiffeners, and their common data shown.
  void DisplayStiffScant();
  // The connection types listed again, none chosen.
  void FillCB_typeConn();

  QComboBox* CB_Tab = nullptr;     // list mode: "Scantling", "Special", "Brackets"
  QListWidget* LI_Stiff = nullptr; // every stiffener of the panel
};
