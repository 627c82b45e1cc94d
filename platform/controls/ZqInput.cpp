#include "ZqInput.h"

#include "Vbrt.h"

#include <algorithm>
#include <limits>

ZqInput::ZqInput(QWidget* parent)
  : QLineEdit(parent), myMinimum(-std::numeric_limits<double>::max()), myMaximum(std::numeric_limits<double>::max())
{
  connect(this, &QLineEdit::textEdited, this, &ZqInput::changed);
  connect(this, &QLineEdit::returnPressed, this, &ZqInput::enterPressed);
}

double ZqInput::value() const
{
  return std::clamp(Vbrt::val(text().toStdString()), myMinimum, myMaximum);
}

void ZqInput::setValue(double value)
{
  value = std::clamp(value, myMinimum, myMaximum);
  const std::string shown = myFormat.empty() ? QString::number(value, 'g', 7).toStdString() : Vbrt::format(value, myFormat);
  setText(QString::fromStdString(shown).trimmed());
}

void ZqInput::setFormat(const std::string& pattern)
{
  myFormat = pattern;
}

void ZqInput::setBounds(double minimum, double maximum)
{
  myMinimum = std::min(minimum, maximum);
  myMaximum = std::max(minimum, maximum);
}
