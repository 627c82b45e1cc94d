/*
 * Wraps a form in a scroll area; controls go into the returned layout, not the form's own.
 */
#include "DockedForm.h"

#include <QFrame>
#include <QScrollArea>
#include <QVBoxLayout>

QVBoxLayout* DockedForm::ScrolledContent(QWidget& form, const char* scrollName)
{
  auto* outer = new QVBoxLayout(&form);
  outer->setContentsMargins(0, 0, 0, 0);
  auto* scroll = new QScrollArea(&form);
  scroll->setObjectName(scrollName);
  scroll->setFrameShape(QFrame::NoFrame);
  // Lets the content follow the form's width, since no horizontal bar is offered.
  scroll->setWidgetResizable(true);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  outer->addWidget(scroll);
  auto* content = new QWidget(scroll);
  scroll->setWidget(content);
  return new QVBoxLayout(content);
}
