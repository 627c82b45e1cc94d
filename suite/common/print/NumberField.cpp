#include "NumberField.h"

#include "NamedControl.h"
#include "Vbrt.h"
#include "WinPrompts.h"
#include "ZqInput.h"

#include <QLineEdit>
#include <QString>
#include <algorithm>
#include <cmath>
#include <string>

ZqInput* NumberField::make(QWidget* parent, const char* name, double minimum, double maximum, Kind kind)
{
  auto* field = named(new ZqInput(parent), name);
  field->setBounds(kind == Kind::SignedDecimal ? minimum : std::max(minimum, 0.0), maximum);
  field->setWholeNumbers(kind == Kind::Whole);
  return field;
}

double NumberField::value(const ZqInput& field, double unchanged)
{
  return field.hasValue() ? field.value() : unchanged;
}

QLineEdit* NumberField::makeCellEditor(QWidget* parent)
{
  // No validator: a letter or a comma dropped as it is typed turned "0,8"
  // into 8 without a word; the whole text is judged when the edit ends.
  return new QLineEdit(parent);
}

std::optional<double> NumberField::CellNumber(const QString& typed, Kind kind, const QString& column, int row, const QString& kept)
{
  const std::string text = typed.trimmed().toStdString();
  const std::optional<double> number = Vbrt::typedNumber(text);
  std::string why;
  if (text.empty())
    why = "the cell is empty; it needs a number";
  else if (!number)
    why = "\"" + text + "\" is not a number";
  else if (kind == Kind::Whole && *number != std::trunc(*number))
    why = "\"" + text + "\" is not a whole number";
  else if (kind != Kind::SignedDecimal && *number < 0.0)
    why = "\"" + text + "\" is out of bounds: the value must be at least 0";
  if (why.empty())
    return number;
  std::string message = column.toStdString();
  message += ", row ";
  message += std::to_string(row);
  message += ": ";
  message += why;
  message += ".\rThe cell keeps ";
  message += kept.trimmed().isEmpty() ? std::string("no value") : kept.trimmed().toStdString();
  message += ".";
  WinPrompts::message({message, "", WinPrompts::Buttons::OK, WinPrompts::Icon::Exclamation});
  return std::nullopt;
}

void NumberField::FocusNextField(QWidget& dialog, const ZqInput& from)
{
  const auto canTake = [&dialog](const QWidget* w) {
    return qobject_cast<const ZqInput*>(w) && dialog.isAncestorOf(w) && w->isVisible() && w->isEnabled() && !w->isWindow();
  };
  for (QWidget* next = from.nextInFocusChain(); next && next != &from; next = next->nextInFocusChain())
    if (canTake(next)) {
      next->setFocus(Qt::TabFocusReason);
      return;
    }
}
