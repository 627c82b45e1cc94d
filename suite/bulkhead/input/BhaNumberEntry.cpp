/*
 * Ties a numeric box to its editor: a changed value goes to the store callback and Enter moves the
 * focus on. The box judges bounds and commits, and as QObject parent it owns this object.
 */
#include "BhaNumberEntry.h"

#include "OutilsForms.h"
#include "ZqInput.h"

#include <limits>

BhaNumberEntry::BhaNumberEntry(ZqInput& box, QWidget& form, std::function<void(double)> store) : QObject(&box), myBox(box)
{
  connect(&box, &ZqInput::changed, this, [this, store = std::move(store)] { store(myBox.value()); });
  connect(&box, &ZqInput::enterPressed, this, [&form] { Outils::FocusNextControl(form); });
}

void BhaNumberEntry::setBounds(double minimum, double maximum)
{
  myBox.setBounds(minimum, maximum);
}

void BhaNumberEntry::clearBounds()
{
  myBox.setBounds(-std::numeric_limits<double>::max(), std::numeric_limits<double>::max());
}

bool BhaNumberEntry::finish()
{
  return myBox.commit();
}
