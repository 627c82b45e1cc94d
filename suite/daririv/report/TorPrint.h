#pragma once
// TorPrint: the torsion program's printed report. Up to ten chapters, in
// this order: the front page, the input data (holds, transverse and
// longitudinal girders), the integrated loads and their plot, the section
// properties, the bimoment and its plot, the hatchway results, the shear
// force of the transverse beams and the stresses of one section. Each
// chapter prints at the target's print position, with the page header and
// footer and the page breaks of the shared printing module.
//
// The chapter choice is the settings' chapter flags (PrintItems, index 0 to
// 9). The caller has dropped the chapters whose data do not exist
// (ChapterAvailable); the chapters print what the records hold.

#include "BsdRecord.h"
#include "DaririvRecord.h"
#include "DaririvShear.h"
#include "Hvr32GlobalRecords.h"
#include "PrintTarget.h"
#include "SectionRecord.h"
#include "SettingsRecords.h"

#include <QImage>
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

namespace Daririv {
struct ProgramState;
}

namespace TorPrint {

enum Chapter : int {
  ChapterFrontPage = 0,
  ChapterInputData = 1,
  ChapterLoads = 2,
  ChapterPlotLoads = 3,
  ChapterSectionProperties = 4,
  ChapterBimoment = 5,
  ChapterPlotBimoment = 6,
  ChapterHatchwayResults = 7,
  ChapterBeamShear = 8,
  ChapterStresses = 9,
};
constexpr int ChapterCount = 10;

// The chapter's text in the print dialog ("Front Page" ... "Stresses").
std::string ChapterTitle(int chapter);
// Whether the settings' chapter flags choose the chapter; a flag past the
// end of the list is not chosen.
bool ChapterChosen(const PrintSettings& settings, int chapter);

// Whether the data of the chapter exist: the input data always; the
// section properties, hatchway results and beam shear forces while the last
// run's output belongs to the model; the stresses once the stresses window
// has run; the rest when the model has results. When not, the user is told
// the chapter and what to run for it (RunNeeded) first. The front page is
// not asked about.
bool ChapterAvailable(int chapter, const Daririv::ProgramState& state);
// Leaves out of the settings' choice every chosen chapter whose data do not
// exist, and says so in one text: the chapters that need the same run
// together ("<chapter>, <chapter>: please run ..."), a line each run. Empty
// when every chosen chapter can print. The caller shows it once.
std::string DropChaptersWithoutData(PrintSettings& settings, const Daririv::ProgramState& state);
// What the user must run before the chapter can be printed ("please run
// ..."), naming the command; empty when its data exist. The stress drawing
// asks as the stresses chapter does.
std::string RunNeeded(int chapter, const Daririv::ProgramState& state);

// The stresses chapter's section: the section of the stresses window, its
// abscissa and its last shear run, and the panels chosen for the report.
struct StressInputs
{
  const SectionRecord* Section = nullptr;
  const Daririv::ShearSectionData* Data = nullptr;
  float X = 0.0f; // m, where the stresses were computed
  // One flag per panel from index 1 (element 0 unused); empty when no
  // panel was chosen.
  std::vector<std::int16_t> PanelSelection;
  // The result type of the panel dialog, 1 to 3; with 3 every panel of the
  // section is printed.
  int ResultDetail = 1;
};

struct ReportInputs
{
  QImage Logo; // the front page's, the about form's
  StressInputs Stresses;
};

// The page header lines: the program and its version, the model's name, the
// database file; "Ship : " and the ship's name, its description and its
// section number (trimmed, and kept trimmed in the record).
void SetPageHeader(PrintSettings& settings, BsdRecord& bsd, const DaririvModel& model, const std::string& databasePath);

// Prints the chosen chapters on the target, from the program's state (ship,
// model, the analysis input of the last run, the database path). On the
// preview it returns once the user has left the last page; on the printer
// once the document is ended. Nothing chosen: "Nothing to print !".
void PrintReport(PrintTarget& target, PrintSettings& settings, Daririv::ProgramState& state, const ReportInputs& inputs);

// The chapters, each at the print position.
void PrintInputData(PrintTarget& target, PrintSettings& settings, const DaririvModel& model);
// The section properties open with a note on the section model they are
// those of (SectionModelNote): straight walls between the points of each
// panel, an arc as its chords.
const std::vector<const char*>& SectionModelNote();
void PrintSectionProperties(PrintTarget& target, PrintSettings& settings, const DaririvModel& model, const Hvr32::TY_BeamModel& beamModel);
void PrintLoads(PrintTarget& target, PrintSettings& settings, DaririvModel& model, const BsdRecord& bsd);
// The plots return whether their last page check started a page.
bool PlotLoads(PrintTarget& target, PrintSettings& settings, DaririvModel& model, const BsdRecord& bsd);
bool PlotBimoment(PrintTarget& target, PrintSettings& settings, DaririvModel& model, const BsdRecord& bsd);
void PrintBimoment(PrintTarget& target, PrintSettings& settings, const BsdRecord& bsd, const DaririvModel& model);
void PrintHatchwayResults(PrintTarget& target, PrintSettings& settings, const DaririvModel& model, const Hvr32::TY_BeamModel& beamModel);
void PrintBeamShear(PrintTarget& target, PrintSettings& settings, const DaririvModel& model, const Hvr32::TY_BeamModel& beamModel);
void PrintStresses(PrintTarget& target, PrintSettings& settings, const StressInputs& stresses);

// The load inducing the stress component (10 horizontal shear force, 11
// total internal torque, 12 warping moment) in the load case, with its
// unit, the value in the general number form: "350 kN", "120.5 kN·m",
// "-2500000 kN·m²"; empty for another
// component or case.
QString LoadComponentText(int component, const Daririv::TorsionBlock& block, int loadCase);
// The printed name of an element: "Node 3", "Strake 2", "Stiff. 5",
// "Corr. 1", "Start hole" / "End hole"; empty for other kinds.
QString ElementName(const OccurrenceRecord& occurrence);

} // namespace TorPrint
