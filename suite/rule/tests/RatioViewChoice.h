#pragma once
// The ratio view chosen in its window as the engineer chooses it: the
// family from the list, then the criterion by a click; false when the
// criterion is not offered.

#include "FM_Main.h"
#include "FM_Ratio.h"
#include "SectionWindows.h"

#include <QComboBox>
#include <QRadioButton>
#include <QTest>

inline bool ChooseRatioView(FM_Main& window, int family, int option)
{
  window.ME_Ratio->trigger();
  FM_Ratio* ratio = Kespul::windows().ratio;
  if (ratio == nullptr)
    return false;
  ratio->CB_Ratio->setCurrentIndex(family);
  emit ratio->CB_Ratio->activated(family);
  QRadioButton* criterion = ratio->OP_Ratio[static_cast<std::size_t>(option)];
  if (!criterion->isEnabled())
    return false;
  QTest::mouseClick(criterion, Qt::LeftButton, Qt::NoModifier, QPoint(criterion->height() / 2, criterion->height() / 2));
  return criterion->isChecked();
}
