#include "NumberField.h"

#include "NamedControl.h"
#include "ZqInput.h"

#include <QRegularExpressionValidator>

ZqInput* NumberField::make(QWidget* parent, const char* name, double minimum, double maximum, Kind kind)
{
  auto* field = named(new ZqInput(parent), name);
  field->setBounds(minimum, maximum);
  QString pattern;
  switch (kind) {
  case Kind::Whole: pattern = QStringLiteral("\\s*\\d+\\s*"); break;
  case Kind::Decimal: pattern = QStringLiteral("\\s*(\\d+\\.?\\d*|\\.\\d+)\\s*"); break;
  case Kind::SignedDecimal: pattern = QStringLiteral("\\s*-?(\\d+\\.?\\d*|\\.\\d+)\\s*"); break;
  }
  field->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), field));
  return field;
}

double NumberField::value(const ZqInput& field, double unchanged)
{
  return field.hasAcceptableInput() ? field.value() : unchanged;
}
