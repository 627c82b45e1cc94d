#pragma once
// The numeric input box of the suite's forms: it holds one number (or none,
// when its text is empty), shows it with its Format pattern and takes a
// number the user types only when it has been entered: on Enter, or when
// the box loses the focus. What was typed is checked once, then:
// - a text that is wholly a number within the box's bounds is the box's new
//   value, and `changed` tells of it (not when the number is the one held);
// - anything else ("abc", "0.8x", "0,8", "nan", a number beyond a bound, an
//   empty text where the form gives empty no meaning) is refused: a warning
//   names the box, the text typed and the bounds, the box shows its value
//   again and keeps the focus, and nothing is told.
// Enter never reaches a button by accident: after an accepted number
// `enterPressed` is told, and when no form listens to it the focus moves to
// the next control of the window, unless the dialog makes its default button
// its accept key for Enter (`setEnterPressesDefault`). A refused number
// keeps Enter in the box. Code that sets the value or the text tells
// nothing.

#include "NumberRule.h"

#include <QLineEdit>
#include <QString>
#include <optional>
#include <string>

class ZqInput : public QLineEdit
{
  Q_OBJECT

public:
  explicit ZqInput(QWidget* parent = nullptr);

  // The number held: the last one entered, or set by code, within the
  // bounds; an empty box reads as 0 held within them. A text the user is
  // still typing is not the value until it has been entered.
  double value() const;
  // The box holds a number (its text set by code or entered is not empty).
  bool hasValue() const;
  // Shows the value with the format, held within the bounds; nothing is told.
  void setValue(double value);
  // A Format pattern of the legacy runtime ("###0.0##"); empty shows the
  // shortest text of the value.
  void setFormat(const std::string& pattern);
  // The bounds an entered number must respect. A number that shows as a
  // bound in the box's format (within half of its last decimal) is taken as
  // that bound.
  void setBounds(double minimum, double maximum);
  // The lower bound itself is refused too: a thickness, a length or a span
  // must be greater than 0.
  void setLowerBoundExcluded(bool excluded);
  // Only whole numbers are taken (a count, a node or frame number).
  void setWholeNumbers(bool whole);
  // An empty text is taken as "no value" where the form gives it a meaning;
  // otherwise it is refused like any text that is not a number.
  void setEmptyAccepted(bool accepted);
  // The value is stored in double precision, not single: it is judged so.
  void setStoredInDouble(bool inDouble = true);
  // All of the box's rule at once: its bounds (a bound only the storage
  // gives is said apart), lower bound excluded, whole numbers, empty meaning.
  void setRule(const NumberRule& rule);
  NumberRule rule() const;
  // The form said what the box takes (bounds, lower bound excluded, whole
  // numbers, empty meaning): a number box of the suite always does.
  bool ruleDeclared() const { return myDeclared; }
  // The name the warning gives the box; by default the caption of its label
  // (the label whose buddy it is, or its row's label in a form layout)
  // without "&" and ":".
  void setFieldName(const QString& name);
  QString fieldName() const;

  // Enters what the user typed, if anything: true when it was taken (or
  // nothing was typed), false when it was refused. A form that reads its
  // boxes when a command runs (save, compute, OK) enters them first.
  bool commit();
  // Enters every box of the form, then every grid cell still being edited
  // in it (`GridCell::enterEditing`); false at the first refusal.
  static bool commitAll(const QWidget& form);
  // In this dialog Enter in a box, once the box's number is taken, presses
  // the dialog's default button (a dialog whose accept key Enter is).
  static void setEnterPressesDefault(QWidget& dialog, bool presses = true);
  // A text typed since the last entry waits to be entered.
  bool pending() const { return myPending; }

signals:
  // A value has been entered and taken.
  void changed();
  // The user pressed Enter and what the box holds was taken.
  void enterPressed();

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

private:
  using Verdict = NumberRules::Verdict;
  Verdict judge(const QString& text, std::optional<double>& number) const;
  std::string refusalText(Verdict verdict, const QString& typed) const;
  QString shown(double value) const;
  void showQuietly(const QString& text);
  void refuse(Verdict verdict, const QString& typed);
  void textSet(const QString& text);
  double boundTolerance(double bound) const;
  bool lowerBounded() const;
  bool upperBounded() const;
  // A bound of the engineer's kind, not the storage's.
  bool lowerBoundSaid() const;
  bool upperBoundSaid() const;

  std::string myFormat;
  double myMinimum;
  double myMaximum;
  bool myLowerExcluded = false;
  bool myWhole = false;
  bool myEmptyAccepted = false;
  bool mySingle = true;
  bool myDeclared = false;
  QString myFieldName;
  // What the box holds, and the text that shows it.
  std::optional<double> myValue;
  QString myHeldText;
  // The user has typed since the last entry; `myTyped` is the text typed.
  bool myPending = false;
  QString myTyped;
  // The box is setting its own text, or showing a refusal (whose box takes
  // the focus for a while).
  bool myShowing = false;
  bool myRefusing = false;
};
