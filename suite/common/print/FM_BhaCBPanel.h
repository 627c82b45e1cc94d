#pragma once
// The bulkhead programs' current bulkhead chooser, docked at the bottom left
// of the main window: its list shows "number - name" of each bulkhead and
// choosing one makes it current. The section programs have a panel chooser
// of the same name of their own; this one is BhaForms::FM_CBPanel.

#include "BhaHost.h"

#include <QWidget>

class QComboBox;
class QFrame;
class QLabel;

namespace BhaForms {

class FM_CBPanel : public QWidget
{
  Q_OBJECT

public:
  explicit FM_CBPanel(BhaHost& host, QWidget* parent = nullptr);

  // The list refilled (or its texts rewritten) and the current bulkhead
  // selected; an arrangement without bulkheads empties and disables it.
  void RefreshControls();
  // At the left edge of the parent's client area, docked at its bottom.
  void PlaceInParent();

  QComboBox* CB_Panel;
  QLabel* Label1;
  QFrame* Line1;

private:
  void chosen(int index);

  BhaHost& myHost;
};

} // namespace BhaForms
