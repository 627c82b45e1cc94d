/*
 * Runs a fixed table of chapter functions over one print target, after a front page and a forced
 * page break. The chapters share the target's print position and the settings, so each puts
 * CurrentX back to zero before it moves to the next line. Room is requested through CheckPageBreak
 * before a block is printed, and cancellation is tested between chapters and inside the long
 * table. How the document ends depends on whether the target is a printer or a preview.
 */
#include "SampleReport.h"

#include "MPrShare.h"
#include "Outils.h"
#include "PrintUtilities.h"

#include <array>

namespace {
using namespace PrintUtilities;
using PrintSamples::SampleData;

void printMainData(PrintTarget& target, PrintSettings& settings, const SampleData& data)
{
  const BsdRecord& bsd = data.bsd;
  struct Line
  {
    const char* label;
    float value;
    const char* unit;
  };
  // Sd[24] is divided by 1000 to match the printed unit: 206000 N/mm^2 appears as 206 kN/mm^2.
  const std::array<Line, 7> lines{{{"Rule length L", bsd.Sd[1], "m"},
                                   {"Moulded breadth B", bsd.Sd[2], "m"},
                                   {"Moulded depth D", bsd.Sd[3], "m"},
                                   {"Scantling draught T", bsd.Sd[6], "m"},
                                   {"Block coefficient C_B", bsd.Sd[9], ""},
                                   {"Young's modulus E", bsd.Sd[24] / 1000.0f, "kN/mm^2"},
                                   {"Frame 0 from the aft perpendicular", bsd.FrameX0, "m"}}};
  // Asks for nine lines at once, the seven values and two more, so that the block is not split
  // between pages.
  CheckPageBreak(target, settings, static_cast<int>(lines.size()) + 2);
  PrintTitle(target, "Main data", std::nullopt, 0);
  SkipLine(target);
  for (const Line& line : lines) {
    PrintLabelValue(target, 3, 40, line.label, line.value);
    PrintCellLeft(target, 56, line.unit);
    target.CurrentX = 0.0;
    SkipLine(target, 1.0);
  }
  SkipLine(target);
  PrintCellLeft(target, 3, "Stresses are written ~s (normal) and ~t (shear), in N/mm^2.", true);
  target.CurrentX = 0.0;
  SkipLine(target, 1.0);
}

// A table with rules above and below each row and lines between columns.
void printFrameTable(PrintTarget& target, PrintSettings& settings, const SampleData& data)
{
  Outils::FrameArray spacings, positions;
  Outils::ComputeFramePositions(data.bsd, spacings, positions);
  const std::vector<int> columns{1, 12, 26, 40, 52};
  const double width = LastTabX(target, columns);
  const float length = data.bsd.Sd[1];
  // Kept as a lambda because it is needed at the start of each repeat and again after a page break
  // within the rows.
  auto header = [&] {
    PrintTitle(target, "Frame positions", std::nullopt, 0);
    PrintRule(target, width);
    PrintCellRight(target, 10, "Frame");
    PrintCellRight(target, 24, "x (m)");
    PrintCellRight(target, 38, "Spacing (m)");
    PrintCellRight(target, 50, "x / L");
    for (int column : columns)
      DrawColumnLine(target, column);
    target.CurrentX = 0.0;
    SkipLine(target, 1.0);
    PrintRule(target, width);
  };
  for (int repeat = 0; repeat < data.tableRepeats && !PrintCancelled(target); ++repeat) {
    CheckPageBreak(target, settings, 6);
    header();
    if (!positions.isDimensioned())
      PrintCellLeft(target, 3, "The ship has no frames.");
    // The bounds are read only when the array is dimensioned; a ship without frames gets the
    // message above and no rows.
    for (int frame = positions.lower; positions.isDimensioned() && frame <= positions.upper(); ++frame) {
      // A break can end in cancellation, in which case nothing more may be drawn; otherwise the
      // new page needs the column headings again.
      if (CheckPageBreak(target, settings, 2)) {
        if (PrintCancelled(target))
          return;
        header();
      }
      PrintCellRight(target, 10, frame);
      PrintCellNumber(target, 20, positions(frame), "0.000");
      // Frames before the first entry of spacings get 0 instead of an out-of-range read.
      PrintCellNumber(target, 34, frame > spacings.lower - 1 ? spacings(frame) : 0.0f, "0.000");
      // A zero length gives 0 instead of a division by zero; frame position 50 on a length of 200
      // gives 0.25.
      PrintCellNumber(target, 46, length > 0 ? positions(frame) / length : 0.0f);
      for (int column : columns)
        DrawColumnLine(target, column);
      target.CurrentX = 0.0;
      SkipLine(target, 1.0);
      PrintRule(target, width);
    }
  }
}

struct Step
{
  const char* title;
  void (*print)(PrintTarget&, PrintSettings&, const SampleData&);
};
// The chapters after the front page, in order.
const std::array<Step, 2> Steps{{{"Main data", printMainData}, {"Frame positions", printFrameTable}}};
} // namespace

int PrintSamples::PrintSampleReport(PrintTarget& target, PrintSettings& settings, const SampleData& data)
{
  Outils::MouseWait();
  InitPage(target, settings);
  // The header texts are written into the caller's settings and stay there after the return; they
  // must be filled before PrintPageHeader runs.
  settings.HeaderLeft1 = "VandrelHull";
  settings.HeaderLeft2 = Outils::Trim(data.bsd.Ident[1]);
  settings.HeaderLeft3 = "Sample report";
  settings.HeaderRight1 = data.itemName;
  settings.HeaderRight2 = Outils::Trim(data.bsd.Ident[3]);
  settings.HeaderRight3 = Outils::Trim(data.bsd.Ident[4]);
  MPrShare::PrintFrontPage(target, data.bsd, data.logo, settings);
  CheckPageBreak(target, settings, ForcedBreak, true);
  PrintPageHeader(target, settings);
  if (target.isPrinter())
    PrintTitle(target, "Sample report");
  int printed = 0;
  for (const Step& step : Steps) {
    if (PrintCancelled(target))
      break;
    step.print(target, settings, data);
    // Counts a chapter once its function returns, even if that function stopped early on
    // cancellation.
    ++printed;
    SkipLine(target, 1.0);
  }
  // A printer gets the last footer before EndDoc closes the document. The preview ends through
  // CheckPageBreak instead, which is skipped once the user has cancelled.
  if (target.isPrinter()) {
    PrintPageFooter(target, settings);
    target.EndDoc();
  } else if (!PrintCancelled(target)) {
    CheckPageBreak(target, settings, EndOfDocument, true);
  }
  Outils::MouseDefault();
  return printed;
}
