#include "Outils_Yarb.h"

#include "NearestRounding.h"
#include "PrintTarget.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace {
template <class List> int findData(const List& list, int value, int count)
{
  for (int i = 0; i < count; ++i) {
    bool ok = false;
    const int data = [&] {
      if constexpr (std::is_same_v<List, QComboBox>)
        return list.itemData(i).toInt(&ok);
      else
        return list.item(i)->data(Qt::UserRole).toInt(&ok);
    }();
    if (ok && data == value)
      return i;
  }
  return -1;
}
} // namespace

void Outils::SetListIndex(QComboBox& list, int n)
{
  list.setCurrentIndex(n >= -1 && n < list.count() ? n : -1);
}

void Outils::SetListIndex(QListWidget& list, int n)
{
  if (n >= 0 && n < list.count()) {
    list.setCurrentRow(n);
  } else {
    list.setCurrentRow(-1);
    list.clearSelection();
  }
}

int Outils::FindItemData(const QComboBox& list, int value)
{
  return findData(list, value, list.count());
}

int Outils::FindItemData(const QListWidget& list, int value)
{
  return findData(list, value, list.count());
}

void Outils::SelectItemData(QComboBox& list, int value)
{
  SetListIndex(list, FindItemData(list, value));
}

void Outils::SelectItemData(QListWidget& list, int value)
{
  SetListIndex(list, FindItemData(list, value));
}

void Outils::EnableCombo(QWidget& control, bool enable)
{
  QPalette palette = control.palette();
  if (enable) {
    control.setEnabled(true);
    palette.setColor(QPalette::Base, QApplication::palette().color(QPalette::Base));
  } else {
    if (auto* combo = qobject_cast<QComboBox*>(&control)) {
      if (combo->isEditable())
        combo->clearEditText();
      combo->setCurrentIndex(-1);
    } else if (auto* edit = qobject_cast<QLineEdit*>(&control)) {
      edit->clear();
    } else if (auto* edit = control.findChild<QLineEdit*>()) {
      // A numeric entry box holds its text in an inner line edit.
      edit->clear();
    }
    control.setEnabled(false);
    palette.setColor(QPalette::Base, QApplication::palette().color(QPalette::Button));
  }
  control.setPalette(palette);
}

bool Outils::CanTakeFocus(const QWidget& control)
{
  return control.isEnabled() && control.isVisible() && control.x() >= 0 && control.focusPolicy() & Qt::TabFocus;
}

void Outils::FocusNextControl(QWidget& form)
{
  QWidget* start = form.focusWidget();
  if (!start)
    return;
  for (QWidget* next = start->nextInFocusChain(); next && next != start; next = next->nextInFocusChain()) {
    if (form.isAncestorOf(next) && CanTakeFocus(*next)) {
      next->setFocus(Qt::TabFocusReason);
      return;
    }
  }
}

std::string Outils::VarToStr(const PrintUtilities::Value& value)
{
  return value.text().toStdString();
}

void Outils::ToIntegerArray(std::vector<std::int16_t>& target, const std::vector<int>& source)
{
  target.assign(source.size() + 1, 0);
  for (std::size_t i = 0; i < source.size(); ++i)
    target[i + 1] = static_cast<std::int16_t>(source[i]);
}

float Outils::MaxSingle(const std::vector<float>& values, int& index, int first)
{
  if (static_cast<int>(values.size()) <= first)
    return 0.0f;
  int best = first;
  for (int i = first + 1; i < static_cast<int>(values.size()); ++i)
    if (values[static_cast<std::size_t>(i)] > values[static_cast<std::size_t>(best)])
      best = i;
  index = best;
  return values[static_cast<std::size_t>(best)];
}

void Outils::SplitAtMiddleBlank(const std::string& text, std::string& first, std::string& second)
{
  const NearestRounding nearest;
  const QString whole = QString::fromStdString(text);
  // Half the length, halves to the even number, as a 1-based position.
  const int middle = static_cast<int>(std::nearbyint(whole.size() / 2.0));
  const int blank = whole.indexOf(QLatin1Char(' '), std::max(middle - 1, 0));
  if (blank < 0) {
    first = text;
    second.clear();
    return;
  }
  first = whole.left(blank + 1).toStdString();
  second = whole.mid(blank + 1).toStdString();
}

void Outils::DrawBox(PrintTarget& target, double left, double top, double right, double bottom)
{
  target.Line(left, top, right, top);
  target.Line(right, top, right, bottom);
  target.Line(right, bottom, left, bottom);
  target.Line(left, bottom, left, top);
}
