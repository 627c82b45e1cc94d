/*
 * Creates the dialogs' number boxes with their bounds, reads them with a fallback and moves the
 * focus from one to the next.
 */
#include "NumberField.h"

#include "NamedControl.h"
#include "ZqInput.h"

#include <algorithm>

ZqInput* NumberField::make(QWidget* parent, const char* name, double minimum, double maximum, Kind kind)
{
  auto* field = named(new ZqInput(parent), name);
  // Only SignedDecimal keeps a negative minimum; for the other kinds a minimum of -5 becomes 0.
  field->setBounds(kind == Kind::SignedDecimal ? minimum : std::max(minimum, 0.0), maximum);
  field->setWholeNumbers(kind == Kind::Whole);
  return field;
}

double NumberField::value(const ZqInput& field, double unchanged)
{
  return field.hasValue() ? field.value() : unchanged;
}

void NumberField::FocusNextField(QWidget& dialog, const ZqInput& from)
{
  const auto canTake = [&dialog](const QWidget* w) {
    return qobject_cast<const ZqInput*>(w) && dialog.isAncestorOf(w) && w->isVisible() && w->isEnabled() && !w->isWindow();
  };
  // The focus chain is a ring, so the walk wraps past the last widget. Coming back to `from` ends
  // it with the focus unchanged.
  for (QWidget* next = from.nextInFocusChain(); next && next != &from; next = next->nextInFocusChain())
    if (canTake(next)) {
      next->setFocus(Qt::TabFocusReason);
      return;
    }
}
