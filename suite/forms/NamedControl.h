#pragma once
// A form's control is found by its control name, which is its objectName.

#include <QString>

template <class Widget> Widget* named(Widget* widget, const char* name)
{
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}
