// The small procedures of the result windows: the colours that mark a
// failed or a particular value, the text of a control from a value or from
// an element of an array, the highlight of a label.

#include "OutilsForms.h"

#include "NearestRounding.h"
#include "Vbrt.h"
#include "WinSysColors.h"
#include "ZqUtil32.h"

#include <QLabel>
#include <QPalette>
#include <QWidget>

namespace {
// Top bit of a colour value: when it is set, the low byte is an index into the system colours
// instead of an amount of red.
constexpr std::uint32_t SystemColourFlag = 0x80000000u;

void setRoles(QWidget& control, std::initializer_list<QPalette::ColorRole> roles, std::uint32_t value)
{
  QPalette palette = control.palette();
  const QColor colour = Outils::ColourOfValue(value);
  for (QPalette::ColorRole role : roles)
    palette.setColor(role, colour);
  control.setPalette(palette);
}

QString textOfValue(const QVariant& value)
{
  const NearestRounding nearest;
  // The cast lets Float, Short and Long stand as cases, which QVariant's own type enumeration
  // lacks.
  switch (static_cast<QMetaType::Type>(value.type())) {
  case QMetaType::Double:
    return QString::fromStdString(Vbrt::generalNumber(value.toDouble()));
  case QMetaType::Float:
    return QString::fromStdString(Vbrt::generalNumber(value.toFloat()));
  case QMetaType::Int:
  case QMetaType::Short:
  case QMetaType::Long:
    return QString::fromStdString(Vbrt::generalNumber(std::int32_t(value.toInt())));
  default:
    return value.toString();
  }
}
} // namespace

// Red sits in the lowest byte, then green, then blue: 0x00FF8000 gives red 0, green 128, blue 255.
// A system value is first replaced by its colour: 0x80000008 asks for index 8.
QColor Outils::ColourOfValue(std::uint32_t value)
{
  if (value & SystemColourFlag)
    value = WinSysColors::GetSysColor(static_cast<int>(value & 0xFFu));
  return QColor(int(value & 0xFFu), int(value >> 8 & 0xFFu), int(value >> 16 & 0xFFu));
}

void Outils::SetForeColor(QWidget& control, std::uint32_t value)
{
  // Labels, entry fields and buttons draw their text with different palette roles, so all three
  // are set.
  setRoles(control, {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}, value);
}

void Outils::SetBackColor(QWidget& control, std::uint32_t value)
{
  // A plain child widget does not paint its own Window colour unless it fills its background.
  control.setAutoFillBackground(true);
  setRoles(control, {QPalette::Window, QPalette::Base, QPalette::Button}, value);
}

QString Outils::SetRedIf(QWidget& control, bool flag)
{
  SetForeColor(control, flag ? PureRed : SystemWindowText);
  return {};
}

QString Outils::SetBlueIf(QWidget& control, bool flag)
{
  SetForeColor(control, flag ? PureBlue : SystemWindowText);
  return {};
}

void Outils::SetControlText(QWidget& control, const QVariant& value, bool show)
{
  const QString text = show ? textOfValue(value) : QString();
  // The first property the control has takes the text and ends the search; a control with none of
  // them stays as it is.
  for (const char* property : {"text", "title", "plainText"}) {
    if (control.metaObject()->indexOfProperty(property) >= 0) {
      control.setProperty(property, text);
      return;
    }
  }
}

void Outils::SetControlFromArray(QWidget& control, const std::vector<float>& values, int index, const std::string& format, bool show)
{
  // The range is checked before the narrowing: as 16 bits, index 65536 would turn into 0 and show
  // the first element. An index outside the array empties the control, whatever `show` says.
  if (index < -32768 || index > 32767 || !ZqUtil32::InBounds(values, static_cast<std::int16_t>(index))) {
    SetControlText(control, QString());
    return;
  }
  const NearestRounding nearest;
  SetControlText(control, QString::fromStdString(Vbrt::format(values[static_cast<std::size_t>(index)], format)), show);
}

void Outils::SetLabelHighlight(QLabel& label, bool flag)
{
  SetBackColor(label, flag ? SystemActiveCaption : SystemWindow);
  SetForeColor(label, flag ? SystemCaptionText : SystemInactiveCaptionText);
}
