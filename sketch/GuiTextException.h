#pragma once
// The text exception of the windows and the sketch: an item, a view builder or
// a form that meets a state it cannot draw or show. It is a TextException, so
// callers that show any failure's text catch it as one; the application tells
// it apart from the model's failures ("GUI Exception" against "DML
// Exception") by catching it first.

#include "TextException.h"

#include <QString>

class GuiTextException : public TextException
{
public:
  using TextException::TextException;
  // Qt texts become UTF-8 here, at the edge.
  explicit GuiTextException(const QString& text) : TextException(text.toUtf8().toStdString()) {}

  // The text for the windows, decoded from UTF-8.
  QString qtext() const { return QString::fromUtf8(what()); }
};
