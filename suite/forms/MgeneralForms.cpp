/*
 * Judges a widget blank through its Qt user property; having none counts as blank.
 */
#include "MgeneralForms.h"

#include <QMetaProperty>
#include <QWidget>

bool Mgeneral::IsBlank(const QWidget& control)
{
  const QMetaProperty value = control.metaObject()->userProperty();
  if (!value.isValid())
    return true;
  return value.read(&control).toString().trimmed().isEmpty();
}
