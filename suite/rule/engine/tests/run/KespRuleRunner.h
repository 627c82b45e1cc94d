#pragma once
// The test driver of the section rule engine: reads a section item and the
// basic ship data of a database, runs the rule run the arguments choose and
// prints its results. C-locale numbers, round to nearest.

#include "KespulGlobales.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace KespRuleRunner {

struct Arguments
{
  bool Military = false; // "/mil"
  bool Debug = false;    // "/d"
  std::string Database;
  int Item = 0;
  OneBased<bool, 10> Flags{}; // the calculations chosen
  std::optional<Ergon2000::TY_UltOptions> Ultimate;
  int Daririv = 0;   // torsion model item, 0 none
  int ShearPanel = 0; // panel whose unit shear flows are printed
  int OccurPanel = 0; // panel whose occurrence list is written (occur.txt)
  int EppPanel = 0;   // panel whose plate panels are written (EPP.txt)
  int Reference = 0;  // as-built item a survey section is fully reassessed against, 0 none
  bool Vodu = false;  // a survey section's run with the "Vodu class" option
  int LoadCase = 0;   // LoadCaseChoice: 0 all cases, 1..4 case a..d, 5 roll, 6 sway resonance
  std::string IacsFolder; // where the IACS tables are written after the run, empty none
  // The design still water shear force taken into account ("--shear on"),
  // on a long ship as the run dialog allows it; the dialog's opening choice
  // when not given.
  std::optional<bool> DesignShear;
  // Zone materials put in place of the section's own before the run
  // ("--main-mat 2:1"): zone (1 neutral, 2 deck, 3 bottom) and material
  // number of the basic ship data.
  std::vector<std::pair<int, int>> ZoneMaterials;
};

inline constexpr const char* Usage =
    "usage: KespRuleRun [/mil] [/d] DB ITEM [--flags 1,2,...|all] [--ult S,M,R,gross|net] [--daririv ITEM]\n"
    "                   [--panel P] [--occur P] [--epp P] [--reference ITEM] [--vodu] [--loadcase N] [--iacs DIR]\n"
    "                   [--shear on|off] [--main-mat Z:M[,Z:M...]]\n"
    "  --ult S,M,R,gross|net  the ultimate strength's options (default 2,5,0,net, the rule calculation):\n"
    "      S  solution: 1 elastic ideally plastic, 2 standard (each element its own failure mode),\n"
    "         3 plate, 4 beam-column, 5 flexural-torsional, 6 local (web) failure mode for every element\n"
    "      M  what stays fixed while the curvature grows: 1 the vertical or 2 the horizontal bending\n"
    "         moment (R in N.mm), 3 the horizontal/vertical or 4 the vertical/horizontal bending moment\n"
    "         ratio, 5 the horizontal/vertical or 6 the vertical/horizontal curvature ratio (R the ratio;\n"
    "         5 with R 0 is pure vertical bending)\n"
    "      R  the fixed moment (M 1, 2) or ratio (M 3 to 6), a number\n"
    "      gross|net  the scantlings\n"
    "  --main-mat Z:M  zone Z's material (1 neutral, 2 deck, 3 bottom) set to material M (1 to 6) of the\n"
    "                  basic ship data before the run\n";

// False, with the reason in `error`, for arguments it cannot take.
bool Parse(const std::vector<std::string>& args, Arguments& parsed, std::string& error);

// Reads the section and basic ship data into `globals`, sets the run's
// options from the arguments and runs the general manager, or for a survey
// section (state 3) the corroded one, against the --reference item when
// given (a full reassessment). The choices not given are the run dialog's
// opening ones (KespRule::DesignShearAtOpening, the ultimate strength's
// rule calculation). Returns 0, 1 when the files cannot be read or the
// run cannot be made as asked (the reason in `error`), 2 when a chosen calculation has no result (the hull
// girder check without geometric properties, an ultimate moment not
// found, a shear flow that could not be computed, ...).
int Run(const Arguments& arguments, KespRule::KespulGlobales& globals, std::string& error);

// The debug listings the arguments ask for (occur.txt, EPP.txt) in the
// temporary folder, after the run; one line naming each file written.
void WriteDebugFiles(std::ostream& out, const Arguments& arguments, KespRule::KespulGlobales& globals);

// The IACS tables of plating and stiffeners in the --iacs folder, after the
// run; one line for each table: written, or why not.
void WriteIacsTables(std::ostream& out, const Arguments& arguments, const KespRule::KespulGlobales& globals);

// The results of the run, as far as its markers say they exist.
void PrintResults(std::ostream& out, const Arguments& arguments, const KespRule::KespulGlobales& globals);

} // namespace KespRuleRunner
