#pragma once
// The test driver of KVB-Rules' calculation: loads a section item of a
// database as the program's File Open does (the project import), runs the
// rule calculation with the options the arguments choose as the program's
// run does (KVB_RulesOverallManager under the program's floating-point
// setting) and prints the figures of the section's pages, with the run's
// warnings and errors. Numbers in fixed notation, C locale, round to nearest.

#include "KVB_CalcOptions.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace KvbRulesRunner {

struct Arguments
{
  std::string Database;
  std::uint32_t Item = 0;
  // The options dialog's opening choice unless the arguments change it.
  KVB_CalcOptions Options;
};

inline constexpr const char* Usage =
    "usage: KvbRulesRun DB ITEM [--ultimate] [--only STEP,...] [--off STEP,...]\n"
    "  Runs KVB-Rules' calculation on section item ITEM of the database DB and prints the\n"
    "  figures of its pages: moduli with the heights they are taken at, the required and\n"
    "  actual hull girder figures, the ultimate bending moments, and the run's warnings.\n"
    "  The steps are those of the \"KVB Calculation Options\" dialog, as it opens: every box\n"
    "  ticked but \"Calculate Ultimate Strength\", every loading condition and load case.\n"
    "  --ultimate        tick \"Calculate Ultimate Strength\" too\n"
    "  --only STEP,...   tick these boxes alone\n"
    "  --off STEP,...    untick these boxes\n"
    "  STEP, a box of the dialog:\n"
    "    gross-props     Gross Scantlings: Compute Geometric Properties\n"
    "    loads           Compute Hull Girder Loads (one box for gross and net)\n"
    "    gross-modulus   Gross Scantlings: Check Modulus and Inertia\n"
    "    gross-tensile   Gross Scantlings: Check Tensile Stress\n"
    "    gross-shear     Gross Scantlings: Check Shear Stress\n"
    "    net-props       Net Scantlings: Compute Geometric Properties\n"
    "    net-modulus     Net Scantlings: Check \"Rules\" Modulus and Inertia\n"
    "    net-tensile     Net Scantlings: Check \"Rules\" Tensile Stress\n"
    "    net-shear       Net Scantlings: Check \"Rules\" Shear Stress\n"
    "    ultimate        Net Scantlings: Calculate Ultimate Strength\n"
    "    plating         Hull Scantlings Local Checks: Plating\n"
    "    longitudinals   Hull Scantlings Local Checks: Longitudinal Stiffeners\n"
    "    fatigue         Hull Scantlings Local Checks: Structural Details (Fatigue)\n"
    "    transverse      Hull Scantlings Local Checks: Transverse Ordinary Stiffeners\n"
    "    min-thickness   Hull Scantlings Local Checks: Use Minimum Thickness\n"
    "  Exit status: 0 the run ended, 2 it stopped at a failing step (the figures of the\n"
    "  steps before it are printed), 1 the arguments or the section cannot be read.\n";

// False, with the reason in `error`, for arguments it cannot take.
bool Parse(const std::vector<std::string>& args, Arguments& parsed, std::string& error);

// Loads the item into the program's registry (emptied first), runs the
// calculation and prints its figures and messages to `out`. Returns the
// exit status of the usage; for 1 the reason is in `error`.
int Run(const Arguments& arguments, std::ostream& out, std::string& error);

} // namespace KvbRulesRunner
