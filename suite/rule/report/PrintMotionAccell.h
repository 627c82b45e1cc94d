#pragma once
// The ship motions and accelerations chapter of the section rule program's
// result report (its entry PrintMotions is declared with the other
// chapters in ReportChapters.h): the relative motion at the section, the
// compartments' centres of gravity, their accelerations in the upright and
// inclined conditions, their total accelerations and the highest points in
// the direction of the total acceleration.
//
// Tables stand on character columns of the current font; each table's right
// edge is the x position of its last column. Every number is printed with
// "###0.000". A table repeats its heading block (not its title) on a new
// page.

#include "ReportChapters.h"

#include <vector>

struct CompartmentAccelerations;
struct CompartmentRecord;
struct ShipMotions;

namespace PrintMotionAccell {

// The tab columns of the five tables.
const std::vector<int>& RelativeMotionColumns();
const std::vector<int>& CentreOfGravityColumns();
const std::vector<int>& AccelerationColumns();
const std::vector<int>& TotalAccelerationColumns();
const std::vector<int>& HighestPointColumns();

// The three lines of the relative motion, the last one left open; "N.C."
// in place of the values when the motions were not `computed`.
void PrintRelativeMotion(PrintTarget& target, float abscissa, const ShipMotions& motions, bool computed);

// Rows for compartments 1 to the list's last index.
void PrintCentresOfGravity(PrintTarget& target, PrintSettings& settings, const std::vector<CompartmentRecord>& compartments);
void PrintCentreOfGravityHeadings(PrintTarget& target, const std::vector<int>& columns, double rightEdge);

// Rows for the records 1 to the list's last index; an empty list is one
// never computed: the acceleration table says so, the total accelerations
// print nothing.
void PrintAccelerations(PrintTarget& target, const BsdRecord& bsd, const std::vector<CompartmentAccelerations>& accelerations,
                        PrintSettings& settings);
void PrintAccelerationHeadings(PrintTarget& target, const std::vector<int>& columns, double rightEdge);
void PrintTotalAccelerations(PrintTarget& target, const BsdRecord& bsd, const std::vector<CompartmentAccelerations>& accelerations,
                             PrintSettings& settings);
void PrintTotalAccelerationHeadings(PrintTarget& target, const std::vector<int>& columns, double rightEdge);

// Nothing when the accelerations were never computed; the heading block
// without rows when the compartment list and the acceleration list do not
// have the same length (they then do not belong to the same section).
void PrintHighestPoints(PrintTarget& target, const std::vector<CompartmentRecord>& compartments, const BsdRecord& bsd,
                        const std::vector<CompartmentAccelerations>& accelerations, PrintSettings& settings);
void PrintHighestPointHeadings(PrintTarget& target, const std::vector<int>& columns, double rightEdge);

} // namespace PrintMotionAccell
