#pragma once
// What the main window asks of the window of the current object kind
// (the model, holds, transverse beams, longitudinal beams, loads, results,
// stresses): to show the model as it now is, and whether and how an object
// of its kind can be added or removed. The main window takes the undo copy
// before AddItem and RemoveItem and refreshes the program after them.
// A window may carry a label "LB_Title": the kind's name is written there.

#include <QString>
#include <QWidget>

namespace Daririv {

class TorObjectWindow : public QWidget
{
  Q_OBJECT

public:
  using QWidget::QWidget;

  // Fills the controls from the model (the program's guard against change
  // handlers is set meanwhile).
  virtual void RefreshControls() = 0;
  virtual bool CanAdd() const { return false; }
  virtual bool CanRemove() const { return false; }
  virtual void AddItem() {}
  virtual void RemoveItem() {}
  // Its objects belong to the current hold (the hold selector is shown).
  virtual bool PerHold() const { return false; }
  // The object `item` (from 1) of the current hold made the selected one
  // of the window's list, as a click on the ship profile asks.
  virtual void SelectItem(int item) { (void)item; }
};

} // namespace Daririv
