#pragma once
// FM_CBPanel: the hold selector of the main window, shown beside the windows
// of the current hold's objects. Choosing a hold makes it current and
// refreshes the object window, the menus and the drawings.

#include <QWidget>

class QComboBox;
class QLabel;

namespace Daririv {

class FM_CBPanel : public QWidget
{
  Q_OBJECT

public:
  explicit FM_CBPanel(QWidget* parent = nullptr);

  // The holds' names, the current hold selected; cleared and disabled for a
  // model without holds. The combo keeps its items when their number stays.
  void RefreshControls();

  QLabel* Label1 = nullptr;
  QComboBox* CB_Panel = nullptr;

private:
  void CB_Panel_Click(int index);
};

} // namespace Daririv
