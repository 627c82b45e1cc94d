#pragma once
// FM_Display: the window of the torsion model itself, with the display
// options of the ship drawing. The program defines no display option, so
// its one option box maps to no bit: it ticks nothing and a click only
// redraws the ship.

#include "TorObjectWindow.h"

#include <array>
#include <cstdint>

class QCheckBox;
class QLabel;

namespace Daririv {

class FM_Display : public TorObjectWindow
{
  Q_OBJECT

public:
  explicit FM_Display(QWidget* parent = nullptr);

  void RefreshControls() override;
  // The display bit of option box `index`: none in this program.
  static std::int32_t OptionBit(int index);
  void OP_View_Click(int index);

  QLabel* LB_Title = nullptr;
  std::array<QCheckBox*, 1> OP_View{};
  QLabel* Label1 = nullptr;
};

} // namespace Daririv
