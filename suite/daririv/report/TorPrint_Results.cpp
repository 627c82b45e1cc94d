// The load and result tables of the torsion report: the integrated loads of
// each case, the bimoment along the ship, the hatch-corner displacements
// and the elongation of the hatch diagonals, the shear force of the
// transverse beams. Every table prints at the print position, with its
// heading again at the top of each new page.

#include "TorPrint.h"

#include "PrintUtilities.h"
#include "TorCourbe.h"
#include "TorRunHvr.h"

#include <QString>
#include <algorithm>
#include <cstddef>
#include <vector>

namespace {
using PrintUtilities::CheckPageBreak;
using PrintUtilities::DrawColumnLine;
using PrintUtilities::LastTabX;
using PrintUtilities::NewLine;
using PrintUtilities::PrintCellCentered;
using PrintUtilities::PrintCellLeft;
using PrintUtilities::PrintCellNumber;
using PrintUtilities::PrintCellRight;
using PrintUtilities::PrintRule;
using PrintUtilities::PrintTitle;

// Turns the arrays filled by the torsion and rule-load calculations into text tables, through one
// entry function per chapter. A table takes the width of its rules from the last entry of its
// column list, prints title and heading, then loops over stations or holds and checks for a page
// break in that loop. Model lists and station arrays count from 1, but the beam model's holds,
// girders and corner arrays count from 0, so an index shifts by one between them. Only the loads
// chapter changes the model: it computes the rule loads before reading them.
constexpr int TorResCases = ::TorResults::Cases;

// The count of a one-based list (element 0 unused).
template <typename T> std::size_t torResCount(const std::vector<T>& list)
{
  // With element 0 unused, the highest index is also the count: a list holding elements 0 to 4
  // counts 4, and loops run from 1 to 4 inclusive.
  return static_cast<std::size_t>(SuiteList::upperBound(list));
}

// Limits a stored station count to what the station arrays are sized for, so that the row loops
// cannot index past them. A negative count becomes 0, which leaves a table with its heading and no
// rows.
int torResStationCount(int nx)
{
  return std::clamp(nx, 0, ::TorResults::Stations);
}

// Names a load case, counted from 1, for the table titles. Case 3 takes the default branch, as
// would a number outside 1 to 3.
QString torResWaveName(int loadCase)
{
  switch (loadCase) {
  case 1:
    return QStringLiteral("Wave 60°");
  case 2:
    return QStringLiteral("Wave 120°");
  default:
    return QStringLiteral("Containers");
  }
}

// ---- integrated loads ------------------------------------------------------

const std::vector<int> TorResLoadColumns{5, 20, 35, 50, 51, 70, 71, 80};

// Prints four heading lines between two rules and leaves the print position at the first row. It
// is used both under the title and at the top of a continued page, so it must not depend on the
// title having been printed just before.
void torResLoadHeading(PrintTarget& target, double width, int loadCase)
{
  PrintRule(target, width);
  PrintCellCentered(target, 5, "N.");
  PrintCellCentered(target, 20, "X");
  PrintCellCentered(target, 50, "Horizontal");
  PrintCellCentered(target, 70, "Pure");
  NewLine(target);
  PrintCellCentered(target, 50, "Shear Force");
  PrintCellCentered(target, 70, "Torque");
  NewLine(target);
  // the wave cases carry the wave's symbols, the container case its own
  PrintCellCentered(target, 50, loadCase == 3 ? "Q_H" : "Q_W_H");
  PrintCellCentered(target, 70, loadCase == 3 ? "M_T" : "M_W_T");
  NewLine(target);
  PrintCellCentered(target, 20, "(m)");
  PrintCellCentered(target, 50, "(KN)");
  PrintCellCentered(target, 70, "(KN m)");
  NewLine(target);
  PrintRule(target, width);
}

// Prints the shear force and torque of one case against the stations. The values come from the
// model's rule-load arrays and the abscissae from the stations passed in, so both must belong to
// the same set of stations; PrintLoads sees to that by asking for the RuleLoads stations.
void torResLoadTable(PrintTarget& target, PrintSettings& settings, const DaririvModel& model, const TorCourbe::Stations& stations,
                     int loadCase)
{
  const double width = LastTabX(target, TorResLoadColumns);
  // The page is checked before the title, with room for more than one line, so that title and
  // heading are not left at the foot of a page without rows.
  CheckPageBreak(target, settings, 7);
  PrintTitle(target, QStringLiteral("Case ") + torResWaveName(loadCase) + QStringLiteral(" - Integrated load components"), std::nullopt, 0);
  torResLoadHeading(target, width, loadCase);
  const int n = torResStationCount(stations.NX);
  for (int i = 1; i <= n; ++i) {
    // The check returns true only when it has started a page, and then the heading comes first,
    // before the cells of this row are printed.
    if (CheckPageBreak(target, settings, 1))
      torResLoadHeading(target, width, loadCase);
    const auto k = static_cast<std::size_t>(i);
    const auto c = static_cast<std::size_t>(loadCase);
    PrintCellRight(target, 5, i);
    PrintCellNumber(target, 20, stations.Xout[k]);
    // Both indexes count from 1 here: station 4 of the 120° wave is read at [4][2]. The zero-based
    // case index of the node table would pick the wrong case.
    PrintCellNumber(target, 51, model.RuleShearForce[k][c]);
    PrintCellNumber(target, 71, model.RuleTorque[k][c]);
  }
  NewLine(target);
  PrintRule(target, width);
  NewLine(target);
  NewLine(target);
}

// ---- bimoment ----------------------------------------------------------------

const std::vector<int> TorResBimomentColumns{5, 15, 45, 50, 65, 70, 85, 90, 95};

// Heads one table for all three cases, unlike the loads, which have a table for each. The case
// names stand at 45, 65 and 85, and the rows place their numbers 5 further on, at 50, 70 and 90;
// move the two together.
void torResBimomentHeading(PrintTarget& target, double width)
{
  PrintRule(target, width);
  PrintCellCentered(target, 65, "Bimoment");
  NewLine(target);
  PrintCellCentered(target, 5, "N.");
  PrintCellCentered(target, 15, "X");
  PrintCellCentered(target, 45, "Wave 60°");
  PrintCellCentered(target, 65, "Wave 120°");
  PrintCellCentered(target, 85, "Cont.");
  NewLine(target);
  PrintCellCentered(target, 15, "(m)");
  for (int column : {45, 65, 85})
    PrintCellCentered(target, column, "(KN·m^2)");
  NewLine(target);
  PrintRule(target, width);
}

// ---- hatchway results ------------------------------------------------------

const std::vector<int> TorResNodeColumns{4, 10, 16, 24, 33, 41, 49, 57, 63, 71, 80, 88, 96, 101};
// The marks between the column groups: midpoints of neighbouring columns.
constexpr int TorResMarkHold = 7, TorResMarkAft = 28, TorResMarkFore = 53, TorResMarkForeDisp = 76;

// The marks between the column groups are drawn again on each of the three heading lines, before
// NewLine moves on. The positions must match those of torResNodeTable: 4 to 24 for hold and first
// node, 33 to 49 for its displacements, 57 to 71 for the second node, 80 to 96 for its
// displacements.
void torResNodeHeading(PrintTarget& target, double width)
{
  PrintRule(target, width);
  DrawColumnLine(target, TorResMarkHold);
  PrintCellCentered(target, 17, "Nodes");
  DrawColumnLine(target, TorResMarkAft);
  PrintCellCentered(target, 41, "Hold aft end");
  DrawColumnLine(target, TorResMarkFore);
  PrintCellCentered(target, 64, "Nodes");
  DrawColumnLine(target, TorResMarkForeDisp);
  PrintCellCentered(target, 88, "Hold fore end");
  NewLine(target);

  PrintCellCentered(target, 4, "Hold");
  DrawColumnLine(target, TorResMarkHold);
  PrintCellCentered(target, 10, "Nb");
  PrintCellCentered(target, 16, "Y");
  PrintCellCentered(target, 24, "Z");
  DrawColumnLine(target, TorResMarkAft);
  PrintCellCentered(target, 33, "U");
  PrintCellCentered(target, 41, "V");
  PrintCellCentered(target, 49, "W");
  DrawColumnLine(target, TorResMarkFore);
  PrintCellCentered(target, 57, "Nb");
  PrintCellCentered(target, 63, "Y");
  PrintCellCentered(target, 71, "Z");
  DrawColumnLine(target, TorResMarkForeDisp);
  PrintCellCentered(target, 80, "U");
  PrintCellCentered(target, 88, "V");
  PrintCellCentered(target, 96, "W");
  NewLine(target);

  DrawColumnLine(target, TorResMarkHold);
  PrintCellCentered(target, 16, "(m)");
  PrintCellCentered(target, 24, "(m)");
  DrawColumnLine(target, TorResMarkAft);
  for (int column : {33, 41, 49})
    PrintCellCentered(target, column, "(m)");
  DrawColumnLine(target, TorResMarkFore);
  PrintCellCentered(target, 63, "(m)");
  PrintCellCentered(target, 71, "(m)");
  DrawColumnLine(target, TorResMarkForeDisp);
  for (int column : {80, 88, 96})
    PrintCellCentered(target, column, "(m)");
  NewLine(target);
  PrintRule(target, width);
}

// Prints the components of one node pair in the order of the columns given: the first column takes
// component 0, the next 1, and so on. The caller must not pass more columns than the pair has
// components; both calls pass three, for U, V and W.
void torResDisplacements(PrintTarget& target, const Hvr32::CornerDisplacements& corner, std::size_t pair,
                         std::initializer_list<int> columns)
{
  std::size_t u = 0;
  for (int column : columns)
    PrintCellNumber(target, column, corner[pair][u++]);
}

// Prints, for one case, a row per hold with its two hatch corners: node number, position and
// displacements at the aft end, then the same at the fore end. Node positions come from the hold's
// section in the model, displacements from the beam model of the analysis, and the hold number
// ties the two together.
void torResNodeTable(PrintTarget& target, PrintSettings& settings, const DaririvModel& model, const Hvr32::TY_BeamModel& beamModel,
                     int loadCase)
{
  const double width = LastTabX(target, TorResNodeColumns);
  CheckPageBreak(target, settings, 7);
  PrintTitle(target, QStringLiteral("Nodes Displacements - Case ") + torResWaveName(loadCase), std::nullopt, 0);
  torResNodeHeading(target, width);
  // Rows stop at the shortest of the three counts, since both hold lists are indexed below. With
  // NHolds 6, six beam holds and five model holds, five are visited. A negative NHolds is raised
  // to 0 first, because the cast to an unsigned type would make it huge.
  const std::size_t holds =
      std::min({static_cast<std::size_t>(std::max<int>(beamModel.NHolds, 0)), beamModel.Holds.size(), torResCount(model.Holds)});
  // The corner arrays count the cases from 0, so case 3, the containers, is read at index 2.
  const auto c = static_cast<std::size_t>(loadCase - 1);
  for (std::size_t k = 1; k <= holds; ++k) {
    const Hvr32::TY_BeamHold& beamHold = beamModel.Holds[k - 1];
    // only holds with hatch-corner nodes have displacements to report
    if (beamHold.DiagNode1 == 0)
      continue;
    const DaririvHold& hold = model.Holds[k];
    if (CheckPageBreak(target, settings, 1))
      torResNodeHeading(target, width);
    // The hold's own number is printed, not a row count, so holds skipped above leave gaps in the
    // numbering.
    PrintCellRight(target, 4, static_cast<int>(k));
    // The analysis reports one node pair per hold, the first of the records.
    constexpr std::size_t pair = 0;
    const NodeRecord aft = FIke2::GetNode(hold.Section, hold.ElongNode1);
    PrintCellCentered(target, 10, int(aft.Absn));
    PrintCellNumber(target, 16, aft.y);
    PrintCellNumber(target, 24, aft.z);
    torResDisplacements(target, beamHold.AftCorner[c], pair, {33, 41, 49});
    if (hold.Section.Main.SymFlag != 0) {
      const NodeRecord fore = FIke2::GetNode(hold.Section, hold.ElongNode2);
      PrintCellCentered(target, 57, int(fore.Absn));
      PrintCellNumber(target, 63, fore.y);
      PrintCellNumber(target, 71, fore.z);
    } else {
      // a section described by one half: the other side's corner is the
      // mirror of the first, which has no node of its own
      PrintCellNumber(target, 63, -aft.y);
      PrintCellNumber(target, 71, aft.z);
    }
    torResDisplacements(target, beamHold.ForeCorner[c], pair, {80, 88, 96});
    NewLine(target);
  }
  PrintRule(target, width);
  NewLine(target);
}

const std::vector<int> TorResDiagonalColumns{5, 20, 40, 60, 80, 87};

// The three case columns follow the order of Elongation1 to Elongation3 in the rows of
// torResDiagonalTable.
void torResDiagonalHeading(PrintTarget& target, double width)
{
  PrintRule(target, width);
  PrintCellCentered(target, 20, "Diagonal");
  PrintCellCentered(target, 60, "Loading condition");
  NewLine(target);
  PrintCellCentered(target, 5, "Hatch");
  PrintCellCentered(target, 20, "Length");
  PrintCellCentered(target, 40, "Wave 60°");
  PrintCellCentered(target, 60, "Wave 120°");
  PrintCellCentered(target, 80, "Container");
  NewLine(target);
  for (int column : {20, 40, 60, 80})
    PrintCellCentered(target, column, "(m)");
  NewLine(target);
  PrintRule(target, width);
}

// Shows the three cases side by side, one row per hold. The figures come from the model's
// HvrGlobalOutput, not from the beam model that the node tables use, and holds without corner
// nodes are not skipped here.
void torResDiagonalTable(PrintTarget& target, PrintSettings& settings, const DaririvModel& model)
{
  const double width = LastTabX(target, TorResDiagonalColumns);
  CheckPageBreak(target, settings, 6);
  PrintTitle(target, QStringLiteral("Elongation of the hatchway diagonal"), width, 1);
  torResDiagonalHeading(target, width);
  const ::HvrGlobalOutput& out = model.HvrGlobalOutput;
  // The output arrays are read from index 1, so their last valid index is the size less one: a
  // size of 21 allows holds 1 to 20, even if the model has more.
  const std::size_t holds = std::min(torResCount(model.Holds), out.HatchLength.size() - 1);
  for (std::size_t i = 1; i <= holds; ++i) {
    if (CheckPageBreak(target, settings, 1))
      torResDiagonalHeading(target, width);
    PrintCellRight(target, 5, static_cast<int>(i));
    PrintCellNumber(target, 20, out.HatchLength[i], "###0.000");
    // Elongations are in metres with three decimals, so the last digit is a millimetre: 0.0124
    // prints as 0.012.
    PrintCellNumber(target, 40, out.Elongation1[i], "#0.000");
    PrintCellNumber(target, 60, out.Elongation2[i], "#0.000");
    PrintCellNumber(target, 80, out.Elongation3[i], "#0.000");
    NewLine(target);
  }
  PrintRule(target, width);
  NewLine(target);
}

// ---- transverse beams --------------------------------------------------------

const std::vector<int> TorResBeamColumns{6, 12, 30, 50, 68, 83, 88};

// The case columns at 50, 68 and 83 are the positions at which PrintBeamShear prints its forces,
// in the same order.
void torResBeamHeading(PrintTarget& target, double width)
{
  PrintRule(target, width);
  PrintCellCentered(target, 68, "Loading condition");
  NewLine(target);
  PrintCellRight(target, 6, "Hold");
  PrintCellLeft(target, 12, "Name");
  PrintCellCentered(target, 30, "X");
  PrintCellCentered(target, 50, "Wave 60°");
  PrintCellCentered(target, 68, "Wave 120°");
  PrintCellCentered(target, 83, "Container");
  NewLine(target);
  PrintCellRight(target, 6, "N°");
  PrintCellCentered(target, 30, "(m)");
  for (int column : {50, 68, 83})
    PrintCellCentered(target, column, "(KN)");
  NewLine(target);
  PrintRule(target, width);
}
} // namespace

namespace TorPrint {

// Computes the rule loads into the model, which is why the model is not const, then prints one
// table per case.
void PrintLoads(PrintTarget& target, PrintSettings& settings, DaririvModel& model, const BsdRecord& bsd)
{
  // The rule loads are worked out from the holds, so a model without any skips the calculation. It
  // comes before the tables because they read the arrays it fills.
  if (torResCount(model.Holds) > 0)
    TorRunHvr::ComputeRuleLoads(bsd, model);
  // Without torsion results the chapter prints nothing at all, not even a title, although the rule
  // loads have been computed by then.
  if (model.HasResults == 0)
    return;
  // The rule loads are worked out at the model's own output stations: those
  // are the abscissae their values belong to.
  const TorCourbe::Stations stations = TorCourbe::StationsOf(model, TorCourbe::PlotOptions{TorCourbe::RuleLoads});
  for (int c = 1; c <= TorResCases; ++c)
    torResLoadTable(target, settings, model, stations, c);
}

// Prints the bimoment of the three cases at each station of the last torsion run. It reads stored
// results and computes nothing; a station count of 0 gives the heading and the closing rule alone.
void PrintBimoment(PrintTarget& target, PrintSettings& settings, const BsdRecord& /*bsd*/, const DaririvModel& model)
{
  const double width = LastTabX(target, TorResBimomentColumns);
  PrintTitle(target, QStringLiteral("Bimoment along the Ship"), width, 1);
  torResBimomentHeading(target, width);
  const ::TorResults& results = model.TorResults;
  const int n = torResStationCount(results.NX);
  // The first index of Values selects the quantity, the second the station and the third the case.
  // Station and case count from 1, so the value for station 2 under the 60° wave is
  // Values[8][2][1].
  constexpr std::size_t bimoment = 8;
  for (int i = 1; i <= n; ++i) {
    if (CheckPageBreak(target, settings, 1))
      torResBimomentHeading(target, width);
    const auto k = static_cast<std::size_t>(i);
    PrintCellRight(target, 5, i);
    PrintCellNumber(target, 15, results.Xout[k]);
    // The format has no decimals and groups the thousands: 1234567.8 prints as 1,234,568.
    PrintCellNumber(target, 50, results.Values[bimoment][k][1], "##,###,##0");
    PrintCellNumber(target, 70, results.Values[bimoment][k][2], "##,###,##0");
    PrintCellNumber(target, 90, results.Values[bimoment][k][3], "##,###,##0");
    // an empty line after the last station of each hold
    if (results.aXout[k] == 1)
      NewLine(target);
    NewLine(target);
  }
  PrintRule(target, width);
}

// Prints one node table per case, then a single diagonal table that covers all three. The beam
// model passed in must come from the same run as the model, since holds are matched by number
// alone.
void PrintHatchwayResults(PrintTarget& target, PrintSettings& settings, const DaririvModel& model, const Hvr32::TY_BeamModel& beamModel)
{
  for (int c = 1; c <= TorResCases; ++c)
    torResNodeTable(target, settings, model, beamModel, c);
  torResDiagonalTable(target, settings, model);
}

// Lists the transverse beams hold by hold, with the shear force of each in the three cases. Beams
// come from the model and forces from the beam model, matched by position in their lists, so the
// two must keep the same order.
void PrintBeamShear(PrintTarget& target, PrintSettings& settings, const DaririvModel& model, const Hvr32::TY_BeamModel& beamModel)
{
  const double width = LastTabX(target, TorResBeamColumns);
  CheckPageBreak(target, settings, 7);
  PrintTitle(target, QStringLiteral("Shear Force in Transverse Beams"), width, 1);
  torResBeamHeading(target, width);
  const std::size_t holds = torResCount(model.Holds);
  for (std::size_t k = 1; k <= holds; ++k) {
    const DaririvHold& hold = model.Holds[k];
    const std::size_t beams = torResCount(hold.TransBeams);
    // A hold without transverse beams gets no row, and its number does not appear in the table.
    if (beams == 0)
      continue;
    if (CheckPageBreak(target, settings, 1))
      torResBeamHeading(target, width);
    // Printed once per hold, before the beam loop, so the number stands only on the line of the
    // hold's first beam.
    PrintCellRight(target, 6, static_cast<int>(k));
    // Model hold k is beam-model hold k - 1. When the beam model has fewer holds the pointer stays
    // null, and the beams are still listed by name and abscissa with their force cells empty.
    const Hvr32::TY_BeamHold* beamHold = k <= beamModel.Holds.size() ? &beamModel.Holds[k - 1] : nullptr;
    for (std::size_t j = 1; j <= beams; ++j) {
      PrintCellLeft(target, 12, QStringLiteral("Beam ") + QString::number(hold.TransBeams[j].Model));
      PrintCellNumber(target, 30, hold.Xend);
      // The analysis has a force only for the girders it was given; a beam
      // beyond them shows none rather than another beam's.
      if (beamHold && j <= beamHold->TransGirders.size()) {
        // Girders count from 0 and beams from 1, so beam 1 takes girder 0. With three beams and
        // two girders, the third beam prints no force.
        const Hvr32::TY_BeamTransGirder& girder = beamHold->TransGirders[j - 1];
        // Force1 counts the cases from 0: 60° wave, 120° wave, then containers, as in the heading.
        PrintCellNumber(target, 50, girder.Force1[0]);
        PrintCellNumber(target, 68, girder.Force1[1]);
        PrintCellNumber(target, 83, girder.Force1[2]);
      }
      NewLine(target);
    }
  }
  PrintRule(target, width);
}

} // namespace TorPrint
