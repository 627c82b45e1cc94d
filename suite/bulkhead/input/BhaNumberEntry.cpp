#include "BhaNumberEntry.h"

#include "BhaProgramControls.h"
#include "Outils.h"
#include "OutilsForms.h"
#include "ZqInput.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// The boxes show three decimals: a number that rounds to a bound is taken
// as that bound.
constexpr double BhaEntryBoundTolerance = 0.0005;
} // namespace

BhaNumberEntry::BhaNumberEntry(ZqInput& box, QWidget& form, std::function<void(double)> store, std::function<void()> restore)
    : QObject(&box), myBox(box), myForm(form), myStore(std::move(store)), myRestore(std::move(restore))
{
  // Enter stores the value and moves on; a refused value keeps the focus.
  connect(&box, &ZqInput::enterPressed, this, [this] {
    if (finish())
      Outils::FocusNextControl(myForm);
  });
  connect(&box, &QLineEdit::editingFinished, this, [this] { finish(); });
}

void BhaNumberEntry::setBounds(double minimum, double maximum)
{
  myMinimum = std::min(minimum, maximum);
  myMaximum = std::max(minimum, maximum);
  myBox.setBounds(*myMinimum, *myMaximum);
}

void BhaNumberEntry::clearBounds()
{
  myMinimum.reset();
  myMaximum.reset();
  myBox.setBounds(-std::numeric_limits<double>::max(), std::numeric_limits<double>::max());
}

bool BhaNumberEntry::finish()
{
  if (!myBox.isModified())
    return true;
  myBox.setModified(false);
  std::optional<double> value = ReadNumber(myBox.text());
  if (value && myMinimum && myMaximum) {
    if (*value < *myMinimum - BhaEntryBoundTolerance || *value > *myMaximum + BhaEntryBoundTolerance)
      value.reset();
    else
      value = std::clamp(*value, *myMinimum, *myMaximum);
  }
  if (!value) {
    myRestore();
    myBox.setModified(false);
    BhaProgramControls::FocusControl(&myForm, &myBox);
    return false;
  }
  myStore(*value);
  return true;
}

std::optional<double> BhaNumberEntry::ReadNumber(const QString& text)
{
  // "1,5" is refused, not read as 15.
  return Outils::ReadTypedNumber(text.toStdString());
}
