#include "ZqInput.h"

#include "GridCell.h"
#include "NearestRounding.h"
#include "Vbrt.h"
#include "WinPrompts.h"

#include <QFocusEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMetaMethod>
#include <QPointer>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr double Unbounded = std::numeric_limits<double>::max();
// The largest number a single-precision field holds: a bound there is the
// storage's, which a warning states apart from the engineer's bounds.
constexpr double StorageLimit = std::numeric_limits<float>::max();
constexpr const char* EnterPressesDefault = "ZqInputEnterPressesDefault";

// A caption as the engineer reads it: no mnemonic "&", no ":", one line.
QString plainCaption(QString caption)
{
  caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  caption.remove('&');
  caption.replace(QChar(0x01), QChar('&'));
  caption.remove(':');
  return caption.simplified();
}

bool layoutHolds(QLayoutItem* item, const QWidget* widget)
{
  if (!item)
    return false;
  if (item->widget() == widget)
    return true;
  if (const QLayout* layout = item->layout())
    for (int i = 0; i < layout->count(); ++i)
      if (layoutHolds(layout->itemAt(i), widget))
        return true;
  return false;
}

// The label of the form layout's row that holds the widget.
QString formRowCaption(const QWidget& root, const QWidget* widget)
{
  for (const QFormLayout* form : root.findChildren<QFormLayout*>())
    for (int row = 0; row < form->rowCount(); ++row)
      if (layoutHolds(form->itemAt(row, QFormLayout::FieldRole), widget))
        if (QLayoutItem* label = form->itemAt(row, QFormLayout::LabelRole))
          if (const auto* caption = qobject_cast<const QLabel*>(label->widget()))
            return caption->text();
  return {};
}

// The nearest label to the left of the widget in its grid row.
QString gridRowCaption(const QWidget& root, const QWidget* widget)
{
  for (QGridLayout* grid : root.findChildren<QGridLayout*>())
    for (int i = 0; i < grid->count(); ++i) {
      if (!layoutHolds(grid->itemAt(i), widget))
        continue;
      int row = 0, column = 0, rows = 0, columns = 0;
      grid->getItemPosition(i, &row, &column, &rows, &columns);
      for (int c = column - 1; c >= 0; --c)
        if (QLayoutItem* left = grid->itemAtPosition(row, c))
          if (const auto* caption = qobject_cast<const QLabel*>(left->widget()); caption && !caption->text().trimmed().isEmpty())
            return caption->text();
      return {};
    }
  return {};
}

} // namespace

ZqInput::ZqInput(QWidget* parent) : QLineEdit(parent), myMinimum(-Unbounded), myMaximum(Unbounded)
{
  // Qt tells a user's edit before the change of text it makes; a change not
  // told as an edit is the code's.
  connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (myShowing)
      return;
    myPending = true;
    myTyped = text;
  });
  connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (myShowing || (myPending && text == myTyped))
      return;
    textSet(text);
  });
}

double ZqInput::value() const
{
  // The bounds judge what the user types; a value the program set (a stored
  // value, perhaps written by another program) is returned as it was set, so
  // that showing a record in a window never changes it.
  // An empty box reads as the nearest bound to 0.
  return myValue ? *myValue : std::clamp(0.0, myMinimum, myMaximum);
}

bool ZqInput::hasValue() const
{
  return myValue.has_value();
}

void ZqInput::setValue(double value)
{
  myValue = value;
  myHeldText = shown(value);
  myPending = false;
  showQuietly(myHeldText);
}

void ZqInput::setFormat(const std::string& pattern)
{
  myFormat = pattern;
}

void ZqInput::setBounds(double minimum, double maximum)
{
  myDeclared = true;
  myMinimum = std::min(minimum, maximum);
  myMaximum = std::max(minimum, maximum);
}

void ZqInput::setLowerBoundExcluded(bool excluded)
{
  myDeclared = true;
  myLowerExcluded = excluded;
}

void ZqInput::setWholeNumbers(bool whole)
{
  myDeclared = true;
  myWhole = whole;
}

void ZqInput::setEmptyAccepted(bool accepted)
{
  myDeclared = true;
  myEmptyAccepted = accepted;
}

void ZqInput::setStoredInDouble(bool inDouble)
{
  mySingle = !inDouble;
}

void ZqInput::setRule(const NumberRule& rule)
{
  // A bound only the storage gives is held as the box's bound, said apart.
  const double held = rule.capacity < StorageLimit ? rule.capacity : Unbounded;
  myMinimum = rule.minimum.value_or(-held);
  myMaximum = std::max(myMinimum, rule.maximum.value_or(held));
  myLowerExcluded = rule.lowerExcluded;
  myWhole = rule.whole;
  myEmptyAccepted = rule.emptyAccepted;
  mySingle = rule.single;
  myDeclared = rule.declared;
}

NumberRule ZqInput::rule() const
{
  NumberRule rule;
  rule.capacity = mySingle ? StorageLimit : Unbounded;
  if (lowerBoundSaid())
    rule.minimum = myMinimum;
  else if (lowerBounded())
    rule.capacity = std::min(rule.capacity, -myMinimum);
  if (upperBoundSaid())
    rule.maximum = myMaximum;
  else if (upperBounded())
    rule.capacity = std::min(rule.capacity, myMaximum);
  rule.lowerExcluded = myLowerExcluded;
  rule.whole = myWhole;
  rule.emptyAccepted = myEmptyAccepted;
  rule.single = mySingle;
  rule.declared = myDeclared;
  return rule;
}

void ZqInput::setFieldName(const QString& name)
{
  myFieldName = name;
}

QString ZqInput::fieldName() const
{
  if (!myFieldName.isEmpty())
    return myFieldName;
  const QWidget& root = *window();
  QString caption;
  for (const QLabel* label : root.findChildren<QLabel*>())
    if (label->buddy() == this) {
      caption = label->text();
      break;
    }
  if (caption.isEmpty())
    caption = formRowCaption(root, this);
  if (caption.isEmpty())
    caption = gridRowCaption(root, this);
  if (caption.isEmpty())
    caption = accessibleName();
  caption = plainCaption(caption);
  return caption.isEmpty() ? objectName() : caption;
}

bool ZqInput::commit()
{
  if (!myPending || myRefusing)
    return true;
  myPending = false;
  const QString typed = text();
  std::optional<double> number;
  const Verdict verdict = judge(typed, number);
  if (verdict != Verdict::Taken) {
    refuse(verdict, typed);
    return false;
  }
  // The text stays as typed until the form shows the stored value again; a
  // later refusal shows the value in the box's format.
  const bool same = number == myValue;
  myValue = number;
  myHeldText = number && !myFormat.empty() ? shown(*number) : typed.trimmed();
  if (!same)
    emit changed();
  return true;
}

bool ZqInput::commitAll(const QWidget& form)
{
  QList<ZqInput*> boxes = form.findChildren<ZqInput*>();
  if (auto* self = qobject_cast<ZqInput*>(const_cast<QWidget*>(&form)))
    boxes.prepend(self);
  for (const QPointer<ZqInput> box : boxes)
    if (box && box->pending() && !box->commit())
      return false;
  return GridCell::enterEditing(form);
}

void ZqInput::setEnterPressesDefault(QWidget& dialog, bool presses)
{
  dialog.setProperty(EnterPressesDefault, presses);
}

void ZqInput::keyPressEvent(QKeyEvent* event)
{
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (!enter || (event->modifiers() & ~Qt::KeypadModifier)) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  // Enter is the box's own: it reaches a dialog's default button only where
  // the dialog makes that button its accept key, and only after the number
  // was taken.
  event->accept();
  if (!commit())
    return;
  static const QMetaMethod enterSignal = QMetaMethod::fromSignal(&ZqInput::enterPressed);
  const bool heard = isSignalConnected(enterSignal);
  if (!heard && window()->property(EnterPressesDefault).toBool()) {
    event->ignore();
    return;
  }
  const QPointer<ZqInput> self(this);
  emit enterPressed();
  if (!heard && self && hasFocus())
    focusNextChild();
}

void ZqInput::focusOutEvent(QFocusEvent* event)
{
  QLineEdit::focusOutEvent(event);
  // A menu or a list popping up leaves the typing under way; the refusal's
  // own box takes the focus while it is shown.
  if (event->reason() == Qt::PopupFocusReason || myRefusing)
    return;
  commit();
}

ZqInput::Verdict ZqInput::judge(const QString& text, std::optional<double>& number) const
{
  const NumberRules::Judgement judgement =
      NumberRules::judge(text.toStdString(), rule(), lowerBoundSaid() ? boundTolerance(myMinimum) : 0.0,
                         upperBoundSaid() ? boundTolerance(myMaximum) : 0.0);
  number = judgement.number;
  return judgement.verdict;
}

double ZqInput::boundTolerance(double bound) const
{
  const std::size_t point = myFormat.find('.');
  if (point == std::string::npos)
    return myFormat.empty() ? 5e-7 * std::max(1.0, std::fabs(bound)) : 0.5;
  int decimals = 0;
  for (std::size_t i = point + 1; i < myFormat.size() && (myFormat[i] == '0' || myFormat[i] == '#'); ++i)
    ++decimals;
  return 0.5 * std::pow(10.0, -decimals);
}

bool ZqInput::lowerBounded() const
{
  return myMinimum > -Unbounded;
}

bool ZqInput::upperBounded() const
{
  return myMaximum < Unbounded;
}

bool ZqInput::lowerBoundSaid() const
{
  return lowerBounded() && myMinimum > -StorageLimit;
}

bool ZqInput::upperBoundSaid() const
{
  return upperBounded() && myMaximum < StorageLimit;
}

std::string ZqInput::refusalText(Verdict verdict, const QString& typed) const
{
  std::string text = fieldName().toStdString();
  text.append(": ").append(NumberRules::reason(verdict, typed.toStdString(), rule(), "box")).append(".");
  if (myHeldText.isEmpty())
    text.append("\rThe box stays empty.");
  else
    text.append("\rThe box keeps ").append(myHeldText.toStdString()).append(".");
  return text;
}

QString ZqInput::shown(double value) const
{
  const NearestRounding nearest;
  const std::string text = myFormat.empty() ? QString::number(value, 'g', 7).toStdString() : Vbrt::format(value, myFormat);
  return QString::fromStdString(text).trimmed();
}

void ZqInput::showQuietly(const QString& text)
{
  const bool showing = myShowing;
  myShowing = true;
  setText(text);
  myShowing = showing;
}

void ZqInput::refuse(Verdict verdict, const QString& typed)
{
  myRefusing = true;
  showQuietly(myHeldText);
  // A window closed with a text still typed in it (Cancel, Escape) drops the
  // text quietly; a window not yet shown is a form a test drives.
  const QWidget* top = window();
  const bool closing = top->testAttribute(Qt::WA_WState_Hidden) && top->testAttribute(Qt::WA_WState_ExplicitShowHide);
  if (!closing)
    WinPrompts::message({refusalText(verdict, typed), "", WinPrompts::Buttons::OK, WinPrompts::Icon::Exclamation});
  myRefusing = false;
  if (!closing && isEnabled()) {
    if (!hasFocus())
      setFocus(Qt::OtherFocusReason);
    selectAll();
  }
}

void ZqInput::textSet(const QString& text)
{
  myPending = false;
  myHeldText = text;
  myValue = Vbrt::typedNumber(text.toStdString());
}
