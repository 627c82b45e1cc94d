#pragma once
// The shear flow in one transverse section of the torsion model: the unit
// shear flows of the section's thin-walled analysis, the torsion results of
// the model at the output station nearest to the section, and the strake
// factors that turn them into stresses, filled into the results record the
// section drawing reads (GrKesp::TraceResults).
//
// The unit flows go into the occurrences' gross result blocks, which the
// shear elements carry at E[10..19]: the components 10 to 12 of
// GrKesp::ShearValue (shear stress of the horizontal shear force, of the
// total internal torque, warping stress of the warping moment) read them
// there with the torsion results of the current load case.

#include "BsdRecord.h"
#include "CIniKespResult.h"
#include "DaririvRecord.h"
#include "FIBulbData.h"
#include "Occur.h"
#include "RuleResultRecord.h"
#include "SectionRecord.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Daririv {

// The torsion results of one station, [kind 1..8][load case 1..3].
using TorsionBlock = OneBased<OneBased<float, ::TorResults::Cases>, ::TorResults::Kinds>;

// What a shear run leaves for the window and the drawing; it survives
// between runs and a new run replaces all of it.
struct ShearSectionData
{
  // Per panel (element p for panel p, element 0 empty): its occurrences in
  // abscissa order with the unit flows at their element ends, and the
  // occurrence the window shows (0 none yet).
  std::vector<OccurrenceList> Occurrences;
  std::vector<std::int16_t> Current;
  // Per panel, its strakes' results, of which the modulus ratio is the
  // strake factor of the stresses.
  std::vector<std::vector<KespRule::StrakeResult>> Strakes;
  // The torsion results at the station nearest to the section.
  TorsionBlock GlobalsAtX{};
  std::int16_t LoadCase = 1; // 1 to 3
  // The last run succeeded: the lists hold its unit flows.
  bool Valid = false;
};

namespace CShear {
// The unit shear flows of the section (its symmetry code 0 makes it a half
// section) into the gross result blocks of the occurrences at the element
// ends. `success` is true only when the input was built and the analysis
// answered; otherwise the occurrences keep what they held and the reason
// has been shown (a warning box, Hvr32's message, or a line in the message
// list for a section the input cannot describe).
void RunShear(const SectionRecord& section, const BsdRecord& bsd, std::vector<OccurrenceList>& occurrences, const BulbTable& bulbs,
              bool& success);

// The results of the station nearest to x (a tie goes to the first met);
// a station at abscissa 0 ends the list. Without any station the block is
// zeros.
void CopyDaririvResultsAt(const ::TorResults& results, TorsionBlock& block, float x);

// An occurrence takes part in the shear flow unless it ends an opening or
// is linked to a coincident one.
bool IsShearElement(const OccurrenceRecord& occurrence);
// The nearest index below `index` that takes part; `index` itself when none.
int PreviousShearElement(const OccurrenceList& list, int index);

// Every panel's strake results anew, each with the ratio of its material's
// Young's modulus to the hull's; nothing of an earlier section is kept.
void InitStrakeResults(const BsdRecord& bsd, const SectionRecord& section, std::vector<std::vector<KespRule::StrakeResult>>& strakes);
} // namespace CShear

// One shear run of a computed section at abscissa x: the occurrence lists
// with strake holes as the openings, the strake factors, the unit flows and
// the torsion results at x; status "Calculating shear stress" throughout,
// cleared after. True on success, with `data` valid and `drawing` filled;
// on failure `data` is not valid and `drawing` holds no shear results.
bool ShearSectionRun(const BsdRecord& bsd, const SectionRecord& section, const ::TorResults& results, float x, const BulbTable& bulbs,
                     ShearSectionData& data, ::RuleRunResults& drawing);

// The drawing's results from a run: per panel its shear elements and its
// strakes, whose factor is the modulus ratio (the drawing multiplies it by
// the panel's bending efficiency), and the torsion results, row = load
// case, the current case as the row used. Data that are not valid give no
// shear elements, so that the drawing shows the section alone.
void FillShearDrawing(const ShearSectionData& data, ::RuleRunResults& drawing);

// The factor of an occurrence's stresses in panel `panel`: the panel's
// bending efficiency times the modulus ratio of the strake the occurrence
// lies on; 0 for a strake the run holds no result for, or a panel the
// section does not have.
float StressFactor(const ShearSectionData& data, const SectionRecord& section, std::size_t panel, const OccurrenceRecord& occurrence);

// The stress of component 10, 11 or 12 on side 1 (the element that starts
// at the occurrence) or 0 (the one that ends there), N/mm², in the load
// case of the drawing's torsion results.
double OccurrenceStress(const OccurrenceRecord& occurrence, int component, int side, const HullGirderResults& globals, float factor);

} // namespace Daririv
