/*
 * Makes, finds and fills the labels of the result windows; a label's object name, built from a
 * name and an index, is its only link between creation and refresh, so both must use the same
 * pair.
 */
#include "ResultLabels.h"

#include "NearestRounding.h"
#include "OutilsForms.h"
#include "Vbrt.h"

#include <QLabel>

QString ResultLabels::IndexedName(const char* name, int index)
{
  return QString::fromLatin1("%1_%2").arg(QLatin1String(name)).arg(index);
}

QLabel* ResultLabels::ValueCell(QWidget* parent, const char* name, int index, bool centred)
{
  auto* cell = Indexed(new QLabel(parent), name, index);
  // A sunken panel draws its border in the shades of the window, not in the
  // text colour: a value marked red keeps a plain frame.
  cell->setFrameShape(QFrame::Panel);
  cell->setFrameShadow(QFrame::Sunken);
  cell->setLineWidth(1);
  cell->setAlignment((centred ? Qt::AlignHCenter : Qt::AlignRight) | Qt::AlignVCenter);
  cell->setMargin(2);
  return cell;
}

QLabel* ResultLabels::Caption(QWidget* parent, const QString& text, const char* name, int index)
{
  return Indexed(new QLabel(text, parent), name, index);
}

QString ResultLabels::Formatted(float value, const char* pattern)
{
  // Held in a named local so that it outlives the format call on the next line.
  const NearestRounding nearest;
  return QString::fromStdString(Vbrt::format(value, pattern));
}

QString ResultLabels::Fmt(float value)
{
  return Formatted(value, "#0.00");
}

QLabel* ResultLabels::FindCell(const QWidget& window, const char* name, int index)
{
  return window.findChild<QLabel*>(IndexedName(name, index));
}

void ResultLabels::ShowFigure(QLabel* cell, const QString& text, const std::string& cause, bool show)
{
  // FindCell's null for an absent cell can be passed straight in.
  if (cell == nullptr)
    return;
  // Tested before the cause, so a hidden figure shows neither "N.C." nor a tooltip.
  if (!show) {
    cell->clear();
    cell->setToolTip(QString());
    return;
  }
  if (cause.empty()) {
    cell->setText(text);
    cell->setToolTip(QString());
    return;
  }
  // Only this branch resets the red mark; the other two leave the colour to the caller.
  Outils::SetRedIf(*cell, false);
  cell->setText(QString::fromLatin1(NotComputedText));
  cell->setToolTip(QStringLiteral("Not computed: ") + QString::fromStdString(cause));
}
