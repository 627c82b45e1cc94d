#pragma once
// A form's control is found by its control name, which is its objectName.

#include <QString>

template <class Widget> Widget* named(Widget* widget, const char* name)
{
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

// The element `index` of a control array, named "OP_Calc_1".
template <class Widget> Widget* indexed(Widget* widget, const char* name, int index)
{
  widget->setObjectName(QString::fromLatin1("%1_%2").arg(QLatin1String(name)).arg(index));
  return widget;
}
