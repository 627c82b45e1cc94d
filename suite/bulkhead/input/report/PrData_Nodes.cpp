// The report's node chapter: the contour nodes of every bulkhead, then the
// circle data with the sketch that explains its columns.
#include "BhaMethod.h"
#include "FM_Pic.h"
#include "PrintUtilities.h"
#include "ReportPicture.h"
#include "report/PrData.h"
#include "report/PrDataCells.h"
#include "report/PrDataChapters.h"

#include <algorithm>
#include <cmath>

// The chapters' own names, apart from those of the report's other files
// (the files of a library are compiled together).
namespace PrDataNodeChapter {
using namespace PrintUtilities;
using PrData::ReportContext;
using PrData::StartHeight;
using namespace PrDataCells;

// Declared ahead because printNodes calls printCircles, which in turn calls printCircleSketch, and
// both are defined further down.
void printCircles(PrintTarget& target, ReportContext& context, StartHeight start);
void printCircleSketch(PrintTarget& target, PrintSettings& settings, double tableWidth, double tableTop);

// Decides which nodes belong in the circle table. Counting and printing both go through it, so the
// room reserved matches the rows printed; a new circular curve type has to be added here.
bool isCircleCurve(std::int32_t curve)
{
  return curve == NodeShape::Arc || curve == NodeShape::TangentCircle;
}

QString curveText(const NodeRecord& node)
{
  return Text(BhaMethod::CurveTypeName(node.Shape.Cur));
}

// The cut a node is placed on. A node that refers to another panel's node
// (which only an imported section gives) has no text of its own.
QString intersectionKindText(std::int32_t kind)
{
  // The empty result is what printNodes tests to leave the last column of a row untouched.
  switch (kind) {
  case 1:
    return Res(3640);
  case 2:
    return Res(3641);
  default:
    return QString();
  }
}

void printNodeHeader(PrintTarget& target, const ColumnSet& c, double width)
{
  PrintHeading(target, width, [&] {
    PrintCellRight(target, c(1), "Bulk.");
    PrintCellCentered(target, c(3), Res(3669));
    PrintCellCentered(target, c(4), Res(3670));
    PrintCellCentered(target, c(5), Res(3671));
    EndLine(target);
    PrintCellRight(target, c(1), Res(3650));
    PrintCellRight(target, c(2), Res(3650));
    PrintCellCentered(target, c(3), Res(3651));
    PrintCellCentered(target, c(4), Res(3651));
    PrintCellCentered(target, c(5), Res(3661));
    EndLine(target);
  });
}

// Serves two purposes: zero keeps the circle table from being printed after the nodes, and any
// other count sets the room reserved for it.
int countCircleNodes(const BhaRecord& bha)
{
  int count = 0;
  for (int b = 1; b <= Count(bha.Bulkheads); ++b) {
    const BulkheadRecord& bulkhead = Item(bha.Bulkheads, b);
    for (int i = 1; i <= Count(bulkhead.Outline); ++i)
      if (isCircleCurve(Item(bulkhead.Outline, i).Shape.Cur))
        ++count;
  }
  return count;
}

// Prints one row per contour node, then the circle table if at least one node has a circular
// curve. The circle data is thus part of this chapter and has no flag of its own in the driver.
void printNodes(PrintTarget& target, ReportContext& context, StartHeight start)
{
  const BhaRecord& bha = context.bha;
  if (NothingToPrint(target, bha))
    return;
  PrintSettings& settings = context.settings;
  const ColumnSet c{7, 13, 18, 28, 38, 55};
  const double width = c.width(target);
  const auto heading = [&] { printNodeHeader(target, c, width); };
  OpenTable(target, settings, ChapterName(PrData::ChapterNodes), width, 8, start, heading);
  PrintBulkheadGroups(
      target, settings, bha, c(1), heading, [](const BulkheadRecord& bulkhead) { return Count(bulkhead.Outline); },
      [&](const BulkheadRecord& bulkhead, int i) {
        const NodeRecord& node = Item(bulkhead.Outline, i);
        // A node number of 0 is left blank, while the coordinates and curve type still print.
        if (node.Absn != 0)
          PrintCellRight(target, c(2), int(node.Absn));
        PrintCellNumber(target, c(3), node.y);
        PrintCellNumber(target, c(4), node.z);
        PrintCellLeft(target, c(5), curveText(node));
        const QString cut = intersectionKindText(node.Inter);
        if (!cut.isEmpty())
          PrintCellLeft(target, c(6), cut);
        EndLine(target);
      });
  CloseTable(target, width);
  // Runs after CloseTable because the circle table opens a chapter with its own title and columns.
  // It gets no start height and follows the node table.
  if (countCircleNodes(bha) != 0)
    printCircles(target, context, std::nullopt);
}

// Opens its title, heading and sketch without checking that there is a circle node, so a caller
// should look at the count first, as printNodes does.
void printCircles(PrintTarget& target, ReportContext& context, StartHeight start)
{
  if (PrintCancelled(target))
    return;
  const BhaRecord& bha = context.bha;
  PrintSettings& settings = context.settings;
  const ColumnSet c{7, 13, 20, 30, 42, 54, 64, 85, 87};
  const double width = c.width(target);
  // One line per circle node plus six more: three nodes ask for 9 lines.
  OpenChapter(target, settings, Res(3653), width, countCircleNodes(bha) + 6, start, TitleKind::Left);
  // Taken after OpenChapter, which prints the title and may move to a new page, and before the
  // heading, so that the sketch lines up with the top of the table.
  const double pictureTop = target.CurrentY;
  PrintHeading(target, width, [&] {
    PrintCellRight(target, c(1), "Bulk.");
    PrintCellRight(target, c(4), Res(3654));
    PrintCellCentered(target, c(5), Res(3655));
    PrintCellRight(target, c(7), Res(3655));
    EndLine(target);
    PrintCellRight(target, c(1), Res(3650));
    PrintCellRight(target, c(2), Res(3650));
    PrintCellCentered(target, c(3), Res(3657));
    PrintCellCentered(target, c(4), Res(3658));
    PrintCellCentered(target, c(5), Res(3651));
    PrintCellCentered(target, c(6), Res(3659));
    PrintCellCentered(target, c(7), Res(3660));
    PrintCellRight(target, c(8), Res(3661));
    EndLine(target);
  });
  // Bulkheads are numbered from 1, so 0 matches none and the first row always shows its number.
  // Later rows of the same bulkhead leave the column blank, and bulkheads without circle nodes do
  // not appear.
  int previousBulkhead = 0;
  for (int b = 1; b <= Count(bha.Bulkheads); ++b) {
    const BulkheadRecord& bulkhead = Item(bha.Bulkheads, b);
    for (int i = 1; i <= Count(bulkhead.Outline); ++i) {
      const NodeRecord& node = Item(bulkhead.Outline, i);
      if (!isCircleCurve(node.Shape.Cur))
        continue;
      if (b != previousBulkhead)
        PrintCellRight(target, c(1), b);
      previousBulkhead = b;
      PrintCellRight(target, c(2), int(node.Absn));
      // Only a tangent circle has its yT and zT printed. An arc gets a fixed text in column 3
      // instead, and its column 4 stays empty. Radius and centre print for both.
      if (node.Shape.Cur == NodeShape::TangentCircle) {
        PrintCellNumber(target, c(3), node.Shape.yT);
        PrintCellNumber(target, c(4), node.Shape.zT);
      } else {
        PrintCellRight(target, c(3), Res(3662));
      }
      PrintCellNumber(target, c(5), node.Shape.R);
      PrintCellNumber(target, c(6), node.Shape.cY);
      PrintCellNumber(target, c(7), node.Shape.cZ);
      PrintCellRight(target, c(8), curveText(node));
      EndLine(target);
      CheckPageBreak(target, settings);
    }
  }
  // The rule has to be drawn before the sketch, which may move the current position below the end
  // of the table.
  PrintRule(target, width);
  printCircleSketch(target, settings, width, pictureTop);
  EndLine(target);
}

void printCircleSketch(PrintTarget& target, PrintSettings& settings, double tableWidth, double tableTop)
{
  // The sketch one centimetre right of the table, at its own size when the
  // page is wide enough, made smaller down to half its size where it is
  // not, and below the table, within the printable width, where even that
  // does not fit.
  const FM_Pic::Picture sketch{FM_Pic::Set::PIC_Circle, 0};
  const double naturalWidth = ReportPicture::NaturalWidthCm(sketch), naturalHeight = ReportPicture::NaturalHeightCm(sketch);
  // All lengths here are in centimetres, as the natural size of the sketch is, and the table's
  // width also serves as its right edge.
  const double rightEdge = target.ScaleLeft() + target.ScaleWidth();
  const double besideLeft = tableWidth + 1.0;
  const double room = rightEdge - besideLeft;
  // With a sketch 6 wide, a room of 4 passes the limit of 3 and gives a scale of 4 / 6, about
  // 0.67. A room of 2 fails and sends the sketch below the table. Height and width share the
  // scale, so the proportions hold.
  if (room >= naturalWidth / 2.0) {
    const double scale = std::min(1.0, room / naturalWidth);
    ReportPicture::Paint(target, sketch, besideLeft, tableTop, naturalWidth * scale, naturalHeight * scale);
    // What follows starts below the sketch, which may be taller than a short table.
    target.CurrentY = std::max(target.CurrentY, tableTop + naturalHeight * scale);
    return;
  }
  // Below the table the whole width up to the right edge counts, not just what the table leaves
  // free. A sketch that fits keeps its own size, and the inner limit keeps the scale from turning
  // negative.
  const double scale = std::min(1.0, std::max(0.0, rightEdge) / naturalWidth);
  // The sample text has an accented capital and a descender, so it measures a full line. The lower
  // limit keeps the division below from dividing by zero.
  const double lineHeight = std::max(0.01, target.TextHeight(QStringLiteral("\u00C9g")));
  // Turns the height into whole lines, rounded up, plus one spare: 5 cm at 0.4 cm a line is 12.5,
  // so 14 lines are asked for. The break has to come before CurrentY is read for painting, as it
  // may change the position.
  PrintUtilities::CheckPageBreak(target, settings, static_cast<int>(std::ceil(naturalHeight * scale / lineHeight)) + 1);
  // Lines the sketch up with the table's right edge, or with the page's if that is nearer, but
  // never left of 0. A table 16 wide on a page ending at 19 puts a sketch 6 wide at 10.
  const double left = std::max(0.0, std::min(tableWidth, rightEdge) - naturalWidth * scale);
  ReportPicture::Paint(target, sketch, left, target.CurrentY, naturalWidth * scale, naturalHeight * scale);
  // The position is moved on by hand so that the caller's next line starts under the sketch.
  target.CurrentY += naturalHeight * scale;
}
} // namespace PrDataNodeChapter

void PrData::PrintNodeHeader(PrintTarget& target, const PrDataCells::ColumnSet& columns, double width)
{
  PrDataNodeChapter::printNodeHeader(target, columns, width);
}

int PrData::CountCircleNodes(const BhaRecord& bha)
{
  return PrDataNodeChapter::countCircleNodes(bha);
}

void PrData::PrintNodes(PrintTarget& target, ReportContext& context, StartHeight start)
{
  PrDataNodeChapter::printNodes(target, context, start);
}

// Not in the driver's list of chapters: in a full report the circle table is reached through the
// node chapter.
void PrData::PrintCircles(PrintTarget& target, ReportContext& context, StartHeight start)
{
  PrDataNodeChapter::printCircles(target, context, start);
}
