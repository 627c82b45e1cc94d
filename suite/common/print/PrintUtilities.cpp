// The page model: set-up, header, footer, the page-break test, lines,
// titles and the table cells on tab columns.

#include "PrintUtilities.h"

#include "DLL_ZqUtil32.h"
#include "DrawSurface.h"
#include "NearestRounding.h"
#include "Outils.h"
#include "Vbrt.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace {
// Keeps a column that lies at the print position, but differs from it by rounding, from being
// pushed to the next line.
constexpr double PositionTolerance = 1e-6; // cm
const QString LineHeightText = QStringLiteral("\u00C9g");
const QString LeaderText = QStringLiteral(" .");

// Depends on the target's current font, so a change of size or weight changes the line step from
// then on.
double lineHeight(const PrintTarget& target)
{
  return target.TextHeight(LineHeightText);
}

void endLine(PrintTarget& target)
{
  target.CurrentX = 0.0;
  target.CurrentY += lineHeight(target);
}

// One tab column is the width of an average character ("x") of the font.
// Column 0 is the first column, as a tab to 0 is a tab to 1.
double columnX(const PrintTarget& target, int column)
{
  // With an "x" 0.2 cm wide, column 5 lies at (5 - 1) * 0.2 = 0.8 cm. The columns move when the
  // font changes, so the rows of a table need the same font.
  return (std::max(column, 1) - 1) * target.TextWidth(QStringLiteral("x"));
}

// A column left of the print position is reached on the next line.
void moveToTab(PrintTarget& target, int column)
{
  const double x = columnX(target, column);
  if (x < target.CurrentX - PositionTolerance)
    target.CurrentY += lineHeight(target);
  target.CurrentX = x;
}

double rightEdge(const PrintTarget& target)
{
  return target.ScaleLeft() + target.ScaleWidth();
}

// The width comes from PrintRichText and not from TextWidth, so that measuring and printing treat
// the text's markers alike.
double richWidth(PrintTarget& target, const QString& text)
{
  return PrintUtilities::PrintRichText(target, text, true);
}

std::string asText(const std::string& text)
{
  return Outils::CutAtNull(text);
}
} // namespace

// A single state, made at the first call, serves all targets: the top of the page body, the
// preview's page counters and the symbol font.
PrintUtilities::State& PrintUtilities::state()
{
  static State printing;
  return printing;
}

QString PrintUtilities::Value::text() const
{
  const NearestRounding nearest;
  return std::visit(
      [](const auto& value) -> QString {
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>)
          return QString::fromStdString(value);
        else
          return QString::fromStdString(Vbrt::generalNumber(value));
      },
      myValue);
}

QString PrintUtilities::Value::formatted(const std::string& pattern) const
{
  // A text that reads as a number is formatted like one; any other text comes back unchanged,
  // whatever the pattern.
  const std::optional<double> value = number();
  if (!value)
    return text();
  const NearestRounding nearest;
  // A single keeps its own digits, as the runtime formats a Single. A value
  // that prints as zero prints without a sign.
  if (const float* single = std::get_if<float>(&myValue))
    return QString::fromStdString(Vbrt::unsignedZero(Vbrt::format(*single, pattern)));
  // A whole number has no negative zero, so it needs no unsignedZero.
  if (const std::int32_t* whole = std::get_if<std::int32_t>(&myValue))
    return QString::fromStdString(Vbrt::format(*whole, pattern));
  return QString::fromStdString(Vbrt::unsignedZero(Vbrt::format(*value, pattern)));
}

std::optional<double> PrintUtilities::Value::number() const
{
  return std::visit(
      [](const auto& value) -> std::optional<double> {
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
          // A blank text, or one that is a number only in part, gives no value rather than 0 or
          // its leading digits.
          const std::string trimmed = Outils::Trim(value);
          if (trimmed.empty() || Vbrt::valLength(trimmed) != trimmed.size())
            return std::nullopt;
          return Vbrt::val(trimmed);
        } else {
          // Widening a single shows its rounding error: 0.1 becomes 0.10000000149. That is why
          // `formatted` goes back to the float itself.
          return static_cast<double>(value);
        }
      },
      myValue);
}

void PrintUtilities::SetTransparentText(PrintTarget& target)
{
  target.surface().setTransparentBackground(true);
}

void PrintUtilities::InitPage(PrintTarget& target, PrintSettings& settings)
{
  // Size 0 counts as not set. The 10 is written into the caller's settings, so the header and
  // footer, which calculate from the same field, find it too.
  if (settings.FontSize == 0)
    settings.FontSize = 10;
  Draw::DrawSurface& dc = target.surface();
  target.FontBold = false;
  target.FontItalic = false;
  state().PageTop = 0.0;
  if (target.isPrinter()) {
    // Puts x = 0 at the left margin. On a drawable width of 20 cm with a margin of 2, rightEdge is
    // then -2 + 20 = 18.
    target.SetCentimetreScale(-settings.LeftMargin, 0.0);
    dc.selectBrush({0x000000, Draw::BrushStyle::Solid});
    dc.setMixMode(Draw::MixMode::CopyPen);
    dc.selectPen({0x000000, 0, Draw::PenStyle::Solid});
    target.FontSize = settings.FontSize;
    SetTransparentText(target);
    if (!settings.FontName.empty())
      target.FontName = settings.FontName;
  } else {
    state().PreviewLastPage = -1;
    state().PreviewPage = 0;
    target.Cls();
    target.SetCentimetreScale(0.0, 0.0);
    dc.selectPen({0x000000, 0, Draw::PenStyle::Solid});
    // The preview has its own fixed font; the name and size in the settings apply to the printer.
    target.FontName = "Arial";
    target.FontSize = 8.0;
    // Lets the window handle its pending events, such as repainting, before the report starts to
    // draw.
    QCoreApplication::processEvents();
  }
  dc.setTextColor(0x000000);
  // An empty name leaves the symbol font of an earlier page in force.
  if (!settings.SymbolFontName.empty())
    state().CurrentSymbolFont = settings.SymbolFontName;
  SetTransparentText(target);
  target.CurrentX = 0.0;
  target.CurrentY = 0.0;
}

void PrintUtilities::PrintPageHeader(PrintTarget& target, const PrintSettings& settings)
{
  if (!target.isPrinter())
    return;
  // Name and size are put back at the end, but bold is left off, whatever it was before.
  const std::string name = target.FontName;
  const double size = target.FontSize;
  target.FontName = settings.FontName;
  target.FontSize = settings.FontSize + 2;
  target.CurrentX = 0.0;
  target.CurrentY = 0.0;
  target.FontBold = true;
  for (const std::string& left : {settings.HeaderLeft1, settings.HeaderLeft2}) {
    PrintRichText(target, QString::fromStdString(asText(left)));
    endLine(target);
  }
  target.FontBold = false;
  PrintRichText(target, QString::fromStdString(asText(settings.HeaderLeft3)));
  endLine(target);
  // The right-hand lines start again at the top, beside the left ones. Each side has three lines,
  // so the rule that follows lies below both.
  target.CurrentY = 0.0;
  target.FontBold = true;
  PrintRightAligned(target, QString::fromStdString(asText(settings.HeaderRight1)));
  PrintRightAligned(target, QString::fromStdString(asText(settings.HeaderRight2)));
  target.FontBold = false;
  PrintRightAligned(target, QString::fromStdString(asText(settings.HeaderRight3)));
  PrintRule(target);
  endLine(target);
  // Tells where the page's body begins; the print position is left there as well. InitPage sets it
  // back to 0, so the header must be printed after InitPage.
  state().PageTop = target.CurrentY;
  target.FontName = name;
  target.FontSize = size;
}

void PrintUtilities::PrintPageFooter(PrintTarget& target, PrintSettings& settings)
{
  if (!target.isPrinter())
    return;
  const std::string name = target.FontName;
  const double size = target.FontSize;
  const bool bold = target.FontBold;
  // Counted before printing: a StartPage of 0 prints "Page 1". The field thus holds the last
  // number printed, and the next footer goes on from it. The preview returns earlier and does not
  // count.
  settings.StartPage = static_cast<std::int16_t>(settings.StartPage + 1);
  target.FontName = settings.FontName;
  target.FontBold = false;
  // The foot is measured from the bottom: a height of 28 cm with a FootMargin of 1.5 puts it at
  // 26.5.
  const double footY = target.ScaleHeight() - settings.FootMargin;
  target.FontSize = settings.FontSize - 4;
  // x = 0 lies at the margin, so the negative margin reaches the left edge of the drawable area.
  target.CurrentX = -settings.LeftMargin;
  target.CurrentY = footY;
  target.Print(QString::fromStdString(DLL_ZqUtil32::GetLoginName()), true);
  target.FontSize = settings.FontSize - 1;
  const QString page = QStringLiteral("Page ") + Value(int(settings.StartPage)).text();
  // Printing the login name ended its line; going back up puts the page number at the same height.
  target.CurrentY = footY;
  target.CurrentX = (rightEdge(target) - target.TextWidth(page)) / 2.0;
  target.Print(page);
  target.FontName = name;
  target.FontSize = size;
  target.FontBold = bold;
}

bool PrintUtilities::FitsOnPage(PrintTarget& target, double bottomMargin, double lineCount)
{
  const double h = lineHeight(target) * lineCount;
  return target.CurrentY + h < target.ScaleHeight() - bottomMargin;
}

// A divisor of 3 moves down a third of a line, 0.5 two whole lines. It must not be 0. The x
// position stays.
void PrintUtilities::SkipLine(PrintTarget& target, double divisor)
{
  target.CurrentY += lineHeight(target) / divisor;
}

void PrintUtilities::NewLine(PrintTarget& target)
{
  target.Print(QString(), true);
}

void PrintUtilities::PrintRule(PrintTarget& target, std::optional<double> endX, double startX)
{
  // A third of a line is left above the rule and another below it; DrawColumnLine counts on these
  // distances.
  SkipLine(target, 3.0);
  // The default end lies beyond the right edge by the left margin; nothing
  // is drawn outside the printable area, so the rule stops at its edge.
  const double end = std::min(endX.value_or(target.ScaleWidth()), rightEdge(target));
  target.Line(startX, target.CurrentY, end, target.CurrentY);
  SkipLine(target, 3.0);
  target.CurrentX = 0.0;
}

void PrintUtilities::PrintTitle(PrintTarget& target, const QString& text, std::optional<double> rightX, double sizeIncrease)
{
  // Size and weight are set before the text is measured, otherwise the centring would use the
  // width in the smaller font.
  target.FontSize += sizeIncrease;
  target.FontBold = true;
  // An increase of 0 prints at the left instead of centring. Otherwise a text 6 cm wide before a
  // right edge at 18 starts at (18 - 6) / 2 = 6.
  target.CurrentX = sizeIncrease != 0 ? (rightX.value_or(rightEdge(target)) - richWidth(target, text)) / 2.0 : 0.0;
  PrintRichText(target, text);
  endLine(target);
  target.FontBold = false;
  target.FontSize -= sizeIncrease;
}

void PrintUtilities::PrintRightAligned(PrintTarget& target, const QString& text, std::optional<double> rightX)
{
  target.CurrentX = rightX.value_or(rightEdge(target)) - richWidth(target, text);
  PrintRichText(target, text);
  endLine(target);
}

void PrintUtilities::PrintCellLeft(PrintTarget& target, int column, const Value& value, bool italic)
{
  target.FontItalic = italic;
  moveToTab(target, column);
  PrintRichText(target, value.text());
  // Italic is switched off, not restored, so an italic font set by the caller does not survive a
  // cell.
  target.FontItalic = false;
}

void PrintUtilities::PrintCellRight(PrintTarget& target, int column, const Value& value)
{
  const QString text = value.text();
  moveToTab(target, column);
  // The column is where the text ends. Whether a new line is needed was decided by the column
  // alone, so a long text can reach back over what stands to its left.
  target.CurrentX -= richWidth(target, text);
  PrintRichText(target, text);
}

void PrintUtilities::PrintCellCentered(PrintTarget& target, int column, const Value& value)
{
  const QString text = value.text();
  // From x = 0 no column lies to the left, so a centred cell stays on the current line even when
  // the print position is already past it.
  target.CurrentX = 0.0;
  moveToTab(target, column);
  target.CurrentX -= richWidth(target, text) / 2.0;
  PrintRichText(target, text);
}

void PrintUtilities::PrintCellNumber(PrintTarget& target, int column, const Value& value, const std::string& format, bool italic)
{
  const QString text = value.formatted(format.empty() ? NumberFormat : format);
  target.FontItalic = italic;
  // Numbers in a column are lined up on the decimal point: of "12.50" the "12" ends at the column
  // and ".50" starts there. A text without a point ends at the column, so its units stand above
  // those of the others.
  const int point = text.indexOf(u'.');
  if (point >= 0) {
    moveToTab(target, column);
    target.CurrentX -= richWidth(target, text.left(point));
    PrintRichText(target, text);
  } else {
    PrintCellRight(target, column, text);
  }
  target.FontItalic = false;
}

namespace {
// Leader dots from the print position while two dots fit before x_v.
void printDots(PrintTarget& target, double x0, double xv)
{
  // With leaders 0.2 cm wide, x0 = 1 and xv = 2.1, dots are printed at 1.0, 1.2, 1.4 and 1.6. At
  // 1.8 the sum 2.2 is too far, and 0.3 cm stays free before the value.
  const double w = 2.0 * target.TextWidth(LeaderText);
  target.CurrentX = x0;
  while (target.CurrentX + w < xv)
    target.Print(LeaderText);
  // The position returns to the start of the dots, so the cell that follows finds its column as if
  // none had been printed.
  target.CurrentX = x0;
}
} // namespace

void PrintUtilities::PrintDotsRight(PrintTarget& target, int column, const Value& value)
{
  const double x0 = target.CurrentX;
  moveToTab(target, column);
  // The value will end at the column, so the dots must stop one value width before it.
  printDots(target, x0, target.CurrentX - richWidth(target, value.text()));
  PrintCellRight(target, column, value);
}

void PrintUtilities::PrintDotsLeft(PrintTarget& target, int column, const Value& value)
{
  const double x0 = target.CurrentX;
  moveToTab(target, column);
  // Here the value starts at the column, so the dots may run up to it. moveToTab served to find
  // its x; printDots starts again from x0.
  printDots(target, x0, target.CurrentX);
  PrintCellLeft(target, column, value);
}

void PrintUtilities::PrintLabelValue(PrintTarget& target, int labelColumn, int valueColumn, const Value& label, const Value& value,
                                     const std::string& format, bool italic)
{
  PrintCellLeft(target, labelColumn, label);
  // The empty value draws just the dots and leaves the position at the value column.
  PrintDotsLeft(target, valueColumn, "");
  // The decimal point stands three columns further on, which leaves room for the digits before it:
  // with valueColumn 30 the point is at column 33.
  PrintCellNumber(target, valueColumn + 3, value, format, italic);
}

QString PrintUtilities::FormatNumber(const Value& value)
{
  return value.formatted(NumberFormat);
}

QString PrintUtilities::FormatExp(const Value& value, float threshold, const std::string& format)
{
  const std::optional<double> number = value.number();
  // The size is compared without the sign, so with a threshold of 1000 and the format "0.00",
  // -12345 takes "0.00 E-" while 999 keeps "0.00". A text that is no number skips this and comes
  // back unchanged.
  if (number && std::fabs(*number) >= threshold) {
    std::string withExponent = format;
    withExponent += " E-";
    return value.formatted(withExponent);
  }
  return value.formatted(format);
}

double PrintUtilities::TabToX(PrintTarget& target, int column)
{
  // Both coordinates are kept, since moveToTab also goes down a line when the column lies to the
  // left. The caller gets the x and its position does not move.
  const double x = target.CurrentX, y = target.CurrentY;
  moveToTab(target, column);
  const double found = target.CurrentX;
  target.CurrentX = x;
  target.CurrentY = y;
  return found;
}

double PrintUtilities::LastTabX(PrintTarget& target, const std::vector<int>& columns)
{
  // The last element is taken, not the greatest, so the columns are expected in rising order. An
  // empty list gives 0.
  return columns.empty() ? 0.0 : TabToX(target, columns.back());
}

void PrintUtilities::DrawColumnLine(PrintTarget& target, int column)
{
  const double y0 = target.CurrentY;
  const double x = TabToX(target, column);
  const double p = target.PixelsToCm(target.DrawWidth());
  const double h = lineHeight(target);
  // Spans one table row between two rules. PrintRule leaves a third of a line below itself, so the
  // stroke starts at the rule above, less the pen's width, and ends a third below the row, where
  // the next rule comes. With h = 0.6 it runs from y0 - 0.2 + p to y0 + 0.8.
  target.Line(x, y0 - h / 3.0 + p, x, y0 + 4.0 * h / 3.0);
  target.CurrentY = y0;
}

bool PrintUtilities::NothingSelected(const std::vector<std::int16_t>& flags, std::optional<int> start)
{
  // A negative start counts as 0, and one past the end is held at the end, since an iterator
  // beyond it would be invalid. The range is then empty and the answer is true, as it is for an
  // empty list.
  const std::size_t first = static_cast<std::size_t>(std::max(0, start.value_or(0)));
  return std::none_of(flags.begin() + static_cast<std::ptrdiff_t>(std::min(first, flags.size())), flags.end(),
                      [](std::int16_t flag) { return flag != 0; });
}
