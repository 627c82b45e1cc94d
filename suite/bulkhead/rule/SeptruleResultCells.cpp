/*
 * Builds the labels of the result windows and turns values into their display texts. Both label
 * makers name their labels through the same helper, so a name and index lead back to the widget.
 * The formatters keep nothing between calls.
 */
#include "SeptruleResultCells.h"

#include "NearestRounding.h"
#include "PrintUtilities.h"
#include "Vbrt.h"

#include <QLabel>

QString Septrule::ResultCells::IndexedName(const char* name, int index)
{
  return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index);
}

QLabel* Septrule::ResultCells::ValueCell(QWidget* parent, const char* name, int index, bool centred)
{
  auto* cell = new QLabel(parent);
  cell->setObjectName(IndexedName(name, index));
  // A sunken panel draws its border in the window's shades: a value marked
  // red keeps a plain frame.
  cell->setFrameShape(QFrame::Panel);
  cell->setFrameShadow(QFrame::Sunken);
  cell->setMargin(2);
  cell->setMinimumWidth(64);
  cell->setAlignment((centred ? Qt::AlignHCenter : Qt::AlignRight) | Qt::AlignVCenter);
  return cell;
}

QLabel* Septrule::ResultCells::Caption(QWidget* parent, const QString& text, const char* name, int index)
{
  auto* label = new QLabel(text, parent);
  // With a null name the index is ignored and the object name stays empty.
  if (name)
    label->setObjectName(IndexedName(name, index));
  return label;
}

QString Septrule::ResultCells::Fmt(float value)
{
  // Named so that it lives until the return; an unnamed temporary would end before the value is
  // formatted.
  const NearestRounding nearest;
  return QString::fromStdString(Vbrt::format(value, "#0.00"));
}

QString Septrule::ResultCells::PrintNumber(float value)
{
  const NearestRounding nearest;
  return PrintUtilities::FormatNumber(value);
}

QString Septrule::ResultCells::General(int value)
{
  return QString::fromStdString(Vbrt::generalNumber(std::int32_t(value)));
}

QString Septrule::ResultCells::RightTrimmed(const std::string& text)
{
  QString s = QString::fromStdString(text);
  // Only blanks at the end go: "AB  " gives "AB", and blanks alone give an empty text.
  while (s.endsWith(QLatin1Char(' ')))
    s.chop(1);
  return s;
}
