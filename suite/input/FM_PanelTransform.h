#pragma once
// FM_PanelTransform: the small modal dialog of the Duplicate and Transform
// panel commands: the offset of the panel, a mirror about the Z axis and
// the removal of the nodes' intersection information. It answers through
// its "Tag" property: "" after Ok, "Cancel" after Cancel.

#include <QDialog>
#include <array>

class QCheckBox;
class QGroupBox;
class QPushButton;
class ZqInput;

class FM_PanelTransform : public QDialog
{
  Q_OBJECT

public:
  explicit FM_PanelTransform(QWidget* parent = nullptr);

  QCheckBox* OP_Miror;
  QCheckBox* OP_RemoveInter;
  QGroupBox* Frame1;
  std::array<ZqInput*, 2> FTX_m{}; // offsets dY and dZ, m
  QPushButton* BT_Ok;
  QPushButton* BT_Cancel;

public slots:
  void okClicked();
  void cancelClicked();
  void mirrorClicked();
  // Escape is the Cancel button.
  void reject() override;
};
