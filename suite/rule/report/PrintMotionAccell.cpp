/*
 * Prints the report chapter on ship motions and accelerations: three lines of relative motion,
 * then tables by compartment of centres of gravity, accelerations, total accelerations and highest
 * points. PrintMotions is the entry and fixes the order; it takes finished values from the
 * section, the ship record and the run's results and works out none itself. The compartment tables
 * share one pattern: a fixed column list, a page check, title and headings, then records from
 * number 1 on, with the headings repeated after a page break. The acceleration record's loading
 * condition picks the values and the draught shown, so compartment and acceleration lists must be
 * numbered alike. The parts write one after another on the same target, so the line feeds between
 * them matter.
 */
#include "PrintMotionAccell.h"

#include "BsdRecord.h"
#include "CManagerGlo.h"
#include "FIResultText.h"
#include "NearestRounding.h"
#include "Outils.h"
#include "PrintTarget.h"
#include "PrintUtilities.h"
#include "ReportNotes.h"
#include "RuleRunRecord.h"
#include "SectionRecord.h"
#include "SuiteProgram.h"

#include <QString>
#include <array>
#include <cmath>
#include <cstddef>

namespace PrintMotionAccell {
namespace {
using PrintUtilities::LastTabX;
using PrintUtilities::PrintCellCentered;
using PrintUtilities::PrintCellLeft;
using PrintUtilities::PrintCellNumber;
using PrintUtilities::PrintCellRight;
using PrintUtilities::PrintRule;
using PrintUtilities::PrintTitle;

// Every number of the chapter.
constexpr const char* MotionFormat = "###0.000";

// The highest points of a compartment, first Y_H then Z_H: case c (+),
// c (-), d (+), d (-).
constexpr std::array<std::size_t, 4> HighestPointY = {11, 13, 15, 17};

// The upright and inclined cases of the acceleration table, then the total
// accelerations of case c (+), c (-), d (+), d (-).
constexpr int UprightCase = 0;
constexpr int InclinedCase = 1;
// Same order as HighestPointY and the record's Angle, so one index serves all three: 0 and 1 are
// case c (+) and (-), 2 and 3 are case d. Index 3, for example, reads case 5 and Angle[3].
constexpr std::array<int, 4> TotalCases = {2, 3, 4, 5};

// The loading conditions that have a draught and a name.
constexpr int ScantlingCondition = 1;
constexpr int BallastCondition = 2;

// Column c (from 1) of a table.
int col(const std::vector<int>& columns, int c)
{
  // The caller must keep c between 1 and the list's size: operator[] makes no range check, and 0
  // would wrap to a huge index.
  return columns[static_cast<std::size_t>(c - 1)];
}

// The column halfway between two columns, a half going to the even one.
int midpoint(int a, int b)
{
  // nearbyint follows the rounding mode in force, so this object has to stay alive until the value
  // is returned.
  const NearestRounding nearest;
  // Dividing by 2.0 keeps the half that integer division would cut off: 11 and 16 give 13.5, which
  // goes to the even 14, not to 13.
  return static_cast<int>(std::nearbyint((a + b) / 2.0));
}

// The Draught column of the three acceleration tables.
int draughtColumn(const std::vector<int>& columns)
{
  // The three lists that use this all hold 11 and 16 in these places, so the heading is centred on
  // 14, between the draught figure and the condition's name.
  return midpoint(col(columns, 2), col(columns, 3));
}

template <class T> int lastIndex(const std::vector<T>& list)
{
  // Record 0 is not printed, so the last index is also the highest compartment number. The cast
  // comes before the subtraction: an empty list gives -1 and the loops from 1 do not run, where an
  // unsigned size would wrap.
  return static_cast<int>(list.size()) - 1;
}

// Only conditions 0 to 3 have values: another index prints none.
bool hasCondition(const CompartmentAccelerations& a)
{
  // Has to hold before Condition is used as an index in acc(). The lower bound matters as well,
  // because a negative condition would pass the comparison with the size.
  return a.Condition >= 0 && a.Condition < static_cast<int>(a.Acc[0].size());
}

// The compartment's draught and the condition's name in columns 2 and 3,
// for the scantling and the ballast conditions only.
void printCondition(PrintTarget& target, const std::vector<int>& columns, const BsdRecord& bsd, int condition)
{
  // Conditions 0 and 3 match neither branch: their draught and name stay blank although
  // hasCondition lets their values print.
  if (condition == ScantlingCondition) {
    PrintCellNumber(target, col(columns, 2), bsd.Sd[6], MotionFormat);
    PrintCellLeft(target, col(columns, 3), "Scantling");
  } else if (condition == BallastCondition) {
    PrintCellNumber(target, col(columns, 2), bsd.Sd[27], MotionFormat);
    PrintCellLeft(target, col(columns, 3), "Ballast");
  }
}
} // namespace

const std::vector<int>& RelativeMotionColumns()
{
  // Tab positions: label at 0, symbol up to 60, value up to 75, unit at 76. The last entry holds
  // no cell and serves the right edge.
  static const std::vector<int> columns = {0, 40, 60, 75, 76, 78};
  return columns;
}

const std::vector<int>& CentreOfGravityColumns()
{
  // Figures go in the even columns (19, 29, 39) and headings in the odd ones just after (20, 30,
  // 40). Adding or removing an entry shifts the column numbers used in the rows and in the
  // headings.
  static const std::vector<int> columns = {5, 19, 20, 29, 30, 39, 40, 45};
  return columns;
}

const std::vector<int>& AccelerationColumns()
{
  // Columns 4, 6 and 8 take the upright figures and 10, 12 and 14 the inclined ones; each heading
  // sits one column further on, as 34 for the figure and 35 for its heading.
  static const std::vector<int> columns = {5, 11, 16, 34, 35, 44, 45, 54, 55, 69, 70, 79, 80, 89, 90, 95};
  return columns;
}

const std::vector<int>& TotalAccelerationColumns()
{
  // Has one entry more than the acceleration table, 28 for the (+) or (-) mark. This turns the
  // parity round: figures stand in odd columns from 5 on, headings in even ones from 6 on.
  static const std::vector<int> columns = {5, 11, 16, 28, 34, 35, 44, 45, 54, 55, 69, 70, 79, 80, 89, 90, 95};
  return columns;
}

const std::vector<int>& HighestPointColumns()
{
  // The mark stands at 28, as in the total acceleration table. Figures use columns 5, 7, 9 and 11,
  // and their headings 6, 8, 10 and 12.
  static const std::vector<int> columns = {5, 11, 16, 28, 39, 40, 49, 50, 65, 69, 74, 75, 80};
  return columns;
}

void PrintRelativeMotion(PrintTarget& target, float abscissa, const ShipMotions& motions, bool computed)
{
  // With computed false the three values all read as not computed, whatever the motions record
  // holds; labels, symbols and units still print.
  const std::vector<int>& c = RelativeMotionColumns();
  const double right = LastTabX(target, c);
  QString title = QStringLiteral("Ship relative motion at X = ");
  title += PrintUtilities::Value(abscissa).formatted(MotionFormat);
  PrintTitle(target, title, right, 0.0);
  PrintRule(target, right);

  struct Line
  {
    const char* label;
    const char* symbol;
    float value;
  };
  // H2Section is indexed by loading condition, 1 for scantling and 2 for ballast, the same numbers
  // as ScantlingCondition and BallastCondition. The upright line has a single value for both.
  const std::array<Line, 3> lines = {Line{"Upright ship condition", "(h_1)", motions.RelativeSection},
                                     Line{"Inclined ship condition (Scantling)", "(h_2)", motions.H2Section[1]},
                                     Line{"Inclined ship condition (Ballast)", "(h_2)", motions.H2Section[2]}};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The feed comes before the second and third lines only, so the last line is left open and the
    // caller's next NewLine ends it.
    if (i > 0)
      PrintUtilities::NewLine(target);
    PrintCellLeft(target, col(c, 1), lines[i].label);
    PrintUtilities::PrintDotsRight(target, col(c, 3), lines[i].symbol);
    PrintUtilities::PrintDotsRight(target, col(c, 4),
                                   computed ? PrintUtilities::Value(lines[i].value).formatted(MotionFormat)
                                            : QString::fromLatin1(KespRule::FIResult::NotComputed));
    PrintCellLeft(target, col(c, 5), "m");
  }
}

void PrintCentreOfGravityHeadings(PrintTarget& target, const std::vector<int>& columns, double rightEdge)
{
  // Called for the first page of the table and again after each break, so it must draw both rules
  // and leave the target at the start of the first row.
  PrintRule(target, rightEdge);
  PrintCellCentered(target, col(columns, 1), "Comp");
  PrintCellCentered(target, col(columns, 3), "X_G");
  PrintCellCentered(target, col(columns, 5), "Y_G");
  PrintCellCentered(target, col(columns, 7), "Z_G");
  PrintUtilities::NewLine(target);
  PrintCellCentered(target, col(columns, 1), "n°");
  for (int c : {3, 5, 7})
    PrintCellCentered(target, col(columns, c), "(m)");
  PrintUtilities::NewLine(target);
  PrintRule(target, rightEdge);
}

void PrintCentresOfGravity(PrintTarget& target, PrintSettings& settings, const std::vector<CompartmentRecord>& compartments)
{
  const std::vector<int>& c = CentreOfGravityColumns();
  const double right = LastTabX(target, c);
  // Checked ahead of the title, so that no page check falls between the title and its headings.
  PrintUtilities::CheckPageBreak(target, settings, 6);
  PrintTitle(target, QStringLiteral("Coordinates of center of gravity "), right, 0.0);
  PrintCentreOfGravityHeadings(target, c, right);
  for (int i = 1; i <= lastIndex(compartments); ++i) {
    // A true result means that a new page was begun, which needs its own headings before the row
    // goes out.
    if (PrintUtilities::CheckPageBreak(target, settings, 1))
      PrintCentreOfGravityHeadings(target, c, right);
    const CompartmentRecord& compartment = compartments[static_cast<std::size_t>(i)];
    PrintCellRight(target, col(c, 1), i);
    // VcoG[5], [6] and [7] are printed as X, Y and Z, under the headings one column to the right.
    PrintCellNumber(target, col(c, 2), compartment.VcoG[5], MotionFormat);
    PrintCellNumber(target, col(c, 4), compartment.VcoG[6], MotionFormat);
    PrintCellNumber(target, col(c, 6), compartment.VcoG[7], MotionFormat);
    PrintUtilities::NewLine(target);
  }
}

void PrintAccelerationHeadings(PrintTarget& target, const std::vector<int>& columns, double rightEdge)
{
  const int draught = draughtColumn(columns);
  PrintRule(target, rightEdge);
  PrintCellCentered(target, col(columns, 6), "Upright ship condition");
  PrintCellCentered(target, col(columns, 12), "Inclined ship condition");
  PrintUtilities::NewLine(target);
  PrintCellCentered(target, col(columns, 1), "Comp");
  PrintCellCentered(target, draught, "Draught");
  const std::array<const char*, 6> names = {"a_X_1", "a_Y_1", "a_Z_1", "a_X_2", "a_Y_2", "a_Z_2"};
  // k from 0 to 5 gives columns 5, 7, 9 for the upright names and 11, 13, 15 for the inclined
  // ones; the units below use the same formula.
  for (std::size_t k = 0; k < names.size(); ++k)
    PrintCellCentered(target, col(columns, 5 + 2 * static_cast<int>(k)), names[k]);
  PrintUtilities::NewLine(target);
  PrintCellCentered(target, col(columns, 1), "n°");
  PrintCellCentered(target, draught, "(m)");
  for (int k = 0; k < 6; ++k)
    PrintCellCentered(target, col(columns, 5 + 2 * k), "(m/s^2)");
  PrintUtilities::NewLine(target);
  PrintRule(target, rightEdge);
}

void PrintAccelerations(PrintTarget& target, const BsdRecord& bsd, const std::vector<CompartmentAccelerations>& accelerations,
                        PrintSettings& settings)
{
  const std::vector<int>& c = AccelerationColumns();
  const double right = LastTabX(target, c);
  PrintUtilities::CheckPageBreak(target, settings, 7);
  PrintTitle(target, QStringLiteral("Acceleration"), right, 1.0);
  // An empty list still gets the title and a line saying so, since the later tables then print
  // nothing. The warning box appears in debug mode only.
  if (accelerations.empty()) {
    if (SuiteProgram::state().DebugMode)
      Outils::MsgWarning("PrintAcc : CpA() not dim");
    PrintTitle(target, QStringLiteral("No Compartment Acceleration"), right, 0.0);
    return;
  }
  PrintAccelerationHeadings(target, c, right);
  for (int i = 1; i <= lastIndex(accelerations); ++i) {
    if (PrintUtilities::CheckPageBreak(target, settings, 2))
      PrintAccelerationHeadings(target, c, right);
    const CompartmentAccelerations& a = accelerations[static_cast<std::size_t>(i)];
    PrintCellRight(target, col(c, 1), i);
    // Without a valid condition the row keeps its compartment number and the rest stays blank, so
    // the numbering has no gaps.
    if (hasCondition(a)) {
      const int k = a.Condition;
      printCondition(target, c, bsd, k);
      // Components 1 to 3 are X, Y and Z. Component 2 goes to column 6 (44) for the upright case
      // and, in the next loop, to column 12 (79) for the inclined one.
      for (int component = 1; component <= 3; ++component)
        PrintCellNumber(target, col(c, 2 + 2 * component), a.acc(component, k, UprightCase), MotionFormat);
      for (int component = 1; component <= 3; ++component)
        PrintCellNumber(target, col(c, 8 + 2 * component), a.acc(component, k, InclinedCase), MotionFormat);
    }
    PrintUtilities::NewLine(target);
  }
}

void PrintTotalAccelerationHeadings(PrintTarget& target, const std::vector<int>& columns, double rightEdge)
{
  const int draught = draughtColumn(columns);
  PrintRule(target, rightEdge);
  PrintCellCentered(target, col(columns, 7), "Case c");
  PrintCellCentered(target, col(columns, 13), "Case d");
  PrintUtilities::NewLine(target);
  PrintCellCentered(target, col(columns, 1), "Comp");
  PrintCellCentered(target, draught, "Draught");
  // Each case fills three headings, two columns apart, starting at column 6 for case c and at 12
  // for case d.
  for (int first : {6, 12}) {
    PrintCellCentered(target, col(columns, first), "a_T_Y");
    PrintCellCentered(target, col(columns, first + 2), "a_T_Z");
    PrintCellCentered(target, col(columns, first + 4), "~F");
  }
  PrintUtilities::NewLine(target);
  PrintCellCentered(target, col(columns, 1), "n°");
  PrintCellCentered(target, draught, "(m)");
  for (int first : {6, 12}) {
    PrintCellCentered(target, col(columns, first), "(m/s^2)");
    PrintCellCentered(target, col(columns, first + 2), "(m/s^2)");
    PrintCellCentered(target, col(columns, first + 4), "(rad)");
  }
  PrintUtilities::NewLine(target);
  PrintRule(target, rightEdge);
}

void PrintTotalAccelerations(PrintTarget& target, const BsdRecord& bsd, const std::vector<CompartmentAccelerations>& accelerations,
                             PrintSettings& settings)
{
  // Silent on purpose of order: PrintAccelerations gets the same list just before and has already
  // printed that there are none.
  if (accelerations.empty())
    return;
  const std::vector<int>& c = TotalAccelerationColumns();
  const double right = LastTabX(target, c);
  PrintUtilities::CheckPageBreak(target, settings, 7);
  PrintTitle(target, QStringLiteral("Total Acceleration"), right, 1.0);
  PrintTotalAccelerationHeadings(target, c, right);
  for (int i = 1; i <= lastIndex(accelerations); ++i) {
    // The 2 matches the pair of lines a compartment takes; there is no check between them, so the
    // (+) and (-) lines stay together.
    if (PrintUtilities::CheckPageBreak(target, settings, 2))
      PrintTotalAccelerationHeadings(target, c, right);
    const CompartmentAccelerations& a = accelerations[static_cast<std::size_t>(i)];
    const bool known = hasCondition(a);
    // May be out of range here; it is used as an index only where known is true.
    const int k = a.Condition;
    // Line 1 the positive directions (c +, d +), line 2 the negative ones.
    for (std::size_t sign = 0; sign < 2; ++sign) {
      if (sign == 0) {
        PrintCellRight(target, col(c, 1), i);
        if (known)
          printCondition(target, c, bsd, k);
      }
      PrintCellCentered(target, col(c, 4), sign == 0 ? "(+)" : "(-)");
      if (known) {
        // The first line gives 0 and 2, the second 1 and 3. Through TotalCases these read
        // acceleration cases 2 and 4, then 3 and 5, while Angle takes the index directly.
        const std::size_t caseC = sign, caseD = 2 + sign; // c (±), d (±) in the angles' order
        PrintCellNumber(target, col(c, 5), a.acc(2, k, TotalCases[caseC]), MotionFormat);
        PrintCellNumber(target, col(c, 7), a.acc(3, k, TotalCases[caseC]), MotionFormat);
        PrintCellNumber(target, col(c, 9), a.Angle[caseC], MotionFormat);
        PrintCellNumber(target, col(c, 11), a.acc(2, k, TotalCases[caseD]), MotionFormat);
        PrintCellNumber(target, col(c, 13), a.acc(3, k, TotalCases[caseD]), MotionFormat);
        PrintCellNumber(target, col(c, 15), a.Angle[caseD], MotionFormat);
      }
      PrintUtilities::NewLine(target);
    }
  }
}

void PrintHighestPointHeadings(PrintTarget& target, const std::vector<int>& columns, double rightEdge)
{
  const int draught = draughtColumn(columns);
  PrintRule(target, rightEdge);
  // No list entry lies at the middle of a Y and Z pair, so it is worked out: 40 and 50 give 45 for
  // case c, 69 and 75 give 72 for case d.
  PrintCellCentered(target, midpoint(col(columns, 6), col(columns, 8)), "Case c");
  PrintCellCentered(target, midpoint(col(columns, 10), col(columns, 12)), "Case d");
  PrintUtilities::NewLine(target);
  PrintCellCentered(target, col(columns, 1), "Comp");
  PrintCellCentered(target, draught, "Draught");
  for (int first : {6, 10}) {
    PrintCellCentered(target, col(columns, first), "Y_H");
    PrintCellCentered(target, col(columns, first + 2), "Z_H");
  }
  PrintUtilities::NewLine(target);
  PrintCellCentered(target, col(columns, 1), "n°");
  PrintCellCentered(target, draught, "(m)");
  for (int c : {6, 8, 10, 12})
    PrintCellCentered(target, col(columns, c), "(m)");
  PrintUtilities::NewLine(target);
  PrintRule(target, rightEdge);
}

void PrintHighestPoints(PrintTarget& target, const std::vector<CompartmentRecord>& compartments, const BsdRecord& bsd,
                        const std::vector<CompartmentAccelerations>& accelerations, PrintSettings& settings)
{
  if (accelerations.empty())
    return;
  const std::vector<int>& c = HighestPointColumns();
  const double right = LastTabX(target, c);
  PrintUtilities::CheckPageBreak(target, settings, 7);
  PrintTitle(target, QStringLiteral("Highest points in the direction of total acceleration"), right, 1.0);
  PrintHighestPointHeadings(target, c, right);
  // A compartment's loading condition is taken from the acceleration record
  // of the same number: lists of different lengths do not belong together.
  const int last = lastIndex(compartments) == lastIndex(accelerations) ? lastIndex(compartments) : 0;
  for (int i = 1; i <= last; ++i) {
    if (PrintUtilities::CheckPageBreak(target, settings, 2))
      PrintHighestPointHeadings(target, c, right);
    const CompartmentRecord& compartment = compartments[static_cast<std::size_t>(i)];
    // Needs no hasCondition test: printCondition only compares it, and the coordinates come from
    // the compartment at fixed places. They print for any condition.
    const int k = accelerations[static_cast<std::size_t>(i)].Condition;
    for (std::size_t sign = 0; sign < 2; ++sign) {
      if (sign == 0) {
        PrintCellRight(target, col(c, 1), i);
        printCondition(target, c, bsd, k);
      }
      PrintCellCentered(target, col(c, 4), sign == 0 ? "(+)" : "(-)");
      const std::size_t caseC = HighestPointY[sign], caseD = HighestPointY[2 + sign];
      PrintCellNumber(target, col(c, 5), compartment.VcoG[caseC], MotionFormat);
      PrintCellNumber(target, col(c, 7), compartment.VcoG[caseC + 1], MotionFormat);
      PrintCellNumber(target, col(c, 9), compartment.VcoG[caseD], MotionFormat);
      PrintCellNumber(target, col(c, 11), compartment.VcoG[caseD + 1], MotionFormat);
      PrintUtilities::NewLine(target);
    }
  }
}

void PrintMotions(PrintTarget& target, PrintSettings& settings, const SectionRecord& section, const BsdRecord& bsd,
                  const KespRule::RuleRunResults& results)
{
  const std::vector<CompartmentAccelerations>& accelerations = results.Global.Accelerations;
  PrintTitle(target, QStringLiteral("Motions and Accelerations"));
  PrintUtilities::NewLine(target);
  PrintUtilities::NewLine(target);
  // Motions the run did not work out read "N.C.", not a relative motion
  // of 0 m.
  const std::string why = KespRule::CManagerGlo::MotionsNotComputed(results);
  // An empty reason means that the motions were computed; the same text decides both the values
  // here and the note below.
  PrintRelativeMotion(target, section.Main.SectX, results.Global.Motions, why.empty());
  if (!why.empty()) {
    PrintUtilities::NewLine(target);
    PrintUtilities::NewLine(target);
    // Takes the acceleration table's right edge, so the note runs as wide as that table. The
    // tables below are still called after it.
    ReportNotes::PrintNotes(target, settings, {{"the ship motions and accelerations", why}}, LastTabX(target, AccelerationColumns()));
  }
  PrintUtilities::NewLine(target);
  PrintUtilities::NewLine(target);
  // These centres come from the section and not from the run's results, so they print even when
  // the motions were not computed.
  PrintCentresOfGravity(target, settings, section.Compartments);
  PrintUtilities::NewLine(target);
  PrintUtilities::NewLine(target);
  PrintAccelerations(target, bsd, accelerations, settings);
  PrintUtilities::NewLine(target);
  PrintUtilities::NewLine(target);
  PrintTotalAccelerations(target, bsd, accelerations, settings);
  PrintUtilities::NewLine(target);
  PrintUtilities::NewLine(target);
  PrintHighestPoints(target, section.Compartments, bsd, accelerations, settings);
}

} // namespace PrintMotionAccell
