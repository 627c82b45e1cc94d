// The report's first chapters: the section's main data, its panels, nodes
// (with the circle and corrugation sub-tables) and strakes.
#include "report/MPrintData.h"

#include "DLL_GrKesp.h"
#include "FiBSD2000.h"
#include "MCompute.h"
#include "MHyperShared.h"
#include "Minul.h"
#include "Nodes.h"
#include "Outils.h"
#include "PrintUtilities.h"
#include "report/ReportCells.h"
#include "ReportPicture.h"
#include "ReportText.h"

#include <cmath>
#include <vector>

using namespace PrintUtilities;

namespace {
QString res(int number)
{
  return QString::fromStdString(DLL_GrKesp::GetResString(number));
}

using ReportText::Plain;

// Narrower than this a picture beside a table no longer reads.
constexpr double MinimumPictureWidth = 3.0; // cm

// The unit text is appended as it stands, so any gap between number and unit has to be part of the
// resource.
QString metres(double value)
{
  return FormatNumber(value) + res(117);
}

// Gives a number the text form of a Value cell, so that callers can append a unit to it before it
// is printed.
QString general(float value)
{
  return Value(value).text();
}

// Label at column 1, leader dots, the value right-aligned at the column.
void labelLine(PrintTarget& target, const QString& label, int column, const Value& value)
{
  PrintCellLeft(target, 1, label);
  PrintDotsRight(target, column, value);
  ReportCells::EndLine(target);
}

QString symmetryText(std::int32_t code)
{
  return QString::fromStdString(MHyperShared::SymmetryText(code));
}

// Panels are stored from index 1, so a vector of size 1 holds no panel. The result is null then,
// and callers count zero rows for it.
const PanelRecord* firstPanel(const SectionRecord& section)
{
  return section.NPanels >= 1 && section.Panels.size() > 1 ? &section.Panels[1] : nullptr;
}

// Bounded by both the stored count and the vector, so a count that is too high does not read past
// the end: with NPanels 5 and a vector of size 4, panels 1, 2 and 3 are visited.
template <class Each> void forEachPanel(const SectionRecord& section, Each each)
{
  for (int p = 1; p <= section.NPanels && p < static_cast<int>(section.Panels.size()); ++p)
    each(p, section.Panels[static_cast<std::size_t>(p)]);
}

// --- Main Section Data ------------------------------------------------------

void printMoments(PrintTarget& target, const MPrintData::ReportContext& context)
{
  const SectionMainData& main = context.section.Main;
  // A dredger prints the block twice, with index 1 for navigation and 2 for dredging. Other ships
  // print it once, from index 1 and without the sub-heading.
  const int conditions = FiBSD2000::IsDredger(context.bsd) ? 2 : 1;
  const QString kNm = res(3619);
  for (int c = 1; c <= conditions; ++c) {
    const std::size_t row = static_cast<std::size_t>(c);
    if (conditions == 2) {
      PrintCellLeft(target, 1, c == 1 ? "Navigation :" : "Dredging :", true);
      ReportCells::EndLine(target);
    }
    // With calculated moments a single line of text replaces the hogging and sagging values.
    if (main.UseCalcMoments != SuiteFalse) {
      PrintCellLeft(target, 1, "SWBM as in Basic Ship Data + Rule distribution", true);
      ReportCells::EndLine(target);
    } else {
      // The first index of BS selects the moment (1 hogging, 2 sagging, 3 minimum hogging), the
      // second the loading condition. The sign is dropped because the label already names the
      // direction.
      labelLine(target, "SWBM in hogging condition :", 90, general(std::fabs(main.BS[1][row])) + kNm);
      labelLine(target, "SWBM in sagging condition :", 90, general(std::fabs(main.BS[2][row])) + kNm);
    }
    labelLine(target, "Ship Behaviour :", 90, QString::fromStdString(FiBSD2000::GetBehaviourText(c, context.bsd)));
    // Behaviour 1 is the one case in which no minimum moment is printed.
    if (context.bsd.ShipBehaviours[row] != 1)
      labelLine(target, "Minimum SWBM in hogging condition :", 90, general(std::fabs(main.BS[3][row])) + kNm);
    SkipLine(target);
  }
}

void printFatigueData(PrintTarget& target, const SectionMainData& main, double width)
{
  PrintTitle(target, "Main Fatigue Data", std::nullopt, 0);
  PrintRule(target, width);
  const int weld = main.OptFull, grind = main.OptGrind;
  PrintCellLeft(target, 1, "Weld configuration :");
  // The first three texts form one entry: the dash opens it and two blanks indent its continuation
  // lines. The label stands beside the first line only, as the loop starts a new line after each
  // text.
  const QString lines[] = {
      "- " + QString::fromStdString(MCompute::JointTypeText(weld, weld)) + ", ",
      "  " + QString::fromStdString(MCompute::StressDirectionText(weld, weld)) + ", ",
      "  " + QString::fromStdString(MCompute::PenetrationText(weld, weld)),
      "- " + QString::fromStdString(MCompute::GrindText(grind, grind)),
  };
  for (const QString& line : lines) {
    PrintCellLeft(target, 23, line);
    ReportCells::EndLine(target);
  }
  // The section's own options fill both pairs of arguments, whereas the fatigue table passes a
  // stiffener's options in the first pair.
  labelLine(target, "Lambda :", 95, general(MCompute::WeldClassFactor(weld, grind, weld, grind)));
  const char* const toeLabels[] = {"Mean weld toe &angle for butt joints :",
                                   "Mean weld toe &angle for T joints and cruciform joints :"};
  // ToeAngle is filled from index 1 and the labels from 0, hence the k - 1.
  for (std::size_t k = 1; k <= 2; ++k) {
    PrintCellLeft(target, 1, QString::fromStdString(Outils::CaptionToTitle(toeLabels[k - 1])));
    // The line is built by hand because the unit gets its own column at 100, after the dotted
    // value; labelLine would end the line before it.
    PrintDotsRight(target, 95, general(main.ToeAngle[k]));
    PrintCellRight(target, 100, res(3622));
    ReportCells::EndLine(target);
  }
}

// --- Nodes ------------------------------------------------------------------

void printNodeHeader(PrintTarget& target, double width)
{
  // These columns must match the ones the rows in PrintNodes use; nothing but the numbers ties
  // them together.
  PrintRule(target, width);
  PrintCellRight(target, 7, "Pan.");
  PrintCellCentered(target, 18, res(3669));
  PrintCellCentered(target, 28, res(3670));
  PrintCellLeft(target, 38, res(3671));
  PrintCellLeft(target, 75, "Position");
  ReportCells::EndLine(target);
  PrintCellRight(target, 7, res(3650));
  PrintCellRight(target, 13, res(3650));
  PrintCellCentered(target, 18, res(3651));
  PrintCellCentered(target, 28, res(3651));
  PrintCellLeft(target, 38, res(3661));
  PrintCellLeft(target, 55, "inter.");
  PrintCellLeft(target, 65, "Knuckle");
  PrintCellLeft(target, 75, "Code");
  ReportCells::EndLine(target);
  PrintRule(target, width);
}

QString intersectionText(const NodeRecord& node, const SectionRecord& section)
{
  // Code 3 names another node: its panel and node indices are turned into the absolute number and
  // put into the text. Any other code gives an empty text, for which the caller prints no cell.
  switch (node.Inter) {
  case 1:
    return res(3640);
  case 2:
    return res(3641);
  case 3:
    return QString::fromStdString(DLL_GrKesp::FormatRes(3634, {int(MCompute::AbsNode(NodeRef{node.Ipan, node.Inod}, section))}));
  default:
    return QString();
  }
}

// The nodes of the curve types, panel by panel, as (panel, node index).
std::vector<std::pair<int, int>> nodesOfCurve(const SectionRecord& section, std::initializer_list<std::int32_t> curves)
{
  // The order of panels and nodes is kept, so rows of one panel stay together and a table can
  // print the panel number once. Each curve type should be passed once, since a repeated one would
  // list its nodes twice.
  std::vector<std::pair<int, int>> found;
  forEachPanel(section, [&](int p, const PanelRecord& panel) {
    for (int i = 1; i <= panel.Nnode && i < static_cast<int>(panel.Nodes.size()); ++i)
      for (std::int32_t curve : curves)
        if (panel.Nodes[static_cast<std::size_t>(i)].Shape.Cur == curve)
          found.emplace_back(p, i);
  });
  return found;
}

// The picture beside its table at its own size; where the page is too
// narrow for that it shrinks to the room left, and with hardly any room it
// goes below the table.
void paintBesideTable(PrintTarget& target, FM_Pic::Set set, double width, double y0)
{
  // `width` is the table's right edge and `y0` its top. The picture starts 1 cm to the right of
  // the table, and `room` is what remains up to the right edge of the page.
  const FM_Pic::Picture picture{set, 0};
  double w = ReportPicture::NaturalWidthCm(picture), h = ReportPicture::NaturalHeightCm(picture);
  const double x = width + 1.0;
  const double room = target.ScaleLeft() + target.ScaleWidth() - x;
  if (room >= MinimumPictureWidth) {
    if (w > room) {
      // The height must be scaled before `w` is overwritten, as the ratio uses the old width. A
      // picture of 8 by 4 cm with 6 cm of room becomes 6 by 3 cm.
      h *= room / w;
      w = room;
    }
    ReportPicture::Paint(target, picture, x, y0, w, h);
    // Beside the table the cursor is left alone, so printing goes on below the table.
    return;
  }
  ReportPicture::Paint(target, picture, 0.0, target.CurrentY, w, h);
  // Below the table the picture takes up page height, so the cursor has to move past it.
  target.CurrentY += h;
}
} // namespace

namespace MPrintData {
namespace {
// The sub-tables of the node chapter.
void PrintCircleNodes(PrintTarget& target, ReportContext& context);
// Declared ahead because PrintNodes calls both tables before their bodies appear.
void PrintCorrugatedNodes(PrintTarget& target, ReportContext& context);
} // namespace

void PrintMainData(PrintTarget& target, ReportContext& context)
{
  if (PrintCancelled(target))
    return;
  PrintSettings& settings = context.settings;
  const SectionMainData& main = context.section.Main;
  const BsdRecord& bsd = context.bsd;
  const bool hold = FiBSD2000::IsHoldShipType(bsd);
  const double width = LastTabX(target, {1, 23, 50, 55, 80, 90, 95, 100, 101});

  // The hold data adds five lines: a blank one, its heading and three values. That is the
  // difference between 19 and 14.
  CheckPageBreak(target, settings, hold ? 19 : 14);
  PrintChapterTitle(target, ChapterMainData, width);
  PrintRule(target, width);
  labelLine(target, "Section identification :", 80, Plain(main.Name));
  labelLine(target, "Longitudinal location :", 80, metres(main.SectX));
  SkipLine(target);
  // The indices of SdX do not follow the print order: 3 is the breadth, 1 the depth at the
  // strength deck and 2 the depth at the top of the continuous member.
  labelLine(target, "Breadth moulded :", 80, metres(main.SdX[3]));
  labelLine(target, "Depth moulded (at strength deck) :", 80, metres(main.SdX[1]));
  labelLine(target, "Depth (at top of continuous member) :", 80, metres(main.SdX[2]));
  PrintCellLeft(target, 1, "Input of :" + symmetryText(main.SymFlag).toLower());
  ReportCells::EndLine(target);
  if (hold) {
    SkipLine(target);
    PrintCellLeft(target, 1, "Hold data :", true);
    ReportCells::EndLine(target);
    labelLine(target, "Stool volume :", 80, FormatNumber(main.StoolVol) + res(3744));
    labelLine(target, "Hopper breadth :", 80, metres(main.HopperBreadth));
    labelLine(target, "Hopper heigth / BL", 80, metres(main.HopperHeight));
  }
  SkipLine(target);
  labelLine(target, "Ship built in :", 50,
            QString::fromStdString(FiBSD2000::GetHullMaterialText(bsd.SdN[8])).toUpper());
  for (int zone = 1; zone <= 3; ++zone) {
    PrintCellLeft(target, 1, QString::fromStdString(DLL_GrKesp::FormatRes(3610, {FiBSD2000::GetMaterialZoneText(zone)})));
    PrintDotsRight(target, 50, QString::fromStdString(FiBSD2000::GetMaterialName(main.Mat[static_cast<std::size_t>(zone)], bsd)));
    // Zone 1 has no extension height, so Mext is shifted by one against the zones: zone 2 reads
    // Mext[1] and zone 3 reads Mext[2]. The value shares the line of the material, which is why
    // the line is ended only after this block.
    if (zone >= 2) {
      PrintCellLeft(target, 55, "Extension height :");
      PrintDotsRight(target, 100, metres(main.Mext[static_cast<std::size_t>(zone - 1)]));
    }
    ReportCells::EndLine(target);
  }
  ReportCells::EndLine(target);

  CheckPageBreak(target, settings, hold ? 11 : 6);
  PrintTitle(target, "Still Water Bending Moments (SWBM) and strength", std::nullopt, 0);
  PrintRule(target, width);
  printMoments(target, context);
  labelLine(target, "Still water shear force :", 90, general(main.ShearStrength[1]) + res(3758));
  SkipLine(target);

  CheckPageBreak(target, settings, 10);
  printFatigueData(target, main, width);
  PrintRule(target, width);
  ReportCells::EndLine(target);
}

void PrintPanels(PrintTarget& target, ReportContext& context)
{
  if (PrintCancelled(target))
    return;
  PrintSettings& settings = context.settings;
  const double width = LastTabX(target, {7, 10, 50, 65, 75, 80});
  // Kept as a lambda so that the same heading can be printed at the start and on each new page.
  const auto heading = [&] {
    PrintRule(target, width);
    PrintCellRight(target, 50, "Bending");
    ReportCells::EndLine(target);
    PrintCellRight(target, 50, "Efficiency");
    PrintCellCentered(target, 65, "SpanS");
    PrintCellCentered(target, 75, "SpanR");
    ReportCells::EndLine(target);
    PrintCellRight(target, 7, res(3650));
    PrintCellLeft(target, 15, res(3667));
    PrintCellRight(target, 50, "%");
    PrintCellCentered(target, 65, res(3651));
    PrintCellCentered(target, 75, res(3651));
    ReportCells::EndLine(target);
    PrintRule(target, width);
  };
  CheckPageBreak(target, settings, 7);
  PrintChapterTitle(target, ChapterPanels, width);
  heading();
  forEachPanel(context.section, [&](int p, const PanelRecord& panel) {
    // Checked before the row is printed, so a repeated heading always has a row under it.
    if (CheckPageBreak(target, settings, 1))
      heading();
    PrintCellRight(target, 7, p);
    PrintCellLeft(target, 10, Plain(panel.Name));
    PrintCellRight(target, 50, general(panel.Bending));
    PrintCellNumber(target, 65, panel.SpanS);
    PrintCellNumber(target, 75, panel.SpanL);
    ReportCells::EndLine(target);
  });
  PrintRule(target, width);
  ReportCells::EndLine(target);
}

void PrintNodes(PrintTarget& target, ReportContext& context)
{
  if (PrintCancelled(target))
    return;
  PrintSettings& settings = context.settings;
  const SectionRecord& section = context.section;
  const double width = LastTabX(target, {7, 13, 18, 28, 38, 55, 65, 75, 105});
  const PanelRecord* first = firstPanel(section);
  // Asks for room for the first panel's nodes and five more lines, so that the title is not parted
  // from the first rows. Without a panel only the five lines are asked for.
  CheckPageBreak(target, settings, (first ? first->Nnode : 0) + 5);
  PrintChapterTitle(target, ChapterNodes, width);
  printNodeHeader(target, width);
  forEachPanel(section, [&](int p, const PanelRecord& panel) {
    // Asks for the whole panel at once to keep its nodes together. The header is printed again
    // only for a break found here, not for one between two nodes of a panel.
    if (CheckPageBreak(target, settings, panel.Nnode))
      printNodeHeader(target, width);
    // Reset for each panel, so a position code is never compared with the last node of the panel
    // before.
    std::int32_t previousCode = 0;
    for (int i = 1; i <= panel.Nnode && i < static_cast<int>(panel.Nodes.size()); ++i) {
      const NodeRecord& node = panel.Nodes[static_cast<std::size_t>(i)];
      if (i == 1)
        PrintCellRight(target, 7, p);
      // A node whose absolute number is 0 gets a blank cell.
      if (node.Absn != 0)
        PrintCellRight(target, 13, int(node.Absn));
      PrintCellNumber(target, 18, node.y);
      PrintCellNumber(target, 28, node.z);
      PrintCellLeft(target, 38, QString::fromStdString(Minul::CurveTypeText(node.Shape.Cur)));
      const QString inter = intersectionText(node, section);
      if (!inter.isEmpty())
        PrintCellLeft(target, 55, inter);
      if (node.Knuc != SuiteFalse)
        PrintCellLeft(target, 65, res(3642));
      // The first node of a panel prints no position code. From the second on, a code equal to
      // that of the node before is replaced by resource text 3635, in a column further right.
      if (i > 1) {
        if (node.PCod == previousCode)
          PrintCellLeft(target, 85, res(3635));
        else
          PrintCellLeft(target, 75, QString::fromStdString(Minul::PositionCodeText(node.PCod)));
      }
      // Updated for the first node too, so the second one is compared with it.
      previousCode = node.PCod;
      ReportCells::EndLine(target);
      CheckPageBreak(target, settings, 0);
    }
  });
  PrintRule(target, width);
  ReportCells::EndLine(target);
  if (Nodes::CountCircleNodes(section) > 0)
    PrintCircleNodes(target, context);
  if (Nodes::CountCorrugatedNodes(section) > 0)
    PrintCorrugatedNodes(target, context);
}

namespace {
void PrintCircleNodes(PrintTarget& target, ReportContext& context)
{
  PrintSettings& settings = context.settings;
  const SectionRecord& section = context.section;
  const double width = LastTabX(target, {7, 13, 20, 30, 42, 54, 64, 85, 87});
  // Both curve types share this table; the last column tells them apart.
  const std::vector<std::pair<int, int>> rows = nodesOfCurve(section, {NodeShape::Arc, NodeShape::TangentCircle});
  // Asks for all rows and six further lines, so that the table starts on a page that can hold it
  // whole where possible.
  CheckPageBreak(target, settings, static_cast<int>(rows.size()) + 6);
  PrintTitle(target, res(3653), std::nullopt, 0);
  // Taken after the title and before the first rule, so the top of the picture lines up with the
  // top of the table.
  const double y0 = target.CurrentY;
  PrintRule(target, width);
  PrintCellRight(target, 7, "Pan.");
  PrintCellRight(target, 30, res(3654));
  PrintCellCentered(target, 42, res(3655));
  PrintCellRight(target, 64, "Centre");
  ReportCells::EndLine(target);
  PrintCellRight(target, 7, res(3650));
  PrintCellRight(target, 13, res(3650));
  PrintCellCentered(target, 20, res(3657));
  PrintCellCentered(target, 30, res(3658));
  PrintCellCentered(target, 42, res(3651));
  PrintCellCentered(target, 54, res(3659));
  PrintCellCentered(target, 64, res(3660));
  PrintCellRight(target, 85, res(3661));
  ReportCells::EndLine(target);
  PrintRule(target, width);
  // Panels are numbered from 1, so 0 differs from the first one and its number is printed.
  int previousPanel = 0;
  for (const auto& [p, i] : rows) {
    const NodeRecord& node = section.Panels[static_cast<std::size_t>(p)].Nodes[static_cast<std::size_t>(i)];
    // The panel number appears only where it changes; this works because the rows come in panel
    // order.
    if (p != previousPanel)
      PrintCellRight(target, 7, p);
    previousPanel = p;
    PrintCellRight(target, 13, int(MCompute::AbsNode(NodeRef{static_cast<std::int16_t>(p), static_cast<std::int16_t>(i)}, section)));
    // Only a tangent circle prints yT and zT. An arc prints a resource text in the first of the
    // two columns and leaves the second blank.
    if (node.Shape.Cur == NodeShape::TangentCircle) {
      PrintCellNumber(target, 20, node.Shape.yT);
      PrintCellNumber(target, 30, node.Shape.zT);
    } else {
      PrintCellRight(target, 20, res(3662));
    }
    PrintCellNumber(target, 42, node.Shape.R);
    PrintCellNumber(target, 54, node.Shape.cY);
    PrintCellNumber(target, 64, node.Shape.cZ);
    PrintCellRight(target, 85, QString::fromStdString(Minul::CurveTypeText(node.Shape.Cur)));
    ReportCells::EndLine(target);
    CheckPageBreak(target, settings, 0);
  }
  PrintRule(target, width);
  // Called after the closing rule, since the fallback inside paints at the current line and needs
  // it to be below the table.
  paintBesideTable(target, FM_Pic::Set::PIC_Circle, width, y0);
  ReportCells::EndLine(target);
}

void PrintCorrugatedNodes(PrintTarget& target, ReportContext& context)
{
  PrintSettings& settings = context.settings;
  const SectionRecord& section = context.section;
  const double width = LastTabX(target, {7, 11, 16, 26, 36, 46, 56, 66, 69});
  const std::vector<std::pair<int, int>> rows = nodesOfCurve(section, {NodeShape::Corrugation});
  CheckPageBreak(target, settings, static_cast<int>(rows.size()) + 6);
  PrintTitle(target, res(3643), std::nullopt, 0);
  const double y0 = target.CurrentY;
  PrintRule(target, width);
  PrintCellRight(target, 7, "Pan.");
  // The order of these names must match that of `values` in the row loop. Both are placed at 16 +
  // 10 * k, that is at columns 16, 26, 36, 46 and 56.
  const char* const names[] = {"x0", "h0", "x1", "x2", "h1"};
  for (int k = 0; k < 5; ++k)
    PrintCellCentered(target, 16 + 10 * k, names[k]);
  ReportCells::EndLine(target);
  PrintCellRight(target, 7, res(3650));
  PrintCellRight(target, 11, res(3650));
  for (int k = 0; k < 5; ++k)
    PrintCellCentered(target, 16 + 10 * k, res(3651));
  PrintCellRight(target, 66, "N");
  ReportCells::EndLine(target);
  PrintRule(target, width);
  for (const auto& [p, i] : rows) {
    const NodeRecord& node = section.Panels[static_cast<std::size_t>(p)].Nodes[static_cast<std::size_t>(i)];
    // Unlike in the circle table, the panel number is printed on each row.
    PrintCellRight(target, 7, p);
    PrintCellRight(target, 11, int(MCompute::AbsNode(NodeRef{static_cast<std::int16_t>(p), static_cast<std::int16_t>(i)}, section)));
    // A corrugation node may carry no corrugation record. A default one is used then, so the row
    // is still printed, with that record's initial values.
    const CorrugationRecord corrugation = node.Shape.Corr.value_or(CorrugationRecord{});
    const float values[] = {corrugation.x0, corrugation.h0, corrugation.x1, corrugation.x2, corrugation.h1};
    for (int k = 0; k < 5; ++k)
      PrintCellNumber(target, 16 + 10 * k, values[k]);
    PrintCellRight(target, 66, int(corrugation.Ncorr));
    ReportCells::EndLine(target);
    CheckPageBreak(target, settings, 0);
  }
  PrintRule(target, width);
  paintBesideTable(target, FM_Pic::Set::PIC_Corr, width, y0);
  ReportCells::EndLine(target);
}
} // namespace

void PrintStrakes(PrintTarget& target, ReportContext& context)
{
  if (PrintCancelled(target))
    return;
  PrintSettings& settings = context.settings;
  const SectionRecord& section = context.section;
  const double width = LastTabX(target, {7, 13, 19, 29, 40, 50, 60, 70, 80});
  const auto heading = [&] {
    PrintRule(target, width);
    // Column 65, the middle of the two hole columns at 60 and 70.
    PrintCellCentered(target, (60 + 70) / 2, "Holes");
    ReportCells::EndLine(target);
    PrintCellRight(target, 7, "Pan.");
    PrintCellCentered(target, 19, "Width");
    PrintCellCentered(target, 29, res(507));
    PrintCellCentered(target, 60, "Location");
    PrintCellCentered(target, 70, res(3689));
    ReportCells::EndLine(target);
    PrintCellRight(target, 7, res(3650));
    PrintCellRight(target, 13, res(3650));
    PrintCellCentered(target, 19, res(3651));
    PrintCellCentered(target, 29, res(3690));
    PrintCellCentered(target, 40, "Along");
    PrintCellCentered(target, 60, res(3651));
    PrintCellCentered(target, 70, res(3651));
    PrintCellLeft(target, 71, res(3692));
    ReportCells::EndLine(target);
    PrintRule(target, width);
  };
  const PanelRecord* first = firstPanel(section);
  // The seven extra lines cover the title and the tall heading, so that the first panel's strakes
  // follow on the same page.
  CheckPageBreak(target, settings, (first ? first->NStrake : 0) + 7);
  PrintChapterTitle(target, ChapterStrakes, width);
  heading();
  // Lives outside the panel loop, so a material that carries on from one panel into the next is
  // not written out again.
  QString previousMaterial;
  forEachPanel(section, [&](int p, const PanelRecord& panel) {
    // The printer test comes first and stops the evaluation, so for other targets no break is
    // tried before a panel and the heading is not repeated.
    if (target.isPrinter() && CheckPageBreak(target, settings, panel.NStrake)) {
      heading();
      // Clearing the remembered name makes the first strake on the new page show its material in
      // full, as the row it would refer to is on the page before.
      previousMaterial.clear();
    }
    for (int n = 1; n <= panel.NStrake && n < static_cast<int>(panel.Strakes.size()); ++n) {
      const StrakeRecord& strake = panel.Strakes[static_cast<std::size_t>(n)];
      if (n == 1)
        PrintCellRight(target, 7, p);
      PrintCellRight(target, 13, int(strake.AbsNo));
      PrintCellNumber(target, 19, strake.Wid);
      PrintCellNumber(target, 29, strake.Th);
      PrintCellCentered(target, 40, QString::fromStdString(MCompute::AxisText(strake.Cot)));
      // A hole no wider than the section's tolerance counts as none, and both hole cells stay
      // blank.
      if (strake.HBr > section.Tolerance) {
        PrintCellNumber(target, 60, strake.HLoc);
        PrintCellNumber(target, 70, strake.HBr);
      }
      QString material = QString::fromStdString(FiBSD2000::GetMaterialName(
          MCompute::GetStrakeMaterial(section, static_cast<std::int16_t>(p), static_cast<std::int16_t>(n)), context.bsd));
      // A strake with a material code of its own gets a suffix. It is added before the comparison,
      // so the same material with and without the suffix counts as a change.
      if (strake.Material != 0)
        material += res(3737);
      // Three strakes with materials A, A and A plus suffix print the name, the repeat text and
      // then the name with its suffix.
      if (material != previousMaterial)
        PrintCellLeft(target, 70, material);
      else
        PrintCellLeft(target, 73, res(3635));
      previousMaterial = material;
      ReportCells::EndLine(target);
      CheckPageBreak(target, settings, 0);
    }
  });
  PrintRule(target, width);
  ReportCells::EndLine(target);
}
} // namespace MPrintData
