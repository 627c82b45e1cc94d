#include "TypedText.h"

#include "ZqInput.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>

TypedText::TypedText(QWidget* parent) : QLineEdit(parent)
{
  // The user's change is told first, then every change: a change not told
  // as the user's is a text set by code.
  connect(this, &QLineEdit::textEdited, this, [this] {
    myEditing = true;
    myPending = true;
  });
  connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (myEditing) {
      myEditing = false;
      return;
    }
    myHeld = text;
    myPending = false;
  });
}

void TypedText::commit()
{
  if (!myPending)
    return;
  myPending = false;
  const QString typed = text();
  if (typed == myHeld)
    return;
  myHeld = typed;
  emit entered(typed);
}

bool TypedText::enterAll(const QWidget& form)
{
  QList<TypedText*> texts = form.findChildren<TypedText*>();
  if (auto* self = qobject_cast<TypedText*>(const_cast<QWidget*>(&form)))
    texts.prepend(self);
  for (const QPointer<TypedText> box : texts)
    if (box && box->pending())
      box->commit();
  return ZqInput::commitAll(form);
}

void TypedText::keyPressEvent(QKeyEvent* event)
{
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter) {
    const QPointer<TypedText> self(this);
    commit();
    if (!self)
      return;
  }
  QLineEdit::keyPressEvent(event);
}

void TypedText::focusOutEvent(QFocusEvent* event)
{
  QLineEdit::focusOutEvent(event);
  // A menu or a list popping up leaves the typing under way.
  if (event->reason() != Qt::PopupFocusReason)
    commit();
}
