#pragma once
// The text box of the suite's forms (a name, a node circuit): like the
// numeric input box, what the user types is entered only when the typing
// ends: on Enter, when the box loses the focus (not to a menu or a list
// popping up), or when a command enters the form's boxes before it reads or
// changes what they show (`enterAll`: a save, a change of the current
// object, a dialog's Ok). `entered` then tells of the text, once, when it
// differs from the one held: an edit is one change (one undo step), never
// one per key. A text set by code is held and tells nothing.

#include <QLineEdit>
#include <QString>

class TypedText : public QLineEdit
{
  Q_OBJECT

public:
  explicit TypedText(QWidget* parent = nullptr);

  // A text typed since the last entry waits to be entered.
  bool pending() const { return myPending; }
  // The text last set by code or entered.
  const QString& held() const { return myHeld; }
  // Enters what the user typed, if anything.
  void commit();
  // Enters every typed text and number of the form (its text boxes and its
  // numeric input boxes); false when a number was refused, so the command
  // that asked stops.
  static bool enterAll(const QWidget& form);

signals:
  // A typed text that differs from the one held has been entered; a form
  // that refuses it shows its own text again by code.
  void entered(const QString& text);

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

private:
  QString myHeld;
  bool myPending = false;
  // The change under way is the user's (a key, a paste, the box's own undo).
  bool myEditing = false;
};
