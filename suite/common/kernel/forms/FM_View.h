#pragma once
// FM_View: the small window in which the user chooses the drawing elements
// every view of the section shows besides those of its view mode, and the
// grid of the section picture. Each change is drawn at once; Save keeps the
// choice in the settings file ("Display Always"). It stands docked in the
// column of the program's docked windows, often in front of a result window:
// it paints its own background inside a frame, so that neither shows
// through the other.

#include "McontrolsForms.h"
#include "SettingsRecords.h"

#include <QFrame>
#include <array>

class KernelFormsHost;
class QCheckBox;
class QPushButton;
class ZqInput;

class FM_View : public QFrame
{
  Q_OBJECT

public:
  explicit FM_View(KernelFormsHost& host, QWidget* parent = nullptr);

  Mcontrols::ViewCheckBoxes OP_View{};
  QCheckBox* OP_Grid;
  ZqInput* FTX_Grid;
  QPushButton* BT_Save;

  // The settings' choice into the controls and the program (at start-up).
  void readSettings();
  // The controls as the settings file keeps them.
  ViewDialogControls controls() const;

public slots:
  void viewClicked();
  void gridClicked();
  void gridChanged();
  void save();

private:
  void showControls(const ViewDialogControls& controls);

  KernelFormsHost& myHost;
};
