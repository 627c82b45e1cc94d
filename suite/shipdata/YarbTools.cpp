#include "YarbTools.h"

#include "SuiteProgram.h"
#include "WinPrompts.h"

#include <QComboBox>
#include <QLineEdit>

void Yarb::SetListIndex(QComboBox& list, int n)
{
  list.setCurrentIndex(n >= -1 && n < list.count() ? n : -1);
}

void Yarb::SelectItemData(QComboBox& list, long value)
{
  SetListIndex(list, list.findData(static_cast<qlonglong>(value)));
}

void Yarb::EnableCombo(QWidget& control, bool enable)
{
  if (!enable) {
    if (auto* entry = qobject_cast<QLineEdit*>(&control))
      entry->clear();
    if (auto* list = qobject_cast<QComboBox*>(&control))
      list->setCurrentIndex(-1);
  }
  control.setEnabled(enable);
}

std::string Yarb::FittedText(const QString& text, std::size_t width)
{
  std::string value = text.toStdString();
  value.resize(width, ' ');
  return value;
}

bool Yarb::ConfirmIncomplete()
{
  const std::string question = "Scantling length, Breadth moulded, Depths at strength deck and Block Coefficient\rshould have a value !";
  return WinPrompts::message({question, SuiteProgram::state().Title, WinPrompts::Buttons::OKCancel, WinPrompts::Icon::Information}) !=
         WinPrompts::Answer::Cancel;
}
