#pragma once
// The numeric input box of the suite's forms: it holds one number, shows it
// with its Format pattern, keeps it within its bounds, and tells of a change
// only when the user edits it (not when code sets the value) and of the
// Enter key.

#include <QLineEdit>
#include <string>

class ZqInput : public QLineEdit
{
  Q_OBJECT

public:
  explicit ZqInput(QWidget* parent = nullptr);

  // The number typed, read as the runtime's Val reads it and held within the
  // bounds.
  double value() const;
  // Shows the value with the format; no change is told.
  void setValue(double value);
  // A Format pattern of the legacy runtime ("###0.0##"); empty shows the
  // shortest text of the value.
  void setFormat(const std::string& pattern);
  void setBounds(double minimum, double maximum);

signals:
  // The user changed the text.
  void changed();
  // The user pressed Enter.
  void enterPressed();

private:
  std::string myFormat;
  double myMinimum;
  double myMaximum;
};
