// The ordinary stiffeners chapter: per bulkhead each stiffener with its
// position, material and profile and below it its spans; the sketch of the
// profile dimensions; then the table of the stiffeners' end brackets.

#include "BhaConstantes.h"
#include "DLL_GrKesp.h"
#include "FM_Pic.h"
#include "FiBSD2000.h"
#include "MHyperShared.h"
#include "PrintUtilities.h"
#include "report/PrDataTables.h"

#include <QImage>
#include <QPainter>

using namespace PrintUtilities;
using PrData::BulkheadAt;
using PrData::BulkheadCount;
using PrData::PlainName;
using PrData::ResText;
using PrData::Text;

namespace {
// Two profile dimensions as the tables show them ("200.0×12.0").
std::string profileDimensions(float first, float second)
{
  const std::string format = DLL_GrKesp::GetResString(801);
  std::string joined = Value(first).formatted(format).toStdString();
  joined += DLL_GrKesp::GetResString(803);
  joined += Value(second).formatted(format).toStdString();
  return joined;
}

// The type's name as the stiffener table has room for it.
QString shortProfileType(const ScantlingRecord& scantling)
{
  return Text(PrData::ProfileTypeText(scantling)).left(8);
}

QString stiffenerBulkheadTitle(int b)
{
  return QStringLiteral("Bulkhead n° ") + QString::number(b);
}

// The sketch of the profile dimensions, drawn at a resolution that keeps
// its lines and labels sharp on paper.
void paintScantlingSketch(PrintTarget& target, double x, double y, double width, double height)
{
  constexpr double PixelsPerCm = 120.0;
  if (width <= 0.0 || height <= 0.0)
    return;
  QImage image(static_cast<int>(width * PixelsPerCm), static_cast<int>(height * PixelsPerCm), QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    FM_Pic::Draw(painter, QRectF(0, 0, image.width(), image.height()), {FM_Pic::Set::PIC_Scant, 0});
  }
  target.PaintPicture(image, x, y, x + width, y + height);
}

const PrData::ColumnSet StiffenerColumns{5, 10, 18, 30, 40, 43, 50, 65, 80, 83, 90, 93};
const PrData::ColumnSet BracketColumns{5, 13, 22, 32, 42, 55, 69, 82, 84, 88};
constexpr const char* StiffenerLengthFormat = "###0.000";
} // namespace

std::string PrData::ProfileTypeText(const ScantlingRecord& scantling)
{
  return MHyperShared::ProfileTypeName(scantling.Type);
}

std::string PrData::ProfileWebText(const ScantlingRecord& scantling)
{
  if (scantling.Type == 0 || scantling.Type == 5)
    return {};
  return profileDimensions(scantling.hweb, scantling.tweb);
}

std::string PrData::ProfileFlangeText(const ScantlingRecord& scantling)
{
  if (scantling.Type != 3 && scantling.Type != 4)
    return {};
  return profileDimensions(scantling.hflan, scantling.tflan);
}

void PrData::PrintStiffenerHeader(PrintTarget& target, const ColumnSet& columns, double width, std::int32_t orientation)
{
  target.CurrentX = 0.0;
  PrintRule(target, width);
  PrintCellRight(target, Column(columns, 1), "Stif.");
  PrintCellCentered(target, Column(columns, 2), "Span");
  PrintCellCentered(target, Column(columns, 3), ResText(orientation == BhaConstantes::Vertical ? 3669 : 3670));
  PrintCellCentered(target, Column(columns, 4), "Material");
  PrintCellCentered(target, Column(columns, 5), ResText(3679));
  PrintCellCentered(target, 58, ResText(3724));
  PrintCellCentered(target, (Column(columns, 9) + Column(columns, 11)) / 2, "Bracket Length");
  NewLine(target);
  PrintCellRight(target, Column(columns, 1), ResText(3650));
  PrintCellCentered(target, Column(columns, 2), ResText(3650));
  PrintCellCentered(target, Column(columns, 3), ResText(3651));
  PrintCellCentered(target, Column(columns, 7), ResText(3725));
  PrintCellCentered(target, Column(columns, 8), ResText(3719));
  PrintCellCentered(target, Column(columns, 9), "Lower");
  PrintCellCentered(target, Column(columns, 11), "Upper");
  NewLine(target);
  PrintRule(target, width);
}

void PrData::PrintStiffeners(PrintTarget& target, ReportContext& context, StartHeight start)
{
  const BhaRecord& bha = context.bha;
  if (PrintCancelled(target) || BulkheadCount(bha) < 1)
    return;
  const ColumnSet& columns = StiffenerColumns;
  const double width = LastTabX(target, columns);
  if (start)
    target.CurrentY = *start;
  CheckPageBreak(target, context.settings, 8);
  PrintTitle(target, "Ordinary Stiffeners - Location and scantling", width);
  for (int b = 1; b <= BulkheadCount(bha); ++b) {
    const BulkheadRecord& bulkhead = BulkheadAt(bha, b);
    const int stiffeners = SuiteList::upperBound(bulkhead.Stiffeners);
    if (stiffeners < 1)
      continue;
    PrintStiffenerHeader(target, columns, width, bulkhead.HV);
    PrintTitle(target, stiffenerBulkheadTitle(b), width, 0.0);
    for (int s = 1; s <= stiffeners; ++s) {
      const SecondaryStiffRecord& stiffener = bulkhead.Stiffeners[static_cast<std::size_t>(s)];
      const int spans = SuiteList::upperBound(stiffener.Spans);
      if (CheckPageBreak(target, context.settings, spans + 1))
        PrintStiffenerHeader(target, columns, width, bulkhead.HV);
      PrintCellRight(target, Column(columns, 1), s);
      PrintCellNumber(target, Column(columns, 3), stiffener.Pos, StiffenerLengthFormat);
      PrintCellCentered(target, Column(columns, 4), Text(FiBSD2000::GetMaterialName(stiffener.Material, context.bsd)));
      PrintCellRight(target, Column(columns, 6), shortProfileType(stiffener.Scant));
      PrintCellCentered(target, Column(columns, 7), Text(ProfileWebText(stiffener.Scant)));
      PrintCellCentered(target, Column(columns, 8), Text(ProfileFlangeText(stiffener.Scant)));
      for (int p = 1; p <= spans; ++p) {
        const BhaSpanRecord& span = stiffener.Spans[static_cast<std::size_t>(p)];
        NewLine(target);
        PrintCellCentered(target, Column(columns, 2), p);
        if (span.OwnScant != 0) {
          PrintDotsRight(target, Column(columns, 6), shortProfileType(span.Scant));
          PrintCellCentered(target, Column(columns, 7), Text(ProfileWebText(span.Scant)));
          PrintCellCentered(target, Column(columns, 8), Text(ProfileFlangeText(span.Scant)));
        }
        PrintDotsRight(target, Column(columns, 10), Value(span.LowerBrackLen).formatted(StiffenerLengthFormat));
        PrintDotsRight(target, Column(columns, 12), Value(span.UpperBrackLen).formatted(StiffenerLengthFormat));
      }
      NewLine(target);
    }
  }
  PrintRule(target, width);

  CheckPageBreak(target, context.settings, 6);
  const double h = 6.0 * target.TextHeight(QStringLiteral("\u00C9g"));
  paintScantlingSketch(target, 0.0, target.CurrentY, 3.0 * h, h);
  target.CurrentY += h;
  NewLine(target);
  NewLine(target);
  PrintBrackets(target, context);
  NewLine(target);
}

void PrData::PrintBracketHeader(PrintTarget& target, const ColumnSet& columns, double width)
{
  target.CurrentX = 0.0;
  PrintRule(target, width);
  PrintCellRight(target, Column(columns, 1), "Stif.");
  PrintCellCentered(target, Column(columns, 3), "Fixed");
  PrintCellCentered(target, Column(columns, 4), "Bracket");
  PrintCellCentered(target, Column(columns, 5), ResText(3679));
  PrintCellCentered(target, (Column(columns, 6) + Column(columns, 7)) / 2, ResText(3724));
  PrintCellCentered(target, Column(columns, 8), ResText(3762));
  NewLine(target);
  PrintCellRight(target, Column(columns, 1), ResText(3650));
  PrintCellCentered(target, Column(columns, 3), "Supp.");
  PrintCellCentered(target, Column(columns, 6), ResText(3725));
  PrintCellCentered(target, Column(columns, 7), ResText(3719).toLower());
  PrintCellCentered(target, Column(columns, 8), ResText(3651));
  NewLine(target);
  PrintRule(target, width);
}

void PrData::PrintBrackets(PrintTarget& target, ReportContext& context, StartHeight start)
{
  const BhaRecord& bha = context.bha;
  if (PrintCancelled(target))
    return;
  const ColumnSet& columns = BracketColumns;
  const double width = LastTabX(target, columns);
  if (start)
    target.CurrentY = *start;
  CheckPageBreak(target, context.settings, 8);
  PrintTitle(target, "Lower and Upper Ends - Brackets", width, 0.0);
  PrintBracketHeader(target, columns, width);
  for (int b = 1; b <= BulkheadCount(bha); ++b) {
    const BulkheadRecord& bulkhead = BulkheadAt(bha, b);
    const int stiffeners = SuiteList::upperBound(bulkhead.Stiffeners);
    if (stiffeners > 0) {
      PrintTitle(target, stiffenerBulkheadTitle(b), width, 0.0);
      if (CheckPageBreak(target, context.settings, 6))
        PrintBracketHeader(target, columns, width);
    }
    for (int s = 1; s <= stiffeners; ++s) {
      const SecondaryStiffRecord& stiffener = bulkhead.Stiffeners[static_cast<std::size_t>(s)];
      if (CheckPageBreak(target, context.settings, 2))
        PrintBracketHeader(target, columns, width);
      for (int end = 1; end <= 2; ++end) {
        const BhaBracketRecord& bracket = stiffener.Brackets[static_cast<std::size_t>(end)];
        if (end == 1)
          PrintCellRight(target, Column(columns, 1), s);
        PrintCellCentered(target, Column(columns, 2), end == 1 ? "LowEnd" : "UppEnd");
        PrintCellCentered(target, Column(columns, 3), YesNo(bracket.Fixed));
        PrintCellCentered(target, Column(columns, 4), YesNo(bracket.Enabled));
        if (bracket.Enabled != 0) {
          PrintCellCentered(target, Column(columns, 5), Text(ProfileTypeText(bracket.Scant)));
          PrintCellCentered(target, Column(columns, 6), Text(ProfileWebText(bracket.Scant)));
          PrintCellCentered(target, Column(columns, 7), Text(ProfileFlangeText(bracket.Scant)));
          PrintCellNumber(target, Column(columns, 8), bracket.Length, StiffenerLengthFormat);
        }
        NewLine(target);
      }
    }
  }
  PrintRule(target, width);
}
